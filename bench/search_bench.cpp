// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The search as the learner meets it: building the index once, one search of
// the index, the look-up of a typed verb form, the dictionary's headwords,
// and a whole key press in the search field of the main window (dictionary,
// search, verb look-up and the list filled), before and after the
// dictionary has opened. A key press must answer within one frame, 16 ms.
#include "DictionaryFeature.h"
#include "DictionaryHits.h"
#include "HeadwordFinder.h"
#include "Composition.h"
#include "MainForm.h"
#include "SearchFeature.h"
#include "PageLibrary.h"
#include "SearchBox.h"
#include "SearchIndex.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"
#include "VerbLookup.h"

#include "OffscreenApplication.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

QVector<QStringList> irregularRows() {
    static const QVector<QStringList> rows = [] {
        QVector<QStringList> read;
        Tolvex::InitLibrary();
        const int count = Tolvex::GetIrregularCount();
        for (int r = 1; r <= count; ++r) {
            QStringList row;
            for (int c = 0; c < 5; ++c)
                row << QString::fromStdString(Tolvex::GetIrregularCell(r, c));
            read << row;
        }
        return read;
    }();
    return rows;
}

const SearchIndex& index() {
    static const SearchIndex built =
        BuildSearchIndex(PageLibrary::builtIn().pages(), irregularRows());
    return built;
}

void BM_BuildIndex(benchmark::State& state) {
    const QVector<PageModel>& pages = PageLibrary::builtIn().pages();
    const QVector<QStringList> rows = irregularRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSearchIndex(pages, rows));
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state, const char* query) {
    const SearchIndex& built = index();
    const QString text = QString::fromUtf8(query);
    for (auto _ : state)
        benchmark::DoNotOptimize(built.search(text));
    state.counters["entries"] = double(built.entries().size());
    state.counters["hits"] = double(built.search(text).size());
}
BENCHMARK_CAPTURE(BM_Search, pridavna, "pridavna")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, went, "went")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, minulym, "minulým")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, mesice, "Měsíce")->Unit(benchmark::kMicrosecond);
// Two letters match the most entries: the worst case of a key press.
BENCHMARK_CAPTURE(BM_Search, two_letters, "in")->Unit(benchmark::kMicrosecond);

void BM_VerbLookup(benchmark::State& state, const char* word) {
    const QVector<QStringList> rows = irregularRows();
    const VerbOracle oracle = LibraryVerbOracle();
    const QString text = QString::fromLatin1(word);
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseVerbsOf(text, rows, oracle));
}
BENCHMARK_CAPTURE(BM_VerbLookup, went, "went")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VerbLookup, understood, "understood")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VerbLookup, walked, "walked")->Unit(benchmark::kMicrosecond);

// The search field's dictionary, opened (from the cache the first opening in
// this run left) before the look-ups are timed.
dict::DictionaryPaths dictionaryPaths() {
    return dict::DictionaryPaths::Debian(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
}

// Opening the dictionary for the search field, on its own thread: what the
// field does not wait for. The reverse index comes from its cache.
void BM_OpenHeadwordFinder(benchmark::State& state) {
    { // the first opening builds the cache
        dict::HeadwordFinder warm(dictionaryPaths());
        warm.Open({});
    }
    for (auto _ : state) {
        dict::HeadwordFinder finder(dictionaryPaths());
        finder.Open({});
        while (!finder.Ready())
            std::this_thread::yield();
    }
}
BENCHMARK(BM_OpenHeadwordFinder)->Unit(benchmark::kMillisecond);

void BM_Headwords(benchmark::State& state, const char* prefix) {
    dict::HeadwordFinder finder(dictionaryPaths());
    finder.Open({});
    while (!finder.Ready())
        std::this_thread::yield();
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.Find(prefix, kMaxDictionaryHits));
    state.counters["hits"] = double(finder.Find(prefix, kMaxDictionaryHits).size());
}
BENCHMARK_CAPTURE(BM_Headwords, went, "went")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Headwords, zena, "zena")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Headwords, two_letters, "in")->Unit(benchmark::kMicrosecond);

// One key press in the field of a real main window: the dictionary's
// headwords, the search, the verb look-up and the result list rebuilt and
// placed. The index is built before; dictionaryOpen: the dictionary has
// opened too (otherwise the key press comes while it is still closed, as the
// first ones after the field takes the focus may).
void BM_KeyPress(benchmark::State& state, const char* query, bool dictionaryOpen) {
    QTemporaryDir dir;
    TMainForm form(dir.filePath(QStringLiteral("Usertext.txt")));
    SearchBox* box = form.features().search->field();
    form.show();
    box->setText(QStringLiteral("xx"));
    box->refresh(); // builds the index
    if (dictionaryOpen) {
        QApplication::setActiveWindow(&form);
        const bool active = QTest::qWaitForWindowActive(&form);
        box->setFocus(); // opens the dictionary
        if (!active || !DictionaryDataInstalled() ||
            !QTest::qWaitFor([box] { return box->dictionaryOpen(); }, 30000)) {
            state.SkipWithError("the dictionary did not open (dict-freedict-* installed?)");
            return;
        }
    }
    const QString text = QString::fromUtf8(query);
    for (auto _ : state) {
        box->setText(text);
        box->refresh();
        benchmark::DoNotOptimize(box->resultList()->count());
    }
    state.counters["rows"] = double(box->resultList()->count());
}
BENCHMARK_CAPTURE(BM_KeyPress, minulym, "minulým", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyPress, went, "went", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyPress, two_letters, "in", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyPress, minulym_dictionary_open, "minulým", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyPress, went_dictionary_open, "went", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyPress, two_letters_dictionary_open, "in", true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The dictionary's cache goes to a folder of the run, not the user's.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    return RunBenchmarks(argc, argv, [] {
        const QString error = BindTolvex(ExecutableDir());
        if (error.isEmpty())
            return 0;
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    });
}
