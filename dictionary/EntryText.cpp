// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "EntryText.h"

#include "FormList.h"
#include "Utf8Text.h"

#include <algorithm>
#include <vector>

namespace dict {
namespace {

// Replaces tabs, line feeds and carriage returns with spaces, so text from the data can never add
// a column or a row to a table line.
std::string NoTabs(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

// Labels follow the text, each in its own brackets, then the note in parentheses: text "jít",
// labels {"hovorově"} and note "čeho" give "jít [hovorově] (čeho)".
std::string SenseText(const Sense& sense) {
    std::string text = sense.text;
    for (const std::string& label : sense.labels)
        text += " [" + label + "]";
    if (!sense.note.empty())
        text += " (" + sense.note + ")";
    return text;
}

// Only English → Czech entries have forms here. The noun part, when there is one, comes before the
// verb part.
std::string IrregularFormsText(const Found& found, const VerbSeam& verbs) {
    const Entry& entry = found.entry;
    if (entry.direction != Direction::EnglishCzech)
        return {};
    // The lemma the query was reduced to is preferred over the headword, and it is lowercased to
    // match the list's lowercased forms.
    const std::string lemma = Lowercase(found.lemma.empty() ? entry.headword : found.lemma);
    const auto has = [&](PartOfSpeech pos) {
        const auto in = [pos](const std::vector<SenseGroup>& groups) {
            return std::any_of(groups.begin(), groups.end(),
                               [pos](const SenseGroup& g) { return g.partOfSpeech == pos; });
        };
        // The part of speech counts whether its group is among the leading groups or among "další
        // významy".
        return in(entry.groups) || in(entry.more);
    };
    std::vector<std::string> parts;
    if (has(PartOfSpeech::Noun)) {
        std::string plurals;
        // The plurals keep the list's order and are joined by ", ".
        for (const ListedForm& form : IrregularForms())
            if (form.language == Language::English && form.lemma == lemma && form.description == "množné číslo")
                plurals += (plurals.empty() ? "" : ", ") + form.form;
        if (!plurals.empty())
            parts.push_back(lemma + " — " + plurals);
    }
    // A verb seam without an irregularForms callable contributes no verb part.
    if (has(PartOfSpeech::Verb) && verbs.irregularForms) {
        if (const std::string forms = verbs.irregularForms(lemma); !forms.empty())
            parts.push_back(lemma + " — " + forms);
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string ReadableEntry(const Found& found) {
    const Entry& entry = found.entry;
    std::string out = entry.headword;
    if (!entry.pronunciation.empty())
        out += " /" + entry.pronunciation + "/";
    out += entry.direction == Direction::EnglishCzech ? "  [anglicky → česky]" : "  [česky → anglicky]";
    // Forms the user typed get a plain note in parentheses; forms from other sources are marked
    // "tvar slova".
    if (!found.formNote.empty())
        out += std::string(found.source == FormSource::Typed ? "  (" : "  (tvar slova ") +
               found.formNote + ")";
    out += '\n';
    // The lambda tells entry.more apart from entry.groups by comparing data pointers, so it must
    // be handed those vectors themselves, not copies.
    const auto groupLines = [&out, &entry](const std::vector<SenseGroup>& groups,
                                           const char* indent) {
        for (const SenseGroup& group : groups) {
            out += indent;
            // Under "další významy" senses of no class stand without a name.
            const char* name = PartOfSpeechName(group.partOfSpeech);
            // In the leading groups, a group with no part of speech is still named "další
            // významy". Under the "další významy" heading it gets no name, because the heading
            // already says so.
            if (*name || groups.data() != entry.more.data())
                out += std::string(*name ? name : "další významy") + ": ";
            for (std::size_t i = 0; i < group.senses.size(); ++i) {
                if (i > 0)
                    out += "; ";
                out += SenseText(group.senses[i]);
            }
            out += '\n';
        }
    };
    groupLines(entry.groups, "  ");
    if (!entry.more.empty()) {
        out += "  další významy:\n";
        groupLines(entry.more, "    ");
    }
    return out;
}

std::string TsvHeader() {
    return "query\tlemma\tdirection\theadword\ttranslation\n";
}

// Labels and notes are left out; only each sense's text fills the translation column. An entry
// without senses gives an empty string.
std::string TsvLines(const Found& found) {
    std::string out;
    const std::string start = NoTabs(found.query) + '\t' + NoTabs(found.lemma) + '\t' +
                              DirectionCode(found.entry.direction) + '\t' +
                              NoTabs(found.entry.headword) + '\t';
    // Senses of the leading groups come first, then those of "další významy", in their stored
    // order.
    for (const auto* groups : {&found.entry.groups, &found.entry.more})
        for (const SenseGroup& group : *groups)
            for (const Sense& sense : group.senses)
                out += start + NoTabs(sense.text) + '\n';
    return out;
}

} // namespace dict
