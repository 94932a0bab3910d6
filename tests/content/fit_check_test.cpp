// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The content fit check on pages made to fail it, and on the borderline cases
// of its rules.

#include "Contrast.h"
#include "FitCheck.h"
#include "PageLibrary.h"
#include "PageParser.h"
#include "PageZoom.h"
#include "Sheet.h"
#include "TablePanel.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QFontMetrics>

#include <memory>

namespace {

// Parses the text under the file name "fixture.page". A parse failure is recorded as a non-fatal
// test failure carrying the first error. It then returns null, so every caller must check the
// result with ASSERT_TRUE before using the sheet.
std::unique_ptr<Sheet> buildFromText(const QString& text) {
    const ParseResult r = parsePage(QStringLiteral("fixture.page"), text.toUtf8());
    if (!r.page) {
        ADD_FAILURE() << r.errors.value(0).toString().toStdString();
        return nullptr;
    }
    return std::make_unique<Sheet>(*r.page);
}

// The size is set in pixels so the expected widths can be compared directly with the pixel widths
// written in the page texts.
QFont arial(int px, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A copy, so that a finding outlives the list it came from.
std::optional<FitFinding> findFinding(const QVector<FitFinding>& all, const QString& element,
                                      FitProblem problem) {
    // A linear search that returns the first finding matching both the element name and the
    // problem kind, or nullopt when there is none.
    for (const FitFinding& f : all)
        if (f.element == element && f.problem == problem)
            return f;
    return std::nullopt;
}

// Puts one finding per line, so a failed expectation prints every finding the check produced.
QString dump(const QVector<FitFinding>& all) {
    QStringList lines;
    for (const FitFinding& f : all)
        lines.append(f.toString());
    return lines.join('\n');
}

TEST(FitCheck, BrokenFixtureReportsEachProblemByElement) {
    // CONTENT_FIXTURES must be defined by the build. The fixture is read from disk rather than
    // built from text, so the file's own page code and sheet are used.
    const ParseResult r = loadPageFile(QStringLiteral(CONTENT_FIXTURES "/broken_fit.page"));
    ASSERT_TRUE(r.page) << r.errors.value(0).toString().toStdString();
    Sheet sheet(*r.page);
    const QVector<FitFinding> findings = checkSheetFit(sheet);
    // Dumped once so every expectation below can print the whole list on failure.
    const std::string all = dump(findings).toStdString();

    const QString longRow = QStringLiteral("This row is far too long for a column of 150 px.");
    const std::optional<FitFinding> wide =
        findFinding(findings, "TablePanelWide", FitProblem::RowTooWide);
    ASSERT_TRUE(wide) << all;
    // The row index starts at zero: row 1 is the second row, which toString shows as "row 2".
    EXPECT_EQ(wide->row, 1);
    EXPECT_EQ(wide->text, longRow);
    // The shortfall is the text's advance minus the room left after 5 px margins on each side. In
    // a 150 px column that room is 140 px, so a 160 px advance would lack 20 px.
    EXPECT_EQ(wide->lacking, QFontMetrics(arial(11)).horizontalAdvance(longRow) - (150 - 10));
    EXPECT_TRUE(wide->toString().contains("page 20: TablePanelWide row 2")) << all;

    const std::optional<FitFinding> full =
        findFinding(findings, "MemoFull", FitProblem::MemoTooFull);
    ASSERT_TRUE(full) << all;
    EXPECT_GT(full->lacking, 0);
    EXPECT_TRUE(full->toString().contains("MemoFull")) << all;

    const std::optional<FitFinding> hidden =
        findFinding(findings, "LabelHidden", FitProblem::HiddenUnder);
    ASSERT_TRUE(hidden) << all;
    // The message names the element that covers the hidden one, and it quotes the hidden label's
    // caption.
    EXPECT_TRUE(hidden->toString().contains("under TablePanelWide")) << all;
    EXPECT_TRUE(hidden->toString().contains("SCHOVANÝ NADPIS")) << all;
    EXPECT_TRUE(findFinding(findings, "ImageHidden", FitProblem::HiddenUnder)) << all;

    const std::optional<FitFinding> extent =
        findFinding(findings, "ScrollBox2", FitProblem::ExtentDiffers);
    ASSERT_TRUE(extent) << all;
    // The extent the sheet actually reaches is compared with the size in the page header, and both
    // are quoted in the message.
    EXPECT_TRUE(extent->toString().contains("extent 341 x 200, the page header says 341 x 322"))
        << all;

    // A ring mark lies on a label, not under a window element; a centred row
    // may use the margins; a wrapped line that fits is fine.
    EXPECT_FALSE(findFinding(findings, "LabelRing", FitProblem::HiddenUnder)) << all;
    EXPECT_FALSE(findFinding(findings, "LabelBeside", FitProblem::HiddenUnder)) << all;
    EXPECT_FALSE(findFinding(findings, "TablePanelCentred", FitProblem::RowTooWide)) << all;
    EXPECT_FALSE(findFinding(findings, "MemoFits", FitProblem::MemoTooFull)) << all;
    // Exactly the five findings above: the wide row, the full memo, the two hidden elements and
    // the extent. None of them is on the allow list.
    EXPECT_EQ(findings.size(), 5) << all;
    EXPECT_EQ(disallowedFindings(findings).size(), 5);
}

// Margins: 5 px each side for left and right alignment, only the frame for centred text.
TEST(FitCheck, RowWidthRuleDependsOnAlignment) {
    // Czech letters with diacritics, so the advance is measured on glyphs that are not plain
    // ASCII.
    const QString text = QStringLiteral("Přesně tak široký");
    const int textWidth = QFontMetrics(arial(11)).horizontalAdvance(text);
    struct Case {
        const char* align;
        int width;
        int lacking; // 0: fits
    };
    // Left and right alignment need textWidth + 10, so textWidth + 9 lacks exactly 1 px. Centred
    // text needs only textWidth + 2 for the frame, so textWidth + 1 lacks 1 px.
    const Case cases[] = {
        {"left", textWidth + 10, 0},  {"left", textWidth + 9, 1},   {"right", textWidth + 9, 1},
        {"right", textWidth + 10, 0}, {"center", textWidth + 2, 0}, {"center", textWidth + 1, 1},
    };
    for (const Case& c : cases) {
        // A one-row panel 14 px high; the case's width fills %1, and its alignment and text fill
        // %2 and %3.
        auto sheet =
            buildFromText(QStringLiteral("page 10 ScrollBox1 1 1\n"
                                         "panel P shaded 0 0 %1 14 rows=1 align=%2\n| %3\n")
                              .arg(c.width)
                              .arg(QLatin1StringView(c.align), text));
        ASSERT_TRUE(sheet);
        const std::optional<FitFinding> f =
            findFinding(checkSheetFit(*sheet), "P", FitProblem::RowTooWide);
        // A case that fits must give no finding at all, not a finding with zero lacking.
        if (c.lacking == 0) {
            EXPECT_FALSE(f) << c.align << " " << c.width;
        } else {
            ASSERT_TRUE(f) << c.align << " " << c.width;
            EXPECT_EQ(f->lacking, c.lacking) << c.align;
        }
    }
}

TEST(FitCheck, RowsBeyondRowsCountAreNotShownSoNotChecked) {
    // Two rows in a 40 px panel, both short enough to fit.
    auto sheet = buildFromText("page 10 ScrollBox1 1 1\n"
                               "panel P shaded 0 0 40 27 rows=2\n| ok\n| ok\n");
    ASSERT_TRUE(sheet);
    // The element name becomes the object name of a child widget, which is how findChild locates
    // the panel.
    auto* panel = sheet->findChild<QWidget*>("P");
    ASSERT_TRUE(panel);
    // Filled at run time past RowsCount, like a list given more strings than rows.
    sheet->findChild<TTablePanel*>("P")->Rows().append("a row far wider than forty pixels");
    // The third row lies past rows=2, so the check skips it however wide it is.
    EXPECT_FALSE(findFinding(checkSheetFit(*sheet), "P", FitProblem::RowTooWide));
}

// The memo is measured as it wraps its own text: hard lines and wrapped ones
// count alike, and the result does not depend on the memo having been shown.
TEST(FitCheck, MemoHeightCountsWrappedLines) {
    // %1 is the memo width, %2 its height and %3 its text lines.
    const QString page = QStringLiteral("page 10 ScrollBox1 1 1\nmemo M note 0 0 %1 %2\n%3");
    const QString shortLines = "| Jedna.\n| Dvě.\n";
    const QString longLine =
        "| Velmi dlouhý řádek, který se v úzkém poli zalomí na několik kratších řádků.\n";
    // The expected heights assume the note look draws in bold Arial at 11 px.
    const int lineHeight = QFontMetrics(arial(11, true)).height();

    // Two lines plus 12 px fit; two short lines in one line height plus 8 px do not.
    auto roomy = buildFromText(page.arg(300).arg(2 * lineHeight + 12).arg(shortLines));
    auto cramped = buildFromText(page.arg(300).arg(lineHeight + 8).arg(shortLines));
    // One long line fits unwrapped at 600 px but wraps into several lines at 120 px.
    auto wrappedWide = buildFromText(page.arg(600).arg(lineHeight + 8).arg(longLine));
    auto wrappedNarrow = buildFromText(page.arg(120).arg(lineHeight + 8).arg(longLine));
    ASSERT_TRUE(roomy && cramped && wrappedWide && wrappedNarrow);

    EXPECT_FALSE(findFinding(checkSheetFit(*roomy), "M", FitProblem::MemoTooFull));
    EXPECT_FALSE(findFinding(checkSheetFit(*wrappedWide), "M", FitProblem::MemoTooFull));
    const std::optional<FitFinding> two =
        findFinding(checkSheetFit(*cramped), "M", FitProblem::MemoTooFull);
    ASSERT_TRUE(two);
    // The shortfall is at least a line height less 4 px. With a 14 px line the memo is 22 px high
    // and lacks at least 10 px.
    EXPECT_GE(two->lacking, lineHeight - 4);
    const auto hiddenFindings = checkSheetFit(*wrappedNarrow);
    const std::optional<FitFinding> wrapped =
        findFinding(hiddenFindings, "M", FitProblem::MemoTooFull);
    ASSERT_TRUE(wrapped);
    // Wrapping at 120 px adds at least two line heights beyond the memo's one-line room.
    EXPECT_GE(wrapped->lacking, 2 * lineHeight);

    // After the sheet is shown and its events processed, the memo has a real layout. The shortfall
    // must still equal the one measured before showing.
    wrappedNarrow->resize(300, 200);
    wrappedNarrow->show();
    QApplication::processEvents();
    const auto shownFindings = checkSheetFit(*wrappedNarrow);
    const std::optional<FitFinding> shown =
        findFinding(shownFindings, "M", FitProblem::MemoTooFull);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lacking, wrapped->lacking);
}

TEST(FitCheck, AllowListNamesItsCases) {
    const QString row = QStringLiteral("an irregular verb much wider than its column");
    // The same too-wide row is placed on two panels of page 53. Only the name TablePanelVerb1
    // distinguishes the allowed case.
    auto sheet = buildFromText(QStringLiteral("page 53 ScrollBox53 321 168\n"
                                              "panel TablePanelVerb1 shaded 5 128 121 40 rows=3\n"
                                              "| %1\n"
                                              "panel Other53 shaded 200 128 121 40 rows=3\n"
                                              "| %1\n")
                                   .arg(row));
    ASSERT_TRUE(sheet);
    const QVector<FitFinding> findings = checkSheetFit(*sheet);
    const std::optional<FitFinding> verb =
        findFinding(findings, "TablePanelVerb1", FitProblem::RowTooWide);
    const std::optional<FitFinding> other =
        findFinding(findings, "Other53", FitProblem::RowTooWide);
    ASSERT_TRUE(verb && other) << dump(findings).toStdString();
    EXPECT_TRUE(verb->allowed);
    // Allowed findings are still reported, with "(allowed)" at the end of their text.
    EXPECT_TRUE(verb->toString().endsWith("(allowed)"));
    EXPECT_FALSE(other->allowed);
    // disallowedFindings drops the allowed finding and keeps only Other53.
    const QVector<FitFinding> left = disallowedFindings(findings);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].element, "Other53");
}

TEST(FitCheck, UnnamedElementsAreNamedByKindAndIndex) {
    // "-" leaves an element unnamed. Findings then call it by kind and by its 1-based position on
    // the page, so the label is #1 and the panel #2.
    auto sheet =
        buildFromText("page 10 ScrollBox1 60 14\n"
                      "label - small 0 0\n| x\n"
                      "panel - shaded 0 0 60 14 rows=1\n| far too long for sixty pixels\n");
    ASSERT_TRUE(sheet);
    const QVector<FitFinding> findings = checkSheetFit(*sheet);
    EXPECT_TRUE(findFinding(findings, "panel #2", FitProblem::RowTooWide))
        << dump(findings).toStdString();
    const std::optional<FitFinding> hidden =
        findFinding(findings, "label #1", FitProblem::HiddenUnder);
    ASSERT_TRUE(hidden) << dump(findings).toStdString();
    EXPECT_TRUE(hidden->toString().contains("under panel #2"));
}

// Contrast as the accessibility guidelines compute it: known pairs.
TEST(Contrast, RatiosOfKnownColourPairs) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the relative luminances. Black on white
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0}, // the order does not matter
        {QColor(128, 128, 128), Qt::white, 3.95},
        {QColor(192, 192, 192), QColor(128, 128, 128), 2.17}, // the old header strips
        {QColor(224, 224, 224), QColor(128, 128, 128), 2.99},
        {Qt::black, QColor(128, 128, 128), 5.32},
        {QColor(0, 0, 255), QColor(224, 224, 224), 6.50}, // links
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(10, 20, 30), QColor(10, 20, 30), 1.0},
    };
    // Expected ratios are rounded to two decimals, hence the 0.01 tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString() << " "
                                                          << c.b.name().toStdString();
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::white), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::black), 0.0);
    // Green weighs most, blue least.
    EXPECT_GT(RelativeLuminance(Qt::green), RelativeLuminance(Qt::red));
    EXPECT_GT(RelativeLuminance(Qt::red), RelativeLuminance(Qt::blue));
}

// Light grey on grey is reported, for a header strip's band and for the
// rows under it (silver on shade too), for a label and a memo; black on the
// same grey is not.
TEST(FitCheck, TextsTooPaleForTheirBackgroundAreReported) {
    // Pale has silver text on a gray top band. PaleRows has gray rows with an empty first row.
    // Dark has black text on the same gray. A label and a memo are pale as well.
    auto sheet = buildFromText("page 10 ScrollBox1 400 200\n"
                               "panel Pale shaded 0 0 120 27 rows=2 topcolor=gray "
                               "textcolor=silver\n| MINULÝ ČAS\n| went\n"
                               "panel PaleRows shaded 0 40 120 27 rows=2 color=gray textcolor=silver\n"
                               "|\n| went\n"
                               "panel Dark shaded 0 80 120 27 rows=2 topcolor=gray color=gray "
                               "textcolor=black\n| MINULÝ ČAS\n| went\n"
                               "label PaleLabel small 200 0 color=gray textcolor=silver\n| Nadpis\n"
                               "memo PaleMemo plainnote 200 40 150 40 color=gray textcolor=shade\n"
                               "| Poznámka\n");
    ASSERT_TRUE(sheet);
    const QVector<FitFinding> findings = checkSheetFit(*sheet);
    const std::string all = dump(findings).toStdString();
    // Each low-contrast finding is keyed "element/row"; a label or memo has no rows and reports
    // row -1.
    QStringList pale;
    for (const FitFinding& f : findings)
        if (f.problem == FitProblem::LowContrast)
            pale.append(QStringLiteral("%1/%2").arg(f.element).arg(f.row));
    // Both rows of Pale are reported. PaleRows reports only row 1, because its empty row 0 has
    // nothing to read. Dark reports nothing.
    EXPECT_EQ(pale, QStringList({"Pale/0", "Pale/1", "PaleRows/1", "PaleLabel/-1", "PaleMemo/-1"})) << all;
    const std::optional<FitFinding> band = findFinding(findings, "Pale", FitProblem::LowContrast);
    ASSERT_TRUE(band);
    // Silver on gray is the 2.17 : 1 pair from the contrast table, quoted with both colours in
    // hex.
    EXPECT_TRUE(band->toString().contains("#c0c0c0 on #808080: contrast 2.17 : 1")) << all;
    EXPECT_FALSE(band->allowed);
}

// A row too low for its letters even a font size or two smaller: the fit
// check names what is cut, at the zoom the sheet stands at.
TEST(FitCheck, ClippedAccentsAndDescendersAreReportedAtEveryZoom) {
    struct Case {
        const char* text;
        int height;
        const char* cut; // nullptr: fits
    };
    // 14 px rows hold the accented capitals and the descenders. At 7 and 8 px the bottoms of the
    // letters are cut first, while the carons stay.
    const Case cases[] = {
        {"MUŽSKÝ", 14, nullptr},
        {"girl, ženy", 14, nullptr},
        // The carons are kept: the bottoms give way.
        {"ŽENSKÝ", 7, "the bottoms of the letters (descenders, the foot of a capital)"},
        {"Žgj", 8, "the bottoms of the letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The sheet's height equals the row height, so the panel fills it.
        auto sheet = buildFromText(
            QStringLiteral("page 10 ScrollBox1 300 %1\npanel P shaded 0 0 300 %1 rows=1\n| %2\n")
                .arg(c.height)
                .arg(QString::fromUtf8(c.text)));
        ASSERT_TRUE(sheet);
        // The sheet is shown at a fixed size, so each zoom step lays out real widgets before the
        // check runs.
        sheet->resize(700, 200);
        sheet->show();
        for (int zoom : kZoomSteps) {
            SCOPED_TRACE(zoom);
            // Each zoom step re-lays out the sheet, and the finding must record the zoom it was
            // found at.
            sheet->setZoom(zoom);
            const QVector<FitFinding> findings = checkSheetFit(*sheet);
            const std::optional<FitFinding> clipped =
                findFinding(findings, "P", FitProblem::InkClipped);
            if (!c.cut) {
                EXPECT_FALSE(clipped) << dump(findings).toStdString();
                continue;
            }
            ASSERT_TRUE(clipped) << dump(findings).toStdString();
            EXPECT_TRUE(clipped->detail.contains(QLatin1String(c.cut)))
                << clipped->detail.toStdString();
            EXPECT_GT(clipped->lacking, 0);
            EXPECT_EQ(clipped->zoom, zoom);
            // Only away from 100 % is the message required to name the zoom after the page code.
            if (zoom != 100) {
                EXPECT_TRUE(clipped->toString().startsWith(
                    QStringLiteral("page 10 at %1 %: P").arg(zoom)))
                    << clipped->toString().toStdString();
            }
        }
    }
}

} // namespace
