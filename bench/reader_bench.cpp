// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window following the reader: showing a place (page, tree, title,
// chapters, scroll), a step Back and Forward, and a zoom step of the page
// shown (every element laid out again), each with the repaint the reader
// waits for. Goal: each under 16 ms (one frame); the figure is
// printed as goal_ratio (time / 16 ms) first.
//
//   build/bin/reader_bench --benchmark_counters_tabular=true

#include "Composition.h"
#include "HistoryFeature.h"
#include "MainForm.h"
#include "ZoomFeature.h"
#include "OffscreenApplication.h"
#include "Sheet.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kFrameMs = 16.0;

struct Window {
    QTemporaryDir dir;
    TMainForm form{dir.filePath(QStringLiteral("Usertext.txt"))};
    Window() {
        form.resize(1000, 700);
        form.show();
        QApplication::setActiveWindow(&form); // shortcuts act in the active window
        QApplication::processEvents();
    }
};

void answer(TMainForm& form) {
    QApplication::processEvents();
    form.repaint();
}

void report(benchmark::State& state, double totalMs) {
    const double perStep = totalMs / double(state.iterations());
    state.counters["goal_ratio"] = perStep / kFrameMs;
    state.counters["ms"] = perStep;
}

void BM_ShowPlace(benchmark::State& state) {
    Window w;
    const Place places[] = {{QStringLiteral("55"), 1110}, {QStringLiteral("10"), 14},
                            {QStringLiteral("53"), 40},   {QStringLiteral("30"), 87}};
    std::size_t i = 0;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.form.showPlace(places[i++ % std::size(places)]);
        answer(w.form);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                       .count();
    }
    report(state, totalMs);
}

void BM_BackAndForward(benchmark::State& state) {
    Window w;
    for (const char* page : {"10", "53", "55", "30"})
        w.form.showPlace({QString::fromLatin1(page), 20});
    bool back = true;
    double totalMs = 0;
    int moves = 0; // steps that really went somewhere: the figure is of real steps
    for (auto _ : state) {
        const int before = w.form.features().history->history().currentIndex();
        const auto start = std::chrono::steady_clock::now();
        // The reader's keys, through the window's shortcuts.
        QTest::keyClick(w.form.topicTree(), back ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
        answer(w.form);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                       .count();
        moves += w.form.features().history->history().currentIndex() != before;
        if (!w.form.features().history->history().canGoBack())
            back = false;
        else if (!w.form.features().history->history().canGoForward())
            back = true;
    }
    report(state, totalMs);
    state.counters["moved"] = double(moves) / double(state.iterations());
}

// Ctrl+plus and Ctrl+minus on a page, by turns between 100 % and 200 %:
// each step places and sizes every element and font again and repaints the
// view. Pages: the nouns (10), the irregular verbs (53, five columns of 217
// rows), the verb forms (55, the most elements), the conjugation (57).
void BM_ZoomPage(benchmark::State& state) {
    Window w;
    const QString page = QString::number(state.range(0));
    w.form.showPlace({page, std::nullopt});
    answer(w.form);
    bool in = true;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(w.form.topicTree(), in ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        answer(w.form);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                       .count();
        if (w.form.features().zoom->pageZoom() == 200)
            in = false;
        else if (w.form.features().zoom->pageZoom() == 100)
            in = true;
    }
    report(state, totalMs);
    state.counters["elements"] = double(w.form.pageSheet(page)->elements().size());
}

} // namespace

BENCHMARK(BM_ShowPlace)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BackAndForward)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ZoomPage)->Unit(benchmark::kMillisecond)->Iterations(100)->Arg(10)->Arg(53)->Arg(55)->Arg(57);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
