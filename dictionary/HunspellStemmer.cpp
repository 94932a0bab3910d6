// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HunspellStemmer.h"

#include "Utf8Text.h"

#include <hunspell.hxx>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dict {
namespace {

// Hunspell gives up on longer words anyway; a shorter cap keeps odd input cheap.
constexpr std::size_t kMaxWordBytes = 100;

// Hunspell's constructor and destructor set up and tear down a process-wide
// table (of Unicode letters) under a plain reference count: two of them at
// the same time, on two threads, race. Stemming only reads the table.
std::mutex& LifetimeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::atomic<HunspellStemmer::LoadHook> g_loadHook{nullptr};

// Hunspell opens its files by name and reads them to the end: a FIFO or a
// device in their place would hold the look-up forever. Opening without
// waiting and asking the open file tells without reading a byte.
bool ReadableRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

HunspellStemmer::HunspellStemmer(std::string basePath) : m_basePath(std::move(basePath)) {}

HunspellStemmer::~HunspellStemmer() {
    const std::lock_guard<std::mutex> lock(LifetimeMutex());
    m_hunspell.reset();
}

bool HunspellStemmer::Available() const {
    return ReadableRegularFile(m_basePath + ".aff") && ReadableRegularFile(m_basePath + ".dic");
}

void HunspellStemmer::Prepare() {
    std::call_once(m_loaded, [this] {
        if (const LoadHook hook = g_loadHook.load())
            hook(m_basePath);
        if (Available()) {
            const std::lock_guard<std::mutex> lock(LifetimeMutex());
            m_hunspell = std::make_unique<Hunspell>((m_basePath + ".aff").c_str(),
                                                    (m_basePath + ".dic").c_str());
        }
        m_prepared.store(true, std::memory_order_release);
    });
}

void HunspellStemmer::SetLoadHook(LoadHook hook) {
    g_loadHook.store(hook);
}

std::vector<std::string> HunspellStemmer::Stems(const std::string& word) {
    std::vector<std::string> stems;
    if (word.empty() || word.size() > kMaxWordBytes || word.find(' ') != std::string::npos)
        return stems;
    Prepare();
    if (!m_hunspell)
        return stems;
    const std::string clean = SanitizeUtf8(word);
    const std::string lower = Lowercase(clean);
    for (std::string& stem : m_hunspell->stem(clean)) {
        if (Lowercase(stem) != lower && std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    }
    return stems;
}

} // namespace dict
