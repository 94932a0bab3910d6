// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexWrappers.h"

#include "TolvexLibrary.h"
#include "Windows1250Utf8.h"

namespace Tolvex {

Request::Request(std::string_view utf8) {
    text_[Windows1250::encodeUtf8Into(utf8, text_, kMaxVerbChars)] = '\0';
}

namespace {

std::string Text(const char* answer) {
    std::string text;
    Windows1250::appendAsUtf8(answer, text);
    return text;
}

FormPair Pair(decltype(&::GetIrregularPast) operation, const Request& verb) {
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(verb.text(), &form, &alternative);
    return {Text(form), Text(alternative)};
}

std::string Single(decltype(&::GetRegularPast) operation, const Request& verb) {
    const char* form = nullptr;
    operation(verb.text(), &form);
    return Text(form);
}

TenseAnswer Tense(decltype(&::GetRegularTense) operation, const Request& verb, int tense) {
    const char* auxiliary = nullptr;
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(verb.text(), tense, &auxiliary, &form, &alternative);
    return {Text(auxiliary), Text(form), Text(alternative)};
}

} // namespace

void InitLibrary() {
    tolvexApi().InitLibrary();
}

int GetIrregularCount() {
    return tolvexApi().GetIrregularCount();
}

std::string GetIrregularCell(int row, int column) {
    return Text(tolvexApi().GetIrregularCell(row, column));
}

Classification ClassifyVerb(const Request& verb) {
    const char* prefix = nullptr;
    const char* stem = nullptr;
    const int verbClass = tolvexApi().ClassifyVerb(verb.text(), &prefix, &stem);
    return {verbClass, Text(prefix), Text(stem)};
}

FormPair GetIrregularPast(const Request& verb) {
    return Pair(tolvexApi().GetIrregularPast, verb);
}

FormPair GetIrregularPastParticiple(const Request& verb) {
    return Pair(tolvexApi().GetIrregularPastParticiple, verb);
}

std::string GetIrregularPresentParticiple(const Request& verb) {
    return Single(tolvexApi().GetIrregularPresentParticiple, verb);
}

TenseAnswer GetIrregularTense(const Request& verb, int tense) {
    return Tense(tolvexApi().GetIrregularTense, verb, tense);
}

std::string GetRegularPast(const Request& verb) {
    return Single(tolvexApi().GetRegularPast, verb);
}

std::string GetRegularPastParticiple(const Request& verb) {
    return Single(tolvexApi().GetRegularPastParticiple, verb);
}

std::string GetRegularPresentParticiple(const Request& verb) {
    return Single(tolvexApi().GetRegularPresentParticiple, verb);
}

FormPair GetPresentForms(const Request& verb) {
    return Pair(tolvexApi().GetPresentForms, verb);
}

TenseAnswer GetRegularTense(const Request& verb, int tense) {
    return Tense(tolvexApi().GetRegularTense, verb, tense);
}

BaseVerb FindBaseVerb(const Request& typed) {
    int formKind = 0;
    const char* base = tolvexApi().FindBaseVerb(typed.text(), &formKind);
    return {Text(base), formKind};
}

} // namespace Tolvex
