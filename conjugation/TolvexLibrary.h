// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The verb library's fourteen operations as a table of function pointers,
// bound by name from libtolvex when the program starts; tests put a test
// double in its place. No Qt: the command-line conjugator calls through it
// too, bound to the library's code linked into it (TolvexLinked.h).
#pragma once

#include "Result.h"
#include "tolvex.h"

#include <string>

// Every operation once: X(name). The table, the binding and the check that
// everything is bound are made from this list.
#define TOLVEX_OPERATIONS(X)                                                                       \
    X(InitLibrary)                                                                                 \
    X(GetIrregularCount)                                                                           \
    X(GetIrregularCell)                                                                            \
    X(ClassifyVerb)                                                                                \
    X(GetIrregularPast)                                                                            \
    X(GetIrregularPastParticiple)                                                                  \
    X(GetIrregularPresentParticiple)                                                               \
    X(GetIrregularTense)                                                                           \
    X(GetRegularPast)                                                                              \
    X(GetRegularPastParticiple)                                                                    \
    X(GetRegularPresentParticiple)                                                                 \
    X(GetPresentForms)                                                                             \
    X(GetRegularTense)                                                                             \
    X(FindBaseVerb)

struct TolvexApi {
#define TOLVEX_MEMBER(name) decltype(&::name) name = nullptr;
    TOLVEX_OPERATIONS(TOLVEX_MEMBER)
#undef TOLVEX_MEMBER

    // The first operation not bound, or nullptr when all are.
    const char* firstMissing() const;
    bool complete() const { return firstMissing() == nullptr; }
};

// The table every wrapper calls through.
TolvexApi& tolvexApi();

inline constexpr const char* kTolvexLibraryFile = "libtolvex.so.0";

// Loads libtolvex.so.0 from the installed tree's private folder
// (<executableDir>/../<libdir>/brevanta), then from <executableDir>/../lib (a
// build tree), then from the system's search path, and
// binds every operation by name. On failure the message names the library or
// the missing operation, and the table is left as it was.
Result<Done> BindTolvexLibrary(const std::string& executableDir);

// The folder of the running executable.
std::string ExecutableFolder();
