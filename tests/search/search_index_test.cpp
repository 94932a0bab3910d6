// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The search index: folding, matching across the real pages, ranking, limits
// and places.
#include "PageLibrary.h"
#include "SearchIndex.h"
#include "TextFold.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each case pairs a text with its expected fold, covering lower and upper case, letters with
// háček, čárka and kroužek, and a plain English word that must come back unchanged.
TEST(TextFold, DropsCaseAndCzechDiacritics) {
    const struct {
        const char16_t* text;
        const char16_t* folded;
    } cases[] = {
        {u"Přídavná jména", u"pridavna jmena"},
        {u"MĚSÍCE", u"mesice"},
        {u"minulým příčestím", u"minulym pricestim"},
        {u"ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY", u"zlutoucky kun upel dabelske ody"},
        {u"went", u"went"},
    };
    // The streamed original text names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf16(c.text)), QString::fromUtf16(c.folded))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(TextFold, WordBoundaries) {
    // Offsets in this text: "word" at 2..5 lies between a space and a comma; at 9 it follows the
    // "s" of "swordfish"; at 18 "words" begins, so 18 starts a word but a four-letter word there
    // is not whole, since "s" follows.
    const QString text = QStringLiteral("a word, swordfish words");
    EXPECT_TRUE(IsWholeWordAt(text, 2, 4));
    EXPECT_FALSE(IsWholeWordAt(text, 9, 4)); // inside "swordfish"
    EXPECT_FALSE(StartsWordAt(text, 9));
    EXPECT_TRUE(StartsWordAt(text, 18));
    EXPECT_FALSE(IsWholeWordAt(text, 18, 4)); // "words" is longer
}

// The index of the real pages, the real index table and two verb rows.
class BuiltInIndex : public ::testing::Test {
protected:
    // Builds one index for the whole suite from the built-in pages and two verb rows of base,
    // past, participle, -ing form and Czech meaning; the library must load with no errors first.
    static void SetUpTestSuite() {
        ASSERT_TRUE(PageLibrary::builtIn().errors().isEmpty());
        index = new SearchIndex(
            BuildSearchIndex(PageLibrary::builtIn().pages(),
                             {{"be", "was/were", "been", "being", QString::fromUtf8("být")},
                              {"go", "went", "gone", "going", QString::fromUtf8("jít, jet")}}));
    }
    // Resetting to null leaves the static pointer empty between suites.
    static void TearDownTestSuite() {
        delete index;
        index = nullptr;
    }
    // The first hit on that page whose text contains needle.
    static const SearchEntry* find(const QString& query, const QString& page,
                                   const QString& needle) {
        // Hits come in rank order, so the entry returned is the best-ranked one on that page that
        // holds needle; null when none does.
        for (const SearchHit& hit : index->search(query)) {
            const SearchEntry& entry = index->entry(hit.entry);
            if (entry.pageCode == page && entry.text.contains(needle))
                return &entry;
        }
        return nullptr;
    }
    // Shared by every test of the suite; set only between SetUpTestSuite and TearDownTestSuite.
    static SearchIndex* index;
};
SearchIndex* BuiltInIndex::index = nullptr;

// Each query is checked by page code and a needle within the entry's text, and the entry's kind
// must match; the queries vary accents and case over the same words, and "trpny tvar" needs two
// words to match.
TEST_F(BuiltInIndex, FindsTheSamePlacesWithAndWithoutDiacriticsAndCase) {
    const struct {
        const char16_t* query;
        const char* page;
        const char16_t* needle;
        SearchKind kind;
    } cases[] = {
        {u"pridavna", "20", u"Přídavná jména", SearchKind::IndexCaption},
        {u"PŘÍDAVNÁ", "20", u"Přídavná jména", SearchKind::IndexCaption},
        {u"Přídavná", "20", u"Přídavná jména", SearchKind::IndexCaption},
        {u"Měsíce", "100", u"MĚSÍCE", SearchKind::Heading},
        {u"mesice", "100", u"MĚSÍCE", SearchKind::Heading},
        {u"minulým", "55", u"minulým příčestím", SearchKind::MemoLine},
        {u"MINULYM", "55", u"minulým příčestím", SearchKind::MemoLine},
        {u"went", "53", u"go, went, gone, going", SearchKind::Verb},
        {u"trpny tvar", "54", u"TRPNÝ TVAR", SearchKind::Heading},
    };
    for (const auto& c : cases) {
        const QString query = QString::fromUtf16(c.query);
        const SearchEntry* entry =
            find(query, QString::fromLatin1(c.page), QString::fromUtf16(c.needle));
        // A missing place stops the test here, before the kind check would read through a null
        // pointer.
        ASSERT_NE(entry, nullptr) << query.toStdString();
        EXPECT_EQ(entry->kind, c.kind) << query.toStdString();
    }
}

// The first hit must be a heading or an index caption on page 100, and ranks must never decrease
// down the list, so a lower rank means a better hit.
TEST_F(BuiltInIndex, HeadingsOfTheQueryComeFirst) {
    const QVector<SearchHit> hits = index->search(QStringLiteral("mesice"));
    ASSERT_FALSE(hits.isEmpty());
    const SearchEntry& first = index->entry(hits.first().entry);
    EXPECT_TRUE(first.kind == SearchKind::Heading || first.kind == SearchKind::IndexCaption);
    EXPECT_EQ(first.pageCode, QStringLiteral("100"));
    for (int i = 1; i < hits.size(); ++i)
        EXPECT_LE(hits[i - 1].rank, hits[i].rank);
}

TEST_F(BuiltInIndex, EntriesCarryPageTitleSheetAndPlace) {
    const SearchEntry* heading =
        find(QStringLiteral("mesice"), QStringLiteral("100"), QStringLiteral("MĚSÍCE"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->pageTitle, QStringLiteral("Různé"));
    EXPECT_EQ(heading->sheet, QStringLiteral("ScrollBox10"));
    EXPECT_GE(heading->elementIndex, 0);
    // The built-in page 100 sits on sheet ScrollBox10, and its MĚSÍCE heading lies below the
    // page's first section.
    EXPECT_GT(heading->rect.top(), 100); // below the first section "DNY V TÝDNU"

    const SearchEntry* verb =
        find(QStringLiteral("went"), QStringLiteral("53"), QStringLiteral("went"));
    ASSERT_NE(verb, nullptr);
    EXPECT_EQ(verb->pageTitle, QStringLiteral("Slovesa - Nepravidelná"));
    // Second row of the table: 13 px below the first, which starts at Top 128.
    EXPECT_EQ(verb->rect, QRect(5, 128 + 13, 601, 14));
}

// A single letter finds nothing even when padded with spaces; "the" is common enough to fill
// kMaxResults, and an explicit limit of 7 caps the list at 7.
TEST_F(BuiltInIndex, ShortQueriesFindNothingAndResultsAreCapped) {
    EXPECT_TRUE(index->search(QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(index->search(QStringLiteral("  e  ")).isEmpty());
    EXPECT_EQ(index->search(QStringLiteral("the")).size(), SearchIndex::kMaxResults);
    EXPECT_EQ(index->search(QStringLiteral("the"), 7).size(), 7);
}

// Every test page gets code "10" and sheet "ScrollBox1"; the tests add it under the title "T".
PageModel pageOf(std::initializer_list<PageElement> elements) {
    PageModel page;
    page.code = QStringLiteral("10");
    page.sheet = QStringLiteral("ScrollBox1");
    page.elements = elements;
    return page;
}

// The look string is what tells a heading from a note line in the ranking test; the label has a
// fixed left of 55 and no size.
PageElement label(const char* look, const char* text, int top) {
    PageElement e;
    e.kind = ElementKind::Label;
    e.look = QString::fromLatin1(look);
    e.left = 55;
    e.top = top;
    e.texts = {QString::fromLatin1(text)};
    return e;
}

// Rows are 13 px apart and the panel is one pixel taller: three rows at top 100 give height 40,
// and the third row starts at 126.
PageElement panel(QStringList rows, int top) {
    PageElement e;
    e.kind = ElementKind::Panel;
    e.look = QStringLiteral("shaded");
    e.left = 5;
    e.top = top;
    e.width = 100;
    e.rows = int(rows.size());
    e.height = 13 * e.rows + 1;
    e.texts = rows;
    return e;
}

// A fixed 300 by 60 box; where each line lands is worked out by the index, not by this helper.
PageElement memo(QStringList lines, int top) {
    PageElement e;
    e.kind = ElementKind::Memo;
    e.look = QStringLiteral("note");
    e.left = 5;
    e.top = top;
    e.width = 300;
    e.height = 60;
    e.texts = lines;
    return e;
}

// For "Word" the headings come first, whole word before word start: "THE WORD" precedes "KEY
// WORDS" although it stands lower on the page. Among the other lines, whole words ("a word here",
// "one word") come before the start "wordy remarks", even though that line stands above "one word"
// in the memo.
TEST(SearchRanking, HeadingsThenWholeWordsThenWordStartsPartsOnlyWithoutThem) {
    SearchIndex index;
    index.addPage(pageOf({
                      panel({"swordfish", "a word here"}, 100),
                      memo({"", "wordy remarks", "one word"}, 200),
                      label("heading", "KEY WORDS", 300),
                      label("noteline", "passwords", 400),
                      label("heading", "THE WORD", 500),
                  }),
                  QStringLiteral("T"));
    QStringList order;
    for (const SearchHit& hit : index.search(QStringLiteral("Word")))
        order << index.entry(hit.entry).text;
    // "swordfish" and "passwords" hold the word only inside other words.
    EXPECT_EQ(order, (QStringList{"THE WORD", "KEY WORDS", "a word here", "one word",
                                  "wordy remarks"}));
    // With nothing better, parts of words are found, from four letters on.
    struct Case {
        const char* query;
        QStringList found;
    };
    // "ordfis" (six letters, only inside) is found for lack of anything better; "sword" starts
    // "swordfish" but is only inside "passwords"; the three-letter "ord" is only ever inside, so
    // nothing. Every hit for "wor" is a word start, so ties keep page order: headings first, then
    // the rows and memo lines.
    const Case cases[] = {
        {"ordfis", {"swordfish"}},
        {"sword", {"swordfish"}}, // a start, so "passwords" is left out
        {"ord", {}},
        {"wor", {"KEY WORDS", "THE WORD", "a word here", "wordy remarks", "one word"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const SearchHit& hit : index.search(QString::fromLatin1(c.query)))
            got << index.entry(hit.entry).text;
        EXPECT_EQ(got, c.found) << c.query;
    }
}

// "twenty" holds "went" only inside a word; since a whole word and a word start exist, it is left
// out, and the whole word comes before "wentworth".
TEST(SearchRanking, ShortWordsAreNeverFoundInsideOthers) {
    SearchIndex index;
    index.addPage(pageOf({panel({"twenty", "he went home", "wentworth"}, 10)}),
                  QStringLiteral("T"));
    QStringList found;
    for (const SearchHit& hit : index.search(QStringLiteral("went")))
        found << index.entry(hit.entry).text;
    EXPECT_EQ(found, (QStringList{"he went home", "wentworth"}));
}

// "to go" drops out because "going" is missing from it; the query's word order does not matter,
// since "going to" matches "to going".
TEST(SearchRanking, EveryWordOfTheQueryMustOccur) {
    SearchIndex index;
    index.addPage(pageOf({panel({"going to", "to go", "goingto"}, 10)}), QStringLiteral("T"));
    QStringList found;
    for (const SearchHit& hit : index.search(QStringLiteral("to going")))
        found << index.entry(hit.entry).text;
    // "to" is too short to count inside "goingto".
    EXPECT_EQ(found, (QStringList{"going to"}));
}

// The panel at top 100 gives "alpha" the band 100..112; the blank second row makes no entry, so
// "gamma" is entry 1 at 126. Entries 2 and 3 are the two memo lines, laid out downward from the
// memo's left edge.
TEST(SearchPlaces, RowsAndMemoLinesHaveTheirOwnBands) {
    SearchIndex index;
    index.addPage(pageOf({panel({"alpha", "", "gamma"}, 100), memo({"first", "second"}, 200)}),
                  QStringLiteral("T"));
    ASSERT_EQ(index.entries().size(), 4); // the blank row is no entry
    EXPECT_EQ(index.entry(0).rect, QRect(5, 100, 100, 13));
    EXPECT_EQ(index.entry(1).rect, QRect(5, 126, 100, 13));
    EXPECT_EQ(index.entry(2).kind, SearchKind::MemoLine);
    EXPECT_LT(index.entry(2).rect.top(), index.entry(3).rect.top());
    EXPECT_EQ(index.entry(3).rect.left(), 5);
    // A short line is shown after the line above it; that line is not searched.
    EXPECT_EQ(index.entry(3).context, QStringLiteral("first"));
    EXPECT_TRUE(index.entry(2).context.isEmpty());
    // One hit for "first" proves the context copied onto "second" is not matched.
    EXPECT_TRUE(index.search(QStringLiteral("first")).size() == 1);

    // A line long enough to read on its own is shown alone.
    SearchIndex longLines;
    // Here the second line is long, so it carries no context.
    longLines.addPage(pageOf({memo({"first", "a line long enough to be read on its own"}, 200)}),
                      QStringLiteral("T"));
    ASSERT_EQ(longLines.entries().size(), 2);
    EXPECT_TRUE(longLines.entry(1).context.isEmpty());
}

// The link covers the second memo line. Memo lines fall 2 px and 15 px below the memo's top: 215
// for the memo at 200 and 402 for the one at 400. The link at 216 merges with the line at 215, and
// the merged hit keeps the memo line's top.
TEST(SearchPlaces, ALinkOverItsMemoLineIsOneResult) {
    PageElement link;
    link.kind = ElementKind::Link;
    link.left = 12;
    link.top = 216;
    link.width = 90;
    link.height = 13;
    link.texts = {QStringLiteral("minulým příčestím")};
    SearchIndex index;
    index.addPage(pageOf({memo({"Tvoří se slovesem TO BE a", "minulým příčestím"}, 200), link,
                          memo({"minulým příčestím"}, 400)}),
                  QStringLiteral("T"));
    QVector<int> tops;
    for (const SearchHit& hit : index.search(QStringLiteral("minulym pricestim")))
        tops << index.entry(hit.entry).rect.top();
    // The memo line at 215 and the link at 216 are one place; 402 is another.
    EXPECT_EQ(tops, (QVector<int>{215, 402}));
}

// Sections stand side by side on many pages: a hit is named after the
// section whose column holds it, not after whatever heading is nearest above.
TEST_F(BuiltInIndex, HitsAreNamedAfterTheSectionThatHoldsThem) {
    const struct {
        const char16_t* query;
        const char* page;
        const char16_t* needle;
        const char16_t* heading;
    } cases[] = {
        // PÁD stands right of ROD at the same height.
        {u"went", "10", u"I went with the girl", u"PÁD"},
        // The plural's word list runs down the left column past the right
        // column's POČÍTATELNOST.
        {u"žena", "10", u"žena", u"MNOŽNÉ ČÍSLO"},
        // A table of the right column below the left column's next heading.
        {u"children", "10", u"children's toys", u"PÁD"},
        {u"advice", "10", u"a piece of advice", u"POČÍTATELNOST"},
        // A heading is its own section, also beside one at its height.
        {u"předpřítomný", "55", u"PŘEDPŘÍTOMNÝ", u"PŘEDPŘÍTOMNÝ"},
        {u"předminulý", "55", u"PŘEDMINULÝ", u"PŘEDMINULÝ"},
        {u"přítomný", "55", u"PŘÍTOMNÝ", u"PŘÍTOMNÝ"},
        // A section across the whole width below two side by side.
        {u"whose", "30", u"a house whose roof leaks", u"VZTAŽNÁ"},
        {u"svůj", "30", u"ČESKÉ SVŮJ", u"PŘIVLASTŇOVACÍ"},
    };
    for (const auto& c : cases) {
        const QString query = QString::fromUtf16(c.query);
        const SearchEntry* entry =
            find(query, QString::fromLatin1(c.page), QString::fromUtf16(c.needle));
        // Stops at the first missing place, because the heading check would read through a null
        // pointer.
        ASSERT_NE(entry, nullptr) << query.toStdString();
        EXPECT_EQ(entry->heading.toStdString(), QString::fromUtf16(c.heading).toStdString())
            << query.toStdString();
    }
}

// Builds an element of any kind at an exact place; rows equal the number of texts, so a picture
// without texts has none.
PageElement placed(ElementKind kind, const char* look, int left, int top, int width, int height,
                   QStringList texts) {
    PageElement e;
    e.kind = kind;
    e.look = QString::fromLatin1(look);
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.rows = int(texts.size());
    e.texts = texts;
    return e;
}

// Two columns whose sections do not start at the same heights, a section
// that spans both, and a column with no heading of its own.
TEST(SearchPlaces, SectionsOfColumnsAndAcrossThePage) {
    // A heading label is placed 50 px right of and 10 px below the corner given, beside a
    // "section" picture at that corner.
    const auto heading = [](int left, int top, const char* text) {
        return placed(ElementKind::Label, "heading", left + 50, top + 10, 0, 0, {text});
    };
    // A 40 by 30 picture with the look "section" marks where a section begins at that corner.
    const auto section = [](int left, int top) {
        return placed(ElementKind::Picture, "section", left, top, 40, 30, {});
    };
    // A one-row panel 14 px high, with its width giving the column it spans.
    const auto row = [](int left, int top, int width, const char* text) {
        return placed(ElementKind::Panel, "shaded", left, top, width, 14, {text});
    };
    // The left column starts at x 5, the right at 350 or 360. "dd" at 160 lies below LEFT TWO
    // (100) but above RIGHT TWO (200), so it stays under RIGHT ONE. ACROSS at 300 owns the 700 px
    // row "ff" and also "gg" at x 400, though "gg" sits in the right column.
    SearchIndex index;
    index.addPage(pageOf({
                      section(5, 0), heading(5, 0, "LEFT ONE"),
                      section(350, 0), heading(350, 0, "RIGHT ONE"),
                      row(5, 40, 320, "aa left of the first"),
                      row(360, 40, 320, "bb right of the first"),
                      section(5, 100), heading(5, 100, "LEFT TWO"),
                      row(5, 140, 320, "cc left under two"),
                      row(360, 160, 320, "dd right still one"),
                      section(350, 200), heading(350, 200, "RIGHT TWO"),
                      row(360, 240, 320, "ee right under two"),
                      section(5, 300), heading(5, 300, "ACROSS"),
                      row(5, 340, 700, "ff across the page"),
                      row(400, 360, 300, "gg right under across"),
                  }),
                  QStringLiteral("T"));
    const struct {
        const char* text;
        const char* heading;
    } cases[] = {
        {"aa left of the first", "LEFT ONE"},    {"bb right of the first", "RIGHT ONE"},
        {"RIGHT ONE", "RIGHT ONE"},              {"LEFT ONE", "LEFT ONE"},
        {"cc left under two", "LEFT TWO"},       {"dd right still one", "RIGHT ONE"},
        {"ee right under two", "RIGHT TWO"},     {"ff across the page", "ACROSS"},
        {"gg right under across", "ACROSS"},
    };
    for (const auto& c : cases) {
        // Entries are looked up by exact text rather than by search, so headings and rows are
        // checked with no ranking involved.
        const auto it = std::find_if(index.entries().cbegin(), index.entries().cend(),
                                     [&](const SearchEntry& e) { return e.text == QLatin1String(c.text); });
        ASSERT_NE(it, index.entries().cend()) << c.text;
        EXPECT_EQ(it->heading.toStdString(), c.heading) << c.text;
    }
}

// The titles come by page code alone; code "7" has no title and yields an empty string.
TEST(PageTitles, ComeFromTopicsAndIndex) {
    EXPECT_EQ(DefaultPageTitle(QStringLiteral("10")), QStringLiteral("Podstatná jména"));
    EXPECT_EQ(DefaultPageTitle(QStringLiteral("100")), QStringLiteral("Různé"));
    EXPECT_EQ(DefaultPageTitle(QStringLiteral("51")), QStringLiteral("Slovesa - Pomocná vlastní"));
    EXPECT_EQ(DefaultPageTitle(QStringLiteral("57")), QStringLiteral("Slovesa - Časování"));
    EXPECT_EQ(DefaultPageTitle(QStringLiteral("7")), QString());
}

} // namespace
