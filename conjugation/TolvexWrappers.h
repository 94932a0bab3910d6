// One wrapper per operation of the verb library, named like the operation,
// over UTF-8 text: the verb is cut to the library's 255 characters and
// converted to Windows-1250, every returned text is copied at once into a
// plain value (a null pointer reads as an empty text). Like the library,
// for one thread at a time.
#pragma once

#include <string>
#include <string_view>

namespace Tolvex {

inline constexpr std::size_t kMaxVerbChars = 255; // and the terminator: 256 bytes

struct Classification {
    int verbClass = 0; // 0 regular, 1 irregular, 2 irregular derived
    std::string prefix;
    std::string stem;
};

struct FormPair {
    std::string form;
    std::string alternative; // or the second present form
};

struct TenseAnswer {
    std::string auxiliary;
    std::string form;
    std::string alternative;
};

struct BaseVerb {
    std::string base; // empty: the text is no inflected form of another verb
    int formKind = 0; // bits, see FindBaseVerb in tolvex.h
};

void InitLibrary();
int GetIrregularCount();
std::string GetIrregularCell(int row, int column);
Classification ClassifyVerb(std::string_view verb);
FormPair GetIrregularPast(std::string_view verb);
FormPair GetIrregularPastParticiple(std::string_view verb);
std::string GetIrregularPresentParticiple(std::string_view verb);
TenseAnswer GetIrregularTense(std::string_view verb, int tense);
std::string GetRegularPast(std::string_view verb);
std::string GetRegularPastParticiple(std::string_view verb);
std::string GetRegularPresentParticiple(std::string_view verb);
FormPair GetPresentForms(std::string_view verb);
TenseAnswer GetRegularTense(std::string_view verb, int tense);
BaseVerb FindBaseVerb(std::string_view typed);

} // namespace Tolvex
