// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The FreeDict senses tidied: each rule on records as the data has them, and
// the look-alikes it must leave alone.
#include "CacheFile.h"
#include "EntryMerger.h"
#include "RecordParser.h"
#include "ReverseIndex.h"
#include "SenseCleaning.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dict;
using namespace dict_test;

namespace {

// The texts are sorted so that the expected lists need not follow the merge's order.
std::vector<std::string> AllTexts(const Entry& entry) {
    std::vector<std::string> texts;
    for (const SenseGroup& group : entry.groups)
        for (const Sense& s : group.senses)
            texts.push_back(s.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Each raw record is parsed, then all are merged as English-Czech. An empty spelling is the
// default for a hint the caller does not set.
Entry Merge(std::initializer_list<const char*> records, const std::string& spelling = {}) {
    std::vector<ParsedRecord> parsed;
    for (const char* r : records)
        parsed.push_back(ParseRecord(r));
    MergeHints hints;
    hints.spelling = spelling;
    return MergeRecords(Direction::EnglishCzech, parsed, hints);
}

} // namespace

TEST(SenseCleaning, TextRulesChangeOnlyWhatTheDataDamaged) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    // A number is removed only where it opens the text or a comma-separated part, as "1.hrubý" and
    // ",2.náklady" show, and a space follows the comma. Numbers inside brackets, in a date, a
    // decimal or "20-tá" stay. A doubled bracket collapses only when both pairs enclose the same
    // words, and an unclosed "((" stays. Run-together words split where the text shows a lost
    // space, while real compounds and the capitalised plural "Humanbeings" stay.
    const Case cases[] = {
        // Sense numbers.
        {"1. old", "old"},
        {"1.hrubý domácí produkt, 2.zbožové vývojové praktiky", "hrubý domácí produkt, zbožové vývojové praktiky"},
        {"snižování znečišť.,2.náklady na sniž. znečišť.", "snižování znečišť., náklady na sniž. znečišť."},
        {"svátek 1. máje", "svátek 1. máje"},
        {"identifikace nebezpečnosti (1.fáze hodnocení rizik)", "identifikace nebezpečnosti (1.fáze hodnocení rizik)"},
        {"uklidnit (3. os. j. č.)", "uklidnit (3. os. j. č.)"},
        {"1.5 litru", "1.5 litru"},
        {"20-tá léta", "20-tá léta"},
        // Doubled brackets.
        {"hrst ((něčeho))", "hrst (něčeho)"},
        {"odplížit ((se)), plížit ((se))", "odplížit (se), plížit (se)"},
        {"Aldebaran (jméno hvězdy (arab.))", "Aldebaran (jméno hvězdy (arab.))"},
        {"ráno ((dopoledne) s časovým údajem)", "ráno ((dopoledne) s časovým údajem)"},
        {"zhodnocení ((ISO 14040-2) - 3. krok)", "zhodnocení ((ISO 14040-2) - 3. krok)"},
        {"nesouměrné ((", "nesouměrné (("},
        // Words that lost their space; compounds that are words stay.
        {"man, humanbeing", "man, human being"},
        {"atpresent, now", "at present, now"},
        {"CzechRepublic", "Czech Republic"},
        {"chemist'sshop, drugstore", "chemist's shop, drugstore"},
        {"hned nazačátek", "hned na začátek"},
        {"everyday, cannot, somebody", "everyday, cannot, somebody"},
        {"filesystem, nadržet", "filesystem, nadržet"},
        {"Humanbeings", "Humanbeings"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanSenseText(c.raw), c.shown) << c.raw;

    // A note all in brackets loses them: the page brackets notes itself.
    struct NoteCase {
        const char* record;
        const char* note;
    };
    // Only one bracket pair, or one quoted bracket pair, enclosing the whole note is removed. Two
    // separate bracketed remarks, a word before brackets and the empty "()" are kept as they are.
    const NoteCase notes[] = {
        {"mean <v>\nmyslit\n         Note: (mít na mysli)\n", "mít na mysli"},
        {"x\ny\n         Note: \"(hot/steam/mud etc.)\"\n", "hot/steam/mud etc."},
        {"x\ny\n         Note: (věkem) (též přeneseně)\n", "(věkem) (též přeneseně)"},
        {"x\ny\n         Note: čeho (koho)\n", "čeho (koho)"},
        {"x\ny\n         Note: ()\n", "()"},
    };
    for (const NoteCase& c : notes) {
        const ParsedRecord r = ParseRecord(c.record);
        ASSERT_EQ(r.senses.size(), 1u) << c.record;
        EXPECT_EQ(r.senses[0].note, c.note) << c.record;
    }
}

TEST(SenseCleaning, FieldLabelsOnlyWhereTheSenseBelongsToTheField) {
    struct Case {
        const char* record;
        const char* text;
        std::vector<std::string> labels;
    };
    // The "[eko]" code gives a label only when the sense's own words point to a field. "kredit,
    // úvěr" gives economics, while "les" and "střed, průměr" give none.
    const Case cases[] = {
        // Plain words the glossaries listed: no field.
        {"quick\n [eko] rychlý, prudký\n", "rychlý, prudký", {}},
        {"forest\n [eko] les\n", "les", {}},
        {"mean\n [eko] střed, průměr\n", "střed, průměr", {}},
        // The fields, read from the sense's words.
        {"credit\n [eko] kredit, úvěr\n", "kredit, úvěr", {"ekonomie"}},
        {"revenue neutral pollution taxes\n [eko] příjmově neutrální daně za znečištění\n",
         "příjmově neutrální daně za znečištění", {"ekonomie"}},
        {"downstream\n [eko] dolní tok\n", "dolní tok", {"ekologie"}},
        {"aeration of water\n [eko] provzdušňování vody\n", "provzdušňování vody", {"ekologie"}},
        // A remark naming the field becomes the label.
        {"stand\n [eko] stanoviště (botanika)\n", "stanoviště", {"botanika"}},
        {"station\n [eko] místo výskytu (botanika, zoologie)\n", "místo výskytu", {"biologie"}},
        // A definition in brackets is not read: "výrobkového" is no sign of
        // economics here, "clona" is no "clo".
        {"unit process\n [eko] jednotkový proces (Nejmenší část výrobkového systému.)\n",
         "jednotkový proces (Nejmenší část výrobkového systému.)", {}},
        {"hydraulic curtain\n [eko] hydraulická clona (vodní hospodářství)\n",
         "hydraulická clona (vodní hospodářství)", {}},
        // Other codes as before, beside it; everyday meanings the data
        // files under a field only lose the field.
        {"yo\n [amer] [eko] hej\n", "hej", {"americky"}},
        {"add\n [mat] sčítat\n", "sčítat", {"matematika"}},
        {"circle\n [mat] kružnice\n", "kružnice", {"matematika"}},
        {"open\n [it] otevřít\n", "otevřít", {}},
        {"case\n [mat] případ\n", "případ", {}},
        {"mouse\n [bio] myš\n", "myš", {}},
        {"open\n [it] otevřít soubor\n", "otevřít soubor", {"informatika"}},
        {"friend\n [female] kamarádka\n", "kamarádka", {"o ženě"}},
        {"basalt\n [min] čedič\n", "čedič", {"mineralogie"}},
    };
    // Every record here has one sense, whose text and labels are compared in order.
    for (const Case& c : cases) {
        const ParsedRecord r = ParseRecord(c.record);
        ASSERT_EQ(r.senses.size(), 1u) << c.record;
        EXPECT_EQ(r.senses[0].text, c.text) << c.record;
        EXPECT_EQ(r.senses[0].labels, c.labels) << c.record;
    }
}

TEST(SenseCleaning, CommandsAndOtherWordsInCapitalsLeaveThePlainWordsEntry) {
    struct Case {
        const char* what;
        Entry entry;
        std::string headword;
        std::vector<std::string> senses; // sorted
    };
    // A record headed by the capitalised "Be" whose sense is a long description with nested
    // brackets.
    const char* beryllium =
        "Be\nBeryllium (Vdechování prachu nebo výparů b. (a sloučenin) může způsobit závažné nemoci plic.)\n";
    // Records under a capitalised or all-caps headword, or with a command ending in "!", leave the
    // entry of the plain lowercase word. A capitalised record comes back when the spelling hint
    // equals its headword, as "Be" and "GOES" show. The command "buď" stays out even then. A
    // command alone, a phrase's command, exclamations among senses and a proper name or capital
    // letter beside an ordinary word are kept.
    const Case cases[] = {
        {"an element's description and a command beside the verb",
         Merge({beryllium, "be <v>\nexistovat\n", "be\nbýt\n", "be!\nbuď\n"}), "be", {"být", "existovat"}},
        {"typed in capitals, the element stays; the command does not",
         Merge({beryllium, "be\nbýt\n", "be!\nbuď\n"}, "Be"), "be",
         {"Beryllium (Vdechování prachu nebo výparů b. (a sloučenin) může způsobit závažné nemoci plic.)", "být"}},
        {"an acronym", Merge({"GOES\n [eko] dostatečná bezbečnost obyvatel\n", "goes <v>\nchodí\n"}), "goes",
         {"chodí"}},
        {"an acronym typed so", Merge({"GOES\n [eko] dostatečná bezbečnost obyvatel\n", "goes <v>\nchodí\n"}, "GOES"),
         "goes", {"chodí", "dostatečná bezbečnost obyvatel"}},
        {"a chemical symbol", Merge({"He <n>\n [chem] helium\n", "he\non\n"}), "he", {"on"}},
        {"the command record first in the data", Merge({"eat!\njez\n", "eat\njíst\n", "eat\nsníst\n"}), "eat",
         {"jíst", "sníst"}},
        {"commands run together", Merge({"look! see!\npodívej se\n", "look see\nvidět\n"}), "look see", {"vidět"}},
        {"a plural imperative", Merge({"push\ntlačte!\n", "push <v>\ntlačit\n"}), "push", {"tlačit"}},
        {"a command in a verb record", Merge({"give <v>\ndej!\n", "give <v>\ndát\n"}), "give", {"dát"}},
        // Must not change.
        {"a phrase's command stays, its headword does not lead",
         Merge({"come in!\ndále\n", "come in\nvstoupit\n"}), "come in", {"dále", "vstoupit"}},
        {"a command alone stays", Merge({"have a seat!\nposaď se\n"}), "have a seat!", {"posaď se"}},
        {"an interjection's exclamation", Merge({"bah\npche!\n", "bah\nfuj\n"}), "bah", {"fuj", "pche!"}},
        {"an interjection marked so", Merge({"no <interj>\nNe!\n", "no\nne\n"}), "no", {"Ne!", "ne"}},
        {"a phrase's plea", Merge({"have a heart\nslitujte se!\n"}), "have a heart", {"slitujte se!"}},
        {"a proper name beside the word", Merge({"May\nkvěten\n", "may <v>\nsmět\n"}), "may",
         {"květen", "smět"}},
        {"the capital letter beside the article", Merge({"A\nA\n", "a\nnějaký\n"}), "a", {"A", "nějaký"}},
    };
    // The merged headword is the lowercase "be" even when "Be" was typed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.headword, c.headword) << c.what;
        EXPECT_EQ(AllTexts(c.entry), c.senses) << c.what;
    }
}

TEST(SenseCleaning, InflectedFormsGoWhenTheirDictionaryFormIsThere) {
    struct Case {
        const char* what;
        Entry entry;
        std::vector<std::string> senses; // sorted
    };
    // A Czech past participle or feminine adjective is dropped when its dictionary form is also a
    // sense: "umístil" beside "umístit", "zdál se" beside "zdát se", "stará" beside "starý", while
    // "stár" stays. Both stay when the English headword is itself a past form, as with "opposed"
    // and "oversaw", when no infinitive is present, and for nouns in -l or a noun beside its
    // adjective.
    const Case cases[] = {
        {"past participle", Merge({"set <v>\numístit\n", "set\numístil\n", "set\nnastavit\n"}),
         {"nastavit", "umístit"}},
        {"reflexive", Merge({"seem\nzdát se\n", "seem\nzdál se\n"}), {"zdát se"}},
        {"-nul to -nout", Merge({"develop\nvyvinout\n", "develop\nvyvinul\n"}), {"vyvinout"}},
        {"feminine of an adjective", Merge({"old <adj>\nstará\n", "old <adj>\nstarý\n", "old <adj>\nstár\n"}),
         {"starý", "stár"}},
        // Must not change.
        {"a past tense in -ed", Merge({"opposed\noponoval\n", "opposed\noponovat\n"}), {"oponoval", "oponovat"}},
        {"an irregular past tense", Merge({"oversaw\ndohlížel\n", "oversaw\ndohlížet\n"}), {"dohlížel", "dohlížet"}},
        {"a participle without its infinitive", Merge({"allured <v>\nlákal\n"}), {"lákal"}},
        {"nouns in -l", Merge({"target\ncíl\n", "culprit\npachatel\n"}), {"cíl", "pachatel"}},
        {"a noun beside the adjective", Merge({"pork\nvepřové\n", "pork\nvepřový\n"}), {"vepřové", "vepřový"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllTexts(c.entry), c.senses) << c.what;

    // Maps a participle to its infinitive, keeping a reflexive "se". A word that is already an
    // infinitive, or a multi-word phrase, gives nothing.
    EXPECT_EQ(InfinitivesOfParticiple("umístil"), std::vector<std::string>{"umístit"});
    EXPECT_EQ(InfinitivesOfParticiple("zdála se"), std::vector<std::string>{"zdát se"});
    EXPECT_TRUE(InfinitivesOfParticiple("vstoupit").empty());
    EXPECT_TRUE(InfinitivesOfParticiple("dlouhý úvěr").empty());
}

// Czech-English merging keeps the all-caps record "PSA" beside "psa". The capitals rule above
// applies only to English-Czech entries.
TEST(SenseCleaning, CzechEnglishEntriesKeepTheirRecords) {
    std::vector<ParsedRecord> records = {ParseRecord("PSA\nPSA\n"), ParseRecord("psa\ndog\n")};
    const Entry entry = MergeRecords(Direction::CzechEnglish, records, MergeHints{});
    EXPECT_EQ(AllTexts(entry), (std::vector<std::string>{"PSA", "dog"}));
}

// Both "jez" records are headed by a word ending in "!", and "tlačte!" is a plural command. None
// of them reaches the reverse index. "have a seat!" is a command alone and stays, with the "!"
// kept in its English side. Senses are cleaned before indexing, so "hrst" and "být na dně" are
// found, and the run-together "být nadně" is not.
TEST(SenseCleaning, TheReverseIndexHoldsNoCommandsAndTheCleanedText) {
    TemporaryDir dir;
    const TestFiles files = WriteDictd(dir.path(), "eng-ces",
                                       {{"eat", "eat!\njez\n"},
                                        {"eat", "eat\njíst\n"},
                                        {"eat weir", "eat! weir\njez\n"},
                                        {"push", "push\ntlačte!\n"},
                                        {"have a seat", "have a seat!\nposaď se\n"},
                                        {"handful", "a handful\nhrst ((něčeho))\n"},
                                        {"rock bottom", "rock bottom\nbýt nadně\n"}},
                                       64);
    Result<DictdIndex> index = DictdIndex::Open(files.index);
    Result<DictZip> text = DictZip::Open(files.text);
    ASSERT_TRUE(index && text);
    // The cache folder is an empty string.
    Result<ReverseIndex> reverse = ReverseIndex::Load("", *index, *text);
    ASSERT_TRUE(reverse) << reverse.error();
    EXPECT_TRUE(reverse->Find("jez").empty());
    EXPECT_TRUE(reverse->Find("tlačte").empty());
    EXPECT_EQ(reverse->Find("jíst").size(), 1u);
    ASSERT_EQ(reverse->Find("posaď se").size(), 1u);
    EXPECT_EQ(reverse->Find("posaď se")[0].english, "have a seat!");
    EXPECT_EQ(reverse->Find("hrst").size(), 1u);
    ASSERT_EQ(reverse->Find("být na dně").size(), 1u);
    EXPECT_TRUE(reverse->Find("být nadně").empty());
}

// A cache is written with the header "BREVANTA-REVERSE 2" and the current stamps of both data
// files. Its one line holds the run-together text.
TEST(SenseCleaning, AReverseCacheOfTheFormatBeforeTheTidyingIsBuiltAnew) {
    TemporaryDir dir;
    const TestFiles files =
        WriteDictd(dir.path(), "eng-ces", {{"rock bottom", "rock bottom\nbýt nadně\n"}}, 64);
    Result<DictdIndex> index = DictdIndex::Open(files.index);
    Result<DictZip> text = DictZip::Open(files.text);
    ASSERT_TRUE(index && text);
    // What the program wrote before the senses were tidied: the same data
    // files, the run-together text.
    const std::string cache = dir.path() + "/cache";
    ASSERT_EQ(WriteCache(cache, ReverseIndex::kCacheFileName, "BREVANTA-REVERSE 2", {index->stamp(), text->stamp()},
                         "byt nadne\tbýt nadně\trock bottom\t9\n"),
              CacheOrigin::Built);
    // Although the stamps match, the test expects a rebuild. So Load must refuse this header, and
    // the rebuilt index holds only the cleaned text.
    Result<ReverseIndex> reverse = ReverseIndex::Load(cache, *index, *text);
    ASSERT_TRUE(reverse) << reverse.error();
    EXPECT_EQ(reverse->origin(), CacheOrigin::Built);
    EXPECT_TRUE(reverse->Find("být nadně").empty());
    EXPECT_EQ(reverse->Find("být na dně").size(), 1u);
}
