// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// One wrapper per operation of the verb library, named like the operation,
// over UTF-8 text: the verb is cut to the library's 255 characters and
// converted to Windows-1250 (a Request); a null pointer among the answers
// reads as an empty text. Like the library, safe to call from several
// threads at once; a view is the calling thread's and valid until its next
// call.
#pragma once

#include <string>
#include <string_view>

namespace Tolvex {

inline constexpr std::size_t kMaxVerbChars = 255; // and the terminator: 256 bytes

// A verb as the library takes it: Windows-1250, at most 255 characters. Made
// from UTF-8 text wherever a wrapper takes a verb; a caller asking about
// one verb many times converts it once.
class Request {
public:
    Request(std::string_view utf8);
    Request(const std::string& utf8) : Request(std::string_view(utf8)) {}
    Request(const char* utf8) : Request(std::string_view(utf8)) {}
    const char* text() const { return text_; }

private:
    char text_[kMaxVerbChars + 1];
};

// The answers are views of the library's own Windows-1250 texts, for a
// caller that composes from them at once (Windows1250::appendAsUtf8): a view
// is valid only until the calling thread's next call into the library.
// Converting and copying every answer into a string of its own was most of a
// conjugation's cost.
struct Classification {
    int verbClass = 0; // 0 regular, 1 irregular, 2 irregular derived
    std::string_view prefix;
    std::string_view stem;
};

struct FormPair {
    std::string_view form;
    std::string_view alternative; // or the second present form
};

struct TenseAnswer {
    std::string_view auxiliary;
    std::string_view form;
    std::string_view alternative;
};

struct BaseVerb {
    std::string base; // empty: the text is no inflected form of another verb
    int formKind = 0; // bits, see FindBaseVerb in tolvex.h
};

void InitLibrary();
int GetIrregularCount();
// The cell in UTF-8, copied.
std::string GetIrregularCell(int row, int column);
Classification ClassifyVerb(const Request& verb);
FormPair GetIrregularPast(const Request& verb);
FormPair GetIrregularPastParticiple(const Request& verb);
std::string_view GetIrregularPresentParticiple(const Request& verb);
TenseAnswer GetIrregularTense(const Request& verb, int tense);
std::string_view GetRegularPast(const Request& verb);
std::string_view GetRegularPastParticiple(const Request& verb);
std::string_view GetRegularPresentParticiple(const Request& verb);
FormPair GetPresentForms(const Request& verb);
TenseAnswer GetRegularTense(const Request& verb, int tense);
// The base verb in UTF-8, copied.
BaseVerb FindBaseVerb(const Request& typed);

} // namespace Tolvex
