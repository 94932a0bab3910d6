// Searching the index as the search field does on each key press, and
// building the index once.
#include "PageLibrary.h"
#include "SearchIndex.h"

#include <benchmark/benchmark.h>

namespace {

QVector<QStringList> someVerbRows() {
    QVector<QStringList> rows;
    for (int i = 0; i < 250; ++i)
        rows.append({QStringLiteral("verb%1").arg(i), QStringLiteral("past%1").arg(i),
                     QStringLiteral("participle%1").arg(i), QStringLiteral("verb%1ing").arg(i),
                     QStringLiteral("význam %1").arg(i)});
    rows.append({"go", "went", "gone", "going", "jít, jet"});
    return rows;
}

const SearchIndex& index() {
    static const SearchIndex built =
        BuildSearchIndex(PageLibrary::builtIn().pages(), someVerbRows());
    return built;
}

void BM_BuildIndex(benchmark::State& state) {
    const QVector<PageModel>& pages = PageLibrary::builtIn().pages();
    const QVector<QStringList> rows = someVerbRows();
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
}
BENCHMARK_CAPTURE(BM_Search, pridavna, "pridavna")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, went, "went")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, minulym, "minulým")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, mesice, "Měsíce")->Unit(benchmark::kMicrosecond);
// Two letters match the most entries: the worst case of a key press.
BENCHMARK_CAPTURE(BM_Search, two_letters, "in")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
