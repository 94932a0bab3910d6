// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// FreeDict records parsed and merged into readable entries.
#include "DomainLabels.h"
#include "EntryMerger.h"
#include "EntryText.h"
#include "RecordParser.h"

#include <gtest/gtest.h>

using namespace dict;

namespace {

// Collects a group's sense texts in order, so one comparison checks both which senses a group
// holds and how they are ranked.
std::vector<std::string> Texts(const SenseGroup& group) {
    std::vector<std::string> texts;
    for (const Sense& s : group.senses)
        texts.push_back(s.text);
    return texts;
}

// Parses each raw dictd record separately and keeps the given order, giving MergeRecords the same
// shape of input as all records of one headword.
std::vector<ParsedRecord> Records(std::initializer_list<const char*> texts) {
    std::vector<ParsedRecord> records;
    for (const char* t : texts)
        records.push_back(ParseRecord(t));
    return records;
}

} // namespace

// A record's first line carries the headword plus an optional <part of speech> or /pronunciation/;
// each later line is a sense.
TEST(RecordParser, ReadsMarksPronunciationLabelsAndNotes) {
    ParsedRecord r = ParseRecord("go <v>\nodjet\n");
    EXPECT_EQ(r.headword, "go");
    EXPECT_EQ(r.partOfSpeech, PartOfSpeech::Verb);
    ASSERT_EQ(r.senses.size(), 1u);
    EXPECT_EQ(r.senses[0].text, "odjet");

    r = ParseRecord("žena /ʒˈena/\nwoman\n");
    EXPECT_EQ(r.headword, "žena");
    EXPECT_EQ(r.pronunciation, "ʒˈena");
    EXPECT_EQ(r.partOfSpeech, PartOfSpeech::Unmarked);

    // The bracketed code becomes a Czech domain label, and runs of spaces inside the sense text
    // shrink to one.
    r = ParseRecord("X's <n, pl>\n [el]  atmosférické   poruchy\n");
    EXPECT_EQ(r.headword, "X's");
    EXPECT_EQ(r.partOfSpeech, PartOfSpeech::Noun);
    ASSERT_EQ(r.senses.size(), 1u);
    EXPECT_EQ(r.senses[0].text, "atmosférické poruchy");
    EXPECT_EQ(r.senses[0].labels, std::vector<std::string>{"elektrotechnika"});

    // An indented Note line attaches to the sense above it, without its quotes.
    r = ParseRecord("abduct <v>\nunést\n         Note: \"ženu, dítě\"\n");
    ASSERT_EQ(r.senses.size(), 1u);
    EXPECT_EQ(r.senses[0].note, "ženu, dítě");

    // The trailing blank line adds no sense, and a comma inside parentheses does not split the
    // sense.
    r = ParseRecord("a\nza (dobu, kus)\n\n");
    ASSERT_EQ(r.senses.size(), 1u);
    EXPECT_EQ(r.senses[0].text, "za (dobu, kus)");

    // Odd input: nothing but a headword, stray marks, invalid UTF-8.
    EXPECT_TRUE(ParseRecord("").senses.empty());
    // A mark standing alone on the first line is kept as the headword itself.
    EXPECT_EQ(ParseRecord("<something>\nx\n").headword, "<something>");
    // Invalid UTF-8 is carried through rather than rejected, so the record still has its one
    // sense.
    EXPECT_EQ(ParseRecord("\xff\xfe <v>\n\xc3\n").senses.size(), 1u);
}

// A trailing dot is accepted on a code, and an unknown code comes back unchanged.
TEST(DomainLabels, CodesReadAsCzechWordsUnknownOnesStay) {
    EXPECT_EQ(DomainLabel("hud"), "hudba");
    EXPECT_EQ(DomainLabel("eko"), "ekologie");
    EXPECT_EQ(DomainLabel("zool."), "zoologie");
    EXPECT_EQ(DomainLabel("pEnl"), "pEnl");
}

// Unmarked records join the verb group, and the two "jít" records merge, giving 6 verb senses
// against 4 noun senses, so verbs lead; the hint puts "jít" and "jet" first, and the remaining
// senses do not keep record order.
TEST(EntryMerger, GroupsByPartOfSpeechVerbsLeadAfterAVerbFormEverydayMeaningFirst) {
    const auto records = Records({"go <n>\nudálost\n", "go <n>\nprůběh\n", "go <n>\npokus\n",
                                  "go <v>\nodjet\n", "go <n>\nchod\n", "go\nodejít\n", "go\njezdívat\n",
                                  "go\njít\n", "go\njít\n", "go\njet\n", "go\nchodit\n"});
    MergeHints hints;
    hints.leadingMeanings = "jít, jet (jezdit)";
    Entry entry = MergeRecords(Direction::EnglishCzech, records, hints);
    ASSERT_EQ(entry.groups.size(), 2u);
    EXPECT_EQ(entry.groups[0].partOfSpeech, PartOfSpeech::Verb); // the bigger group
    EXPECT_EQ(Texts(entry.groups[0]),
              (std::vector<std::string>{"jít", "jet", "odjet", "odejít", "chodit", "jezdívat"}));
    EXPECT_EQ(entry.groups[1].partOfSpeech, PartOfSpeech::Noun);
    EXPECT_EQ(Texts(entry.groups[1]).front(), "chod");

    // A noun-heavy headword reached as a verb form still shows its verbs first.
    const auto play = Records({"play <n>\nhra\n", "play <n>\nzápas\n", "play <n>\nhříčka\n",
                               "play <v>\nhrát\n"});
    // With 3 noun records against 1 verb record, nouns lead unless verbFirst is set.
    EXPECT_EQ(MergeRecords(Direction::EnglishCzech, play, {}).groups[0].partOfSpeech, PartOfSpeech::Noun);
    MergeHints verbForm;
    verbForm.verbFirst = true;
    EXPECT_EQ(MergeRecords(Direction::EnglishCzech, play, verbForm).groups[0].partOfSpeech, PartOfSpeech::Verb);
}

TEST(EntryMerger, UnmarkedSensesJoinTheGroupTheirShapeOrTheRecordsSuggest) {
    // The unmarked "hudba" joins the noun group and leads it, while "hudební" stays apart in an
    // Unmarked group.
    const auto music = Records({"music <n>\nskladba\n", "music\nhudební\n", "music\nhudba\n"});
    const Entry entry = MergeRecords(Direction::EnglishCzech, music, {});
    ASSERT_EQ(entry.groups.size(), 2u);
    EXPECT_EQ(Texts(entry.groups[0]), (std::vector<std::string>{"hudba", "skladba"}));
    EXPECT_EQ(entry.groups[1].partOfSpeech, PartOfSpeech::Unmarked);
    EXPECT_EQ(Texts(entry.groups[1]), std::vector<std::string>{"hudební"});

    // With no marks at all, "children" stays Unmarked while "must" is placed among verbs.
    const auto children = Records({"children\nděti\n"});
    EXPECT_EQ(MergeRecords(Direction::EnglishCzech, children, {}).groups[0].partOfSpeech,
              PartOfSpeech::Unmarked);
    const auto must = Records({"must\nmuset\n"});
    EXPECT_EQ(MergeRecords(Direction::EnglishCzech, must, {}).groups[0].partOfSpeech, PartOfSpeech::Verb);
}

TEST(EntryMerger, RepeatedSensesOnceWithTheirLabelsAndLowerCaseHeadwordWhenSpellingsDiffer) {
    // The two "neurčitý člen" senses count once despite the label, leaving 2 senses; "A" and "a"
    // differ in spelling, so the headword is lower case.
    const auto records = Records({"A\nA\n", "a\nneurčitý člen\n", "a\n [hovor] neurčitý člen\n"});
    const Entry entry = MergeRecords(Direction::EnglishCzech, records, {});
    EXPECT_EQ(entry.headword, "a");
    std::size_t senses = 0;
    for (const SenseGroup& g : entry.groups)
        senses += g.senses.size();
    EXPECT_EQ(senses, 2u);
}

TEST(EntryText, ReadableBlockAndTableLines) {
    Found found;
    found.query = "went";
    found.lemma = "go";
    found.formNote = "went → go";
    // The block heads with the direction and the form note; each TSV line gives query, lemma,
    // direction code, headword and one sense.
    found.entry = MergeRecords(Direction::EnglishCzech,
                               Records({"go <v>\njít\n", "go <n>\n [hovor] pokus\n         Note: čeho\n"}), {});
    EXPECT_EQ(ReadableEntry(found),
              "go  [anglicky → česky]  (went → go)\n"
              "  sloveso: jít\n"
              "  podstatné jméno: pokus [hovorově] (čeho)\n");
    EXPECT_EQ(TsvLines(found), "went\tgo\teng-ces\tgo\tjít\nwent\tgo\teng-ces\tgo\tpokus\n");
}
