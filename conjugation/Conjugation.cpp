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

constexpr int kFutureSimple = 150;
constexpr int kFutureSimpleEdit = 24;
constexpr int kFutureEdit = 7;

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

void SetJoined(std::string& out, std::string_view prefix, const Tolvex::Raw::FormPair& pair) {
    SetJoined(out, {}, prefix, pair.form, pair.alternative);
}

bool HasAuxiliary(int code) {
    return code != 110 && code != 130;
}

// The auxiliary, a blank and the joined form; only the joined form for 110
// and 130 and where the library gives no auxiliary (a modal verb's
// substitute carries its own words); nothing without a form.
void SetTense(std::string& out, int code, std::string_view prefix,
              const Tolvex::Raw::TenseAnswer& answer) {
    const std::string_view auxiliary = HasAuxiliary(code) ? answer.auxiliary : std::string_view();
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

    const Tolvex::Raw::Classification classified = Tolvex::Raw::ClassifyVerb(verb);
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
    auto& f = c.fields;

    const bool irregular = c.verbClass > 0;
    if (irregular && c.verbClass == 2)
        verb = c.stem;
    // Two dozen questions about one verb: converted for the library once.
    const Tolvex::Request request(verb);
    if (irregular) {
        SetJoined(f[2], prefix, Tolvex::Raw::GetIrregularPast(request));
        SetJoined(f[3], prefix, Tolvex::Raw::GetIrregularPastParticiple(request));
        SetJoined(f[4], prefix, {Tolvex::Raw::GetIrregularPresentParticiple(request), {}});
    } else {
        SetText(f[2], Tolvex::Raw::GetRegularPast(request));
        SetText(f[3], Tolvex::Raw::GetRegularPastParticiple(request));
        SetText(f[4], Tolvex::Raw::GetRegularPresentParticiple(request));
    }
    SetJoined(f[5], prefix, Tolvex::Raw::GetPresentForms(request));
    SetBefore(f[6], kHaving, f[3]);
    SetBefore(f[8], kToHave, f[3]);
    f[9].assign(prefix).append(verb);

    // The tense table: a regular verb has no prefix to put in front.
    const std::string_view tablePrefix = irregular ? prefix : std::string_view();
    for (const TenseField& field : kTenseFields) {
        SetTense(f[field.edit], field.code, tablePrefix,
                 irregular ? Tolvex::Raw::GetIrregularTense(request, field.code)
                           : Tolvex::Raw::GetRegularTense(request, field.code));
    }
    static_assert(kTenseFields[14].code == kFutureSimple && kTenseFields[14].edit == kFutureSimpleEdit);
    f[kFutureEdit] = f[kFutureSimpleEdit];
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
