// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <vector>

// The installed library's private folder seen from the installed programs'
// folder, e.g. "../lib/x86_64-linux-gnu/brevanta": the same in every prefix.
#ifndef BREVANTA_PKGLIBDIR_FROM_BINDIR
#define BREVANTA_PKGLIBDIR_FROM_BINDIR "../lib/brevanta"
#endif

namespace {

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string LastLoadError() {
    const char* error = dlerror();
    return error ? error : "";
}

// Tries the installed tree's private folder first, then a build tree's
// lib/ beside bin/, so that the program uses its own copy before any other on
// the system (for /usr/bin, ../lib would be /usr/lib, where a stray copy may
// lie). The library stays loaded for the rest of the run: the table points
// into it.
void* Load(const std::string& executableDir, std::string& error) {
    const std::vector<std::string> candidates = {
        executableDir + "/" BREVANTA_PKGLIBDIR_FROM_BINDIR "/" + kTolvexLibraryFile,
        executableDir + "/../lib/" + kTolvexLibraryFile,
    };
    for (const std::string& candidate : candidates) {
        // Loaded under its plain name, as tools and messages show it.
        const std::string path = std::filesystem::path(candidate).lexically_normal().string();
        if (!Exists(path))
            continue;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        if (error.empty())
            error = LastLoadError();
    }
    if (void* handle = dlopen(kTolvexLibraryFile, RTLD_NOW | RTLD_LOCAL))
        return handle;
    if (error.empty())
        error = LastLoadError();
    return nullptr;
}

} // namespace

const char* TolvexApi::firstMissing() const {
#define TOLVEX_CHECK(name)                                                                         \
    if (!name)                                                                                     \
        return #name;
    TOLVEX_OPERATIONS(TOLVEX_CHECK)
#undef TOLVEX_CHECK
    return nullptr;
}

TolvexApi& tolvexApi() {
    static TolvexApi api;
    return api;
}

std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string self(path, static_cast<std::size_t>(n));
    const std::size_t slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash == 0 ? 1 : slash);
}

Result<Done> BindTolvexLibrary(const std::string& executableDir) {
    std::string error;
    void* library = Load(executableDir, error);
    if (!library)
        return Failure{std::string("Knihovnu slovesných tvarů ") + kTolvexLibraryFile +
                       " se nepodařilo načíst.\n" + error};

    TolvexApi api;
#define TOLVEX_BIND(name) api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, #name));
    TOLVEX_OPERATIONS(TOLVEX_BIND)
#undef TOLVEX_BIND
    if (const char* missing = api.firstMissing()) {
        dlclose(library);
        return Failure{std::string("V knihovně slovesných tvarů ") + kTolvexLibraryFile +
                       " chybí operace " + missing + "."};
    }
    tolvexApi() = api;
    return Done{};
}
