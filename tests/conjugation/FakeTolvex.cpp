// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FakeTolvex.h"

namespace {

// The one installed double; the lambdas in the table capture nothing and reach the double through
// this pointer. The constructor sets it and the destructor clears it, so a second live double
// would take it over.
FakeTolvex* g_fake = nullptr;

// Records the request, then fills each non-null output with the scripted texts. Those come from
// answers under the operation's name, or, for an operation whose name contains "Tense", from
// tenses under the code. For example, answers["GetIrregularPast"] = {"went"} gives *a = "went" and
// *b = nullptr.
void Answer(const std::string& operation, const char* verb, int tense, const char** a,
            const char** b = nullptr, const char** c = nullptr) {
    // A null verb is recorded as "<null>", since a std::string cannot be built from a null
    // pointer.
    FakeTolvex::Call call{operation, verb ? verb : "<null>", tense, {a, b, c}};
    g_fake->calls.push_back(call);
    const auto it = g_fake->answers.find(operation);
    std::vector<const char*> texts =
        it == g_fake->answers.end() ? std::vector<const char*>{} : it->second;
    // The tense lookup replaces the name lookup even when the code has no entry, so a tense
    // operation with no scripted code answers nulls and never falls back to answers.
    if (operation.find("Tense") != std::string::npos) {
        const auto t = g_fake->tenses.find(tense);
        texts = t == g_fake->tenses.end() ? std::vector<const char*>{} : t->second;
    }
    // Padding to three null pointers keeps the reads below in range when the script gives fewer
    // texts or none.
    texts.resize(3, nullptr);
    const char** outs[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        if (outs[i])
            *outs[i] = texts[i];
}

} // namespace

// saved_ copies the table in use before anything is replaced, so the destructor can put it back.
FakeTolvex::FakeTolvex() : saved_(tolvexApi()) {
    g_fake = this;
    TolvexApi api;
    api.InitLibrary = [] { g_fake->calls.push_back({"InitLibrary", "", 0, {}}); };
    // The irregular table is two rows long; GetIrregularCell answers "cell" for row 1 and null for
    // any other row.
    api.GetIrregularCount = [] { return 2; };
    api.GetIrregularCell = [](int row, int column) -> const char* {
        g_fake->calls.push_back(
            {"GetIrregularCell", std::to_string(row) + "," + std::to_string(column), 0, {}});
        return row == 1 ? "cell" : nullptr;
    };
    // Both outputs are written with no null check, so a caller must pass two valid pointers.
    api.ClassifyVerb = [](const char* verb, const char** prefix, const char** stem) {
        g_fake->calls.push_back({"ClassifyVerb", verb, 0, {prefix, stem}});
        *prefix = g_fake->prefix;
        *stem = g_fake->stem;
        return g_fake->verbClass;
    };
    api.GetIrregularPast = [](const char* v, const char** a, const char** b) {
        Answer("GetIrregularPast", v, 0, a, b);
    };
    api.GetIrregularPastParticiple = [](const char* v, const char** a, const char** b) {
        Answer("GetIrregularPastParticiple", v, 0, a, b);
    };
    api.GetIrregularPresentParticiple = [](const char* v, const char** a) {
        Answer("GetIrregularPresentParticiple", v, 0, a);
    };
    api.GetIrregularTense = [](const char* v, int t, const char** a, const char** b,
                               const char** c) { Answer("GetIrregularTense", v, t, a, b, c); };
    api.GetRegularPast = [](const char* v, const char** a) { Answer("GetRegularPast", v, 0, a); };
    api.GetRegularPastParticiple = [](const char* v, const char** a) {
        Answer("GetRegularPastParticiple", v, 0, a);
    };
    api.GetRegularPresentParticiple = [](const char* v, const char** a) {
        Answer("GetRegularPresentParticiple", v, 0, a);
    };
    api.GetPresentForms = [](const char* v, const char** a, const char** b) {
        Answer("GetPresentForms", v, 0, a, b);
    };
    api.GetRegularTense = [](const char* v, int t, const char** a, const char** b, const char** c) {
        Answer("GetRegularTense", v, t, a, b, c);
    };
    // formKind is written only when the caller asks for it; base may be scripted as nullptr to
    // make FindBaseVerb answer a null pointer.
    api.FindBaseVerb = [](const char* typed, int* formKind) {
        g_fake->calls.push_back({"FindBaseVerb", typed ? typed : "<null>", 0, {}});
        if (formKind)
            *formKind = g_fake->formKind;
        return g_fake->base;
    };
    // The table goes live only once every entry is set.
    tolvexApi() = api;
}

// The real table comes back before the pointer is cleared.
FakeTolvex::~FakeTolvex() {
    tolvexApi() = saved_;
    g_fake = nullptr;
}

// Names in the order the requests came, repeats kept, so a test can compare the whole sequence.
std::vector<std::string> FakeTolvex::Operations() const {
    std::vector<std::string> names;
    for (const Call& c : calls)
        names.push_back(c.operation);
    return names;
}
