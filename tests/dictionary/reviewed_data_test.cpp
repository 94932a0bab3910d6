// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The reviewed data of the first answer: the shipped files keep their
// format, and the rules built on them (Czech forms, plausible stems, the
// language that leads, the order of translations, the core lexicon's lead).
#include "CoreLexicon.h"
#include "ReviewedData.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace dict;

namespace {

// A small reviewed data set of its own, so that the rules are tested apart
// from what the shipped lists hold.
const ReviewedData& SmallData() {
    // The six texts are parsed once, on the first call, and shared by every test that uses them.
    // The first two are core lines of word, part of speech and meanings. The third and fourth are
    // word lists. The fifth holds form-to-lemma lines with a comment line, and "je" appears there
    // with two lemmas. The sixth holds prefix and exception lines keyed by language code.
    static const ReviewedData data = ReviewedData::Parse({
        "the\tart\tten, ta, to (určitý člen)\n"
        "go\tverb\tjít; jet\n"
        "well\tadv\tdobře\nwell\tnoun\tstudna\n",
        "vidět\tverb\tsee\ndělat\tverb\tdo; make\nptát se\tverb\task\ndát\tverb\tgive\n"
        "dál\tadv\tfurther\nden\tnoun\tday\nale\tconj\tbut\na\tconj\tand\nv\tprep\tin\n",
        "the\nto\ngo\nwell\nwant\na\nsee\nfancy\nwanna\nden\n",
        "a\nv\nale\nje\nden\n",
        "# forms\njsem\tbýt\nje\tbýt\nje\ton\nšel\tjít\n",
        "cs\tnej-\nen\tlying\tlie\n",
    });
    return data;
}

} // namespace

TEST(ReviewedData, ShippedFilesKeepTheirFormat) {
    const ReviewedTexts& texts = ReviewedData::BuiltInTexts();
    // Both built-in core texts are parsed with their errors collected. Each error becomes a
    // separate failure, so all format problems show at once.
    for (const std::string_view text : {texts.englishCore, texts.czechCore}) {
        std::vector<std::string> errors;
        const CoreLexicon lexicon = CoreLexicon::Parse(text, &errors);
        for (const std::string& error : errors)
            ADD_FAILURE() << error;
        // Each core text needs at least 20 lines, and every line must have one to three meanings.
        EXPECT_GE(lexicon.lines().size(), 20u);
        for (const CoreLine& line : lexicon.lines()) {
            EXPECT_GE(line.meanings.size(), 1u) << line.headword;
            EXPECT_LE(line.meanings.size(), 3u) << line.headword;
        }
    }
    // Every form line is "form TAB lemma" with a form that is not its lemma.
    std::size_t forms = 0;
    std::string_view text = texts.czechForms;
    // Walks the forms text line by line without copying it.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // When no newline is left, substr(0, npos) above took the rest as the last line and the
        // view becomes empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines and lines starting with '#' are not forms and are not counted.
        if (line.empty() || line.front() == '#')
            continue;
        ++forms;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string_view::npos) << line;
        // A second tab would make a third field, so exactly one tab is allowed.
        EXPECT_EQ(line.find('\t', tab + 1), std::string_view::npos) << line;
        // The form must already equal its NormalizeSpaces result.
        EXPECT_EQ(NormalizeSpaces(line.substr(0, tab)), line.substr(0, tab)) << line;
        // A form must differ from its lemma.
        EXPECT_NE(line.substr(0, tab), line.substr(tab + 1)) << line;
        // The built-in data must itself lead every listed form to at least one lemma.
        EXPECT_FALSE(ReviewedData::BuiltIn().CzechLemmas(line.substr(0, tab)).empty()) << line;
    }
    EXPECT_GE(forms, 20u);
    // Lower bounds on the built-in frequency lists of each language.
    EXPECT_GT(ReviewedData::BuiltIn().Frequency(Language::English).words().size(), 10000u);
    EXPECT_GT(ReviewedData::BuiltIn().Frequency(Language::Czech).words().size(), 5000u);
}

// Each case is a core text and a fragment expected in the one error it produces. The messages are
// in Czech and start with "řádek ". The valid case shows that a comment and a blank line are
// skipped, and that one headword may have two lines of different parts of speech.
TEST(ReviewedData, CoreLexiconRefusesWhatBreaksTheFormat) {
    struct Case {
        const char* text;
        const char* error; // part of the message; empty: no error
    } cases[] = {
        {"# comment\n\nwell\tadv\tdobře\nwell\tinterj\tno; tak\n", ""},
        {"well\tadverb\tdobře\n", "neznámý slovní druh"},
        {"well\tadv\n", "tři pole"},
        {"well\tadv\tdobře\textra\n", "tři pole"},
        {"well\tadv\ta; b; c; d\n", "jeden až tři"},
        {"well\tadv\ta;; b\n", "jeden až tři"},
        {"well\tadv\t\n", "jeden až tři"},
        {" well\tadv\tdobře\n", "mezery"},
        {"well\tadv\tdobře\nwell\tadv\tpěkně\n", "podruhé"},
        {"well\tadv\tdobře\ngo\tverb\tjít\nwell\tnoun\tstudna\n", "nestojí pohromadě"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const CoreLexicon lexicon = CoreLexicon::Parse(c.text, &errors);
        // An empty fragment marks the valid text. That text has exactly two lines, the two senses
        // of "well".
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << c.text;
            EXPECT_EQ(lexicon.lines().size(), 2u);
            continue;
        }
        // Each broken text must give exactly one error, not a cascade.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_TRUE(errors[0].starts_with("řádek ")) << errors[0];
    }
}

// "I" and "i" differ only in case and each finds its own line, while "well" finds "Well" because
// no exact spelling exists. "ptát" finds the reflexive "ptát se" by its first word. "pta" shows
// that a bare prefix finds nothing.
TEST(ReviewedData, CoreLexiconFindsSpellingsAndReflexiveVerbs) {
    const CoreLexicon lexicon = CoreLexicon::Parse(
        "I\tpron\tjá\ni\tnoun\tpísmeno i\nptát se\tverb\task\nWell\tnoun\tWell\n");
    ASSERT_EQ(lexicon.Find("I").size(), 1u);
    EXPECT_EQ(lexicon.Find("I")[0]->meanings[0], "já");
    EXPECT_EQ(lexicon.Find("i")[0]->meanings[0], "písmeno i");
    ASSERT_EQ(lexicon.Find("ptát").size(), 1u);
    EXPECT_EQ(lexicon.Find("ptát")[0]->headword, "ptát se");
    EXPECT_EQ(lexicon.Find("well").size(), 1u); // any case when no spelling matches
    EXPECT_TRUE(lexicon.Find("pta").empty());
    // MeaningKeys drops parenthesised remarks, splits on " / " and on commas, and lowercases, as
    // "Mum (hovor.)" giving "mum" shows.
    EXPECT_EQ(MeaningKeys("dělat / udělat (co)"), (std::vector<std::string>{"dělat", "udělat"}));
    EXPECT_EQ(MeaningKeys("Mum (hovor.)"), (std::vector<std::string>{"mum"}));
    EXPECT_EQ(MeaningKeys("jeho, její (u věcí)"), (std::vector<std::string>{"jeho", "její"}));
}

// "Je" gives both lemmas of the listed "je", in listed order, despite its capital. "dal" reaches
// "dát" through the past forms of a core verb. "dál" is a headword and no form, "videla" lacks its
// diacritics, and "byl" is neither listed nor a past form of a core verb. So these three, and the
// lemma "vidět" itself, give nothing.
TEST(ReviewedData, CzechFormsLeadToTheirLemmas) {
    const ReviewedData& data = SmallData();
    struct Case {
        const char* form;
        std::vector<std::string> lemmas;
    } cases[] = {
        {"jsem", {"být"}},     {"Je", {"být", "on"}}, {"šel", {"jít"}},
        {"viděla", {"vidět"}}, {"dělali", {"dělat"}}, {"ptala se", {"ptát se"}},
        {"dal", {"dát"}},      {"dál", {}},           {"vidět", {}},
        {"videla", {}},        {"byl", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.CzechLemmas(c.form), c.lemmas) << c.form;
    // A verb ending in -t gives five past forms, -l, -la, -lo, -li, -ly, in that order. A
    // reflexive "se" is kept after each form. "říct" gives none.
    EXPECT_EQ(CzechPastForms("vidět"),
              (std::vector<std::string>{"viděl", "viděla", "vidělo", "viděli", "viděly"}));
    EXPECT_EQ(CzechPastForms("pracovat")[0], "pracoval");
    EXPECT_EQ(CzechPastForms("ptát se")[1], "ptala se");
    EXPECT_TRUE(CzechPastForms("říct").empty());
    // A word is known as Czech when it is a derived past form, a listed form or a word of the
    // lists. "ženami" is none of these in the small data.
    EXPECT_TRUE(data.KnownCzech("viděla"));
    EXPECT_TRUE(data.KnownCzech("jsem"));
    EXPECT_TRUE(data.KnownCzech("den"));
    EXPECT_FALSE(data.KnownCzech("ženami"));
}

// Each case asks whether a stem found for a query may stand for it.
TEST(ReviewedData, ImplausibleStemsAreRefused) {
    const ReviewedData& data = SmallData();
    struct Case {
        Language language;
        const char* query;
        const char* stem;
        bool plausible;
    } cases[] = {
        {Language::English, "studies", "study", true},
        {Language::English, "walked", "walk", true},
        {Language::English, "remember", "member", false}, // a prefix dropped
        {Language::English, "unhappy", "happy", false},
        {Language::English, "disagree", "agree", false},
        {Language::English, "offer", "off", false}, // much shorter
        {Language::English, "thing", "the", false}, // a function word
        {Language::English, "lying", "lie", true},  // allowed by the list
        {Language::Czech, "ženami", "žena", true},
        {Language::Czech, "psa", "pes", true},
        {Language::Czech, "nepřítomný", "přítomný", false},
        {Language::Czech, "předpokládat", "pokládat", false},
        {Language::Czech, "přepsat", "psát", false},
        {Language::Czech, "nejkrásnější", "krásný", true}, // nej- is a form's prefix
        {Language::Czech, "ve", "v", false},               // a function word
        {Language::Czech, "pes", "pes", false},
    };
    // Dropping a prefix, a much shorter stem, a function-word stem or a stem equal to the query is
    // refused. The sixth text's lines allow "lying" to "lie" and a Czech form with the prefix
    // "nej-".
    for (const Case& c : cases)
        EXPECT_EQ(data.PlausibleStem(c.language, c.query, c.stem), c.plausible)
            << c.query << " -> " << c.stem;
}

// "den" is in both word lists and leads as Czech. "well", "go" and "the" lead as English, as does
// "unknownword", which is in neither list.
TEST(ReviewedData, TheMoreFrequentLanguageLeads) {
    const ReviewedData& data = SmallData();
    for (const char* czech : {"den", "ale", "a", "žena", "je"})
        EXPECT_TRUE(data.CzechFirst(czech)) << czech;
    for (const char* english : {"well", "go", "the", "unknownword"})
        EXPECT_FALSE(data.CzechFirst(english)) << english;
}

// The expected order shows the rule. "to want" leads because "want" stands before "fancy" in the
// English list, with the "to " ignored. The unlisted single word "zzzunlisted" comes next, then
// "wanna", which carries a label though it is listed, and last the phrase "be keen on".
TEST(ReviewedData, CzechTranslationsRankByFrequencyPhrasesAndLabelsLast) {
    std::vector<SenseGroup> groups = {{PartOfSpeech::Verb,
                                       {{"fancy", {}, {}},
                                        {"be keen on", {}, {}},
                                        {"wanna", {"slangově"}, {}},
                                        {"zzzunlisted", {}, {}},
                                        {"to want", {}, {}}}}};
    RankEnglishTranslations(groups, SmallData().Frequency(Language::English));
    std::vector<std::string> order;
    for (const Sense& s : groups[0].senses)
        order.push_back(s.text);
    EXPECT_EQ(order,
              (std::vector<std::string>{"to want", "fancy", "zzzunlisted", "wanna", "be keen on"}));
}

// The core line for "go" is a verb with "jít; jet". So the first group becomes that verb with
// exactly those two meanings.
TEST(ReviewedData, CoreMeaningsLeadAndTheDataFollowsWithoutRepeats) {
    Entry entry;
    entry.headword = "go";
    entry.groups = {{PartOfSpeech::Noun, {{"pokus", {}, {}}, {"jít", {}, {}}}},
                    {PartOfSpeech::Verb, {{"jít", {}, {}}, {"odjet", {}, {}}, {"Jet", {}, {}}}},
                    {PartOfSpeech::Unmarked, {{"jet (autem)", {}, {}}}}};
    LeadWithCore(entry, SmallData().Core(Language::English).Find("go"));
    // Senses that repeat a core meaning, ignoring case and parentheses, are dropped from every
    // group: "jít" of the noun, "Jet" and "jet (autem)". The remaining senses, "pokus" and
    // "odjet", keep their parts of speech in more. The emptied unmarked group disappears.
    ASSERT_EQ(entry.groups.size(), 1u);
    EXPECT_EQ(entry.groups[0].partOfSpeech, PartOfSpeech::Verb);
    EXPECT_EQ(entry.groups[0].senses, (std::vector<Sense>{{"jít", {}, {}}, {"jet", {}, {}}}));
    ASSERT_EQ(entry.more.size(), 2u);
    EXPECT_EQ(entry.more[0].senses, (std::vector<Sense>{{"pokus", {}, {}}}));
    EXPECT_EQ(entry.more[1].senses, (std::vector<Sense>{{"odjet", {}, {}}}));
    // No lines: the entry stays as it was.
    Entry plain = entry;
    // With no core lines the whole entry, groups and more alike, compares equal to the copy.
    LeadWithCore(plain, {});
    EXPECT_EQ(plain, entry);
}
