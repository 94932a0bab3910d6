// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Conjugation.h"

#include "FormRecognition.h"
#include "TolvexLibrary.h"
#include "TolvexWrappers.h"
#include "VerbInput.h"

#include <initializer_list>

namespace {

constexpr std::array<const char*, 3> kClassTexts = {"Pravidelné", "Nepravidelné",
                                                    "Nepravidelné odvozené"};

// The words the composition adds before a form.
constexpr std::string_view kHaving = "having ";
constexpr std::string_view kToHave = "to have ";
constexpr std::string_view kSlash = "/";
constexpr std::string_view kBlank = " ";

constexpr int kFutureSimple = 150;
constexpr int kFutureSimpleEdit = 24;
constexpr int kFutureEdit = 7;

std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view p : pieces)
        size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : pieces)
        out += p;
    return out;
}

// The words before a form, only when there is a form.
std::string Before(std::string_view words, std::string_view form) {
    return form.empty() ? std::string() : Concat({words, form});
}

// Words before the joined forms: Prefix + Form, then "/" + Prefix +
// Alternative for a real alternative (not empty, not equal to the form); an
// empty form leaves only the alternative, and nothing at all leaves the
// words out too.
std::string Joined(std::string_view words, std::string_view prefix, std::string_view form,
                   std::string_view alternative) {
    const bool real = !alternative.empty() && alternative != form;
    if (form.empty()) {
        if (!real)
            return {};
        form = alternative;
        alternative = {};
    } else if (!real) {
        alternative = {};
    }
    if (alternative.empty())
        return Concat({words, prefix, form});
    return Concat({words, prefix, form, kSlash, prefix, alternative});
}

std::string Joined(std::string_view prefix, std::string_view form, std::string_view alternative) {
    return Joined({}, prefix, form, alternative);
}

bool HasAuxiliary(int code) {
    return code != 110 && code != 130;
}

// The auxiliary, a blank and the joined form; only the joined form for 110
// and 130 and where the library gives no auxiliary (a modal verb's
// substitute carries its own words); nothing without a form.
std::string TenseText(int code, std::string_view prefix, const Tolvex::TenseAnswer& answer) {
    if (!HasAuxiliary(code) || answer.auxiliary.empty())
        return Joined(prefix, answer.form, answer.alternative);
    std::string words;
    words.reserve(answer.auxiliary.size() + kBlank.size());
    words.append(answer.auxiliary).append(kBlank);
    return Joined(words, prefix, answer.form, answer.alternative);
}

} // namespace

Result<Conjugation> Conjugate(std::string_view typed) {
    // Every operation is called below; an unbound one would be a null call.
    if (!tolvexApi().complete())
        return Failure{std::string("Knihovna tvarů sloves není načtena.")};
    bool cut = false;
    const std::string_view verbTyped = VerbInput::firstChars(typed, &cut);
    if (std::string refusal = VerbInput::refusal(verbTyped); !refusal.empty())
        return Failure{std::move(refusal)};
    Result<Conjugation> result{Conjugation{}};
    Conjugation& c = *result;
    c.cut = cut;
    c.typed = verbTyped;

    RecognisedForm form = RecogniseForm(verbTyped);
    c.note = FormNote(verbTyped, form);
    if (form.recognised() && !form.ambiguous())
        c.base = std::move(form.base);
    std::string verb = c.base.empty() ? c.typed : c.base;

    Tolvex::Classification classified = Tolvex::ClassifyVerb(verb);
    c.verbClass = classified.verbClass;
    if (c.verbClass > 0) {
        c.prefix = std::move(classified.prefix);
        c.stem = std::move(classified.stem);
    } else {
        c.stem = verb;
    }
    c.classTextSet = c.verbClass >= 0 && c.verbClass <= 2;
    if (c.classTextSet)
        c.classText = kClassTexts[c.verbClass];
    const std::string& prefix = c.prefix;
    auto& f = c.fields;

    const bool irregular = c.verbClass > 0;
    if (irregular && c.verbClass == 2)
        verb = c.stem;
    // Two dozen questions about one verb: converted for the library once.
    const Tolvex::Request request(verb);
    if (irregular) {
        const Tolvex::FormPair past = Tolvex::GetIrregularPast(request);
        f[2] = Joined(prefix, past.form, past.alternative);
        const Tolvex::FormPair participle = Tolvex::GetIrregularPastParticiple(request);
        f[3] = Joined(prefix, participle.form, participle.alternative);
        f[4] = Joined(prefix, Tolvex::GetIrregularPresentParticiple(request), {});
    } else {
        f[2] = Tolvex::GetRegularPast(request);
        f[3] = Tolvex::GetRegularPastParticiple(request);
        f[4] = Tolvex::GetRegularPresentParticiple(request);
    }
    const Tolvex::FormPair present = Tolvex::GetPresentForms(request);
    f[5] = Joined(prefix, present.form, present.alternative);
    f[6] = Before(kHaving, f[3]);
    f[8] = Before(kToHave, f[3]);
    f[9] = Concat({prefix, verb});

    // The tense table: a regular verb has no prefix to put in front.
    const std::string_view tablePrefix = irregular ? std::string_view(prefix) : std::string_view();
    for (const TenseField& field : kTenseFields) {
        const Tolvex::TenseAnswer answer = irregular ? Tolvex::GetIrregularTense(request, field.code)
                                                     : Tolvex::GetRegularTense(request, field.code);
        f[field.edit] = TenseText(field.code, tablePrefix, answer);
    }
    static_assert(kTenseFields[14].code == kFutureSimple && kTenseFields[14].edit == kFutureSimpleEdit);
    f[kFutureEdit] = f[kFutureSimpleEdit];
    return result;
}
