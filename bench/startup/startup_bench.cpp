// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// startup_bench: how long the program takes to be on screen, and how much
// memory it needs by then, against a bare QMainWindow on the same machine.
//
//   startup_bench [--runs N]        the whole comparison (N >= 15 pairs, default 15)
//   startup_bench --child bare      one bare-window process (for a profiler)
//   startup_bench --child text      the bare window with one line of text
//   startup_bench --child form      one main-window process with every measurement
//   startup_bench --child form-start  one main-window process up to its first paint
//                                   (for a profiler)
//   startup_bench --child form-built  one main-window process until every page is built
//
// Every run is a fresh process of this same executable, started alternately
// as a bare window and as the real window, on the offscreen platform.

#include "Child.h"
#include "Clock.h"
#include "Stats.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kMinRuns = 15;
constexpr double kFrameMs = 16.0;
constexpr double kTimeGoal = 1.5;
constexpr double kMemoryGoal = 1.4;

using Sample = std::map<std::string, long long>;

std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    path[n] = '\0';
    return path;
}

Sample ParseLine(const std::string& line) {
    Sample sample;
    std::istringstream in(line);
    std::string pair;
    while (in >> pair) {
        const auto eq = pair.find('=');
        if (eq != std::string::npos)
            sample[pair.substr(0, eq)] = std::stoll(pair.substr(eq + 1));
    }
    return sample;
}

// Starts one child and waits for it. "paint_ns" becomes the wall time from
// just before the start to the first paint. An empty sample on failure.
Sample RunOnce(const std::string& self, const char* kind) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>("--child"),
                               const_cast<char*>(kind), nullptr};
    pid_t pid = 0;
    const long long begin = MonotonicNs();
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    if (error == 0) {
        char buffer[512];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            out.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    if (error != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    Sample sample = ParseLine(out);
    if (!sample.count("paint_ns"))
        return {};
    sample["paint_ns"] -= begin;
    if (sample.count("built_ns"))
        sample["built_ns"] -= begin;
    return sample;
}

std::vector<double> Column(const std::vector<Sample>& samples, const char* key, double scale) {
    std::vector<double> values;
    for (const Sample& s : samples)
        if (auto it = s.find(key); it != s.end())
            values.push_back(double(it->second) * scale);
    return values;
}

std::string Spread(const Summary& s, const char* unit) {
    char text[160];
    std::snprintf(text, sizeof text, "median %6.1f %s  (quartiles %.1f-%.1f, min %.1f, max %.1f)",
                  s.median, unit, s.q1, s.q3, s.min, s.max);
    return text;
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT MET";
}

int RunComparison(int runs) {
    const std::string self = SelfPath();
    char dir[] = "/tmp/startup_bench.XXXXXX";
    // The children start in an empty folder: the program reads its notes
    // file from the working directory, and none should be found there.
    if (self.empty() || !mkdtemp(dir) || chdir(dir) != 0) {
        std::fprintf(stderr, "startup_bench: cannot prepare a working folder\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's own runtime folder, so that no child warns about a missing one.
    setenv("XDG_RUNTIME_DIR", dir, 1);

    // One untimed run of each first, so that both find the files in the cache.
    RunOnce(self, "bare");
    RunOnce(self, "form");
    RunOnce(self, "text");
    std::vector<Sample> bare;
    std::vector<Sample> form;
    std::vector<Sample> text;
    std::vector<Sample> built;
    for (int i = 0; i < runs; ++i) {
        Sample a = RunOnce(self, "bare");
        Sample b = RunOnce(self, "form");
        Sample t = RunOnce(self, "text");
        Sample w = RunOnce(self, "form-built");
        if (a.empty() || b.empty() || t.empty() || !w.count("built_ns")) {
            std::fprintf(stderr, "startup_bench: a child failed (run %d: %s)\n", i + 1,
                         a.empty()   ? "bare window"
                         : b.empty() ? "main window"
                         : t.empty() ? "text window"
                                     : "main window until built");
            return 1;
        }
        bare.push_back(a);
        form.push_back(b);
        text.push_back(t);
        built.push_back(w);
    }
    rmdir(dir);

    const Summary aTime = Summarize(Column(bare, "paint_ns", 1e-6));
    const Summary bTime = Summarize(Column(form, "paint_ns", 1e-6));
    const Summary aRss = Summarize(Column(bare, "rss_kb", 1.0 / 1024));
    const Summary bRss = Summarize(Column(form, "rss_kb", 1.0 / 1024));
    const Summary tTime = Summarize(Column(text, "paint_ns", 1e-6));
    const Summary tRss = Summarize(Column(text, "rss_kb", 1.0 / 1024));
    const double timeRatio = bTime.median / aTime.median;
    const double rssRatio = bRss.median / aRss.median;

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    std::printf("startup_bench, %s, %ld cores, offscreen platform, %d fresh processes each,\n"
                "alternating (a) bare QMainWindow, (b) TMainForm as the program builds it\n"
                "and a reference window with one line of text\n\n",
                date, sysconf(_SC_NPROCESSORS_ONLN), runs);
    std::printf("ratio (b)/(a), start to first paint: %.2f  (goal <= %.1f: %s)\n", timeRatio,
                kTimeGoal, Verdict(timeRatio <= kTimeGoal));
    std::printf("ratio (b)/(a), peak RSS:             %.2f  (goal <= %.1f: %s)\n\n", rssRatio,
                kMemoryGoal, Verdict(rssRatio <= kMemoryGoal));
    std::printf("start to first paint  (a) %s\n", Spread(aTime, "ms").c_str());
    std::printf("                      (b) %s\n", Spread(bTime, "ms").c_str());
    std::printf("peak RSS              (a) %s\n", Spread(aRss, "MB").c_str());
    std::printf("                      (b) %s\n\n", Spread(bRss, "MB").c_str());
    std::printf(
        "for reference, (a) with one line of text (the font system's share of the floor):\n");
    std::printf("start to first paint      %s   (b)/this %.2f\n", Spread(tTime, "ms").c_str(),
                bTime.median / tTime.median);
    std::printf("peak RSS                  %s   (b)/this %.2f\n\n", Spread(tRss, "MB").c_str(),
                bRss.median / tRss.median);

    // The sheets not on the first picture are built right after it; until
    // then input waits (at most one sheet's building, which is less than a frame).
    const Summary wTime = Summarize(Column(built, "built_ns", 1e-6));
    const Summary wRss = Summarize(Column(built, "rss_kb", 1.0 / 1024));
    std::printf("(b) until every page is built, after its first paint:\n");
    std::printf("start to the last sheet    %s   (b)/(a) %.2f\n", Spread(wTime, "ms").c_str(),
                wTime.median / aTime.median);
    std::printf("peak RSS                   %s   (b)/(a) %.2f\n\n", Spread(wRss, "MB").c_str(),
                wRss.median / aRss.median);

    bool framesMet = true;
    const struct {
        const char* key;
        const char* label;
    } frames[] = {{"page52_ns", "first paint of page \"52\""},
                  {"page55_ns", "first paint of page \"55\""},
                  {"page70_ns", "first paint of page \"70\""},
                  {"click_ns", "TenseButtonClick, 27 fields"}};
    for (const auto& f : frames) {
        const Summary s = Summarize(Column(form, f.key, 1e-6));
        const bool met = s.count > 0 && s.median < kFrameMs;
        framesMet = framesMet && met;
        std::printf("%-28s %s  (goal < %.0f ms: %s)\n", f.label, Spread(s, "ms").c_str(), kFrameMs,
                    Verdict(met));
    }
    const Summary fields = Summarize(Column(form, "fields", 1.0));
    if (fields.min < 27)
        std::printf("warning: a click left %d of the 27 fields empty\n", 27 - int(fields.min));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "bare") == 0)
            return RunChild(ChildKind::BareWindow, argc, argv);
        if (std::strcmp(argv[2], "text") == 0)
            return RunChild(ChildKind::TextWindow, argc, argv);
        if (std::strcmp(argv[2], "form") == 0)
            return RunChild(ChildKind::MainForm, argc, argv);
        if (std::strcmp(argv[2], "form-start") == 0)
            return RunChild(ChildKind::MainFormStart, argc, argv);
        if (std::strcmp(argv[2], "form-built") == 0)
            return RunChild(ChildKind::MainFormBuilt, argc, argv);
    }
    int runs = kMinRuns;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::atoi(argv[2]);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] | --child "
                             "bare|text|form|form-start|form-built\n");
        return 2;
    }
    if (runs < 1) {
        std::fprintf(stderr, "startup_bench: --runs needs a positive count\n");
        return 2;
    }
    return RunComparison(runs);
}
