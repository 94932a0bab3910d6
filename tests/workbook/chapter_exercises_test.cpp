// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ChapterExercises.h"
#include "ExerciseCheck.h"
#include "PageCatalogue.h"
#include "PageLibrary.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// The header every test file needs: the chapter's name and a default place, page "10" and position
// 3542, for items that give none.
const char* kHeader = "chapter Členy\nplace 10 3542\n";

ParsedExercises Parse(const QString& items) {
    return ParseChapterExercises(QString::fromUtf8(kHeader) + items);
}

TEST(ChapterExercises, ReadsEveryKindWithItsPlace) {
    // Each "item" line opens a new item and the key lines after it fill it until the next "item".
    const ParsedExercises parsed = Parse(QStringLiteral(
        "item one\nkind gap\ntext ___ sun rises in ___ east.\nanswer The\nanswer the\nwhy Jedinečné věci.\n"
        "item two\nkind choice\ntext ___ hour\noptions a | an\nanswer an\nwhy Samohláska.\nplace 10 3522\n"
        "item three\nkind order\ntext go / let's\nanswer Let's go.\nwhy Pořádek.\ncontractions off\n"));
    // The message after << is only evaluated when the assertion fails, so first() is never called
    // on an empty list.
    ASSERT_TRUE(parsed.errors.isEmpty()) << parsed.errors.first().message.toStdString();
    EXPECT_EQ(parsed.exercises.chapter, QStringLiteral("Členy"));
    ASSERT_EQ(parsed.exercises.items.size(), 3);
    const auto& items = parsed.exercises.items;
    EXPECT_EQ(items[0].answers.size(), 2);
    // Item one has no place line, so it takes the header's place.
    EXPECT_EQ(items[0].place, (RulePlace{QStringLiteral("10"), 3542}));
    EXPECT_EQ(items[1].kind, ExerciseKind::Choice);
    EXPECT_EQ(items[1].options, (QStringList{QStringLiteral("a"), QStringLiteral("an")}));
    // Item two's own place line overrides the header's.
    EXPECT_EQ(items[1].place, (RulePlace{QStringLiteral("10"), 3522}));
    EXPECT_TRUE(items[0].contractions);
    // Contractions are on unless an item says "contractions off".
    EXPECT_FALSE(items[2].contractions);
}

// A faulty item is left out and named with its line; the good ones around it stay.
TEST(ChapterExercises, LeavesOutFaultyItemsAndSaysWhere) {
    struct Case {
        const char* item;
        const char* fault;
    } const cases[] = {
        {"item x\nkind gap\ntext a ___ b\nwhy W.\n", "nemá odpověď"},
        {"item x\nkind gap\ntext a ___ b\nanswer c\n", "nemá vysvětlení"},
        {"item x\nkind gap\ntext a ___ b ___\nanswer c\nwhy W.\n", "počet mezer"},
        {"item x\nkind gap\ntext a b\nanswer c\nwhy W.\n", "nemá mezeru"},
        {"item x\nkind choice\ntext ___ b\noptions a\nanswer a\nwhy W.\n", "dvě až čtyři"},
        {"item x\nkind choice\ntext ___ b\noptions a | b\nanswer c\nwhy W.\n", "není mezi možnostmi"},
        {"item x\nkind order\ntext a b\nanswer b a\nwhy W.\n", "oddělují"},
        {"item x\nkind riddle\ntext a\nanswer b\nwhy W.\n", "neznámý druh"},
        {"item x\ntext a ___\nanswer b\nwhy W.\n", "nemá druh"},
        {"item x\nkind gap\ntext a ___\nanswer b\nwhy W.\nplace nowhere\n", "neplatné místo"},
        {"item x\nkind translate\ntext Ahoj.\nanswer Hello.\noptions a | b\nwhy W.\n", "jen k výběru"},
        {"item x y\nkind gap\ntext a ___\nanswer b\nwhy W.\n", "neplatné označení"},
    };
    const QString good = QStringLiteral("item good\nkind gap\ntext a ___\nanswer b\nwhy W.\n");
    for (const Case& c : cases) {
        // A good item, the faulty one, and a second good item under another id, since a repeated
        // id is itself a fault; the header's two lines and the good item's five put the faulty
        // item's first line at 8.
        const ParsedExercises parsed = Parse(good + QString::fromUtf8(c.item) + QStringLiteral("item good2\n") +
                                             good.mid(good.indexOf(QLatin1Char('\n')) + 1));
        ASSERT_EQ(parsed.errors.size(), 1) << c.item;
        EXPECT_TRUE(parsed.errors.first().message.contains(QString::fromUtf8(c.fault)))
            << c.item << " -> " << parsed.errors.first().message.toStdString();
        EXPECT_EQ(parsed.errors.first().line, 8) << c.item;
        // Both good items survive the fault between them.
        EXPECT_EQ(parsed.exercises.items.size(), 2) << c.item;
    }
}

TEST(ChapterExercises, AnIdUsedTwiceAndAFileWithoutHeaderAreFaults) {
    const QString item = QStringLiteral("item same\nkind gap\ntext a ___\nanswer b\nwhy W.\n");
    const ParsedExercises twice = Parse(item + item);
    ASSERT_EQ(twice.errors.size(), 1);
    // One copy of the repeated id is kept and one fault reported.
    EXPECT_EQ(twice.exercises.items.size(), 1);

    const ParsedExercises bare = ParseChapterExercises(item);
    // Without the header there is neither a chapter line nor a default place, one fault for each.
    EXPECT_EQ(bare.errors.size(), 2); // no chapter, no place
}

// Every shipped file reads without a fault, its places name real pages and
// every item can be answered right by its own first answer.
TEST(ChapterExercises, ShippedFilesAreSound) {
    const QList<ChapterFile> files = BuiltInChapterExercises();
    ASSERT_FALSE(files.isEmpty());
    QSet<QString> chapters;
    QHash<QString, QString> questions;
    for (const ChapterFile& file : files) {
        const std::string name = file.name.toStdString();
        for (const ExerciseFileError& e : file.parsed.errors)
            ADD_FAILURE() << name << ":" << e.line << ": " << e.message.toStdString();
        // Chapter names must differ across the shipped files.
        EXPECT_FALSE(chapters.contains(file.parsed.exercises.chapter)) << name;
        chapters.insert(file.parsed.exercises.chapter);
        EXPECT_FALSE(file.parsed.exercises.items.isEmpty()) << name;
        for (const ChapterItem& item : file.parsed.exercises.items) {
            const std::string where = name + ":" + item.id.toStdString();
            // The place is a page with a sheet, and its position lies on it.
            const PageRecord* record = FindPage(item.place.page);
            const PageModel* page = PageLibrary::builtInPage(item.place.page);
            ASSERT_TRUE(record && page) << where;
            // An item without a position is read as position 0; the position is decoded through
            // the page record's rule into scroll offsets that must fall inside the page.
            const ScrollPlace scroll = DecodePosition(record->rule, item.place.position.value_or(0));
            EXPECT_LT(scroll.horizontal, page->width) << where;
            EXPECT_LT(scroll.vertical, page->height) << where;
            // The same question twice would be learnt twice.
            const QString question = item.text + QLatin1Char('|') + item.options.join(QLatin1Char('|'));
            EXPECT_FALSE(questions.contains(question)) << where << " repeats " << questions.value(question).toStdString();
            questions.insert(question, QString::fromStdString(where));
            QStringList first;
            // The first accepted variant of each blank is given, one answer per blank, and all
            // must be right.
            for (const QStringList& answer : item.answers) first << answer.first();
            EXPECT_TRUE(CheckChapterItem(item, first).allRight()) << where;
        }
    }
}

} // namespace
