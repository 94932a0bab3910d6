// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The workbook as the learner meets it: loading a large progress file, saving
// after an answer, opening the page and going on to the next item. Opening
// and each next item must fit in one frame (16 ms); a progress file of
// 10,000 answered items must load in under 50 ms. Every save reads the file
// again to merge what other windows saved, so it is measured at the largest
// file that is read (40,000 items, near the size limit) too, and a file over
// the limit, which is only looked at and kept beside.
#include "ProgressFile.h"
#include "WorkbookPage.h"
#include "WorkbookSession.h"
#include "OffscreenApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


namespace {

const QDate kToday(2026, 12, 16);

QList<IrregularVerbRow> ManyVerbs(int n) {
    QList<IrregularVerbRow> verbs;
    for (int i = 0; i < n; ++i)
        verbs << IrregularVerbRow{QStringLiteral("verb%1").arg(i), QStringLiteral("past%1").arg(i),
                                  QStringLiteral("done%1").arg(i), QStringLiteral("význam %1").arg(i)};
    return verbs;
}

WorkbookProgress AnsweredItems(int n) {
    WorkbookProgress p;
    for (int i = 0; i < n; ++i) {
        p.recordAnswer(QStringLiteral("nepravidelna:verb%1").arg(i), i % 4 != 0, kToday.addDays(-(i % 30)));
        p.recordAnswer(QStringLiteral("nepravidelna:verb%1").arg(i), i % 3 != 0, kToday.addDays(-(i % 7)));
    }
    return p;
}

void BM_LoadProgress10k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    if (!SaveProgress(path, AnsweredItems(10000))) state.SkipWithError("cannot write");
    for (auto _ : state) benchmark::DoNotOptimize(LoadProgress(path).progress.items.size());
}
BENCHMARK(BM_LoadProgress10k)->Unit(benchmark::kMillisecond);

void BM_SaveAfterAnswer10k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    WorkbookProgress p = AnsweredItems(10000);
    for (auto _ : state) {
        p.recordAnswer(QStringLiteral("nepravidelna:verb1"), true, kToday);
        benchmark::DoNotOptimize(SaveProgress(path, p).ok());
    }
}
BENCHMARK(BM_SaveAfterAnswer10k)->Unit(benchmark::kMillisecond);

// About 3.7 MB: the largest progress file still read.
constexpr int kItemsNearLimit = 40000;

void BM_LoadProgressNearLimit(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    if (!SaveProgress(path, AnsweredItems(kItemsNearLimit))) state.SkipWithError("cannot write");
    if (!LoadProgress(path).notice.isEmpty()) state.SkipWithError("over the limit");
    for (auto _ : state) benchmark::DoNotOptimize(LoadProgress(path).progress.items.size());
}
BENCHMARK(BM_LoadProgressNearLimit)->Unit(benchmark::kMillisecond);

void BM_SaveAfterAnswerNearLimit(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    WorkbookProgress p = AnsweredItems(kItemsNearLimit);
    for (auto _ : state) {
        p.recordAnswer(QStringLiteral("nepravidelna:verb1"), true, kToday);
        benchmark::DoNotOptimize(SaveProgress(path, p).ok());
    }
}
BENCHMARK(BM_SaveAfterAnswerNearLimit)->Unit(benchmark::kMillisecond);

// A 57 MB file: refused by its size before it is read, and moved aside.
void BM_OpenOversizedProgress(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    const QByteArray bytes = QByteArray("{\"version\":1,\"items\":{}}") + QByteArray(57 << 20, ' ');
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) state.SkipWithError("cannot write");
        f.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadProgress(path).notice.size());
        state.PauseTiming();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOversizedProgress)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole workbook holds about 1,500 items (217 irregular verbs in two
// exercises, 16 verbs in 12 tenses and 6 persons); the page and the next item
// are measured with that many, every one answered.
constexpr int kWorkbookItems = 1500;

// The page built and shown, its progress file read.
void BM_OpenWorkbookPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    if (!SaveProgress(path, AnsweredItems(kWorkbookItems))) state.SkipWithError("cannot write");
    for (auto _ : state) {
        WorkbookSession session(path, [] { return kToday; });
        session.open();
        session.setItems(Exercise::IrregularForms, IrregularFormItems(ManyVerbs(kWorkbookItems)));
        WorkbookPage page(&session);
        page.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(page.inExercise());
    }
}
BENCHMARK(BM_OpenWorkbookPage)->Unit(benchmark::kMillisecond);

// Enter checks the typed answer (saved at once), Enter again shows the next
// item: what a learner waits for.
void BM_AnswerAndNextItem(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.json");
    if (!SaveProgress(path, AnsweredItems(kWorkbookItems))) state.SkipWithError("cannot write");
    WorkbookSession session(path, [] { return kToday; });
    session.open();
    session.setItems(Exercise::IrregularForms, IrregularFormItems(ManyVerbs(kWorkbookItems)));
    WorkbookPage page(&session);
    page.show();
    page.startExercise(Exercise::IrregularForms);
    auto press = [&page] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&page, &enter);
    };
    for (auto _ : state) {
        press(); // check
        press(); // next item
        QApplication::processEvents();
        if (!session.hasCurrent()) {
            state.PauseTiming();
            page.startExercise(Exercise::IrregularForms);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AnswerAndNextItem)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
