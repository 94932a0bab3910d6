// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Printing: the page shown, whole, into a PDF file whose text pdftotext
// reads back; several sheets of paper for a long page; an unwritable file
// reported in Czech.
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "PagePrinting.h"
#include "TablePanel.h"
#include "TolvexApi.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

class PagePrinting : public MainFormFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    // The PDF's text, or an empty string (with a failure) when it cannot be read.
    static QString pdfText(const QString& path) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty()) {
            ADD_FAILURE() << "pdftotext (poppler-utils) is missing";
            return {};
        }
        QProcess run;
        run.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext failed";
            return {};
        }
        return QString::fromUtf8(run.readAllStandardOutput());
    }
    // The text of each sheet (pdftotext puts a form feed after each).
    static QStringList pdfSheets(const QString& path) {
        QStringList sheets = pdfText(path).split(QLatin1Char('\f'));
        if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty())
            sheets.removeLast();
        return sheets;
    }
    struct Word {
        int sheet; // from 1
        QString text;
        QRectF box; // in points from the sheet's top left
    };
    static QVector<Word> pdfWords(const QString& path) {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext -bbox failed";
            return {};
        }
        const QString html = QString::fromUtf8(run.readAllStandardOutput());
        static const QRegularExpression tag(
            QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                           R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
        QVector<Word> words;
        int sheet = 0;
        for (auto it = tag.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                ++sheet;
                continue;
            }
            words.append({sheet, m.captured(5),
                          QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return words;
    }
    // Where the page stands on each sheet, in points, as SavePageAsPdf lays it out.
    static QRectF bodyInPoints() {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, QStringLiteral("/dev/null"));
        const QRectF body = PrintedBodyRect(printer);
        const qreal toPoints = 72.0 / printer.resolution();
        const QPointF origin = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
        return QRectF(origin + body.topLeft() * toPoints, body.size() * toPoints);
    }
    // One sheet rendered as a picture.
    static QImage renderSheet(const QString& path, int sheet, const QString& stem) {
        QProcess run;
        run.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                   QString::number(sheet), QStringLiteral("-l"), QString::number(sheet),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), path, stem});
        if (!run.waitForFinished(30000) || run.exitCode() != 0) {
            ADD_FAILURE() << "pdftoppm failed";
            return {};
        }
        return QImage(stem + QStringLiteral(".png"));
    }
    // Every word but the title and the sheet's number lies whole inside the
    // body of its sheet: none reaches over the place where a sheet's part
    // of the page is cut off. A word's box is its font's full height, which
    // reaches a pixel past the letters: that much is let pass (half a row
    // is several points).
    static void expectNoWordCut(const QString& path, const QString& title) {
        const QRectF body = bodyInPoints();
        const QStringList titleWords = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const Word& w : pdfWords(path)) {
            const bool frame = w.box.bottom() < body.top() || w.box.top() > body.bottom();
            if (frame) {
                EXPECT_TRUE(titleWords.contains(w.text) ||
                            QRegularExpression(QStringLiteral(R"(^(Strana|\d+|z)$)")).match(w.text).hasMatch())
                    << "sheet " << w.sheet << ": " << w.text.toStdString();
                continue;
            }
            constexpr qreal kFontBoxOverLetters = 1.5; // points
            EXPECT_GE(w.box.top(), body.top() - kFontBoxOverLetters)
                << "sheet " << w.sheet << ": \"" << w.text.toStdString() << "\" cut at the top";
            EXPECT_LE(w.box.bottom(), body.bottom() + kFontBoxOverLetters)
                << "sheet " << w.sheet << ": \"" << w.text.toStdString() << "\" cut at the bottom";
        }
    }
    static int pdfPages(const QString& path) {
        QProcess run;
        run.start(QStringLiteral("pdfinfo"), {path});
        run.waitForFinished(30000);
        for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return -1;
    }
};

TEST_F(PagePrinting, APageSavedAsPdfHoldsItsTextOverItsSheets) {
    createForm();
    struct Case {
        const char* page;
        const char16_t* first;  // near the top of the page
        const char16_t* last;   // near its end, out of view on the screen
        int minSheets;
    };
    const Case cases[] = {
        {"10", u"ROD", u"PŘIVLASTŇOVACÍ", 1},
        {"53", u"NEPRAVIDELNÁ SLOVESA", u"write", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        form->showPlace({QString::fromLatin1(c.page), 0});
        const QString path = dir.filePath(QStringLiteral("page%1.pdf").arg(c.page));
        const Result<int, QString> saved = form->features().printing->savePageAsPdf(path);
        ASSERT_TRUE(saved) << saved.error().toStdString();
        EXPECT_GE(*saved, c.minSheets);
        EXPECT_EQ(pdfPages(path), *saved);
        const QString text = pdfText(path);
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.first)));
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.last)));
    }
    auto* print = form->findChild<QAction*>(QStringLiteral("PrintAction"));
    ASSERT_TRUE(print);
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(print->text(), QStringLiteral("Tisk…"));
}

// The irregular verbs over several sheets: every row whole on one sheet,
// the header strip again at the top of each, each sheet titled and
// numbered; the filter field and a selected row's highlight stay off paper.
TEST_F(PagePrinting, TheIrregularVerbsBreakBetweenRowsUnderTheirHeader) {
    createForm();
    QApplication::setActiveWindow(form.get());
    form->showPlace({QStringLiteral("53"), 0});
    const QString title = form->titleStrip()->text().trimmed();
    ASSERT_FALSE(title.isEmpty());
    const QString plain = dir.filePath(QStringLiteral("verbs.pdf"));
    const Result<int, QString> saved = form->features().printing->savePageAsPdf(plain);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    ASSERT_GE(*saved, 3);
    const QStringList sheets = pdfSheets(plain);
    ASSERT_EQ(sheets.size(), *saved);
    for (int i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(sheets[i].contains(title));
        EXPECT_TRUE(sheets[i].contains(QStringLiteral("Strana %1 z %2").arg(i + 1).arg(*saved)));
        EXPECT_TRUE(sheets[i].contains(QStringLiteral("INFINITIV")));
        EXPECT_TRUE(sheets[i].contains(QStringLiteral("MINULÉ PŘÍČESTÍ")));
        EXPECT_FALSE(sheets[i].contains(QStringLiteral("Filtr")));
    }
    // Each row of the table on exactly one sheet: a row cut in half would
    // show its text at the bottom of one sheet and at the top of the next.
    const IrregularVerbList& verbs = form->features().irregularVerbs.list();
    ASSERT_GT(verbs.count, 100);
    QHash<QString, int> expected;
    for (int row = 0; row < verbs.count; ++row)
        ++expected[QStringList{verbs.columns[0][row].trimmed(), verbs.columns[1][row].trimmed(),
                               verbs.columns[2][row].trimmed()}
                       .join(QLatin1Char(' '))];
    QHash<QString, int> found;
    for (const QString& sheet : sheets)
        for (const QString& line : sheet.split(QLatin1Char('\n'))) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 3)
                ++found[words.mid(0, 3).join(QLatin1Char(' '))];
        }
    int rowsChecked = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.key().contains(QLatin1Char('/')) || it.key().contains(QLatin1Char('(')))
            continue; // forms written with a slash or a note may wrap in the layout
        ++rowsChecked;
        EXPECT_EQ(found.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_GT(rowsChecked, 100);
    expectNoWordCut(plain, title);

    // A selected row and a filter field with a placeholder: the paper is the same.
    Sheet* sheet53 = form->pageSheet(QStringLiteral("53"));
    ASSERT_TRUE(sheet53);
    TTablePanel* column = nullptr;
    for (TTablePanel* p : sheet53->content()->findChildren<TTablePanel*>())
        if (p->objectName() == QLatin1String("TablePanelVerb2"))
            column = p;
    ASSERT_TRUE(column);
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(20, 13 * 2 + 6));
    QApplication::processEvents();
    auto* filter = sheet53->content()->findChild<QLineEdit*>(QStringLiteral("VerbFilter"));
    ASSERT_TRUE(filter && filter->isVisible());
    const QString selected = dir.filePath(QStringLiteral("selected.pdf"));
    ASSERT_TRUE(form->features().printing->savePageAsPdf(selected));
    const QImage before = renderSheet(plain, 1, dir.filePath(QStringLiteral("plain")));
    const QImage after = renderSheet(selected, 1, dir.filePath(QStringLiteral("selected")));
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before, after) << "the selection's highlight went on paper";
}

// "Slovesné časy" over its sheets: the section headings and the notes are
// whole, each on one sheet.
TEST_F(PagePrinting, TheTensesPageKeepsHeadingsAndNotesWhole) {
    createForm();
    form->showPlace({QStringLiteral("55"), 0});
    const QString title = form->titleStrip()->text().trimmed();
    const QString path = dir.filePath(QStringLiteral("tenses.pdf"));
    const Result<int, QString> saved = form->features().printing->savePageAsPdf(path);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    ASSERT_GE(*saved, 3);
    expectNoWordCut(path, title);
    const QStringList sheets = pdfSheets(path);
    for (const char16_t* line : {u"PŘEDMINULÝ", u"PŘEDBUDOUCÍ",
                                 u"Tvoří se slovesem WILL a infinitivem bez TO."}) {
        int count = 0;
        for (const QString& sheet : sheets)
            count += sheet.count(QString::fromUtf16(line));
        EXPECT_EQ(count, 1) << QString::fromUtf16(line).toStdString();
    }
    // Rendered, each word near where a sheet's part of the page begins or
    // ends shows ink in both the upper and the lower half of its box: no
    // half of a line is left on the paper.
    const QRectF body = bodyInPoints();
    const qreal toPixels = 60.0 / 72.0;
    QHash<int, QImage> rendered;
    int nearEdges = 0;
    for (const Word& w : pdfWords(path)) {
        if (w.box.top() < body.top() || w.box.bottom() > body.bottom() ||
            (w.box.top() > body.top() + 14 && w.box.bottom() < body.bottom() - 14))
            continue;
        if (!rendered.contains(w.sheet))
            rendered.insert(w.sheet, renderSheet(path, w.sheet,
                                                 dir.filePath(QStringLiteral("t%1").arg(w.sheet))));
        const QImage& image = rendered[w.sheet];
        const QRect box(QPoint(int(w.box.left() * toPixels), int(w.box.top() * toPixels)),
                        QPoint(int(w.box.right() * toPixels), int(w.box.bottom() * toPixels)));
        const int middle = box.center().y();
        int upper = 0;
        int lower = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128)
                    ++(y < middle ? upper : lower);
        EXPECT_GT(upper, 0) << "sheet " << w.sheet << ": " << w.text.toStdString();
        EXPECT_GT(lower, 0) << "sheet " << w.sheet << ": " << w.text.toStdString();
        ++nearEdges;
    }
    EXPECT_GT(nearEdges, 0);
}

TEST_F(PagePrinting, PaperGetsThePageAt100WhateverTheZoom) {
    createForm();
    // Narrower than the paper at 100 %, wider at 200 %.
    form->showPlace({QStringLiteral("54"), 0});
    const Result<int, QString> at100 = form->features().printing->savePageAsPdf(dir.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(at100);
    form->features().zoom->setPageZoom(200);
    const Result<int, QString> at200 = form->features().printing->savePageAsPdf(dir.filePath(QStringLiteral("b.pdf")));
    ASSERT_TRUE(at200);
    EXPECT_EQ(*at200, *at100);
    EXPECT_EQ(form->pageSheet(QStringLiteral("54"))->shownZoom(), 200) << "the screen keeps its zoom";
}

TEST_F(PagePrinting, AFileThatCannotBeWrittenIsReported) {
    createForm();
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result<int, QString> saved =
        form->features().printing->savePageAsPdf(dir.filePath(QStringLiteral("file/page.pdf")));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(QStringLiteral("nelze otevřít")));
}

} // namespace
