#include "TolvexWrappers.h"

#include "TolvexLibrary.h"
#include "Windows1250Utf8.h"

namespace Tolvex {

namespace {

// The verb as the library takes it: Windows-1250, at most 255 characters.
class Request {
public:
    explicit Request(std::string_view verb) {
        text_[Windows1250::encodeUtf8Into(verb, text_, kMaxVerbChars)] = '\0';
    }
    operator const char*() const { return text_; }

private:
    char text_[kMaxVerbChars + 1];
};

std::string Text(const char* answer) {
    std::string text;
    Windows1250::appendAsUtf8(answer, text);
    return text;
}

FormPair Pair(decltype(&::GetIrregularPast) operation, std::string_view verb) {
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(Request(verb), &form, &alternative);
    return {Text(form), Text(alternative)};
}

std::string Single(decltype(&::GetRegularPast) operation, std::string_view verb) {
    const char* form = nullptr;
    operation(Request(verb), &form);
    return Text(form);
}

TenseAnswer Tense(decltype(&::GetRegularTense) operation, std::string_view verb, int tense) {
    const char* auxiliary = nullptr;
    const char* form = nullptr;
    const char* alternative = nullptr;
    operation(Request(verb), tense, &auxiliary, &form, &alternative);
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

Classification ClassifyVerb(std::string_view verb) {
    const char* prefix = nullptr;
    const char* stem = nullptr;
    const int verbClass = tolvexApi().ClassifyVerb(Request(verb), &prefix, &stem);
    return {verbClass, Text(prefix), Text(stem)};
}

FormPair GetIrregularPast(std::string_view verb) {
    return Pair(tolvexApi().GetIrregularPast, verb);
}

FormPair GetIrregularPastParticiple(std::string_view verb) {
    return Pair(tolvexApi().GetIrregularPastParticiple, verb);
}

std::string GetIrregularPresentParticiple(std::string_view verb) {
    return Single(tolvexApi().GetIrregularPresentParticiple, verb);
}

TenseAnswer GetIrregularTense(std::string_view verb, int tense) {
    return Tense(tolvexApi().GetIrregularTense, verb, tense);
}

std::string GetRegularPast(std::string_view verb) {
    return Single(tolvexApi().GetRegularPast, verb);
}

std::string GetRegularPastParticiple(std::string_view verb) {
    return Single(tolvexApi().GetRegularPastParticiple, verb);
}

std::string GetRegularPresentParticiple(std::string_view verb) {
    return Single(tolvexApi().GetRegularPresentParticiple, verb);
}

FormPair GetPresentForms(std::string_view verb) {
    return Pair(tolvexApi().GetPresentForms, verb);
}

TenseAnswer GetRegularTense(std::string_view verb, int tense) {
    return Tense(tolvexApi().GetRegularTense, verb, tense);
}

BaseVerb FindBaseVerb(std::string_view typed) {
    int formKind = 0;
    const char* base = tolvexApi().FindBaseVerb(Request(typed), &formKind);
    return {Text(base), formKind};
}

} // namespace Tolvex
