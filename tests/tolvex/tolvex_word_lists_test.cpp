// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Every past, past participle and -ing form the library makes for the verbs
// of its own lists, checked against word lists made independently of it:
// Debian's SCOWL lists (wamerican-huge, wbritish-huge) and Hunspell's en_US
// and en_GB dictionaries. A form none of them knows is a fault unless the
// reviewed exceptions beside this test name it with its reason.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>
#include <hunspell.hxx>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

using namespace tolvex_test;

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The words of the "[name]" lists of a data file of the library.
std::vector<std::string> ListWords(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '[')
            continue;
        std::stringstream s(line);
        std::string w;
        while (s >> w)
            words.push_back(w);
    }
    return words;
}

// The infinitives of the irregular list, the first of its five columns.
std::vector<std::string> IrregularInfinitives(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> verbs;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#' && line.find('|') != std::string::npos)
            verbs.push_back(Trim(line.substr(0, line.find('|'))));
    return verbs;
}

class WordLists {
public:
    bool load() {
        for (const char* path : {WORDLIST_AMERICAN, WORDLIST_BRITISH}) {
            std::ifstream in(path);
            if (!in)
                return false;
            std::string w;
            while (std::getline(in, w))
                m_words.insert(Lower(w));
        }
        for (const char* name : {"en_US", "en_GB"}) {
            const std::string base = std::string(HUNSPELL_DIR) + "/" + name;
            if (!std::ifstream(base + ".dic"))
                return false;
            m_hunspell.push_back(
                std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str()));
        }
        return true;
    }

    bool knows(const std::string& word) const {
        if (m_words.count(word))
            return true;
        for (const auto& h : m_hunspell)
            if (h->spell(word))
                return true;
        return false;
    }

    // A hyphenated form passes as a whole or part by part (bottle-fed).
    bool knowsForm(const std::string& form) const {
        if (knows(form))
            return true;
        if (form.find('-') == std::string::npos)
            return false;
        std::stringstream parts(form);
        std::string part;
        while (std::getline(parts, part, '-'))
            if (part.empty() || !knows(part))
                return false;
        return true;
    }

private:
    std::unordered_set<std::string> m_words;
    std::vector<std::unique_ptr<Hunspell>> m_hunspell;
};

// Each word of a text of forms: "a/b" gives both, "was/were able to" each word.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c == '/' || c == ' ') {
            if (!word.empty())
                words.push_back(Lower(word));
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

struct Exception {
    std::set<std::string> forms;
    std::string reason;
    int line = 0;
};

// "verb | form form ... | reason", one verb a line; "#" starts a comment.
std::map<std::string, Exception> ReadExceptions(const std::string& path,
                                                std::vector<std::string>& errors) {
    std::map<std::string, Exception> exceptions;
    std::ifstream in(path);
    if (!in)
        errors.push_back("cannot read " + path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (Trim(line).empty() || Trim(line)[0] == '#')
            continue;
        const auto bar1 = line.find('|');
        const auto bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
        if (bar2 == std::string::npos) {
            errors.push_back("line " + std::to_string(n) + ": expected verb | forms | reason");
            continue;
        }
        Exception e;
        const std::string verb = Trim(line.substr(0, bar1));
        std::stringstream forms(line.substr(bar1 + 1, bar2 - bar1 - 1));
        std::string f;
        while (forms >> f)
            e.forms.insert(f);
        e.reason = Trim(line.substr(bar2 + 1));
        e.line = n;
        if (verb.empty() || e.forms.empty() || e.reason.empty())
            errors.push_back("line " + std::to_string(n) + ": a verb, its forms and a reason");
        else if (!exceptions.emplace(verb, std::move(e)).second)
            errors.push_back("line " + std::to_string(n) + ": " + verb + " listed twice");
    }
    return exceptions;
}

TEST(WordLists, EveryFormOfEveryListedVerbIsAnEnglishWord) {
    WordLists lists;
    ASSERT_TRUE(lists.load()) << "the SCOWL lists (wamerican-huge, wbritish-huge) and "
                                 "Hunspell's en_US and en_GB are part of the test set-up";

    std::set<std::string> verbs;
    for (const char* file : {"known_verbs.txt", "compound_verbs.txt"})
        for (const std::string& v : ListWords(std::string(TOLVEX_DATA_DIR) + "/" + file))
            verbs.insert(v);
    for (const std::string& v :
         IrregularInfinitives(std::string(TOLVEX_DATA_DIR) + "/irregular_verbs.txt"))
        verbs.insert(v);
    ASSERT_GT(verbs.size(), 8000u);

    std::vector<std::string> errors;
    const auto exceptions = ReadExceptions(WORD_LIST_EXCEPTIONS, errors);

    std::map<std::string, std::set<std::string>> unknown; // verb -> its forms no list knows
    for (const std::string& verb : verbs) {
        const char* v = verb.c_str();
        for (const std::string& text : {Past(v), Participle(v), Ing(v)})
            for (const std::string& form : WordsOf(text))
                if (!lists.knowsForm(form))
                    unknown[verb].insert(form);
    }

    std::string missing;
    std::size_t unexplained = 0;
    for (const auto& [verb, forms] : unknown) {
        const auto it = exceptions.find(verb);
        std::string line = verb + " |";
        bool listed = true;
        for (const std::string& form : forms) {
            line += " " + form;
            listed = listed && it != exceptions.end() && it->second.forms.count(form);
        }
        if (!listed) {
            ++unexplained;
            missing += line + " |\n";
        }
    }
    EXPECT_EQ(unexplained, 0u) << "forms no word list knows, without a reviewed reason:\n"
                               << missing;

    // An entry whose forms the library no longer makes, or that the lists now
    // know, goes: the exceptions hold only what is still needed.
    for (const auto& [verb, e] : exceptions) {
        const auto it = unknown.find(verb);
        for (const std::string& form : e.forms)
            if (it == unknown.end() || !it->second.count(form))
                errors.push_back("line " + std::to_string(e.line) + ": " + verb + " " + form +
                                 " is no longer an unknown form of the verb");
    }
    std::string list;
    for (const std::string& e : errors)
        list += e + "\n";
    EXPECT_TRUE(errors.empty()) << list;
}

} // namespace
