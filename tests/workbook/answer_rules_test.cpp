// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Which answers the exercises take as right: a tense with or without its
// pronoun, "shall" and contractions as the pages teach them, and a Czech
// meaning that two English verbs share.
#include "WorkbookSession.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Conjugation fields as the conjugation page gives them, for three verbs.
QString FieldOf(const QString& verb, int code) {
    // One row of the forms that FieldOf builds its fields from: the infinitive, the third-person
    // form, the -ing form, the past and the past participle.
    struct Forms {
        const char* verb;
        const char* third;
        const char* ing;
        const char* past;
        const char* participle;
    };
    // The rows are searched one by one by infinitive, so a verb asked for by a test must have a
    // row here, or each of its fields comes back empty.
    static const Forms kForms[] = {{"buy", "buys", "buying", "bought", "bought"},
                                   {"study", "studies", "studying", "studied", "studied"},
                                   {"take", "takes", "taking", "took", "taken"},
                                   {"work", "works", "working", "worked", "worked"}};
    for (const Forms& f : kForms) {
        if (verb != QLatin1String(f.verb)) continue;
        const QString ing = QString::fromLatin1(f.ing), pp = QString::fromLatin1(f.participle);
        // The code picks which field's text to return, written as the conjugation page writes it,
        // with slashes and all; e.g. ("work", 141) gives "have/has been working".
        switch (code) {
        case 130: return verb + "/" + f.third;
        case 131: return "am/is/are " + ing;
        case 110: return QString::fromLatin1(f.past);
        case 111: return "was/were " + ing;
        case 140: return "have/has " + pp;
        case 141: return "have/has been " + ing;
        case 120: return "had " + pp;
        case 121: return "had been " + ing;
        case 150: return "will " + verb;
        case 151: return "will be " + ing;
        case 160: return "will have " + pp;
        case 161: return "will have been " + ing;
        // An unknown code, like an unknown verb below, yields an empty field.
        default: return {};
        }
    }
    return {};
}

// Each case builds an item for one verb, code and person and checks one typed answer against it,
// so pronoun, "shall" and contraction rules are tested together on the items TenseItems really
// makes.
TEST(TenseAnswers, PronounsShallAndContractionsAsThePagesTeachThem) {
    struct Case {
        const char* verb;
        int tense;
        int person; // 1..6 as the prompt counts
        const char* answer;
        bool right;
    };
    const Case cases[] = {
        // The person's pronoun may be written or left out, but must be the person's.
        {"buy", 130, 3, "buys", true},
        {"buy", 130, 3, "he buys", true},
        {"buy", 130, 3, "She buys", true},
        {"buy", 130, 3, "it buys", true},
        {"buy", 130, 3, "he buy", false},
        {"buy", 130, 3, "I buys", false},
        {"buy", 130, 3, "they buys", false},
        {"buy", 130, 1, "I buy", true},
        {"buy", 130, 6, "they buy", true},
        {"buy", 110, 5, "you bought", true},
        // "shall" for "will" in the 1st person only (I SHALL, page 52).
        {"study", 160, 1, "shall have studied", true},
        {"study", 160, 1, "I shall have studied", true},
        {"study", 160, 4, "we shall have studied", true},
        {"study", 160, 1, "will have studied", true},
        {"study", 160, 3, "shall have studied", false},
        {"study", 160, 6, "they shall have studied", false},
        {"work", 150, 4, "shall work", true},
        // Contractions after the pronoun, each with its own auxiliary.
        {"study", 160, 1, "I'll have studied", true},
        {"study", 160, 1, "I\u2019ll have studied", true},
        {"work", 150, 3, "he'll work", true},
        {"work", 131, 1, "I'm working", true},
        {"work", 131, 5, "you're working", true},
        {"work", 131, 3, "she's working", true},
        {"work", 141, 3, "he's been working", true},
        {"work", 141, 1, "I've been working", true},
        {"work", 141, 1, "I's been working", false},
        {"work", 140, 6, "they've worked", true},
        {"work", 121, 6, "they'd been working", true},
        {"work", 111, 3, "he was working", true},
        {"work", 111, 3, "he's working", false},
        {"work", 130, 3, "he's works", false},
        {"take", 161, 3, "will be taking", false},
        {"take", 161, 3, "he will have been taking", true},
    };
    // TenseItems calls FieldOf for the text of each field, so the items hold only the verbs and
    // codes FieldOf answers.
    const QList<WorkbookItem> items = TenseItems(FieldOf);
    for (const Case& c : cases) {
        // The id joins verb, code and person, e.g. "casy:buy:130:3" for the first case; the item
        // with that id is looked up.
        const QString id = QStringLiteral("casy:%1:%2:%3").arg(c.verb).arg(c.tense).arg(c.person);
        const auto it = std::find_if(items.begin(), items.end(), [&](const WorkbookItem& i) { return i.id == id; });
        // ASSERT rather than EXPECT: if no item has the id, the iterator below would be end() and
        // must not be dereferenced.
        ASSERT_NE(it, items.end()) << id.toStdString();
        const Blank& blank = it->blanks[0];
        // Only the first blank is checked, with both lists: forms in alsoAccepted count as right,
        // as in the answer-check tests, while accepted holds the form shown as the answer.
        EXPECT_EQ(CheckAnswer(QString::fromUtf8(c.answer), blank.accepted, blank.alsoAccepted).right, c.right)
            << id.toStdString() << " \"" << c.answer << "\"";
        // The right answer shown stays the plain form.
        EXPECT_FALSE(blank.accepted.join(" ").contains("shall")) << id.toStdString();
    }
}

// The real table's rows, read the way the verb library reads them.
QList<IrregularVerbRow> TableRows() {
    // The path comes from a build-time macro naming the real irregular-verb table.
    QFile file(QStringLiteral(BREVANTA_IRREGULAR_VERBS));
    // EXPECT, since a gtest ASSERT can't be used in a function that returns a value; if the file
    // won't open, no rows are read and the callers' size checks fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<IrregularVerbRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Blank lines and lines whose first character is '#' are comments.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList cols = line.split('|');
        // A line that doesn't split into exactly five columns is dropped silently, not reported.
        if (cols.size() != 5) continue;
        // Column index 3 is never read; the other four are trimmed into the row.
        rows << IrregularVerbRow{cols[0].trimmed(), cols[1].trimmed(), cols[2].trimmed(), cols[4].trimmed()};
    }
    return rows;
}

// Each test gets a new temporary directory for the progress file and a clock fixed to one day, so
// saved progress and dates can't carry over between runs; dir is declared before session so that
// it exists when session is built from its path.
class CzechPrompts : public ::testing::Test {
protected:
    QTemporaryDir dir;
    WorkbookSession session{dir.filePath("progress.json"), [] { return QDate(2026, 12, 16); }};
    // The session is opened before the from-Czech items, built from the real table, are given to
    // it.
    void SetUp() override {
        session.open();
        session.setItems(Exercise::FromCzech, FromCzechItems(TableRows()));
    }
};

// Each case asks one verb and answers its three forms; a verb the pair data accepts for the same
// prompt is right but named in the note, a refused one is wrong.
TEST_F(CzechPrompts, AVerbThatFitsThePromptIsRightAndTheOneMeantIsNamed) {
    struct Case {
        const char* asked;
        QStringList answers;
        bool right;
        const char* note; // a part of the note shown, "" for none
    };
    const Case cases[] = {
        {"do", {"do", "did", "done"}, true, ""},
        {"do", {"make", "made", "made"}, true, "Hledané sloveso je do – did – done"},
        {"do", {"Make", "made", "made"}, true, "i make – made – made je správně"},
        {"do", {"make", "did", "done"}, false, "Hledané sloveso je do"},
        {"make", {"do", "did", "done"}, false, "ne do"},
        {"say", {"tell", "told", "told"}, true, "tell je říct někomu"},
        {"say", {"say", "said", "said"}, true, ""},
        {"tell", {"say", "said", "said"}, false, "ne say"},
        {"give", {"put", "put", "put"}, true, "dát někam"},
        {"put", {"give", "gave", "given"}, false, "ne give"},
        {"fling", {"sling", "slung", "slung"}, true, "sling je hovorové"},
        {"have", {"to have", "had", "had"}, true, ""},
        {"go", {"to go", "went", "gone"}, true, ""},
        {"go", {"ride", "rode", "ridden"}, false, "ne ride"},
        {"have", {"have", "has", "had"}, false, ""},
    };
    for (const Case& c : cases) {
        session.reset(); // every case asks its verb as a new item
        session.start(Exercise::FromCzech, {QString::fromLatin1(c.asked)});
        ASSERT_TRUE(session.hasCurrent()) << c.asked;
        // The answers are given in the order infinitive, past, participle, one per blank.
        const CheckedAnswer answer = session.check(c.answers);
        const std::string what = std::string(c.asked) + ": " + c.answers.join(", ").toStdString();
        EXPECT_EQ(answer.right, c.right) << what;
        // A non-empty expected note must appear, case ignored, somewhere in the note shown; ""
        // demands no note at all.
        if (*c.note) EXPECT_TRUE(answer.note.contains(QString::fromUtf8(c.note), Qt::CaseInsensitive))
            << what << " note: " << answer.note.toStdString();
        else EXPECT_TRUE(answer.note.isEmpty()) << what << " note: " << answer.note.toStdString();
    }
    // A wrong form of the other verb is marked against that verb's forms.
    session.reset();
    session.start(Exercise::FromCzech, {"do"});
    // "make" is taken as the verb meant, so the wrong "maked" is marked against make's past, not
    // do's.
    const CheckedAnswer answer = session.check({"make", "maked", "made"});
    EXPECT_FALSE(answer.right);
    ASSERT_EQ(answer.against.size(), 3);
    EXPECT_EQ(answer.against[1].accepted, QStringList{"made"});
    EXPECT_FALSE(answer.blanks[1].right);
}

// Every two verbs of the table that share a meaning (written without a
// word in brackets in the first) are judged in the data file, one way or the
// other, and the file names only verbs of the table.
TEST(CzechPromptPairs, EveryOverlapOfTheTableIsJudged) {
    const QList<IrregularVerbRow> rows = TableRows();
    // More than 200 rows guards against a table read wrongly or not at all, which would let the
    // overlap check pass with nothing to check.
    ASSERT_GT(rows.size(), 200);
    const QList<PromptPair>& pairs = BuiltInPromptPairs();
    ASSERT_FALSE(pairs.isEmpty());
    QSet<QString> judged, verbs;
    for (const IrregularVerbRow& r : rows) verbs.insert(r.infinitive);
    for (const PromptPair& p : pairs) {
        EXPECT_TRUE(verbs.contains(p.verb)) << p.verb.toStdString();
        for (const QString& o : p.others) {
            EXPECT_TRUE(verbs.contains(o)) << o.toStdString();
            // Keys are ordered, so "do|make" and "make|do" are judged apart; the same key twice
            // fails.
            const QString key = p.verb + "|" + o;
            EXPECT_FALSE(judged.contains(key)) << "twice: " << key.toStdString();
            judged.insert(key);
        }
    }
    // Matches one bracketed part, from "(" to the first ")", so nested brackets aren't handled.
    const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)"));
    const auto meanings = [&](const QString& czech) {
        QStringList out;
        // Meanings are the comma-separated parts of the Czech column, with "(zast.)" removed and
        // blanks trimmed.
        for (QString m : czech.split(',')) out << m.remove(QStringLiteral("(zast.)")).trimmed();
        return out;
    };
    int overlaps = 0;
    for (const IrregularVerbRow& a : rows)
        for (const IrregularVerbRow& b : rows) {
            // A pair with identical Czech text is never required to be judged.
            if (a.infinitive == b.infinitive || a.czech == b.czech) continue;
            QSet<QString> bases;
            // The other verb's meanings are compared with every bracketed part stripped, e.g. "x
            // (y)" counts as "x".
            for (QString m : meanings(b.czech)) bases.insert(m.remove(brackets).trimmed());
            const QStringList ours = meanings(a.czech);
            // An overlap needs a meaning of a, without any bracket of its own, equal to a stripped
            // meaning of b; so a with "x" and b with "x (y)" overlap as a|b, but not as b|a unless
            // b has a bare matching meaning.
            if (std::none_of(ours.begin(), ours.end(),
                             [&](const QString& m) { return !m.contains('(') && bases.contains(m); }))
                continue;
            ++overlaps;
            EXPECT_TRUE(judged.contains(a.infinitive + "|" + b.infinitive))
                << a.infinitive.toStdString() << " (" << a.czech.toStdString() << ") and " << b.infinitive.toStdString()
                << " (" << b.czech.toStdString() << ")";
        }
    // More than 50 overlaps shows the comparison really found pairs, so the judged check above
    // isn't empty.
    EXPECT_GT(overlaps, 50);
}

TEST(CzechPromptPairs, MalformedLinesAreLeftOut) {
    // Lines are "verb | others | + or - | reason"; the "?" marker, the missing reason and the
    // empty verb each drop their line, leaving the first and last.
    const QList<PromptPair> pairs = ParsePromptPairs(QStringLiteral("# comment\n"
                                                                    "do | make | + | why\n"
                                                                    "do | make | ? | why\n"
                                                                    "do | make | +\n"
                                                                    " | make | + | why\n"
                                                                    "cast | fling, sling | - | because\n"));
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_TRUE(pairs[0].accepted);
    // The others column is split on commas and trimmed.
    EXPECT_EQ(pairs[1].others, (QStringList{"fling", "sling"}));
    EXPECT_FALSE(pairs[1].accepted);
}

} // namespace
