// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Inventory of the verb forms (54), the tenses (55) and the time chart (56):
// sections where they belong, the sheets' extents, the fixed bars, memos and
// columns of page 54, the verb bars and the 18 link panels of page 55 (each
// clicked for real and followed to page 54), the overlays of page 55 lying on
// empty rows, and the bars of the time chart read back from its pixels.

#include "PageTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <vector>

namespace {

using VerbPage = pagetest::PageInventory;

const std::vector<VerbPage>& verbPages() {
    static const std::vector<VerbPage> pages{
        {"54",
         "ScrollBox54",
         {391, 2415},
         {{"TVARY SLOVES", {5, 5}, {55, 15}},
          {"MINULÝ ČAS - (préteritum)", {5, 87}, {57, 94}},
          {"PŘÍTOMNÝ ČAS - (prézens)", {5, 440}, {55, 450}},
          {"PRŮBĚHOVÝ ČAS", {5, 710}, {55, 715}},
          {"TRPNÝ TVAR - (pasivum)", {5, 1031}, {55, 1033}},
          {"Perfektní příčestí (participium perfecti)", {5, 1381}, {55, 1388}},
          {"MINULÝ INFINITIV", {5, 1561}, {55, 1568}},
          {"PODMIŇOVACÍ ZPŮSOB - (kondicionál)", {5, 1746}, {55, 1753}},
          {"TRPNÝ ROD", {5, 2075}, {55, 2082}},
          {"GERUNDIUM", {5, 2290}, {55, 2297}}}},
        {"55",
         "ScrollBox55",
         {797, 2962},
         {{"SLOVESNÉ ČASY", {5, 10}, {55, 15}},
          {"PŘÍTOMNÝ", {5, 50}, {55, 55}},
          {"PŘEDPŘÍTOMNÝ", {405, 50}, {450, 55}},
          {"MINULÝ", {5, 1121}, {50, 1131}},
          {"PŘEDMINULÝ", {410, 1121}, {450, 1131}},
          {"BUDOUCÍ", {5, 2211}, {50, 2221}},
          {"PŘEDBUDOUCÍ", {410, 2211}, {455, 2221}}}},
        {"56", "ScrollBox56", {535, 506}, {{"ČASOVÝ GRAF", {5, 5}, {50, 15}}}},
    };
    return pages;
}

class FormTensesChartPages : public ::testing::TestWithParam<VerbPage> {};

TEST_P(FormTensesChartPages, SectionsExtentAndFitMatchTheInventory) {
    auto sheet = pagetest::loadPage(GetParam().code);
    ASSERT_TRUE(sheet);
    pagetest::expectInventory(*sheet, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, FormTensesChartPages, ::testing::ValuesIn(verbPages()),
                         pagetest::pageTestName);

// The element of a kind, look and first text standing exactly at a rect.
bool hasElement(const Sheet& sheet, ElementKind kind, const QString& look, const QRect& rect,
                const QString& text = QString()) {
    for (const SheetElementInfo& e : sheet.elements())
        if (e.kind == kind && e.look == look && e.rect == rect && (text.isNull() || e.text == text))
            return true;
    return false;
}

// Page 54: the bars, memos and tables of the six form sections, the
// conditional, passive and gerund tables and the sub-headings, where the
// inventory fixes them.
TEST(VerbFormsPage, FormSectionsStandWhereTheInventoryPutsThem) {
    auto sheet = pagetest::loadPage("54");
    ASSERT_TRUE(sheet);

    struct Form {
        int rulesBar;
        QRect rulesMemo;
        int tableTop;
        std::vector<std::pair<int, int>> columns; // x, width
        int exceptionsBar;                        // 0: none
        QRect exceptionsMemo;
    };
    const std::vector<Form> forms{
        {129,
         {5, 144, 386, 47},
         190,
         {{5, 61}, {67, 61}, {270, 61}, {330, 61}},
         270,
         {5, 285, 386, 144}},
        {485, {5, 500, 386, 36}, 535, {{5, 61}, {65, 46}}, 615, {5, 630, 386, 60}},
        {760,
         {5, 775, 386, 47},
         821,
         {{5, 61}, {65, 61}, {270, 61}, {330, 61}},
         901,
         {5, 916, 386, 103}},
        {1073,
         {5, 1088, 386, 47},
         1134,
         {{5, 61}, {65, 61}, {270, 61}, {330, 61}},
         1214,
         {5, 1229, 386, 144}},
        {1423, {5, 1438, 386, 35}, 1474, {{5, 61}, {65, 106}, {185, 81}, {265, 126}}, 0, {}},
        {1603, {5, 1618, 386, 35}, 1654, {{5, 61}, {65, 86}, {235, 81}, {315, 76}}, 0, {}},
    };
    const QString rules = QString::fromUtf8("Pravidla tvoření");
    const QString exceptions = QString::fromUtf8("Výjimky");
    for (const Form& f : forms) {
        SCOPED_TRACE(f.rulesBar);
        EXPECT_TRUE(
            hasElement(*sheet, ElementKind::Panel, "verbbar", {5, f.rulesBar, 386, 14}, rules));
        EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "note", f.rulesMemo));
        EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, "shaded", {5, f.tableTop, 61, 79}, "I"));
        for (const auto& [x, width] : f.columns) {
            const QRect column(x, f.tableTop, width, 79);
            EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, "shaded", column) ||
                        hasElement(*sheet, ElementKind::Panel, "shadedbold", column))
                << "column at x " << x;
        }
        if (f.exceptionsBar) {
            EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, "verbbar",
                                   {5, f.exceptionsBar, 386, 14}, exceptions));
            EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "note", f.exceptionsMemo));
        }
    }

    // Sub-headings; no ring over "PRŮBĚHOVÝ ČAS", whose font has the "Ů".
    const auto subheadings = pagetest::elementsOf(*sheet, ElementKind::Label, "subheading");
    ASSERT_EQ(subheadings.size(), 2);
    EXPECT_EQ(subheadings[0].text, QString::fromUtf8("Přítomné příčestí (participium praesentis)"));
    EXPECT_EQ(subheadings[0].rect.topLeft(), QPoint(55, 730));
    EXPECT_EQ(subheadings[1].text, QString::fromUtf8("Minulé příčestí (participium praeteriti)"));
    EXPECT_EQ(subheadings[1].rect.topLeft(), QPoint(55, 1053));
    EXPECT_TRUE(pagetest::elementsOf(*sheet, ElementKind::Label, "ring8").isEmpty());

    // Conditional, passive and gerund tables.
    const std::vector<std::pair<QString, QRect>> fixed{
        {"verbbar", {5, 1793, 366, 14}},     {"shadedbold", {5, 1809, 366, 53}},
        {"shaded", {5, 1861, 366, 56}},      {"verbbar", {5, 1919, 366, 14}},
        {"shaded", {5, 1934, 366, 66}},      {"shadedbold", {5, 1999, 366, 66}},
        {"verbbar", {5, 2117, 81, 14}},      {"verbbar", {87, 2117, 269, 14}},
        {"shaded", {5, 2130, 81, 66}},       {"shaded", {87, 2130, 154, 66}},
        {"shaded", {239, 2130, 117, 66}},    {"verbbar", {5, 2197, 81, 14}},
        {"verbbar", {87, 2197, 269, 14}},    {"shaded", {5, 2210, 81, 66}},
        {"shaded", {87, 2210, 154, 66}},     {"shaded", {239, 2210, 117, 66}},
        {"verbbar", {5, 2329, 336, 14}},     {"shadedbold", {5, 2375, 86, 40}},
        {"shadedbold", {90, 2375, 141, 40}}, {"shaded", {230, 2375, 111, 40}},
    };
    for (const auto& [look, rect] : fixed)
        EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, look, rect))
            << look.toStdString() << " at " << rect.x() << "," << rect.y();
    EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "note", {5, 2344, 336, 32}));
    EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "plainnote", {5, 45, 386, 36}));
}

struct Link {
    const char* name;
    const char* caption;
    int tag;
    QRect rect;
    const char* section; // heading on page 54 that the tag brings into view
};

const std::vector<Link>& links() {
    static const char* present = "PŘÍTOMNÝ ČAS - (prézens)";
    static const char* continuous = "PRŮBĚHOVÝ ČAS";
    static const char* passive = "TRPNÝ TVAR - (pasivum)";
    static const char* past = "MINULÝ ČAS - (préteritum)";
    static const std::vector<Link> all{
        {"TpxPanel1", "Přítomný čas.", 42, {200, 134, 81, 16}, present},
        {"TpxPanel2", "přítomným příčestím", 70, {8, 395, 121, 16}, continuous},
        {"Panel2", "minulým příčestím", 102, {8, 630, 108, 16}, passive},
        {"Panel9", "minulým příčestím", 102, {18, 895, 108, 16}, passive},
        {"Panel11", "minulým příčestím", 102, {409, 239, 108, 16}, passive},
        {"Panel10", "přítomným příčestím", 70, {408, 525, 121, 16}, continuous},
        {"Panel12", "minulým příčestím", 102, {468, 830, 108, 16}, passive},
        {"Panel13", "minulý čas.", 0, {310, 1181, 66, 12}, past},
        {"Panel14", "přítomným příčestím", 70, {8, 1405, 121, 16}, continuous},
        {"Panel15", "minulým příčestím", 102, {8, 1685, 108, 16}, passive},
        {"Panel16", "minulým příčestím", 102, {18, 1945, 108, 16}, passive},
        {"Panel18", "minulým příčestím", 102, {414, 1269, 108, 16}, passive},
        {"Panel19", "přítomným příčestím", 70, {413, 1559, 121, 16}, continuous},
        {"Panel20", "minulým příčestím", 102, {413, 1785, 108, 16}, passive},
        {"Panel21", "minulým příčestím", 102, {413, 2285, 108, 16}, passive},
        {"Panel22", "přítomným příčestím", 70, {8, 2485, 121, 16}, continuous},
        {"Panel17", "přítomným příčestím", 70, {413, 2570, 121, 16}, continuous},
        {"Panel23", "minulým příčestím", 102, {8, 2735, 108, 16}, passive},
    };
    return all;
}

// Shows the sheet with a viewport of exactly the given size. Scroll bars come
// and go as the size changes, so the frame around the viewport is measured
// again until it settles.
void showWithView(Sheet& sheet, QSize visible) {
    sheet.show();
    sheet.resize(visible);
    for (int attempt = 0; attempt < 4 && sheet.viewport()->size() != visible; ++attempt) {
        QApplication::processEvents();
        const QSize chrome = sheet.size() - sheet.viewport()->size();
        sheet.resize(visible + chrome);
        QApplication::processEvents();
    }
    ASSERT_EQ(sheet.viewport()->size(), visible);
}

// Each link panel stands at its place with its caption and Tag, later in the
// list than the memo it lies on, over the memo line whose sentence it ends.
TEST(TensesPage, LinkPanelsLieOnTheLinesTheyComplete) {
    auto sheet = pagetest::loadPage("55");
    ASSERT_TRUE(sheet);
    showWithView(*sheet, sheet->extent());
    const auto elements = sheet->elements();
    EXPECT_EQ(pagetest::elementsOf(*sheet, ElementKind::Link).size(), 18);

    for (const Link& want : links()) {
        SCOPED_TRACE(want.name);
        const auto link = pagetest::element(*sheet, want.name);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->kind, ElementKind::Link);
        EXPECT_EQ(link->rect, want.rect);
        EXPECT_EQ(link->text, QString::fromUtf8(want.caption));
        ASSERT_TRUE(link->widget);
        EXPECT_EQ(link->widget->property("Tag").toInt(), want.tag);

        const SheetElementInfo* memo = nullptr;
        for (const SheetElementInfo& e : elements)
            if (e.kind == ElementKind::Memo && e.rect.contains(link->rect, true) &&
                e.index < link->index)
                memo = &e;
        ASSERT_TRUE(memo) << "no memo whose frame runs round the panel";
        auto* edit = qobject_cast<QPlainTextEdit*>(memo->widget);
        ASSERT_TRUE(edit);
        const QPoint leftOfCaption = link->rect.center() - QPoint(link->rect.width() / 4, 0);
        const QPoint inMemo = edit->viewport()->mapFrom(sheet->content(), leftOfCaption);
        const QString line = edit->cursorForPosition(inMemo).block().text();
        EXPECT_TRUE(line.endsWith(QString::fromUtf8(want.caption))) << line.toStdString();
    }
}

// A real click on every link panel, followed as the main window follows it:
// page 54 at the Tag's place (column rule, V = code x 10) in a 395 px view
// shows the section of that Tag near the top.
TEST(TensesPage, ClickingALinkShowsItsSectionOfTheVerbForms) {
    auto tenses = pagetest::loadPage("55");
    auto forms = pagetest::loadPage("54");
    ASSERT_TRUE(tenses && forms);
    showWithView(*tenses, tenses->extent());
    showWithView(*forms, QSize(400, 395));

    QWidget* clicked = nullptr;
    QObject::connect(tenses.get(), &Sheet::linkClicked, [&](QWidget* panel) {
        clicked = panel;
        forms->setPosition(0, panel->property("Tag").toInt() * 10);
    });
    const auto headings = pagetest::sectionHeadings(*forms);

    for (const Link& want : links()) {
        SCOPED_TRACE(want.name);
        forms->setPosition(0, 1500); // somewhere else first
        clicked = nullptr;
        const auto link = pagetest::element(*tenses, want.name);
        ASSERT_TRUE(link && link->widget);
        QTest::mouseClick(link->widget, Qt::LeftButton, {}, link->widget->rect().center());
        ASSERT_EQ(clicked, link->widget);
        EXPECT_EQ(forms->verticalPosition(), want.tag * 10);

        QRect heading;
        for (const auto& h : headings)
            if (h.text == QString::fromUtf8(want.section))
                heading = h.rect;
        ASSERT_FALSE(heading.isEmpty());
        const int fromTop = heading.top() - forms->verticalPosition();
        EXPECT_GE(fromTop, 0);
        EXPECT_LE(fromTop, 100);
    }
}

// The places the popup menus and the index name at the end or the right of
// the two long pages are clamped by the view.
TEST(TensesPage, PlacesNearTheEndsAreClamped) {
    auto forms = pagetest::loadPage("54");
    ASSERT_TRUE(forms);
    showWithView(*forms, QSize(400, 395));
    forms->setPosition(0, 2280); // "Gerundium"
    EXPECT_EQ(forms->verticalPosition(), 2020);
    forms->setPosition(0, 2070); // "Trpný rod"
    EXPECT_EQ(forms->verticalPosition(), 2020);

    auto tenses = pagetest::loadPage("55");
    ASSERT_TRUE(tenses);
    showWithView(*tenses, QSize(535, 395));
    tenses->setPosition(400, 1110); // code 4111, "Předminulý"
    EXPECT_EQ(tenses->horizontalPosition(), 262);
    EXPECT_EQ(tenses->verticalPosition(), 1110);
    QRect heading;
    for (const auto& h : pagetest::sectionHeadings(*tenses))
        if (h.text == QString::fromUtf8("PŘEDMINULÝ"))
            heading = h.icon;
    EXPECT_EQ(heading.left() - tenses->horizontalPosition(), 148);
}

// Every position code that leads to these pages (chapters, popup menu items,
// index entries), decoded by its page's rule, brings its section's heading
// into a 535 x 395 view, also where the place is clamped.
TEST(TensesPage, EveryPositionCodeShowsItsSection) {
    struct Place {
        const char* page;
        int code;
        const char* heading;
    };
    const std::vector<Place> places{
        {"54", 0, "TVARY SLOVES"},
        {"54", 0, "MINULÝ ČAS - (préteritum)"},
        {"54", 42, "PŘÍTOMNÝ ČAS - (prézens)"},
        {"54", 70, "PRŮBĚHOVÝ ČAS"},
        {"54", 102, "TRPNÝ TVAR - (pasivum)"},
        {"54", 138, "Perfektní příčestí (participium perfecti)"},
        {"54", 156, "MINULÝ INFINITIV"},
        {"54", 174, "PODMIŇOVACÍ ZPŮSOB - (kondicionál)"},
        {"54", 207, "TRPNÝ ROD"},
        {"54", 228, "GERUNDIUM"},
        {"55", 0, "SLOVESNÉ ČASY"},
        {"55", 0, "PŘÍTOMNÝ"},
        {"55", 4000, "PŘEDPŘÍTOMNÝ"},
        {"55", 111, "MINULÝ"},
        {"55", 4111, "PŘEDMINULÝ"},
        {"55", 220, "BUDOUCÍ"},
        {"55", 4220, "PŘEDBUDOUCÍ"},
        {"56", 0, "ČASOVÝ GRAF"},
    };
    const QSize view(535, 395);
    for (const Place& place : places) {
        SCOPED_TRACE(testing::Message() << place.page << " " << place.code);
        auto sheet = pagetest::loadPage(place.page);
        ASSERT_TRUE(sheet);
        showWithView(*sheet, view);
        const QString page = QString::fromLatin1(place.page);
        if (page == "54") // one column
            sheet->setPosition(0, place.code * 10);
        else if (page == "55") // two columns
            sheet->setPosition(place.code / 1000 * 100, place.code % 1000 * 10);
        else // grid
            sheet->setPosition(place.code / 100 * 10, place.code % 100 * 10);

        QRect heading;
        for (const auto& h : pagetest::sectionHeadings(*sheet))
            if (h.text == QString::fromUtf8(place.heading))
                heading = h.rect.united(h.icon);
        ASSERT_FALSE(heading.isEmpty());
        const QRect shown(QPoint(sheet->horizontalPosition(), sheet->verticalPosition()), view);
        EXPECT_TRUE(shown.contains(heading)) << "heading at " << heading.x() << "," << heading.y();
    }
}

// The tense forms' verb bars at the places of the inventory, one per form.
TEST(TensesPage, EveryFormHasItsVerbBar) {
    auto sheet = pagetest::loadPage("55");
    ASSERT_TRUE(sheet);
    struct Bar {
        const char* text;
        QPoint at;
    };
    const std::vector<Bar> bars{
        {"Přítomný PROSTÝ", {5, 90}},
        {"Přítomný PRŮBĚHOVÝ", {5, 365}},
        {"Přítomný PROSTÝ - TRPNÝ ROD", {5, 600}},
        {"Přítomný PRŮBĚHOVÝ - TRPNÝ ROD", {5, 865}},
        {"Předpřítomný PROSTÝ", {405, 209}},
        {"Předpřítomný PRŮBĚHOVÝ", {405, 494}},
        {"Předpřítomný PROSTÝ - TRPNÝ ROD", {405, 800}},
        {"Minulý PROSTÝ", {5, 1165}},
        {"Minulý PRŮBĚHOVÝ", {5, 1375}},
        {"Minulý PROSTÝ - TRPNÝ ROD", {5, 1655}},
        {"Minulý PRŮBĚHOVÝ - TRPNÝ ROD", {5, 1910}},
        {"Předminulý PROSTÝ", {411, 1239}},
        {"Předminulý PRŮBĚHOVÝ", {411, 1529}},
        {"Předminulý PROSTÝ - TRPNÝ ROD", {411, 1755}},
        {"Budoucí PROSTÝ", {5, 2255}},
        {"Budoucí PRŮBĚHOVÝ", {5, 2455}},
        {"Budoucí PROSTÝ - TRPNÝ ROD", {5, 2705}},
        {"Předbudoucí PROSTÝ", {411, 2255}},
        {"Předbudoucí PRŮBĚHOVÝ", {411, 2540}},
    };
    const auto verbBars = pagetest::elementsOf(*sheet, ElementKind::Panel, "verbbar");
    EXPECT_EQ(verbBars.size(), static_cast<int>(bars.size()));
    for (const Bar& want : bars)
        EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, "verbbar",
                               QRect(want.at, QSize(386, 14)), QString::fromUtf8(want.text)))
            << want.text;
    EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "note", {405, 90, 386, 116}));
    EXPECT_TRUE(hasElement(*sheet, ElementKind::Memo, "note", {411, 1165, 386, 62}));
}

// Every bold use overlay of page 55 lies exactly on one row band of the
// example column beneath it, later in the list, and that row is empty; every
// example column hangs under a "Použití" bar.
TEST(TensesPage, UseOverlaysCoverEmptyRowsOfTheirExampleColumn) {
    const PageModel* page = pagetest::pageModel("55");
    ASSERT_TRUE(page);
    int overlays = 0;
    for (int i = 0; i < page->elements.size(); ++i) {
        const PageElement& o = page->elements[i];
        if (o.kind != ElementKind::Panel || o.look != "shadedbold")
            continue;
        ++overlays;
        SCOPED_TRACE(o.texts.value(0).toStdString());
        EXPECT_EQ(o.rows, 1);
        EXPECT_EQ(o.height, 14);
        const PageElement* column = nullptr;
        for (int j = 0; j < i; ++j) {
            const PageElement& c = page->elements[j];
            if (c.kind == ElementKind::Panel && c.look == "shaded" && c.left == o.left &&
                c.width == o.width && o.top >= c.top && o.top + o.height <= c.top + c.height)
                column = &c;
        }
        ASSERT_TRUE(column);
        EXPECT_EQ((o.top - column->top) % 13, 0);
        const int row = (o.top - column->top) / 13;
        EXPECT_TRUE(column->texts.value(row).isEmpty()) << "row " << row;
    }
    EXPECT_GE(overlays, 19); // at least one use per form

    for (const PageElement& c : page->elements) {
        if (c.kind != ElementKind::Panel || c.look != "shaded")
            continue;
        bool underBar = false;
        for (const PageElement& bar : page->elements)
            underBar = underBar || (bar.look == "usage" && bar.left == c.left &&
                                    bar.top + bar.height - 1 == c.top &&
                                    (bar.texts.value(0) == QString::fromUtf8("Použití") ||
                                     bar.texts.value(0) == QString::fromUtf8("Časté chyby")));
        EXPECT_TRUE(underBar) << "example column at " << c.left << "," << c.top;
        EXPECT_GE(c.rows, 2);
        EXPECT_LE(c.rows, 9);
    }
}

// The time chart read from its pixels: every bar of the inventory in its row,
// colour and span, drawn over the grid; the tense rows white across the past
// and the future columns.
TEST(TimeChartPage, BarsShowInTheirRowsColoursAndSpans) {
    auto sheet = pagetest::loadPage("56");
    ASSERT_TRUE(sheet);
    showWithView(*sheet, sheet->extent());
    const QImage chart = sheet->content()->grab().toImage();
    ASSERT_EQ(chart.size(), QSize(535, 506)); // the chart, then its examples

    enum Fill { Blue, Aqua, BlueOverFuchsia };
    struct Bar {
        int row;
        Fill fill;
        int from;
        int to;
    };
    const std::vector<Bar> bars{
        {1, Blue, 110, 212},
        {1, Aqua, 209, 307},
        {2, Blue, 210, 261},
        {3, Blue, 110, 210},
        {5, Blue, 220, 270},
        {6, BlueOverFuchsia, 209, 307},
        {7, Blue, 209, 259},
        {7, Aqua, 258, 307},
        {8, Blue, 209, 259},
        {10, Blue, 209, 320},
        {11, Blue, 209, 307},
        {12, Blue, 158, 321},
        {13, Blue, 209, 535},
        {14, Blue, 209, 307},
        {16, Blue, 306, 336},
        {17, Blue, 306, 336},
        {18, Blue, 306, 389},
        {20, Blue, 388, 437},
        {20, Aqua, 435, 487},
        {21, Blue, 340, 437},
        {21, Aqua, 435, 487},
        {23, Blue, 435, 535},
        {24, Blue, 435, 487},
        {25, BlueOverFuchsia, 435, 535},
    };
    // Colours as names, so that a failure reads "#00ffff" rather than bytes.
    const QString blue = "#0000ff", aqua = "#00ffff", fuchsia = "#ff00ff", white = "#ffffff";
    auto at = [&](int x, int y) { return chart.pixelColor(x, y).name(); };

    for (const Bar& bar : bars) {
        SCOPED_TRACE(testing::Message() << "row " << bar.row << " from " << bar.from);
        const int top = 90 + 13 * bar.row;
        // The panel itself: its place and size in the element list.
        EXPECT_TRUE(hasElement(*sheet, ElementKind::Panel, "chart",
                               {bar.from, top, bar.to - bar.from, 14}));
        // Its fill between the frame lines, near its start and in its middle
        // (the end of a bar may lie under the next one).
        for (int x : {bar.from + 4, (bar.from + bar.to) / 2}) {
            if (bar.fill == BlueOverFuchsia) {
                EXPECT_EQ(at(x, top + 3), blue) << "x " << x;
                EXPECT_EQ(at(x, top + 10), fuchsia) << "x " << x;
            } else {
                EXPECT_EQ(at(x, top + 7), bar.fill == Blue ? blue : aqua) << "x " << x;
            }
        }
    }

    // Tense rows: grey name cells, white merged past and future cells over the
    // grid lines, the silver now column between them.
    for (int row : {0, 4, 9, 15, 19, 22}) {
        SCOPED_TRACE(row);
        const int middle = 90 + 13 * row + 7;
        EXPECT_EQ(at(105, middle), QString("#808080"));
        for (int x : {150, 209, 260, 380, 435, 500})
            EXPECT_EQ(at(x, middle), white) << "x " << x;
        EXPECT_EQ(at(320, middle), QString("#c0c0c0"));
    }
    // An empty grid cell keeps its row lines: row 1, right of the now column.
    EXPECT_EQ(at(380, 90 + 13 * 2), QString("#000000"));
    EXPECT_EQ(at(380, 90 + 13 * 2 + 6), white);
}

} // namespace
