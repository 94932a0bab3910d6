// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Build-time generator of the library's verb data: reads the UTF-8 data files
// of tolvex/data and writes a C++ source with the same data as constant,
// sorted Windows-1250 arrays, so that the library parses nothing when it runs.
//
// Usage: tolvex_datagen irregular_verbs.txt auxiliary_and_modal_verbs.txt
//        list-file... out.cpp
// Every list file holds "[name]" lists of words (spelling.txt and the lists
// generated from WordNet and espeak-ng); a list may not be named twice.
#include "../cp1250_table.h"
#include "../src/tense_codes.h"
#include "../src/verb_data.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Where(const std::string& file, std::size_t line) {
    return file + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitColumns(const std::string& line) {
    std::vector<std::string> columns;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        columns.push_back(Trim(line.substr(start, bar == std::string::npos ? bar : bar - start)));
        if (bar == std::string::npos)
            return columns;
        start = bar + 1;
    }
}

bool IsComment(const std::string& line) {
    const std::string t = Trim(line);
    return t.empty() || t[0] == '#';
}

// UTF-8 to Windows-1250; a character the code page lacks is an error in the
// data, not something to paper over.
std::string ToCp1250(const std::string& utf8, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            throw Failure(where + "invalid UTF-8");
        }
        if (i + extra >= utf8.size() && extra > 0)
            throw Failure(where + "truncated UTF-8");
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                throw Failure(where + "invalid UTF-8");
            cp = (cp << 6) | (c & 0x3F);
        }
        i += extra + 1;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        const auto* end = cp1250::kHighHalf + 128;
        const auto* hit = std::find(cp1250::kHighHalf, end, static_cast<char16_t>(cp));
        if (cp < 0xA0 || cp > 0xFFFF || hit == end)
            throw Failure(where + "character U+" + std::to_string(static_cast<unsigned>(cp)) +
                          " has no Windows-1250 byte");
        out.push_back(static_cast<char>(0x80 + (hit - cp1250::kHighHalf)));
    }
    return out;
}

// A C++ string literal; octal escapes never swallow a following digit the way
// hex escapes would.
std::string Literal(const std::string& bytes) {
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

bool IsEnglishText(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == ' ' || c == '/'; });
}

bool IsLowerAsciiWord(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::pair<std::string, std::string> SplitAlternative(const std::string& s) {
    const auto slash = s.find('/');
    if (slash == std::string::npos)
        return {s, {}};
    return {s.substr(0, slash), s.substr(slash + 1)};
}

using Cells = std::array<std::string, 5>;

std::vector<Cells> ReadIrregular(const std::string& path) {
    std::vector<Cells> verbs;
    std::set<std::string> seen, homographs;
    const auto lines = ReadLines(path);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (IsComment(lines[n]))
            continue;
        const std::string where = Where(path, n + 1);
        const auto columns = SplitColumns(lines[n]);
        if (columns.size() != 5)
            throw Failure(where + "expected 5 columns");
        Cells verb;
        for (std::size_t c = 0; c < 5; ++c) {
            if (columns[c].empty())
                throw Failure(where + "empty column " + std::to_string(c));
            verb[c] = ToCp1250(columns[c], where);
        }
        for (std::size_t c = 0; c < 4; ++c) {
            const auto [form, alternative] = SplitAlternative(columns[c]);
            if (!IsLowerAsciiWord(form) || (!alternative.empty() && !IsLowerAsciiWord(alternative)))
                throw Failure(where + "forms must be lower-case English words: " + columns[c]);
            if ((c == 0 || c == 3) && !alternative.empty())
                throw Failure(where + "infinitive and present participle take no alternative");
        }
        // Two lines may share an infinitive when they are two verbs written
        // alike (lie - lay - lain, lie - lied - lied); a third, or a second
        // with the same forms, is a slip.
        if (!seen.insert(columns[0]).second &&
            (!homographs.insert(columns[0]).second ||
             std::any_of(verbs.begin(), verbs.end(), [&](const Cells& v) {
                 return v[0] == verb[0] && v[1] == verb[1] && v[2] == verb[2];
             })))
            throw Failure(where + "duplicate verb " + columns[0]);
        verbs.push_back(verb);
    }
    // Stable: of two verbs written alike, the file's first stays first.
    std::stable_sort(verbs.begin(), verbs.end(),
                     [](const Cells& a, const Cells& b) { return a[0] < b[0]; });
    return verbs;
}

struct Entry {
    bool set = false;
    std::string auxiliary, form, alternative;
};

struct Special {
    bool modal = true;
    std::array<Entry, tolvex::kSpecialFieldCount> fields;
};

int FieldIndex(const std::string& name) {
    if (name == "past")
        return tolvex::kFieldPast;
    if (name == "participle")
        return tolvex::kFieldParticiple;
    if (name == "ing")
        return tolvex::kFieldIng;
    if (name == "present")
        return tolvex::kFieldPresent;
    if (IsLowerAsciiWord(name) || name.empty() || name.size() > 3)
        return -1;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int tense = tolvex::TenseIndex(std::stoi(name));
    return tense < 0 ? -1 : tolvex::kFieldFirstTense + tense;
}

std::map<std::string, Special> ReadSpecial(const std::string& path,
                                           const std::vector<Cells>& irregular) {
    std::map<std::string, Special> verbs;
    const auto lines = ReadLines(path);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (IsComment(lines[n]))
            continue;
        const std::string where = Where(path, n + 1);
        const auto columns = SplitColumns(lines[n]);
        if (columns.size() != 5)
            throw Failure(where + "expected 5 columns");
        if (!IsLowerAsciiWord(columns[0]))
            throw Failure(where + "verb must be a lower-case English word");
        const int field = FieldIndex(columns[1]);
        if (field < 0)
            throw Failure(where + "unknown field " + columns[1]);
        for (std::size_t c = 2; c < 5; ++c)
            if (!IsEnglishText(columns[c]))
                throw Failure(where + "forms must be lower-case English text");
        Special& verb = verbs[columns[0]];
        Entry& entry = verb.fields[static_cast<std::size_t>(field)];
        if (entry.set)
            throw Failure(where + "field given twice");
        entry = {true, columns[2], columns[3], columns[4]};
    }
    // A modal verb: not irregular, and with its own present (can, must). A
    // regular verb listed only for a variant form (bless: blest) keeps its
    // regular forms and class.
    for (auto& entry : verbs) {
        const std::string& name = entry.first; // clang 14 captures no structured binding
        entry.second.modal = entry.second.fields[tolvex::kFieldPresent].set &&
                             std::none_of(irregular.begin(), irregular.end(),
                                          [&](const Cells& v) { return v[0] == name; });
    }
    return verbs;
}

// A word of a list: lower-case letters, hyphens inside (deep-freeze).
bool IsListWord(const std::string& s) {
    return !s.empty() && s.front() != '-' && s.back() != '-' &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

void ReadLists(const std::string& path, std::map<std::string, std::vector<std::string>>& lists) {
    std::vector<std::string>* current = nullptr;
    const auto lines = ReadLines(path);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (IsComment(lines[n]))
            continue;
        const std::string line = Trim(lines[n]);
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            if (lists.count(name))
                throw Failure(Where(path, n + 1) + "list [" + name + "] given twice");
            current = &lists[name];
            continue;
        }
        if (!current)
            throw Failure(Where(path, n + 1) + "word before the first [list]");
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            if (!IsListWord(word))
                throw Failure(Where(path, n + 1) + "not a lower-case English word: " + word);
            current->push_back(word);
        }
    }
}

void WriteList(std::ostream& out, const std::string& name, std::vector<std::string> words,
               bool longestFirst) {
    if (longestFirst)
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
    else
        std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    // One text and the offsets into it, no table of pointers: each pointer
    // would be one more relocation when the library is loaded.
    out << "static const char k" << name << "Text[] =";
    std::size_t offset = 0;
    std::vector<std::size_t> offsets;
    for (const auto& w : words) {
        out << "\n    " << Literal(w) << " \"\\0\"";
        offsets.push_back(offset);
        offset += w.size() + 1;
    }
    out << ";\nstatic const std::uint32_t k" << name << "Offsets[] = {";
    for (const std::size_t o : offsets)
        out << o << ", ";
    out << "};\nconst WordList k" << name << " = {k" << name << "Text, k" << name << "Offsets, "
        << words.size() << "};\n\n";
}

// A text of the verb data that may hold forms ("learnt/learned") and the verb
// they are forms of.
struct FormSource {
    std::string text;
    std::string verb;
};

void WriteIrregularForms(std::ostream& out, const std::vector<FormSource>& sources) {
    struct Form {
        std::string form;
        std::string verb;
    };
    std::vector<Form> forms;
    for (const FormSource& source : sources) {
        std::string_view text = source.text;
        while (!text.empty()) {
            const std::size_t slash = text.find('/');
            const std::string_view piece = text.substr(0, slash);
            if (!piece.empty() && piece.find(' ') == std::string_view::npos && piece != source.verb)
                forms.push_back({std::string(piece), source.verb});
            if (slash == std::string_view::npos)
                break;
            text.remove_prefix(slash + 1);
        }
    }
    // The order of the library's first index, made at run time: by form (so a
    // form of two verbs keeps the order this sort gives it), then grouped.
    std::sort(forms.begin(), forms.end(),
              [](const Form& a, const Form& b) { return a.form < b.form; });
    std::erase_if(forms, [](const Form& f) {
        return f.form.size() < 2 || !std::all_of(f.form.begin(), f.form.end(), tolvex::IsWordLetter);
    });
    std::stable_sort(forms.begin(), forms.end(), [](const Form& a, const Form& b) {
        const int ga = tolvex::FormGroupOf(a.form);
        const int gb = tolvex::FormGroupOf(b.form);
        return ga != gb ? ga < gb : a.form.size() > b.form.size();
    });
    if (forms.size() > 0xFFFF)
        throw Failure("too many irregular forms for the 16-bit group starts");
    out << "static const char kIrregularFormsText[] =";
    std::vector<std::size_t> formAt, verbAt;
    std::size_t offset = 0;
    for (const Form& f : forms) {
        out << "\n    " << Literal(f.form) << " \"\\0\" " << Literal(f.verb) << " \"\\0\"";
        formAt.push_back(offset);
        verbAt.push_back(offset + f.form.size() + 1);
        offset += f.form.size() + 1 + f.verb.size() + 1;
    }
    out << ";\nstatic const std::uint32_t kIrregularFormsForms[] = {";
    for (const std::size_t o : formAt)
        out << o << ", ";
    out << "};\nstatic const std::uint32_t kIrregularFormsVerbs[] = {";
    for (const std::size_t o : verbAt)
        out << o << ", ";
    out << "};\nstatic const std::uint16_t kIrregularFormsGroups[] = {";
    std::size_t at = 0;
    for (int group = 0; group <= tolvex::kFormGroups; ++group) {
        while (at < forms.size() && tolvex::FormGroupOf(forms[at].form) < group)
            ++at;
        out << at << ", ";
    }
    out << "};\nconst IrregularFormList kIrregularForms = {kIrregularFormsText, "
           "kIrregularFormsForms, kIrregularFormsVerbs, kIrregularFormsGroups};\n\n";
}

void Write(std::ostream& out, const std::vector<Cells>& irregular,
           const std::map<std::string, Special>& special,
           std::map<std::string, std::vector<std::string>> lists) {
    out << "// Generated by tolvex_datagen from tolvex/data. Do not edit.\n"
           "#include \"verb_data.h\"\n\nnamespace tolvex {\n\n"
           "const IrregularVerb kIrregularVerbs[] = {\n";
    std::vector<FormSource> formSources;
    for (std::size_t i = 0; i < irregular.size(); ++i) {
        const Cells& v = irregular[i];
        auto past = SplitAlternative(v[1]);
        auto participle = SplitAlternative(v[2]);
        // The lookup finds the first of two verbs written alike: it conjugates
        // with the other's forms as the alternative (lay/lied, lain/lied),
        // while each table row shows only its own.
        if (i + 1 < irregular.size() && irregular[i + 1][0] == v[0]) {
            if (past.second.empty() && irregular[i + 1][1] != past.first)
                past.second = irregular[i + 1][1];
            if (participle.second.empty() && irregular[i + 1][2] != participle.first)
                participle.second = irregular[i + 1][2];
        }
        out << "    {{" << Literal(v[0]) << ", " << Literal(v[1]) << ", " << Literal(v[2]) << ", "
            << Literal(v[3]) << ", " << Literal(v[4]) << "}, {" << Literal(past.first) << ", "
            << Literal(past.second) << "}, {" << Literal(participle.first) << ", "
            << Literal(participle.second) << "}},\n";
        for (const std::string& text :
             {past.first, past.second, participle.first, participle.second, v[3]})
            formSources.push_back({text, v[0]});
    }
    out << "};\nconst std::size_t kIrregularVerbCount = " << irregular.size() << ";\n\n";

    out << "const SpecialVerb kSpecialVerbs[] = {\n";
    for (const auto& [verb, s] : special) {
        out << "    {" << Literal(verb) << ", " << (s.modal ? "true" : "false") << ", {\n";
        for (const auto& e : s.fields)
            out << "        {" << (e.set ? "true" : "false") << ", " << Literal(e.auxiliary) << ", "
                << Literal(e.form) << ", " << Literal(e.alternative) << "},\n";
        out << "    }},\n";
    }
    out << "};\nconst std::size_t kSpecialVerbCount = " << special.size() << ";\n\n";
    for (const auto& [verb, s] : special)
        for (const int field : {tolvex::kFieldPast, tolvex::kFieldPresent})
            for (const std::string& text : {s.fields[field].form, s.fields[field].alternative})
                formSources.push_back({text, verb});
    WriteIrregularForms(out, formSources);

    const std::pair<const char*, const char*> names[] = {
        {"prefixes", "Prefixes"},
        {"not-derived", "NotDerived"},
        {"double-final", "DoubleFinal"},
        {"no-double", "NoDouble"},
        {"double-in-british", "DoubleInBritish"},
        {"double-l-after-vowel", "DoubleLAfterVowel"},
        {"single-l", "SingleL"},
        {"keep-e-ing", "KeepEIng"},
        {"es-after-o", "EsAfterO"},
        {"known-verbs", "KnownVerbs"},
        {"intransitive", "Intransitive"},
        {"stress-final", "StressFinal"},
        {"double-l-in-british", "DoubleLInBritish"},
        {"closed-compound", "ClosedCompounds"},
    };
    for (const auto& [file, code] : names) {
        auto it = lists.find(file);
        if (it == lists.end())
            throw Failure(std::string("spelling list [") + file + "] is missing");
        WriteList(out, code, it->second, std::string(file) == "prefixes");
        lists.erase(it);
    }
    if (!lists.empty())
        throw Failure("unknown spelling list [" + lists.begin()->first + "]");
    out << "} // namespace tolvex\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: tolvex_datagen irregular special list-file... out.cpp\n";
        return 2;
    }
    const std::string outPath = argv[argc - 1];
    try {
        const auto irregular = ReadIrregular(argv[1]);
        const auto special = ReadSpecial(argv[2], irregular);
        std::map<std::string, std::vector<std::string>> lists;
        for (int i = 3; i < argc - 1; ++i)
            ReadLists(argv[i], lists);
        std::ostringstream text;
        Write(text, irregular, special, lists);
        // Rewrite only on change, so that an unchanged list rebuilds nothing.
        std::ifstream old(outPath, std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (!old || oldText.str() != text.str()) {
            std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
            out << text.str();
            if (!out)
                throw Failure("cannot write " + outPath);
        }
    } catch (const std::exception& e) {
        std::cerr << "tolvex_datagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
