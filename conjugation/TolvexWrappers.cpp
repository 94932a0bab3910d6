// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexWrappers.h"

#include "TolvexLibrary.h"
#include "Windows1250Utf8.h"

namespace Tolvex {

Request::Request(std::string_view utf8) {
    // The text is cut at kMaxVerbChars, one below the buffer's size, and the terminator goes at
    // the length encodeUtf8Into returns.
    text_[Windows1250::encodeUtf8Into(utf8, text_, kMaxVerbChars)] = '\0';
}

namespace {

// A null pointer reads as an empty text; an empty one, most alternatives,
// is not measured.
std::string_view View(const char* answer) {
    return answer && *answer ? std::string_view(answer) : std::string_view();
}

// Unlike the views the other wrappers return, this UTF-8 copy stays valid after later calls into
// the library; a null answer gives an empty string.
std::string Text(const char* answer) {
    std::string text;
    Windows1250::appendAsUtf8(View(answer), text);
    return text;
}

// Serves every operation shaped like GetIrregularPast: the verb goes in and two answers come out.
// Both start null, so an answer the library leaves unset reads as empty.
FormPair Pair(decltype(&::GetIrregularPast) operation, const Request& verb) {
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(verb.text(), &form, &alternative);
    return {View(form), View(alternative)};
}

// The same for operations with a single answer, shaped like GetRegularPast.
std::string_view Single(decltype(&::GetRegularPast) operation, const Request& verb) {
    const char* form = nullptr;
    operation(verb.text(), &form);
    return View(form);
}

// The tense number is passed on unchanged; the three answers come back in the order auxiliary,
// form, alternative.
TenseAnswer TenseOf(decltype(&::GetRegularTense) operation, const Request& verb, int tense) {
    const char* auxiliary = nullptr;
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(verb.text(), tense, &auxiliary, &form, &alternative);
    return {View(auxiliary), View(form), View(alternative)};
}

} // namespace

Classification ClassifyVerb(const Request& verb) {
    const char* prefix = nullptr;
    const char* stem = nullptr;
    // The class comes back as the return value, and prefix and stem through pointers that start
    // null, so an unset one reads as empty.
    const int verbClass = tolvexApi().ClassifyVerb(verb.text(), &prefix, &stem);
    return {verbClass, View(prefix), View(stem)};
}

FormPair GetIrregularPast(const Request& verb) {
    return Pair(tolvexApi().GetIrregularPast, verb);
}

FormPair GetIrregularPastParticiple(const Request& verb) {
    return Pair(tolvexApi().GetIrregularPastParticiple, verb);
}

std::string_view GetIrregularPresentParticiple(const Request& verb) {
    return Single(tolvexApi().GetIrregularPresentParticiple, verb);
}

TenseAnswer GetIrregularTense(const Request& verb, int tense) {
    return TenseOf(tolvexApi().GetIrregularTense, verb, tense);
}

std::string_view GetRegularPast(const Request& verb) {
    return Single(tolvexApi().GetRegularPast, verb);
}

std::string_view GetRegularPastParticiple(const Request& verb) {
    return Single(tolvexApi().GetRegularPastParticiple, verb);
}

std::string_view GetRegularPresentParticiple(const Request& verb) {
    return Single(tolvexApi().GetRegularPresentParticiple, verb);
}

FormPair GetPresentForms(const Request& verb) {
    return Pair(tolvexApi().GetPresentForms, verb);
}

TenseAnswer GetRegularTense(const Request& verb, int tense) {
    return TenseOf(tolvexApi().GetRegularTense, verb, tense);
}

void InitLibrary() {
    tolvexApi().InitLibrary();
}

int GetIrregularCount() {
    return tolvexApi().GetIrregularCount();
}

// Row and column go to the library as given; the table scan in VerbGuide counts rows from 1.
std::string GetIrregularCell(int row, int column) {
    return Text(tolvexApi().GetIrregularCell(row, column));
}

BaseVerb FindBaseVerb(const Request& typed) {
    int formKind = 0;
    // formKind stays 0 when the library does not set it; the base is converted and copied, unlike
    // the views above.
    const char* base = tolvexApi().FindBaseVerb(typed.text(), &formKind);
    return {Text(base), formKind};
}

} // namespace Tolvex
