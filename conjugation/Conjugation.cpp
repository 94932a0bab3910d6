// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Conjugation.h"

#include "FormRecognition.h"
#include "TolvexLibrary.h"
#include "TolvexWrappers.h"
#include "VerbInput.h"
#include "Windows1250Utf8.h"

namespace {

constexpr std::array<const char*, 3> kClassTexts = {"Pravidelné", "Nepravidelné",
                                                    "Nepravidelné odvozené"};

// The words the composition adds before a form.
constexpr std::string_view kHaving = "having ";
constexpr std::string_view kToHave = "to have ";

// Every field is written in place from the library's own texts, converted
// as it is appended: a field keeps its memory from one conjugation to the
// next (ConjugateInto), and no answer is copied on the way.
void Add(std::string& out, std::string_view windows1250) {
    Windows1250::appendAsUtf8(windows1250, out);
}

// The words before a form, only when there is a form.
void SetBefore(std::string& out, std::string_view words, std::string_view form) {
    out.clear();
    if (!form.empty())
        out.append(words).append(form);
}

// Auxiliary and a blank before the joined forms: Prefix + Form, then "/" +
// Prefix + Alternative for a real alternative (not empty, not equal to the
// form); an empty form leaves only the alternative, and nothing at all leaves
// the auxiliary out too. Library texts but the prefix (UTF-8).
void SetJoined(std::string& out, std::string_view auxiliary, std::string_view prefix,
               std::string_view form, std::string_view alternative) {
    out.clear();
    const bool real = !alternative.empty() && alternative != form;
    if (form.empty()) {
        if (!real)
            return;
        form = alternative;
        alternative = {};
    } else if (!real) {
        alternative = {};
    }
    if (!auxiliary.empty()) {
        Add(out, auxiliary);
        out += ' ';
    }
    if (!prefix.empty()) // nearly always empty: a call saved on each field
        out.append(prefix);
    Add(out, form);
    if (!alternative.empty()) {
        out += '/';
        if (!prefix.empty())
            out.append(prefix);
        Add(out, alternative);
    }
}

void SetJoined(std::string& out, std::string_view prefix, const Tolvex::FormPair& pair) {
    SetJoined(out, {}, prefix, pair.form, pair.alternative);
}

bool HasAuxiliary(Tense tense) {
    return tense != Tense::PastSimple && tense != Tense::PresentSimple;
}

// The auxiliary, a blank and the joined form; only the joined form for the
// past and present simple and where the library gives no auxiliary (a modal verb's
// substitute carries its own words); nothing without a form.
void SetTense(std::string& out, Tense tense, std::string_view prefix,
              const Tolvex::TenseAnswer& answer) {
    const std::string_view auxiliary = HasAuxiliary(tense) ? answer.auxiliary : std::string_view();
    SetJoined(out, auxiliary, prefix, answer.form, answer.alternative);
}

void SetText(std::string& out, std::string_view windows1250) {
    out.clear();
    Add(out, windows1250);
}

} // namespace

Result<Done> ConjugateInto(std::string_view typed, Conjugation& c) {
    // Every operation is called below; an unbound one would be a null call.
    if (!tolvexApi().complete())
        return Failure{std::string("Knihovna tvarů sloves není načtena.")};
    bool cut = false;
    const std::string_view verbTyped = VerbInput::firstChars(typed, &cut);
    if (std::string refusal = VerbInput::refusal(verbTyped); !refusal.empty())
        return Failure{std::move(refusal)};
    c.cut = cut;
    c.typed.assign(verbTyped);

    RecognisedForm form = RecogniseForm(c.typed);
    c.note = FormNote(c.typed, form);
    c.base.clear();
    if (form.recognised() && !form.ambiguous())
        c.base = std::move(form.base);
    std::string_view verb = c.base.empty() ? c.typed : c.base;

    const Tolvex::Classification classified = Tolvex::ClassifyVerb(verb);
    c.verbClass = classified.verbClass;
    c.prefix.clear();
    c.stem.clear();
    if (c.verbClass > 0) {
        Add(c.prefix, classified.prefix);
        Add(c.stem, classified.stem);
    } else {
        c.stem.assign(verb);
    }
    c.classTextSet = c.verbClass >= 0 && c.verbClass <= 2;
    c.classText.clear();
    if (c.classTextSet)
        c.classText.assign(kClassTexts[c.verbClass]);
    const std::string_view prefix = c.prefix;

    const bool irregular = c.verbClass > 0;
    if (irregular && c.verbClass == 2)
        verb = c.stem;
    // Two dozen questions about one verb: converted for the library once.
    const Tolvex::Request request(verb);
    if (irregular) {
        SetJoined(c.past, prefix, Tolvex::GetIrregularPast(request));
        SetJoined(c.pastParticiple, prefix, Tolvex::GetIrregularPastParticiple(request));
        SetJoined(c.presentParticiple, prefix,
                  {Tolvex::GetIrregularPresentParticiple(request), {}});
    } else {
        SetText(c.past, Tolvex::GetRegularPast(request));
        SetText(c.pastParticiple, Tolvex::GetRegularPastParticiple(request));
        SetText(c.presentParticiple, Tolvex::GetRegularPresentParticiple(request));
    }
    SetJoined(c.present, prefix, Tolvex::GetPresentForms(request));
    SetBefore(c.perfectParticiple, kHaving, c.pastParticiple);
    SetBefore(c.pastInfinitive, kToHave, c.pastParticiple);
    c.presentInfinitive.assign(prefix).append(verb);

    // The tense table: a regular verb has no prefix to put in front.
    const std::string_view tablePrefix = irregular ? prefix : std::string_view();
    for (std::size_t i = 0; i < kTenseCount; ++i) {
        const auto tense = static_cast<Tense>(i);
        SetTense(c.tense(tense), tense, tablePrefix,
                 irregular ? Tolvex::GetIrregularTense(request, kTenseCodes[i])
                           : Tolvex::GetRegularTense(request, kTenseCodes[i]));
    }
    c.future = c.tense(Tense::FutureSimple);
    return Done{};
}

Result<Conjugation> Conjugate(std::string_view typed) {
    // Composed in place and returned as it is: a Conjugation is three dozen
    // strings, and moving them costs as much as filling some.
    Result<Conjugation> result{Conjugation{}};
    if (Result<Done> done = ConjugateInto(typed, *result); !done)
        result = Failure{done.error()};
    return result;
}
