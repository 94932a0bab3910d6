// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The C interface: turns the analysed verb into texts owned by the library.
#include "tolvex.h"

#include "base_verb.h"
#include "conjugator.h"
#include "per_thread.h"
#include "tense_codes.h"
#include "verb_data.h"

#include <string>
#include <string_view>

namespace {

using tolvex::Analyse;
using tolvex::Verb;

// Texts live in the analysed verb the library keeps until the next call, so
// most answers point straight into it; the rest are made in buffers of the
// calling thread's own.
struct Buffers {
    std::string joined;
    tolvex::TenseScratch tenseScratch;
    tolvex::BaseVerb found;
};

Buffers& TheBuffers() {
    return tolvex::PerThread<Buffers>();
}

void Hand(const char** target, const std::string& value) {
    if (target)
        *target = value.c_str();
}

void HandPair(const char** first, const char** second, const tolvex::FormText& pair) {
    Hand(first, pair.form);
    Hand(second, pair.alternative);
}

// A single text for the operations with one output: an alternative spelling
// follows the first one after "/".
void HandJoined(const char** target, const tolvex::FormText& pair) {
    if (pair.alternative.empty() || pair.alternative == pair.form) {
        Hand(target, pair.form);
        return;
    }
    std::string& joined = TheBuffers().joined;
    joined.assign(pair.form).append("/").append(pair.alternative);
    Hand(target, joined);
}

void HandTense(const char* verb, int tense, const char** auxiliary, const char** form,
               const char** alternative) {
    tolvex::TenseScratch& scratch = TheBuffers().tenseScratch;
    const int index = tolvex::TenseIndex(tense);
    const Verb& v = Analyse(verb);
    tolvex::TenseView t{"", "", ""};
    if (index >= 0)
        t = tolvex::TenseOf(v, index, scratch);
    if (auxiliary)
        *auxiliary = t.auxiliary;
    if (form)
        *form = t.form;
    if (alternative)
        *alternative = t.alternative;
}

} // namespace

extern "C" {

void InitLibrary(void) {}

int GetIrregularCount(void) {
    return static_cast<int>(tolvex::kIrregularVerbCount);
}

const char* GetIrregularCell(int row, int column) {
    return tolvex::IrregularCell(row, column);
}

int ClassifyVerb(const char* verb, const char** prefix, const char** stem) {
    const Verb& v = Analyse(verb);
    if (v.verbClass == 2 || v.prefix.empty()) {
        Hand(prefix, v.prefix);
        Hand(stem, v.stem);
        return v.verbClass;
    }
    // A regular compound (kidnap, ad-lib) is one verb to its callers: the
    // head it was split at is only the library's business.
    static const std::string none; // constant: shared by every thread
    std::string& joined = TheBuffers().joined;
    joined.assign(v.prefix).append(v.stem);
    Hand(prefix, none);
    Hand(stem, joined);
    return v.verbClass;
}

void GetIrregularPast(const char* verb, const char** form, const char** alternative) {
    HandPair(form, alternative, Analyse(verb).past);
}

void GetIrregularPastParticiple(const char* verb, const char** form, const char** alternative) {
    HandPair(form, alternative, Analyse(verb).participle);
}

void GetIrregularPresentParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(verb).ing);
}

void GetIrregularTense(const char* verb, int tense, const char** auxiliary, const char** form,
                       const char** alternative) {
    HandTense(verb, tense, auxiliary, form, alternative);
}

void GetRegularPast(const char* verb, const char** form) {
    HandJoined(form, Analyse(verb).past);
}

void GetRegularPastParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(verb).participle);
}

void GetRegularPresentParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(verb).ing);
}

void GetPresentForms(const char* verb, const char** first, const char** second) {
    HandPair(first, second, Analyse(verb).present);
}

void GetRegularTense(const char* verb, int tense, const char** auxiliary, const char** form,
                     const char** alternative) {
    HandTense(verb, tense, auxiliary, form, alternative);
}

const char* FindBaseVerb(const char* typed, int* formKind) {
    tolvex::BaseVerb& found = TheBuffers().found;
    found = tolvex::FindBase(typed ? std::string_view(typed) : std::string_view());
    if (formKind)
        *formKind = found.kind;
    return found.base.c_str();
}

} // extern "C"
