// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FormRecognition.h"

#include "TolvexWrappers.h"

#include <array>

namespace {

// Pairs one TolvexFormKind bit with the Czech words the note uses for it.
struct KindName {
    int bit;
    const char* czech;
};

// In the order the note names them; "be" gives am, is and are all as a
// present form, hence no person in the name.
constexpr std::array<KindName, 4> kKindNames = {{
    {kTolvexFormPast, "minulý čas"},
    {kTolvexFormPastParticiple, "příčestí minulé"},
    {kTolvexFormIng, "příčestí přítomné"},
    {kTolvexFormPresent, "tvar přítomného času"},
}};
constexpr const char* kAnyForm = "tvar";
constexpr const char* kIs = " je ";
constexpr const char* kAlso = "také ";
constexpr const char* kOfVerb = " slovesa ";
constexpr const char* kAnd = " a ";
constexpr const char* kComma = ", ";

// Trims spaces only, not tabs. "  went " gives "went"; a string of spaces alone gives empty.
std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

// A form counts as recognised only when the library finds a base that differs from the trimmed
// text. "go" finds "go", so it is not recognised.
RecognisedForm RecogniseForm(std::string_view typed) {
    Tolvex::BaseVerb found = Tolvex::FindBaseVerb(typed);
    if (found.base.empty() || found.base == Trimmed(typed))
        return {};
    return {std::move(found.base), found.formKind};
}

// Builds "<typed> je [také] <kinds> slovesa <base>". The matching kinds are counted first, so the
// last one can be joined by " a ". With the past, participle and ing bits the result is "minulý
// čas, příčestí minulé a příčestí přítomné". When no known bit is set, the plain "tvar" is used.
std::string FormNote(std::string_view typed, const RecognisedForm& form) {
    if (!form.recognised())
        return {};
    std::string note(Trimmed(typed));
    note += kIs;
    if (form.ambiguous())
        note += kAlso;
    int named = 0;
    for (const KindName& kind : kKindNames)
        named += (form.formKind & kind.bit) != 0;
    if (named == 0)
        note += kAnyForm;
    int written = 0;
    for (const KindName& kind : kKindNames) {
        if (!(form.formKind & kind.bit))
            continue;
        // written + 1 == named holds only for the last kind, so the kinds before it are joined
        // with commas.
        if (written > 0)
            note += written + 1 == named ? kAnd : kComma;
        note += kind.czech;
        ++written;
    }
    note += kOfVerb;
    note += form.base;
    return note;
}
