// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Inventory of the verb overview (50), the primary auxiliary verbs (51) and
// the modal verbs (52): sections where they belong, the sheets' extents, the
// quoted bars and captions at their places, the parts of page 52 that only it
// has (sub-headings, no second ring over the title's "Ů", the overview grid), and
// the places that the items of the two verb popup menus bring into view.

#include "PageTestSupport.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

using pagetest::PageInventory;

const std::vector<PageInventory>& inventories() {
    static const std::vector<PageInventory> pages{
        {"50", "ScrollBox5", {279, 318}, {{"ČLENĚNÍ SLOVES ", {5, 5}, {55, 15}}}},
        {"51",
         "ScrollBox51",
         {781, 1037},
         {{"POMOCNÁ SLOVESA VLASTNÍ", {5, 5}, {50, 10}},
          {"TO BE", {5, 55}, {50, 60}},
          {"TO HAVE", {5, 388}, {50, 398}},
          {"TO DO", {5, 719}, {50, 729}}}},
        {"52",
         "ScrollBox52",
         {636, 3547},
         {{"POMOCNÁ SLOVESA ZPŮSOBOVÁ", {5, 5}, {55, 15}},
          {"CAN (moci, umět)", {5, 45}, {55, 55}},
          {"COULD (moci)", {5, 360}, {55, 370}},
          {"DARE (odvážit se, troufnout si)", {5, 545}, {55, 555}},
          {"GOING TO (chystat se)", {5, 740}, {55, 750}},
          {"HAVE TO (muset)", {5, 905}, {55, 915}},
          {"MAY (možná, snad, moci)", {5, 1070}, {55, 1080}},
          {"MIGHT (moci, smět, možná)", {5, 1345}, {55, 1355}},
          {"MUST (muset, jistě)", {5, 1575}, {55, 1585}},
          {"NEED (potřebovat, muset)", {5, 1875}, {55, 1885}},
          {"OUGHT TO (měl by)", {5, 2045}, {55, 2050}},
          {"SHALL (mít)", {5, 2225}, {55, 2235}},
          {"SHOULD (měl by, mít)", {5, 2405}, {55, 2415}},
          {"USED TO (opakování děje)", {5, 2600}, {55, 2610}},
          {"WILL (budoucnost, ochota, žádost)", {5, 2750}, {55, 2760}},
          {"WOULD (podmiňovací způsob, zdvořilost)", {5, 2960}, {55, 2970}},
          {"PŘEHLED", {10, 3155}, {60, 3165}}}},
    };
    return pages;
}

class VerbPages : public ::testing::TestWithParam<PageInventory> {};

TEST_P(VerbPages, SectionsExtentAndFitMatchTheInventory) {
    auto sheet = pagetest::loadPage(GetParam().code);
    ASSERT_TRUE(sheet);
    pagetest::expectInventory(*sheet, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, VerbPages, ::testing::ValuesIn(inventories()),
                         pagetest::pageTestName);

// Rectangles of every table panel whose first row is the given text, sorted
// top to bottom, then left to right.
std::vector<QRect> panelsCaptioned(const Sheet& sheet, const QString& text) {
    std::vector<QRect> rects;
    for (const SheetElementInfo& e : pagetest::elementsOf(sheet, ElementKind::Panel))
        if (e.text == text)
            rects.push_back(e.rect);
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return rects;
}

struct QuotedPanel {
    const char* page;
    const char* text;
    std::vector<QRect> rects;
};

// The bars, cells and columns whose captions the inventory quotes, at every
// place where they stand (no more, no fewer).
TEST(VerbPages, QuotedBarsAndColumnsStandAtTheirPlaces) {
    const QuotedPanel quoted[] = {
        {"50", "PRAVIDELNÁ", {{5, 52, 137, 14}}},
        {"50", "NEPRAVIDELNÁ", {{141, 52, 137, 14}}},
        {"50", "Základní ", {{5, 125, 67, 53}}},
        {"50", "look", {{70, 125, 72, 53}}},
        {"50", "go", {{141, 125, 137, 53}}},
        {"50", "PLNOVÝZNAMOVÁ", {{5, 192, 274, 14}}},
        {"50", "POMOCNÁ", {{5, 252, 273, 14}}},
        {"50", "Vlastní", {{5, 265, 81, 14}}},
        {"50", "Způsobová", {{85, 265, 193, 14}}},
        {"50", "to be", {{5, 278, 81, 40}}},
        // Page 51: TO HAVE's bar stands one pixel left, TO DO's is narrower
        // and its last header bar overlaps the one before it.
        {"51", "PŘÍTOMNÝ ČAS PROSTÝ", {{5, 105, 426, 14}, {4, 426, 426, 14}, {5, 764, 410, 14}}},
        {"51", "Záporná otázka", {{335, 120, 96, 14}, {335, 441, 96, 14}, {319, 779, 96, 14}}},
        {"51", "MINULÝ ČAS PROSTÝ", {{5, 245, 141, 14}, {5, 571, 141, 14}, {5, 904, 141, 14}}},
        {"51",
         "BUDOUCÍ ČAS PROSTÝ",
         {{150, 245, 141, 14}, {150, 571, 141, 14}, {150, 904, 141, 14}}},
        {"51",
         "I",
         {{5, 133, 46, 105},
          {5, 273, 46, 105},
          {150, 273, 46, 105},
          {5, 454, 46, 105},
          {5, 599, 46, 105},
          {150, 599, 46, 105},
          {5, 792, 46, 105},
          {5, 932, 46, 105},
          {150, 932, 46, 105}}},
        {"51", "Předminulý", {{445, 105, 96, 14}, {445, 426, 96, 14}, {445, 763, 96, 14}}},
        {"51", "Předbudoucí", {{445, 287, 96, 14}, {445, 608, 96, 14}, {445, 945, 96, 14}}},
        {"51", "Budoucí", {{445, 313, 96, 14}, {445, 634, 96, 14}, {445, 971, 96, 14}}},
        {"51", "prostý", {{540, 105, 102, 248}, {540, 426, 102, 248}, {540, 763, 102, 248}}},
        {"51", "had been", {{641, 105, 140, 248}}},
        {"51", "had had", {{641, 426, 140, 248}}},
        {"51", "had done", {{640, 763, 141, 248}}},
        {"52", "CHYSTAT SE", {{5, 3221, 91, 14}}},
        {"52", "MOCI", {{5, 3234, 91, 40}}},
        {"52", "ODVÁŽIT SE", {{5, 3338, 91, 27}}},
        {"52", "ŽÁDOST", {{5, 3364, 91, 27}}},
        {"52", "STRUČNÝ PŘEHLED", {{5, 3403, 220, 14}}},
    };
    for (const QuotedPanel& q : quoted) {
        SCOPED_TRACE(std::string(q.page) + " " + q.text);
        auto sheet = pagetest::loadPage(QString::fromLatin1(q.page));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(panelsCaptioned(*sheet, QString::fromUtf8(q.text)), q.rects);
    }
}

// The first rows of the 19-row tense overviews: the group bars lie exactly on
// row bands of the aspect column beside them and come later in the list than
// the shaded column beneath them, so that they are painted over it.
TEST(AuxiliaryVerbsPage, TenseGroupBarsLieOnRowBandsOverTheirColumn) {
    auto sheet = pagetest::loadPage("51");
    ASSERT_TRUE(sheet);
    const char* groups[] = {"Předminulý", "Minulý",      "Předpřítomný",
                            "Přítomný",   "Předbudoucí", "Budoucí"};
    const int firstRows[] = {1, 4, 8, 11, 15, 17};
    for (int top : {105, 426, 763}) {
        SCOPED_TRACE(top);
        int columnIndex = -1;
        for (const SheetElementInfo& e : pagetest::elementsOf(*sheet, ElementKind::Panel))
            if (e.rect == QRect(445, top, 96, 248))
                columnIndex = e.index;
        ASSERT_GE(columnIndex, 0) << "no group column";
        for (int g = 0; g < 6; ++g) {
            bool found = false;
            for (const SheetElementInfo& e :
                 pagetest::elementsOf(*sheet, ElementKind::Panel, "verbbar"))
                if (e.text == QString::fromUtf8(groups[g]) &&
                    e.rect == QRect(445, top + (firstRows[g] - 1) * 13, 96, 14)) {
                    found = true;
                    EXPECT_GT(e.index, columnIndex) << groups[g];
                }
            EXPECT_TRUE(found) << groups[g];
        }
    }
}

// Three verbs name their periphrastic form beside the heading: the heading
// note "Opisný tvar - " ends just before the sub-heading, on the same line.
TEST(ModalVerbsPage, PeriphrasticFormsFollowTheirHeadingNotes) {
    auto sheet = pagetest::loadPage("52");
    ASSERT_TRUE(sheet);
    const QVector<SheetElementInfo> subs =
        pagetest::elementsOf(*sheet, ElementKind::Label, "subheading");
    const QVector<SheetElementInfo> notes =
        pagetest::elementsOf(*sheet, ElementKind::Label, "headingnote");
    struct Expected {
        const char* text;
        QPoint at;
    };
    const Expected expected[] = {{"TO BE ABLE TO ", {300, 55}},
                                 {"TO BE ALLOWED TO ", {320, 1082}},
                                 {"HAVE TO ", {279, 1585}}};
    ASSERT_EQ(subs.size(), 3);
    ASSERT_EQ(notes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(subs[i].text, QString::fromLatin1(expected[i].text));
        EXPECT_EQ(subs[i].rect.topLeft(), expected[i].at);
        EXPECT_EQ(notes[i].text, QStringLiteral("Opisný tvar - "));
        EXPECT_EQ(notes[i].rect.top(), subs[i].rect.top());
        const int gap = subs[i].rect.left() - (notes[i].rect.left() + notes[i].rect.width());
        EXPECT_GE(gap, 0);
        EXPECT_LE(gap, 3);
    }
}

// The title's font has its own "Ů": a ring label laid over a heading that
// already holds the letter would draw a second ring above it.
TEST(ModalVerbsPage, NoRingMarkOverAHeadingThatHasTheU) {
    auto sheet = pagetest::loadPage("52");
    ASSERT_TRUE(sheet);
    const QVector<pagetest::SectionHeading> headings = pagetest::sectionHeadings(*sheet);
    ASSERT_FALSE(headings.isEmpty());
    ASSERT_EQ(headings.first().text, QStringLiteral("POMOCNÁ SLOVESA ZPŮSOBOVÁ"));
    for (const SheetElementInfo& e : pagetest::elementsOf(*sheet, ElementKind::Label)) {
        if (!e.look.startsWith(QLatin1String("ring")))
            continue;
        for (const pagetest::SectionHeading& h : headings)
            EXPECT_FALSE(h.text.contains(u'Ů') && e.rect.intersects(h.rect.adjusted(0, -6, 0, 0)))
                << "ring label over " << h.text.toStdString();
    }
}

// The note lines of the sixteen verb sections stand at x 55 at their lines.
TEST(ModalVerbsPage, NoteLinesStandAtTheirLines) {
    auto sheet = pagetest::loadPage("52");
    ASSERT_TRUE(sheet);
    const std::vector<int> expected{79,   94,   235,  393,  408,  583,  598,  613,  778,  943,
                                    1108, 1221, 1379, 1394, 1409, 1424, 1615, 1753, 1904, 1917,
                                    2073, 2088, 2103, 2118, 2256, 2271, 2286, 2438, 2453, 2468,
                                    2483, 2638, 2790, 2805, 2820, 2835, 2995, 3010, 3025, 3040};
    std::vector<int> tops;
    for (const SheetElementInfo& e : pagetest::elementsOf(*sheet, ElementKind::Label, "noteline")) {
        EXPECT_EQ(e.rect.left(), 55) << e.text.toStdString();
        EXPECT_FALSE(e.text.trimmed().isEmpty());
        tops.push_back(e.rect.top());
    }
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, expected);
}

// The overview's row labels span 1, 3, 2, 3, 2 and 2 rows: together the 13
// rows of the four form columns beside them, without gap or overlap.
TEST(ModalVerbsPage, OverviewLabelsLineUpWithTheThirteenRows) {
    auto sheet = pagetest::loadPage("52");
    ASSERT_TRUE(sheet);
    const PageModel* page = pagetest::pageModel("52");
    ASSERT_TRUE(page);

    std::vector<QRect> labels;
    int rows = 0;
    for (const SheetElementInfo& e :
         pagetest::elementsOf(*sheet, ElementKind::Panel, "greylabel")) {
        labels.push_back(e.rect);
        rows += (e.rect.height() - 1) / 13;
    }
    std::sort(labels.begin(), labels.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(rows, 13);
    const int spans[] = {1, 3, 2, 3, 2, 2};
    int top = 3221;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i], QRect(5, top, 91, 13 * spans[i] + 1));
        top += 13 * spans[i];
    }
    EXPECT_EQ(top + 1, 3221 + 170);

    const int columns[][2] = {{95, 137}, {231, 137}, {366, 135}, {500, 136}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c[0]);
        int found = 0;
        for (const PageElement& e : page->elements)
            if (e.kind == ElementKind::Panel && e.left == c[0] && e.top == 3221 &&
                e.width == c[1] && e.height == 170) {
                ++found;
                EXPECT_EQ(e.rows, 13);
                EXPECT_EQ(e.look, QStringLiteral("shadedbold"));
                EXPECT_EQ(e.texts.size(), 13);
            }
        EXPECT_EQ(found, 1);
    }

    // The short overview: ten modal verbs from "CAN" to "WOULD" beside their
    // Czech equivalents, none left empty.
    int briefColumns = 0;
    for (const PageElement& e : page->elements) {
        if (e.kind != ElementKind::Panel || e.top != 3416 || e.height != 131)
            continue;
        ++briefColumns;
        EXPECT_EQ(e.rows, 10);
        ASSERT_EQ(e.texts.size(), 10);
        for (const QString& t : e.texts)
            EXPECT_FALSE(t.trimmed().isEmpty());
        if (e.left == 5) {
            EXPECT_EQ(e.width, 66);
            EXPECT_EQ(e.texts.first(), QStringLiteral("CAN"));
            EXPECT_EQ(e.texts.last(), QStringLiteral("WOULD"));
        } else {
            EXPECT_EQ(QRect(e.left, e.top, e.width, e.height), QRect(70, 3416, 155, 131));
        }
    }
    EXPECT_EQ(briefColumns, 2);
}

// A sheet shown in a view of the given visible size.
void showWithView(Sheet& sheet, QSize visible) {
    sheet.show();
    sheet.resize(visible);
    QApplication::processEvents();
    const QSize chrome = sheet.size() - sheet.viewport()->size();
    sheet.resize(visible + chrome);
    QApplication::processEvents();
    ASSERT_EQ(sheet.viewport()->size(), visible);
}

struct Landing {
    const char* page;
    const char* item; // the popup menu item (and index entry) of that name
    int code;
    const char* heading;
};

// Every item of SubMenu1 (page 51) and SubMenu2 (page 52) scrolls its page to
// code x 10; in a view of 600 x 400 the section's heading then shows whole.
// Except at the top of a page, at the end of page 51 (clamped) and for
// "Would" (whose place lies in the notes of "WILL"), the icon stands at most
// 26 px below and 5 px above the top of the view.
TEST(VerbPages, PopupItemsBringTheirSectionsIntoView) {
    const Landing landings[] = {
        {"51", "To be", 0, "TO BE"},
        {"51", "To have", 38, "TO HAVE"},
        {"51", "To do", 70, "TO DO"},
        {"52", "Can", 0, "CAN (moci, umět)"},
        {"52", "Could", 35, "COULD (moci)"},
        {"52", "Dare", 53, "DARE (odvážit se, troufnout si)"},
        {"52", "Going to", 73, "GOING TO (chystat se)"},
        {"52", "Have to", 89, "HAVE TO (muset)"},
        {"52", "May", 106, "MAY (možná, snad, moci)"},
        {"52", "Might", 133, "MIGHT (moci, smět, možná)"},
        {"52", "Must", 156, "MUST (muset, jistě)"},
        {"52", "Need", 186, "NEED (potřebovat, muset)"},
        {"52", "Ought to", 203, "OUGHT TO (měl by)"},
        {"52", "Shall", 221, "SHALL (mít)"},
        {"52", "Should", 239, "SHOULD (měl by, mít)"},
        {"52", "Used to", 259, "USED TO (opakování děje)"},
        {"52", "Will", 274, "WILL (budoucnost, ochota, žádost)"},
        {"52", "Would", 280, "WOULD (podmiňovací způsob, zdvořilost)"},
        {"52", "Přehled", 315, "PŘEHLED"},
    };
    const QSize view(600, 400);
    for (const Landing& l : landings) {
        SCOPED_TRACE(std::string(l.page) + " " + l.item);
        auto sheet = pagetest::loadPage(QString::fromLatin1(l.page));
        ASSERT_TRUE(sheet);
        showWithView(*sheet, view);
        sheet->setPosition(0, l.code * 10);
        const int top = sheet->verticalPosition();
        EXPECT_EQ(top, std::min(l.code * 10, sheet->extent().height() - view.height()));

        bool found = false;
        for (const pagetest::SectionHeading& h : pagetest::sectionHeadings(*sheet)) {
            if (h.text != QString::fromUtf8(l.heading))
                continue;
            found = true;
            EXPECT_GE(h.rect.top() - top, 0);
            EXPECT_LE(h.rect.bottom() - top, view.height() - 1);
            const bool ordinary = l.code > 0 && top == l.code * 10 && l.code != 280;
            if (ordinary) {
                EXPECT_GE(h.icon.top() - top, -5);
                EXPECT_LE(h.icon.top() - top, 26);
            }
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
