// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary's speed and memory on Debian's data, printed as figures with
// the ratio to each target first (a ratio below 1 meets the target):
//   first look-up after start, opening the files included     < 30 ms
//   each further look-up with form-finding                     < 1 ms
//   the Czech reverse index and the English stem cache built   < 3 s
//   the reverse index loaded from its cache                    < 50 ms
//   memory of the open dictionary                              < 20 MB
//   a learner's word looked up in the window's path, warm       < 1 ms
// Hunspell's loading is printed apart: the page starts it on another thread
// when first shown, and look-ups meanwhile answer without waiting for it
// (timed here too); the stem cache spares it for English headwords.
#include "Dictionary.h"
#include "ReverseIndex.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process: on a busy shared machine the wall clock
// mostly measures the other processes.
double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double RssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void Figure(const char* what, double value, double target, const char* unit) {
    std::printf("%-58s ratio %6.3f   %10.3f %s (target < %g %s)\n", what, value / target, value, unit, target,
                unit);
}

} // namespace

int main() {
    const std::string cache = (std::filesystem::temp_directory_path() /
                               ("brevanta-dict-bench-" + std::to_string(::getpid())))
                                  .string();
    dict::DictionaryPaths paths = dict::DictionaryPaths::Debian(cache);
    if (!dict::Dictionary(paths, dict::VerbSeam{}).DataPresent()) {
        std::printf("%s\n", dict::Dictionary::MissingDataMessage().c_str());
        return 1;
    }
    std::vector<std::string> errors;
    // The reverse index built once, as on the very first run, in a child
    // process so that its memory does not blur the figures below.
    // The stem cache likewise, on the first English headword of inflected
    // look: Hunspell's English dictionary loaded, every such headword stemmed.
    double buildMs[2] = {0, 0};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return 1;
    if (::fork() == 0) {
        dict::Dictionary builder(paths, dict::VerbSeam{});
        double cpu = CpuMs();
        builder.Reverse(errors);
        double ms[2] = {CpuMs() - cpu, 0};
        cpu = CpuMs();
        builder.Lookup("studies");
        ms[1] = CpuMs() - cpu;
        (void)!::write(pipeFds[1], ms, sizeof ms);
        ::_exit(0);
    }
    if (::read(pipeFds[0], buildMs, sizeof buildMs) != sizeof buildMs)
        return 1;
    ::wait(nullptr);
    // Loaded from the cache.
    double loadMs = 0;
    {
        Result<dict::DictdIndex> index = dict::DictdIndex::Open(paths.englishCzechIndex);
        Result<dict::DictZip> text = dict::DictZip::Open(paths.englishCzechText);
        if (!index || !text)
            return 1;
        const double cpu = CpuMs();
        Result<dict::ReverseIndex> loaded = dict::ReverseIndex::Load(cache, *index, *text);
        loadMs = CpuMs() - cpu;
        if (!loaded || loaded->origin() != dict::CacheOrigin::Cache)
            std::printf("warning: the cache was not used\n");
        else
            std::printf("reverse index: %zu pairs, %.1f MB\n", loaded->pairCount(),
                        loaded->bodyBytes() / 1048576.0);
    }

    // First look-up after start: both directions' files opened, the reverse
    // index loaded from its cache, the entry read and merged.
    const double rssStart = RssMb();
    auto dictionary = std::make_unique<dict::Dictionary>(paths, dict::VerbSeam{});
    auto start = Clock::now();
    double cpu = CpuMs();
    const dict::LookupOutcome first = dictionary->Lookup("go");
    const double firstMs = CpuMs() - cpu;
    const double firstWallMs = MsSince(start);
    if (first.found.empty())
        return 1;
    // An English headword of inflected look: its forms from the stem cache.
    cpu = CpuMs();
    const dict::LookupOutcome inflected = dictionary->Lookup("walked");
    const double inflectedMs = CpuMs() - cpu;
    const bool spared = !dictionary->HunspellLoaded(dict::Language::English);
    const double rssOpen = RssMb();

    start = Clock::now();
    dictionary->PrepareWordForms();
    const double hunspellMs = MsSince(start);
    const double rssHunspell = RssMb();

    // As the page does it: Hunspell on another thread, a Czech form looked
    // up at once (answered without Hunspell's forms), the same once it is
    // ready.
    double pendingMs = 0;
    double readyMs = 0;
    bool pending = false;
    {
        dict::Dictionary page(paths, dict::VerbSeam{});
        page.Lookup("go"); // the files opened, as on the page's first look-up
        std::promise<void> ready;
        start = Clock::now();
        page.PrepareWordFormsInBackground([&] { ready.set_value(); });
        const auto lookup = Clock::now();
        pending = page.Lookup("ženami").formsPending;
        pendingMs = MsSince(lookup);
        ready.get_future().wait();
        readyMs = MsSince(start);
    }

    // Further look-ups, forms of both languages among them.
    const char* words[] = {"went", "children", "studies", "psa", "ženami", "koupil", "music", "house",
                           "better", "dogs", "walked", "studenty", "žena", "must", "bought", "mice",
                           "take", "running", "lidi", "dětmi"};
    for (const char* w : words)
        dictionary->Lookup(w);
    int rounds = 0;
    start = Clock::now();
    cpu = CpuMs();
    while (MsSince(start) < 1000 || rounds < 5) {
        for (const char* w : words)
            dictionary->Lookup(w);
        ++rounds;
    }
    const double furtherMs = (CpuMs() - cpu) / (rounds * std::size(words));
    std::string slowest;
    double slowestMs = 0;
    for (const char* w : words) {
        const auto t = Clock::now();
        for (int i = 0; i < 20; ++i)
            dictionary->Lookup(w);
        if (MsSince(t) / 20 > slowestMs) {
            slowestMs = MsSince(t) / 20;
            slowest = w;
        }
    }

    // The window's path for the words a learner types first: a dictionary
    // of its own over the warm caches, each word looked up once (as typed in
    // the window), then again and again for the mean; the common Czech words
    // are answered without loading Hunspell.
    const char* learner[] = {"well",  "offer",  "remember", "good", "like", "thing",
                             "chtít", "jsem",   "šel",      "den",  "ale",  "a",
                             "mám",   "viděla", "pes",      "ráno"};
    double learnerFirstMs = 0;
    double learnerMs = 0;
    bool czechSpared = false;
    {
        dict::Dictionary window(paths, dict::VerbSeam{});
        window.Lookup("go"); // the files opened
        cpu = CpuMs();
        for (const char* w : learner)
            window.Lookup(w);
        learnerFirstMs = (CpuMs() - cpu) / std::size(learner);
        czechSpared = !window.HunspellLoaded(dict::Language::Czech);
        int learnerRounds = 0;
        start = Clock::now();
        cpu = CpuMs();
        while (MsSince(start) < 500 || learnerRounds < 5) {
            for (const char* w : learner)
                window.Lookup(w);
            ++learnerRounds;
        }
        learnerMs = (CpuMs() - cpu) / (learnerRounds * std::size(learner));
    }

    std::ifstream loadavg("/proc/loadavg");
    std::string load[3];
    loadavg >> load[0] >> load[1] >> load[2];
    std::printf("Processor time of this process (wall clock of the first look-up: %.1f ms); load "
                "average %s %s %s\n",
                firstWallMs, load[0].c_str(), load[1].c_str(), load[2].c_str());
    std::printf("Dictionary on Debian's FreeDict data (%d look-ups timed)\n", rounds * static_cast<int>(std::size(words)));
    Figure("first look-up after start, files opened", firstMs, 30, "ms");
    Figure("further look-up with form-finding (mean)", furtherMs, 1, "ms");
    Figure("reverse index and stem cache built (no cache)", (buildMs[0] + buildMs[1]) / 1000, 3,
           "s");
    Figure("reverse index loaded from the cache", loadMs, 50, "ms");
    Figure("memory: open dictionary, first entry, reverse index", rssOpen - rssStart, 20, "MB");
    Figure("learner's word in the window's path (mean, warm)", learnerMs, 1, "ms");
    std::printf("%-58s %10.3f ms (Czech Hunspell %s)\n",
                "  each learner's word the first time (mean)", learnerFirstMs,
                czechSpared ? "not loaded" : "loaded");
    std::printf("%-58s %10.3f s + %.3f s\n", "  of which the reverse index + the stem cache",
                buildMs[0] / 1000, buildMs[1] / 1000);
    std::printf("%-58s %10.3f ms (%s, Hunspell %s)\n",
                "first look-up of an inflected headword (walked)", inflectedMs,
                inflected.found.empty() ? "not found" : inflected.found[0].formNote.c_str(),
                spared ? "not loaded" : "loaded");
    std::printf("%-58s %10.1f ms wall (once, on another thread)\n", "Hunspell en_US + cs_CZ loaded",
                hunspellMs);
    std::printf("%-58s %10.3f ms wall (%s)\n",
                "a Czech form looked up while Hunspell loads (ženami)", pendingMs,
                pending ? "answered without waiting" : "Hunspell was ready");
    std::printf("%-58s %10.1f ms wall\n", "  Hunspell ready on the other thread after", readyMs);
    std::printf("%-58s %10.3f ms (%s)\n", "slowest further look-up", slowestMs, slowest.c_str());
    std::printf("%-58s %10.1f MB\n", "memory: with Hunspell's two dictionaries", rssHunspell - rssStart);
    std::filesystem::remove_all(cache);
    return 0;
}
