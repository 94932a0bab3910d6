// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Printing: the page shown, whole, into a PDF file whose text pdftotext
// reads back; several sheets of paper for a long page; an unwritable file
// reported in Czech.
#include "MainFormFixture.h"
#include "TolvexApi.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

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
        const Result<int, QString> saved = form->savePageAsPdf(path);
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

TEST_F(PagePrinting, PaperGetsThePageAt100WhateverTheZoom) {
    createForm();
    // Narrower than the paper at 100 %, wider at 200 %.
    form->showPlace({QStringLiteral("54"), 0});
    const Result<int, QString> at100 = form->savePageAsPdf(dir.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(at100);
    form->setPageZoom(200);
    const Result<int, QString> at200 = form->savePageAsPdf(dir.filePath(QStringLiteral("b.pdf")));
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
        form->savePageAsPdf(dir.filePath(QStringLiteral("file/page.pdf")));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(QStringLiteral("nelze otevřít")));
}

} // namespace
