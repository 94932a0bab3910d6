// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Inventory of the pages of adverbs (60), prepositions (70), conjunctions
// (80), sentences (90) and the sheet of page 100: sections where they belong,
// the sheets' extents, the places, sizes and row counts of the tables, the
// rules of the two word lists of page 70, and the places that navigation
// reaches on small views.

#include "PageTestSupport.h"

#include <QApplication>
#include <QCollator>
#include <QFrame>
#include <QLocale>
#include <QScrollBar>

#include <vector>

namespace {

using pagetest::PageInventory;

// Checks the built-in pages 60, 70, 80, 90 and 100 against fixed inventories. A parameterised
// suite runs the shared expectInventory on each page, and Block with expectBlocks finds table
// elements in the parsed page model by kind and exact rectangle, then checks their look, row
// count, leading text and filled rows. Page 70's two word lists are checked for placement, for the
// shape of their entries and for alphabetical order under their language's collation. The clamp
// tests first size a real sheet with showWithView so that its viewport has an exact size, then
// call setPosition and read the clamped scroll position back.
const std::vector<PageInventory>& inventories() {
    // Built once and handed to ValuesIn when the suite is instantiated. Page 70 lists no sections,
    // so expectInventory wants neither headings nor section icons there. Page 100's false requires
    // frameShape to be NoFrame, not merely skips the frame check.
    static const std::vector<PageInventory> pages{
        {"60",
         "ScrollBox6",
         {331, 486},
         {{"DĚLENÍ", {5, 5}, {55, 15}}, {"STUPŇOVÁNÍ", {5, 255}, {55, 265}}},
         true},
        {"70", "ScrollBox7", {740, 1144}, {}, true},
        {"80",
         "ScrollBox8",
         {511, 603},
         {{"SPOJKY PODŘADICÍ", {5, 10}, {55, 20}}, {"SPOJKY SOUŘADICÍ", {260, 10}, {305, 20}}},
         true},
        {"90",
         "ScrollBox9",
         {496, 507},
         {{"VĚTY JEDNODUCHÉ", {5, 6}, {50, 16}}, {"SOUVĚTÍ", {5, 161}, {50, 171}}},
         true},
        {"100",
         "ScrollBox10",
         {181, 1102},
         {{"DNY V TÝDNU", {5, 11}, {55, 21}},
          {"MĚSÍCE", {5, 156}, {50, 166}},
          {"ROČNÍ OBDOBÍ", {5, 371}, {50, 381}},
          {"JMÉNA", {5, 476}, {50, 486}}},
         false},
    };
    return pages;
}

// Each inventory becomes one test, named by pageTestName, e.g. Page60.
class AdverbToMiscellaneousPages : public ::testing::TestWithParam<PageInventory> {};

TEST_P(AdverbToMiscellaneousPages, SectionsExtentFrameAndFitMatchTheInventory) {
    // loadPage records a failure naming the page file errors when the code is unknown; the ASSERT
    // then stops before a null sheet is dereferenced.
    auto sheet = pagetest::loadPage(GetParam().code);
    ASSERT_TRUE(sheet);
    pagetest::expectInventory(*sheet, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, AdverbToMiscellaneousPages, ::testing::ValuesIn(inventories()),
                         pagetest::pageTestName);

// One table column (or bar, cell or memo) as the inventory places it. `first`
// is what its first row must begin with (the quoted caption), or null; `full`
// asks for text in every row it counts.
struct Block {
    ElementKind kind;
    const char* look;
    QRect rect;
    // For panels this is also an upper bound on the listed texts, since trailing empty rows may be
    // left out; for every other kind it is the exact count.
    int rows; // panels: RowsCount; memos: number of lines
    const char* first;
    // Holds for every kind: it also demands exactly rows texts, so a panel cannot leave trailing
    // rows unlisted.
    bool full;
};

// Searches the parsed model, not the sheet, and returns the first element in model order whose
// kind and left, top, width and height all match; a rectangle one pixel off yields nullptr.
const PageElement* elementAt(const PageModel& page, ElementKind kind, const QRect& rect) {
    for (const PageElement& e : page.elements)
        if (e.kind == kind && QRect(e.left, e.top, e.width, e.height) == rect)
            return &e;
    return nullptr;
}

void expectBlocks(const char* code, const std::vector<Block>& blocks) {
    const PageModel* page = pagetest::pageModel(QString::fromLatin1(code));
    ASSERT_TRUE(page);
    for (const Block& b : blocks) {
        // Names page, look and place on every failure below, since the blocks carry no element
        // names.
        SCOPED_TRACE(::testing::Message() << "page " << code << " " << b.look << " at "
                                          << b.rect.x() << ", " << b.rect.y());
        const PageElement* e = elementAt(*page, b.kind, b.rect);
        // ASSERT inside this void helper ends the whole helper, so later blocks go unchecked once
        // one is missing.
        ASSERT_TRUE(e) << "no element with this rectangle";
        EXPECT_EQ(e->look, QString::fromLatin1(b.look));
        if (b.kind == ElementKind::Panel) {
            EXPECT_EQ(e->rows, b.rows);
            EXPECT_LE(e->texts.size(), b.rows);
        } else {
            EXPECT_EQ(e->texts.size(), b.rows);
        }
        if (b.first) {
            // Guards first(), which needs a non-empty list.
            ASSERT_FALSE(e->texts.isEmpty());
            // A prefix test, so the short captions match longer first rows.
            EXPECT_TRUE(e->texts.first().startsWith(QString::fromUtf8(b.first)))
                << e->texts.first().toStdString();
        }
        if (b.full) {
            EXPECT_EQ(e->texts.size(), b.rows);
            for (qsizetype i = 0; i < e->texts.size(); ++i)
                EXPECT_FALSE(e->texts[i].trimmed().isEmpty()) << "row " << i << " is empty";
        }
    }
}

// Short aliases keep the block tables on one line each.
constexpr ElementKind Panel = ElementKind::Panel;
constexpr ElementKind Memo = ElementKind::Memo;

TEST(AdverbsPage, KindsAndComparisonTablesStandAtTheirPlaces) {
    // Bars are one 14 px row; the tables below them follow height 13 * rows + 1, e.g. 8 rows give
    // 105 and 4 rows give 53.
    std::vector<Block> blocks{
        {Panel, "bar", {5, 51, 326, 14}, 1, "PODLE VÝZNAMU", true},
        {Panel, "bar", {5, 151, 326, 14}, 1, "PODLE FORMY", true},
        {Panel, "bar", {5, 291, 326, 14}, 1, "PRAVIDELNÉ", true},
        {Panel, "bar", {5, 366, 326, 14}, 1, "NEPRAVIDELNÉ", true},
        {Panel, "shaded", {5, 306, 86, 53}, 2, "jednoslabičná", true},
        {Panel, "shaded", {90, 306, 81, 53}, 4, "soon", true},
        {Panel, "shaded", {170, 306, 81, 53}, 4, "soonER", true},
        {Panel, "shaded", {250, 306, 81, 53}, 4, nullptr, true},
        {Panel, "shaded", {5, 381, 111, 105}, 8, nullptr, true},
        {Panel, "shaded", {115, 381, 111, 105}, 8, nullptr, true},
        {Panel, "shaded", {225, 381, 106, 105}, 8, nullptr, true},
    };
    const std::pair<int, const char*> cells[] = {
        {66, "PŘÍSLOVCE MÍSTA"},   {92, "PŘÍSLOVCE ČASU"},      {117, "PŘÍSLOVCE ZPŮSOBU"},
        {166, "PŘÍSLOVCE PROSTÁ"}, {192, "PŘÍSLOVCE ODVOZENÁ"}, {217, "PŘÍSLOVCE SLOŽENÁ"},
    };
    // The six definition cells, each two rows in 27 px, are appended after the tables; order does
    // not matter because each is found by its rectangle.
    for (const auto& [top, caption] : cells)
        blocks.push_back({Panel, "definition", {5, top, 326, 27}, 2, caption, true});
    expectBlocks("60", blocks);
}

TEST(ConjunctionsPage, EveryGroupHasItsBarAndRowCount) {
    struct Group {
        const char* caption;
        int left;
        int top;
        int rows;
    };
    const Group groups[] = {
        {"MÍSTNÍ", 5, 95, 2},
        {"ČASOVÉ", 5, 134, 10},
        {"PODMÍNKOVÉ A PŘÍČINNÉ", 5, 277, 8},
        {"ÚČELOVÉ", 5, 394, 3},
        {"ZPŮSOBOVÉ", 5, 446, 4},
        {"PŘÍPUSTKOVÉ", 5, 511, 2},
        {"SROVNÁVACÍ", 5, 550, 3},
        {"SLUČOVACÍ", 260, 95, 3},
        {"ODPOROVACÍ", 260, 147, 5},
        {"VYLUČOVACÍ", 260, 225, 3},
        {"DŮSLEDKOVÉ A PŘÍČINNÉ", 260, 277, 3},
    };
    std::vector<Block> blocks{
        {Memo, "whitenote", {5, 50, 251, 36}, 1, nullptr, true},
        {Memo, "whitenote", {260, 50, 251, 36}, 2, nullptr, true},
    };
    for (const Group& g : groups) {
        // One pixel beyond 13 per row closes the frame, e.g. ČASOVÉ with 10 rows gets 131.
        const int height = 13 * g.rows + 1;
        blocks.push_back({Panel, "bar", {g.left, g.top, 251, 14}, 1, g.caption, true});
        // The key column starts 13 px below the 14 px bar, so the two share their border line.
        blocks.push_back({Panel, "key", {g.left, g.top + 13, 126, height}, g.rows, nullptr, true});
        blocks.push_back(
            {Panel, "shaded", {g.left + 125, g.top + 13, 126, height}, g.rows, nullptr, true});
    }
    expectBlocks("80", blocks);
}

TEST(SentencesPage, DefinitionCellsOfSimpleAndCompoundSentences) {
    std::vector<Block> blocks{
        {Panel, "definition", {5, 42, 326, 27}, 2, "OZNAMOVACÍ", true},
        {Panel, "definition", {5, 68, 326, 27}, 2, "TÁZACÍ", true},
        {Panel, "definition", {5, 94, 326, 27}, 2, "ROZKAZOVACÍ", true},
        {Panel, "definition", {5, 120, 326, 27}, 2, "ZVOLACÍ", true},
        {Panel,
         "definition",
         {5, 197, 491, 53},
         4,
         "SLUČOVACÍ - AND (a), BOTH ... AND (jak ... tak i), AS WELL AS (a také, i)",
         true},
    };
    // Four-row cells 53 px high; the cell at 413 holds three rows in 13 * 3 + 1 = 40 px.
    for (int top : {251, 305, 359, 454})
        blocks.push_back({Panel, "definition", {5, top, 491, 53}, 4, nullptr, true});
    blocks.push_back({Panel, "definition", {5, 413, 491, 40}, 3, nullptr, true});
    expectBlocks("90", blocks);
}

TEST(MiscellaneousSheet, DaysMonthsSeasonsAndNamesFillTheirRows) {
    // Heights follow 13 * rows + 1: 7 rows give 92, 12 give 157 and 45 give 586.
    expectBlocks("100", {
                            {Panel, "shaded", {5, 52, 86, 92}, 7, "pondělí", true},
                            {Panel, "shaded", {88, 52, 93, 92}, 7, "Monday", true},
                            {Panel, "shaded", {5, 203, 86, 157}, 12, nullptr, true},
                            {Panel, "shaded", {88, 203, 91, 157}, 12, "January", true},
                            {Panel, "shaded", {5, 411, 86, 53}, 4, nullptr, true},
                            {Panel, "shaded", {88, 411, 93, 53}, 4, nullptr, true},
                            {Panel, "shaded", {6, 516, 86, 586}, 45, nullptr, true},
                            {Panel, "shaded", {88, 516, 93, 586}, 45, nullptr, true},
                        });
}

// Page 70: the two flag pairs, then for each list two pairs of a bold key
// column and a shaded column of equivalents.
struct WordList {
    // The look of the list's flag picture.
    const char* flag;
    // Top left corner of the 30 x 16 flag.
    QPoint flagAt;
    // Left edges of the key columns of the first and second column pair; valueLefts holds the
    // matching shaded columns.
    int keyLefts[2];
    int valueLefts[2];
    // Shared by all four columns of the list; height is 13 * rows + 1.
    int rows;
    // Language and territory choose the collation that orders the keys.
    QLocale::Language language;
    QLocale::Territory territory;
};

const WordList wordLists[] = {
    {"flag_cz_en", {10, 5}, {10, 190}, {100, 280}, 86, QLocale::Czech, QLocale::CzechRepublic},
    {"flag_en_cz", {381, 5}, {380, 560}, {470, 649}, 79, QLocale::English, QLocale::UnitedKingdom},
};

TEST(PrepositionsPage, FlagsAndColumnsStandAtTheirPlaces) {
    auto sheet = pagetest::loadPage("70");
    ASSERT_TRUE(sheet);
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.flag);
        const auto flags = pagetest::elementsOf(*sheet, ElementKind::Picture, list.flag);
        // Looked up on the built sheet by look; exactly one flag of each kind.
        ASSERT_EQ(flags.size(), 1);
        EXPECT_EQ(flags.first().rect, QRect(list.flagAt, QSize(30, 16)));

        std::vector<Block> blocks;
        const int height = 13 * list.rows + 1;
        for (int pair = 0; pair < 2; ++pair) {
            // full stays false because entries are separated by empty rows; only the rectangle,
            // look and row count bound are checked.
            blocks.push_back({Panel,
                              "keybold",
                              {list.keyLefts[pair], 25, 91, height},
                              list.rows,
                              nullptr,
                              false});
            blocks.push_back({Panel,
                              "shaded",
                              {list.valueLefts[pair], 25, 91, height},
                              list.rows,
                              nullptr,
                              false});
        }
        expectBlocks("70", blocks);
    }
}

// Each entry: the preposition in its first row only, one equivalent per row,
// one empty row before the next entry; no column starts or ends with an empty
// row, and the prepositions follow the alphabet of their language across both
// column pairs.
TEST(PrepositionsPage, EntriesFollowTheListRules) {
    const PageModel* page = pagetest::pageModel("70");
    ASSERT_TRUE(page);
    for (const WordList& list : wordLists) {
        SCOPED_TRACE(list.flag);
        QStringList keys;
        // keys gathers across both pairs, so the order check also spans the end of the first pair
        // and the start of the second.
        for (int pair = 0; pair < 2; ++pair) {
            const int height = 13 * list.rows + 1;
            const PageElement* keyColumn =
                elementAt(*page, Panel, QRect(list.keyLefts[pair], 25, 91, height));
            const PageElement* valueColumn =
                elementAt(*page, Panel, QRect(list.valueLefts[pair], 25, 91, height));
            ASSERT_TRUE(keyColumn && valueColumn);
            auto cell = [](const PageElement* column, int row) {
                // Rows past the end of texts count as empty, since panels may list fewer texts
                // than rows.
                return row < column->texts.size() ? column->texts[row] : QString();
            };
            for (int row = 0; row < list.rows; ++row) {
                SCOPED_TRACE(::testing::Message() << "column pair " << pair << ", row " << row);
                const QString key = cell(keyColumn, row);
                const QString value = cell(valueColumn, row);
                // Looks at the previous value cell, not the key: a separator row is empty in both
                // columns. Row 0 counts as preceded by an empty row, so the first row must start
                // an entry.
                const bool previousEmpty = row == 0 || cell(valueColumn, row - 1).isEmpty();
                // A key starts an entry; a value alone continues one; an empty row separates
                // entries. E.g. rows "at|u", ""|"v", ""|"", "by|..." pass, while two empty rows in
                // a row fail.
                if (!key.isEmpty()) {
                    keys.append(key);
                    EXPECT_FALSE(value.isEmpty()) << key.toStdString() << " has no equivalent";
                    EXPECT_TRUE(previousEmpty) << key.toStdString() << " follows no empty row";
                } else if (!value.isEmpty()) {
                    EXPECT_FALSE(previousEmpty) << value.toStdString() << " belongs to no entry";
                } else {
                    EXPECT_FALSE(previousEmpty) << "two empty rows, or an empty first row";
                    EXPECT_LT(row, list.rows - 1) << "the column ends with an empty row";
                }
            }
        }
        QCollator collator{QLocale(list.language, list.territory)};
        for (qsizetype i = 1; i < keys.size(); ++i)
            EXPECT_LT(collator.compare(keys[i - 1], keys[i]), 0)
                << keys[i - 1].toStdString() << " before " << keys[i].toStdString();
    }
}

// A sheet shown in a view of the given visible size (scroll bars included
// where the extent needs them).
void showWithView(Sheet& sheet, QSize visible) {
    // The first resize to the visible size lets the sheet decide its scroll bars; the frame and
    // bars then make up the difference between widget and viewport.
    sheet.show();
    sheet.resize(visible);
    QApplication::processEvents();
    const QSize chrome = sheet.size() - sheet.viewport()->size();
    // Adding that chrome gives the viewport exactly the requested size.
    sheet.resize(visible + chrome);
    QApplication::processEvents();
    // Fails if adding the chrome changed which scroll bars are needed, so the viewport no longer
    // matches.
    ASSERT_EQ(sheet.viewport()->size(), visible);
}

QRect headingRect(const Sheet& sheet, const char* heading) {
    for (const pagetest::SectionHeading& h : pagetest::sectionHeadings(sheet))
        if (h.text == QString::fromUtf8(heading))
            return h.rect;
    // An empty rect when no heading has this caption; callers check it with isEmpty.
    return QRect();
}

// Page 60 in a 395 px high view: the place of "STUPŇOVÁNÍ" (250) is clamped
// to 486 - 395 = 91, and the heading still shows inside the view.
TEST(AdverbsPage, ComparisonPlaceClampsAndTheSectionShows) {
    auto sheet = pagetest::loadPage("60");
    ASSERT_TRUE(sheet);
    showWithView(*sheet, QSize(400, 395));
    sheet->setPosition(0, 250);
    EXPECT_EQ(sheet->verticalPosition(), 91);
    const QRect heading = headingRect(*sheet, "STUPŇOVÁNÍ");
    ASSERT_FALSE(heading.isEmpty());
    // The heading label stands at y 265, so it shows 265 - 91 = 174 px below the view's top.
    EXPECT_GE(heading.top() - sheet->verticalPosition(), 0);
    EXPECT_LE(heading.bottom() - sheet->verticalPosition(), 395);
}

// Page 80 in a 400 px wide view: the place of "SPOJKY SOUŘADICÍ" (250) is
// clamped to 511 - 400 = 111, so its icon stands 149 px from the left edge;
// a view wider than the sheet keeps the position at 0.
TEST(ConjunctionsPage, CoordinatingPlaceClampsHorizontally) {
    auto sheet = pagetest::loadPage("80");
    ASSERT_TRUE(sheet);
    showWithView(*sheet, QSize(400, 300));
    sheet->setPosition(250, 0);
    EXPECT_EQ(sheet->horizontalPosition(), 111);
    const QVector<pagetest::SectionHeading> headings = pagetest::sectionHeadings(*sheet);
    ASSERT_EQ(headings.size(), 2);
    // headings[1] is "SPOJKY SOUŘADICÍ", second in list order, whose icon stands at x 260 per the
    // inventory: 260 - 111 = 149.
    EXPECT_EQ(headings[1].icon.left() - sheet->horizontalPosition(), 149);

    // The same sheet is resized again; the 511 px sheet fits 600 px, so the horizontal maximum is
    // 0, while the vertical bar stays and is counted in the chrome.
    showWithView(*sheet, QSize(600, 300));
    sheet->setPosition(250, 0);
    EXPECT_EQ(sheet->horizontalPosition(), 0);
}

} // namespace
