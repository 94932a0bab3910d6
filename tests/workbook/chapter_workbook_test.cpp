// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The chapters' exercises in the workbook: their items and ids, a session of
// one chapter (wrong, typo, right), the overview's figures and the chapters
// of a page.

#include "SpokenAnswer.h"
#include "WorkbookChapters.h"
#include "WorkbookSession.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

namespace {

const QDate kToday(2026, 12, 16);

// Two small chapters on one page, a third on another.
QList<ChapterFile> Fixture() {
    // Each file's text is parsed on its own. A parse error fails the current test, naming the
    // file, but the ChapterFile is still returned, so the checks that follow report what differs
    // instead of stopping.
    const auto file = [](const char* name, const char* text) {
        ParsedExercises parsed = ParseChapterExercises(QString::fromUtf8(text));
        EXPECT_TRUE(parsed.errors.isEmpty()) << name;
        return ChapterFile{QString::fromLatin1(name), parsed};
    };
    // The articles file has a place line with page 10 and number 3542, but its two-apples item
    // carries its own place, 10/3600. The nouns file names only page 10, and tenses is on page 55.
    // Items are separated by blank lines. The two-apples item has two ___ gaps and so two answer
    // lines, matched to the gaps in order. The item, session, overview and page tests below all
    // rely on these shapes.
    return {
        file("articles", "chapter Členy\nplace 10 3542\n\n"
                         "item a-teacher\nkind gap\ntext I'm ___ teacher.\nanswer a\n"
                         "why Před povoláním stojí neurčitý člen.\n\n"
                         "item two-apples\nkind gap\ntext There ___ (be) two ___ (apple) on the table.\nanswer are\n"
                         "answer apples\nwhy Dvě jablka jsou množné číslo: there are two apples.\nplace 10 3600\n"),
        file("nouns", "chapter Podstatná jména\nplace 10\n\n"
                      "item mice\nkind gap\ntext Two ___ (mouse) ran away.\nanswer mice\n"
                      "why Mouse má nepravidelné množné číslo mice.\n"),
        file("tenses", "chapter Časy\nplace 55 111\n\n"
                       "item went\nkind choice\ntext She ___ home yesterday.\noptions go | went | gone\n"
                       "answer went\nwhy Yesterday chce minulý čas prostý.\n"),
    };
}

// Ids follow file order and then item order within each file. The test compares the full list, so
// any change in either ordering shows up.
TEST(ChapterItems, EveryItemBecomesAWorkbookItemUnderAStableId) {
    const QList<WorkbookItem> items = ChapterWorkbookItems(Fixture());
    QStringList ids;
    for (const WorkbookItem& item : items) ids << item.id;
    EXPECT_EQ(ids, (QStringList{"kapitola:articles:a-teacher", "kapitola:articles:two-apples", "kapitola:nouns:mice",
                                "kapitola:tenses:went"}));
    // Two gaps give two blanks labelled by position. The single blank of a-teacher gets the plain
    // label "Odpověď" instead, as checked just below.
    const WorkbookItem& apples = items[1];
    EXPECT_EQ(apples.exercise, Exercise::Chapter);
    EXPECT_EQ(apples.chapter, "articles");
    ASSERT_EQ(apples.blanks.size(), 2);
    EXPECT_EQ(apples.blanks[0].label, "1. mezera");
    EXPECT_EQ(apples.blanks[1].accepted, QStringList{"apples"});
    ASSERT_TRUE(apples.chapterItem.has_value());
    // An item's own place line overrides the place of its chapter. Here that is 3600 rather than
    // the file's 3542.
    EXPECT_EQ(apples.chapterItem->place, (RulePlace{"10", 3600}));
    EXPECT_EQ(items[0].blanks[0].label, "Odpověď");

    // Every shipped item, each id once, the same on every reading.
    const QList<ChapterFile> shipped = BuiltInChapterExercises();
    // The total is counted straight from the parsed items, so the conversion is shown to neither
    // drop nor duplicate any item.
    qsizetype total = 0;
    for (const ChapterFile& f : shipped) total += f.parsed.exercises.items.size();
    const QList<WorkbookItem> all = ChapterWorkbookItems(shipped);
    EXPECT_EQ(all.size(), total);
    EXPECT_GE(total, 500);
    QSet<QString> unique;
    for (const WorkbookItem& item : all) unique.insert(item.id);
    EXPECT_EQ(unique.size(), all.size());
    // A second, independent reading of the built-in files gives the same last id, so ids do not
    // depend on one particular load.
    EXPECT_EQ(ChapterWorkbookItems(BuiltInChapterExercises()).last().id, all.last().id);
}

// RightSentence builds the model sentence. For gap and choice items, the first accepted answer of
// each gap replaces its ___ in order, and a "(base)" hint after a gap is dropped. For example,
// "She ___ (go) home." with {"went", "did go"} becomes "She went home.". For correction,
// translation and order items, the first accepted answer of the single gap is the whole sentence.
TEST(ChapterItems, RightSentenceFillsTheGaps) {
    const auto item = [](ExerciseKind kind, const char* text, QList<QStringList> answers) {
        ChapterItem c;
        c.kind = kind;
        c.text = QString::fromUtf8(text);
        c.answers = std::move(answers);
        return c;
    };
    const struct {
        const char* name;
        ChapterItem item;
        const char* sentence;
    } cases[] = {
        {"one gap", item(ExerciseKind::Gap, "I'm ___ teacher.", {{"a"}}), "I'm a teacher."},
        {"base word dropped", item(ExerciseKind::Gap, "She ___ (go) home.", {{"went", "did go"}}), "She went home."},
        {"two gaps", item(ExerciseKind::Gap, "___ sun rises in ___ east.", {{"The"}, {"the"}}),
         "The sun rises in the east."},
        {"choice", item(ExerciseKind::Choice, "We waited for ___ hour.", {{"an"}}), "We waited for an hour."},
        {"correction", item(ExerciseKind::Correct, "The life is short.", {{"Life is short.", "x"}}), "Life is short."},
        {"translation", item(ExerciseKind::Translate, "Hraju fotbal.", {{"I play football."}}), "I play football."},
        {"order", item(ExerciseKind::Order, "to / go / let's", {{"Let's go."}}), "Let's go."},
    };
    for (const auto& c : cases) EXPECT_EQ(RightSentence(c.item), QString::fromUtf8(c.sentence)) << c.name;

    // SpokenAnswer depends on the attached chapterItem. The first fixture item has one, so there
    // is something to speak; once it is reset, nothing is spoken.
    WorkbookItem spoken = ChapterWorkbookItems(Fixture()).first();
    EXPECT_FALSE(SpokenAnswer(spoken).empty());
    spoken.chapterItem.reset();
    EXPECT_TRUE(SpokenAnswer(spoken).empty());
}

// The members are declared in this order so that dir and today exist before session's initializer
// uses them. The clock lambda captures this, so it reads today whenever the session asks. The
// temporary folder, with progress.json in it, is removed when the fixture ends.
class ChapterSessionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDate today = kToday;
    WorkbookSession session{dir.filePath("progress.json"), [this] { return today; }};

    void SetUp() override {
        // open() returns an empty string on success and a message otherwise. The items of the
        // chapter exercise are set only after the file is open.
        EXPECT_TRUE(session.open().isEmpty());
        session.setItems(Exercise::Chapter, ChapterWorkbookItems(Fixture()));
    }
};

TEST_F(ChapterSessionTest, WrongTypoAndRightAnswersOfOneChapter) {
    session.startChapter("articles");
    // startChapter limits the session to the items of one chapter file: articles has two, and mice
    // and went are left out.
    ASSERT_EQ(session.sessionSize(), 2); // the other chapters stay out

    // Wrong: the explanation and the rule's place, the gaps marked one by one.
    ASSERT_EQ(session.current().id, "kapitola:articles:a-teacher");
    // check takes one typed string per gap, in gap order.
    CheckedAnswer wrong = session.check({"the"});
    EXPECT_FALSE(wrong.right);
    EXPECT_FALSE(wrong.typo);
    EXPECT_EQ(wrong.why, "Před povoláním stojí neurčitý člen.");
    EXPECT_EQ(wrong.rule, (RulePlace{"10", 3542}));
    ASSERT_EQ(wrong.gaps.size(), 1);
    EXPECT_EQ(wrong.gaps[0].verdict, GapVerdict::Wrong);
    EXPECT_EQ(wrong.gaps[0].right, "a");
    ASSERT_EQ(wrong.blanks.size(), 1);
    EXPECT_FALSE(wrong.blanks[0].right);
    EXPECT_TRUE(wrong.saveError.isEmpty());
    session.next();

    // A typo in one gap, the other right: shown as a typo, not counted as known.
    ASSERT_EQ(session.current().id, "kapitola:articles:two-apples");
    // "aples" is one letter short of "apples", so that gap is a typo. The first gap is right, yet
    // the item as a whole still counts as not right.
    CheckedAnswer typo = session.check({"are", "aples"});
    EXPECT_FALSE(typo.right);
    EXPECT_TRUE(typo.typo);
    ASSERT_EQ(typo.gaps.size(), 2);
    EXPECT_EQ(typo.gaps[0].verdict, GapVerdict::Right);
    EXPECT_EQ(typo.gaps[1].verdict, GapVerdict::Typo);
    EXPECT_TRUE(typo.blanks[0].right);
    EXPECT_FALSE(typo.blanks[1].right);
    EXPECT_EQ(typo.rule, (RulePlace{"10", 3600})); // the item's own place
    session.next();
    EXPECT_FALSE(session.hasCurrent());
    // Neither item was fully right, so no right answer is counted for the session.
    EXPECT_EQ(session.rightInSession(), 0);

    // Both come back today, like any mistake; the typo is kept as one.
    EXPECT_EQ(session.mistakesToRepeat(Exercise::Chapter),
              (QStringList{"kapitola:articles:a-teacher", "kapitola:articles:two-apples"}));
    const ItemProgress apples = session.progress().items.value("kapitola:articles:two-apples");
    // The miss keeps two-apples in kFirstBox. Its single miss is also recorded as its single typo.
    EXPECT_EQ(apples.box, kFirstBox);
    EXPECT_EQ(apples.missed, 1);
    EXPECT_EQ(apples.typos, 1);
    EXPECT_EQ(session.progress().items.value("kapitola:articles:a-teacher").typos, 0);

    // Right now (case and spaces do not matter): one box up, no explanation.
    session.startChapter("articles");
    ASSERT_EQ(session.current().id, "kapitola:articles:a-teacher");
    const CheckedAnswer right = session.check({" A "});
    EXPECT_TRUE(right.right);
    EXPECT_FALSE(right.typo);
    EXPECT_TRUE(right.why.isEmpty());
    // A right answer carries no explanation and no rule place, so the page of the place is empty.
    EXPECT_TRUE(right.rule.page.isEmpty());
    EXPECT_EQ(session.rightInSession(), 1);
    EXPECT_EQ(session.progress().items.value("kapitola:articles:a-teacher").box, kFirstBox + 1);
    EXPECT_EQ(session.mistakesToRepeat(Exercise::Chapter), QStringList{"kapitola:articles:two-apples"});

    // The next start of the program finds it all in the file.
    WorkbookSession again(dir.filePath("progress.json"), [this] { return today; });
    EXPECT_TRUE(again.open().isEmpty());
    again.setItems(Exercise::Chapter, ChapterWorkbookItems(Fixture()));
    EXPECT_EQ(again.progress().items.value("kapitola:articles:two-apples").typos, 1);
    // Only two-apples is still a mistake, because a-teacher was answered right since its miss.
    again.startMistakes();
    ASSERT_EQ(again.sessionSize(), 1);
    EXPECT_EQ(again.current().id, "kapitola:articles:two-apples");
}

TEST_F(ChapterSessionTest, ATypoOnlyWhenNoGapIsWrongOrEmpty) {
    const struct {
        const char* name;
        QStringList typed;
        bool typo;
    } cases[] = {
        {"a typo beside a right gap", {"are", "aples"}, true},
        {"a typo beside a wrong gap", {"is", "aples"}, false},
        {"a typo beside an empty gap", {"", "aples"}, false},
        {"a gap left out", {"are"}, false},
    };
    const QString id = "kapitola:articles:two-apples";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the chapter and skips forward to two-apples. Misses pile up on that
        // one item across the cases, which is why typos are compared with the count taken just
        // before each check.
        session.startChapter("articles");
        while (session.hasCurrent() && session.current().id != id) session.next();
        ASSERT_TRUE(session.hasCurrent());
        const int typosBefore = session.progress().items.value(id).typos;
        const CheckedAnswer answer = session.check(c.typed);
        EXPECT_FALSE(answer.right);
        EXPECT_EQ(answer.typo, c.typo);
        EXPECT_FALSE(answer.why.isEmpty());
        // A typo verdict adds one to typos; a plain miss adds nothing there.
        EXPECT_EQ(session.progress().items.value(id).typos, typosBefore + (c.typo ? 1 : 0));
        // Every case is a miss, so the item never leaves kFirstBox.
        EXPECT_EQ(session.progress().items.value(id).box, kFirstBox);
    }
}

TEST(ChapterOverview, CountsItemsAndTheShareLearnt) {
    WorkbookProgress progress;
    // Each right answer is recorded 20 days after the one before, at offsets 0, 20, 40 and 60 from
    // kToday. According to the comments beside the calls below, four such answers reach the last
    // box and two reach box 3.
    const auto answer = [&](const QString& id, int rights) {
        for (int i = 0; i < rights; ++i) progress.recordAnswer(id, true, kToday.addDays(i * 20));
    };
    answer(ChapterItemId("articles", "a-teacher"), 4);   // the last box
    answer(ChapterItemId("articles", "two-apples"), 2);  // box 3
    answer(ChapterItemId("nouns", "mice"), 4);           // the last box
    answer(ChapterItemId("articles", "gone-item"), 4);   // no longer in the file: not counted
    answer("nepravidelna:go", 4);                        // another exercise
    // All figures are taken 65 days after kToday. The tenses item is missed on that same day.
    const QDate later = kToday.addDays(65);
    progress.recordAnswer(ChapterItemId("tenses", "went"), false, later); // that day's mistake

    // The item in box 3 is due by then, those in the last box not yet.
    const QList<ChapterOverview> overview = ChapterOverviews(Fixture(), progress, later);
    ASSERT_EQ(overview.size(), 3);
    const struct {
        const char* chapter;
        const char* title;
        RulePlace place;
        int items, answered, learnt, percent, toRepeat;
    } expected[] = {
        {"articles", "Členy", {"10", 3542}, 2, 2, 1, 50, 1},
        {"nouns", "Podstatná jména", {"10", std::nullopt}, 1, 1, 1, 100, 0},
        {"tenses", "Časy", {"55", 111}, 1, 1, 0, 0, 1},
    };
    for (int i = 0; i < 3; ++i) {
        const ChapterOverview& o = overview[i];
        SCOPED_TRACE(expected[i].chapter);
        EXPECT_EQ(o.chapter, expected[i].chapter);
        EXPECT_EQ(o.title, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(o.place, expected[i].place);
        EXPECT_EQ(o.items, expected[i].items);
        EXPECT_EQ(o.answered, expected[i].answered);
        EXPECT_EQ(o.learnt, expected[i].learnt);
        EXPECT_EQ(o.learntPercent(), expected[i].percent);
        EXPECT_EQ(o.toRepeat, expected[i].toRepeat);
    }
    // A chapter with no items gives 0 percent rather than dividing by zero.
    EXPECT_EQ(ChapterOverview{}.learntPercent(), 0); // a chapter without items
    // Two learnt out of three is 66.67 percent, which is rounded down to 66. A chapter therefore
    // shows 100 only when every item is learnt.
    EXPECT_EQ((ChapterOverview{"x", "x", {}, 3, 2, 2}).learntPercent(), 66); // rounded down, never 100 early
}

TEST(ChapterOverview, APageOffersTheChaptersOfItsOwnPlaceLine) {
    const struct {
        const char* page;
        QStringList chapters;
    } cases[] = {
        {"10", {"articles", "nouns"}}, // the item with its own place elsewhere does not matter
        {"55", {"tenses"}},
        {"54", {}},
        {"", {}},
        {"1", {}}, // a prefix of a code is not the code
    };
    // Only a chapter's own place line decides its page. The two-apples place 10/3600 adds nothing,
    // and page "1" matches nothing even though "10" begins with it.
    for (const auto& c : cases) EXPECT_EQ(ChaptersOfPage(Fixture(), c.page), c.chapters) << c.page;

    // Each shipped chapter belongs to exactly the page of its place line.
    for (const ChapterFile& f : BuiltInChapterExercises())
        EXPECT_TRUE(ChaptersOfPage(BuiltInChapterExercises(), f.parsed.exercises.place.page).contains(f.name))
            << f.name.toStdString();
}

} // namespace
