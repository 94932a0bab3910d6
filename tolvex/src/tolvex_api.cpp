// The C interface: turns the analysed verb into texts owned by the library.
#include "tolvex.h"

#include "conjugator.h"
#include "tense_codes.h"
#include "verb_data.h"

#include <string>
#include <string_view>

namespace {

using tolvex::Analyse;
using tolvex::Verb;

std::string_view View(const char* verb) {
    return verb ? std::string_view(verb) : std::string_view();
}

// The texts of the last call; three are the most any operation returns.
struct Results {
    std::string text[3];
};

Results& Out() {
    thread_local Results results;
    return results;
}

void Hand(const char** target, int slot, const std::string& value) {
    if (!target)
        return;
    std::string& s = Out().text[slot];
    s = value;
    *target = s.c_str();
}

void HandPair(const char** first, const char** second, const tolvex::FormText& pair) {
    Hand(first, 0, pair.form);
    Hand(second, 1, pair.alternative);
}

// A single text for the operations with one output: an alternative spelling
// follows the first one after "/".
void HandJoined(const char** target, const tolvex::FormText& pair) {
    if (pair.alternative.empty() || pair.alternative == pair.form)
        Hand(target, 0, pair.form);
    else
        Hand(target, 0, pair.form + "/" + pair.alternative);
}

void HandTense(const char* verb, int tense, const char** auxiliary, const char** form,
               const char** alternative) {
    const int index = tolvex::TenseIndex(tense);
    static const tolvex::TenseText none;
    const tolvex::TenseText& t = index < 0 ? none : Analyse(View(verb)).tenses[index];
    Hand(auxiliary, 0, t.auxiliary);
    Hand(form, 1, t.form);
    Hand(alternative, 2, t.alternative);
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
    const Verb& v = Analyse(View(verb));
    Hand(prefix, 0, v.prefix);
    Hand(stem, 1, v.stem);
    return v.verbClass;
}

void GetIrregularPast(const char* verb, const char** form, const char** alternative) {
    HandPair(form, alternative, Analyse(View(verb)).past);
}

void GetIrregularPastParticiple(const char* verb, const char** form, const char** alternative) {
    HandPair(form, alternative, Analyse(View(verb)).participle);
}

void GetIrregularPresentParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(View(verb)).ing);
}

void GetIrregularTense(const char* verb, int tense, const char** auxiliary, const char** form,
                       const char** alternative) {
    HandTense(verb, tense, auxiliary, form, alternative);
}

void GetRegularPast(const char* verb, const char** form) {
    HandJoined(form, Analyse(View(verb)).past);
}

void GetRegularPastParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(View(verb)).participle);
}

void GetRegularPresentParticiple(const char* verb, const char** form) {
    HandJoined(form, Analyse(View(verb)).ing);
}

void GetPresentForms(const char* verb, const char** first, const char** second) {
    HandPair(first, second, Analyse(View(verb)).present);
}

void GetRegularTense(const char* verb, int tense, const char** auxiliary, const char** form,
                     const char** alternative) {
    HandTense(verb, tense, auxiliary, form, alternative);
}

} // extern "C"
