// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Speed of the conjugation tool: a full conjugation as the conjugation page
// does it (input check, recognition of an inflected form, classification,
// four forms, 19 tenses, composition) through the real libtolvex, the whole
// irregular verbs table through GetIrregularCell, and FindBaseVerb, called
// directly (the same loaded library).
#include "Conjugation.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"
#include "tolvex.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Regular, irregular, derived, phrasal and spelling-rule verbs in turn, so
// that every conjugation starts from a verb the library has not just seen.
// UTF-8 text, as the page's border and standard input give it.
const std::vector<std::string>& Verbs() {
    static const std::vector<std::string> verbs = {
        "take",  "play", "understand", "study", "travel", "give up", "stop",  "go",
        "misunderstand", "panic", "be", "visit", "write", "Withdraw", "agree", "look after"};
    return verbs;
}

void FullConjugation(benchmark::State& state) {
    const std::vector<std::string>& verbs = Verbs();
    std::size_t i = 0;
    for (auto _ : state) {
        Result<Conjugation> c = Conjugate(verbs[i]);
        benchmark::DoNotOptimize(c);
        i = (i + 1) % verbs.size();
    }
}
BENCHMARK(FullConjugation);

void IrregularListThroughGetIrregularCell(benchmark::State& state) {
    int cells = 0;
    for (auto _ : state) {
        Tolvex::InitLibrary();
        const int n = Tolvex::GetIrregularCount();
        for (int row = 1; row <= n; ++row) {
            for (int column = 0; column < 5; ++column) {
                std::string cell = Tolvex::GetIrregularCell(row, column);
                benchmark::DoNotOptimize(cell);
            }
        }
        cells = n * 5;
    }
    state.counters["cells"] = cells;
}
BENCHMARK(IrregularListThroughGetIrregularCell);

// The library alone, through its C interface, for comparison.
void LibraryOnlyConjugation(benchmark::State& state) {
    static const char* const verbs[] = {"take",   "play",    "understand", "study",
                                        "travel", "give up", "stop",       "go"};
    const TolvexApi& api = tolvexApi();
    const char *a, *b, *c;
    std::size_t i = 0;
    for (auto _ : state) {
        const char* verb = verbs[i];
        const int cls = api.ClassifyVerb(verb, &a, &b);
        if (cls > 0) {
            api.GetIrregularPast(verb, &a, &b);
            api.GetIrregularPastParticiple(verb, &a, &b);
            api.GetIrregularPresentParticiple(verb, &a);
        } else {
            api.GetRegularPast(verb, &a);
            api.GetRegularPastParticiple(verb, &a);
            api.GetRegularPresentParticiple(verb, &a);
        }
        api.GetPresentForms(verb, &a, &b);
        for (const int code : kTenseCodes)
            (cls > 0 ? api.GetIrregularTense : api.GetRegularTense)(verb, code, &a, &b, &c);
        benchmark::DoNotOptimize(a);
        i = (i + 1) % (sizeof verbs / sizeof *verbs);
    }
}
BENCHMARK(LibraryOnlyConjugation);

// The reverse look-up a typed form costs before it is conjugated: irregular,
// doubled, -ies and -ing forms, an ambiguous one, a base verb and a noun.
void FindBaseVerbOfTypedForms(benchmark::State& state) {
    static const char* const typed[] = {"went",   "travelled", "studies", "stopped", "hoped",
                                        "making", "found",     "take",    "hundred"};
    int kind = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const char* base = FindBaseVerb(typed[i], &kind);
        benchmark::DoNotOptimize(base);
        i = (i + 1) % (sizeof typed / sizeof *typed);
    }
}
BENCHMARK(FindBaseVerbOfTypedForms);

} // namespace

int main(int argc, char** argv) {
    const QString error = BindTolvex(ExecutableDir());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
