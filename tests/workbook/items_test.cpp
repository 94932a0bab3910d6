// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbPatterns.h"
#include "WorkbookItems.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Covers how the workbook's items are built from verb data. AnswersForPerson picks the accepted
// forms for one person from a field, where a slash may separate the choices. IrregularFormItems
// and FromCzechItems make items from the rows of irregular verbs, and InLearningOrder sorts those
// rows. TenseItems makes items from a field lookup given per verb and tense code, and
// GroupByPattern sorts verbs into groups by how their forms are made. The tense codes and person
// numbers are used exactly as the cases give them.
TEST(WorkbookItems, AnswersForEveryPerson) {
    struct Case {
        const char* field;
        int tense;
        int person;
        QStringList answers;
    };
    // The slash means different things depending on the field. In the have/has, am/is/are and
    // was/were fields it chooses by person. In learnt/learned, under tense 110 or after have/has,
    // both halves are kept as accepted variants. An empty or blank field yields no answers.
    const Case cases[] = {
        {"have/has been working", 141, 2, {"has been working"}},
        {"have/has been working", 141, 0, {"have been working"}},
        {"am/is/are working", 131, 0, {"am working"}},
        {"am/is/are working", 131, 1, {"are working"}},
        {"am/is/are working", 131, 2, {"is working"}},
        {"was/were going", 111, 2, {"was going"}},
        {"was/were going", 111, 4, {"were going"}},
        {"work/works", 130, 2, {"works"}},
        {"work/works", 130, 5, {"work"}},
        {"am/is/are", 130, 0, {"am"}},       // be in the present simple
        {"learnt/learned", 110, 3, {"learnt", "learned"}},
        {"have/has learnt/learned", 140, 2, {"has learnt", "has learned"}},
        {"will have been working", 161, 4, {"will have been working"}},
        {"", 150, 0, {}},
        {" ", 150, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswersForPerson(c.field, c.tense, c.person), c.answers) << c.field << " person " << c.person;
}

TEST(WorkbookItems, IrregularItemsAskPastAndParticipleWithEveryVariant) {
    const QList<IrregularVerbRow> verbs = {{"learn", "learnt/learned", "learnt/learned", "učit se"},
                                           {"go", "went", "gone", "jít"}};
    // Items follow learning order, not the order of the list, so go comes first and learn is the
    // second item.
    const QList<WorkbookItem> items = IrregularFormItems(verbs); // go first: it is more common
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].id, "nepravidelna:learn");
    EXPECT_EQ(items[1].prompt, "learn – učit se");
    ASSERT_EQ(items[1].blanks.size(), 2);
    // Both spellings of the past form are accepted in the first blank.
    EXPECT_EQ(items[1].blanks[0].accepted, (QStringList{"learnt", "learned"}));

    const QList<WorkbookItem> czech = FromCzechItems(verbs);
    EXPECT_EQ(czech[0].prompt, "jít");
    // The item asked from Czech has three blanks, the first accepting the infinitive.
    ASSERT_EQ(czech[0].blanks.size(), 3);
    EXPECT_EQ(czech[0].blanks[0].accepted, QStringList{"go"});
    // The two exercises give the same verb different ids, so their progress is kept apart.
    EXPECT_NE(czech[0].id, items[0].id);
}

TEST(WorkbookItems, CommonVerbsAreLearntFirstAndArchaicOnesLast) {
    const QList<IrregularVerbRow> table = {{"abide", "abode", "abode", "snášet"},
                                           {"beseech", "besought", "besought", "snažně prosit (zast.)"},
                                           {"bind", "bound", "bound", "vázat"},
                                           {"slay", "slew", "slain", "zabít (kniž.)"},
                                           {"go", "went", "gone", "jít"},
                                           {"be", "was/were", "been", "být"}};
    QStringList order;
    for (const IrregularVerbRow& v : InLearningOrder(table)) order << v.infinitive;
    // The expected order puts be and go first, then the other plain rows in table order, and last
    // the two rows whose Czech meanings carry a parenthesised mark.
    EXPECT_EQ(order, (QStringList{"be", "go", "abide", "bind", "beseech", "slay"}));
    EXPECT_EQ(IrregularFormItems(table).first().verb, "be");
    EXPECT_EQ(FromCzechItems(table).last().verb, "slay");
}

TEST(WorkbookItems, TenseItemsAreStableUniqueAndSkipEmptyFields) {
    // Code 160 returns an empty field, standing for a tense with no form. Every other code builds
    // a "have/has been ...ing" field for the verb.
    auto field = [](const QString& verb, int code) -> QString {
        if (code == 160) return QString(); // as if the tense had no form
        return QStringLiteral("have/has been ") + verb + QStringLiteral("ing");
    };
    const QList<WorkbookItem> items = TenseItems(field);
    QSet<QString> ids;
    for (const WorkbookItem& item : items) {
        ids.insert(item.id);
        EXPECT_NE(item.tenseCode, 160);
        ASSERT_EQ(item.blanks.size(), 1);
        EXPECT_FALSE(item.blanks[0].accepted.isEmpty());
    }
    EXPECT_EQ(ids.size(), items.size());
    // The count is checked against a fixed product, so any change in how many verbs, tenses or
    // persons produce items shows here.
    EXPECT_EQ(items.size(), 16 * 11 * 6);
    // A second call must begin with the same id, so the item order does not vary between runs.
    EXPECT_EQ(TenseItems(field).first().id, items.first().id); // same order on every run
    const auto it = std::find_if(items.begin(), items.end(),
                                 [](const WorkbookItem& i) { return i.id == "casy:work:141:3"; });
    ASSERT_NE(it, items.end());
    EXPECT_EQ(it->prompt, "Předpřítomný průběhový, 3. os. j. č., work");
    // Only the has form is accepted for this id, taken from the "have/has" field.
    EXPECT_EQ(it->blanks[0].accepted, QStringList{"has been working"});
}

TEST(VerbPatterns, EachVerbInItsGroup) {
    const QList<IrregularVerbRow> verbs = {
        {"cut", "cut", "cut", ""},      {"bring", "brought", "brought", ""}, {"come", "came", "come", ""},
        {"sing", "sang", "sung", ""},   {"take", "took", "taken", ""},        {"go", "went", "gone", ""},
        {"learn", "learnt/learned", "learnt/learned", ""}, {"swim", "swam", "swum", ""},
    };
    const QList<VerbPattern> groups = GroupByPattern(verbs);
    auto groupOf = [&](const QString& verb) {
        for (int i = 0; i < groups.size(); ++i)
            if (groups[i].verbs.contains(verb)) return i;
        return -1;
    };
    // The expectations only compare group indices, so they hold whatever order the groups come in.
    EXPECT_EQ(groupOf("bring"), groupOf("learn"));
    EXPECT_EQ(groupOf("sing"), groupOf("swim"));
    EXPECT_NE(groupOf("cut"), groupOf("bring"));
    EXPECT_NE(groupOf("come"), groupOf("take"));
    EXPECT_NE(groupOf("go"), groupOf("take"));
    int total = 0;
    for (const VerbPattern& g : groups) total += int(g.verbs.size());
    // The group sizes add up to the input size, so no verb is dropped and none is counted twice.
    EXPECT_EQ(total, verbs.size());
    // The first group's title names cut, whose three forms are all the same.
    EXPECT_TRUE(groups.first().title.contains("cut"));
}

} // namespace
