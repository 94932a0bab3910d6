// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Every page file in the repository: it parses, it is built into the program,
// and its texts fit their places with the real fonts.

#include "FitCheck.h"
#include "PageLibrary.h"
#include "PageZoom.h"
#include "Sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList join(const QVector<PageError>& errors) {
    QStringList lines;
    for (const PageError& e : errors)
        lines.append(e.toString());
    return lines;
}

TEST(PageFiles, EveryPageFileParsesAndIsBuiltIn) {
    const PageLibrary fromSource = PageLibrary::loadFolder(QStringLiteral(CONTENT_PAGES));
    EXPECT_TRUE(fromSource.errors().isEmpty())
        << join(fromSource.errors()).join(QLatin1Char('\n')).toStdString();
    const QStringList files =
        QDir(QStringLiteral(CONTENT_PAGES)).entryList({QStringLiteral("*.page")}, QDir::Files);
    for (const QString& file : files) {
        const QString code = QFileInfo(file).completeBaseName();
        EXPECT_NE(PageLibrary::builtIn().find(code), nullptr)
            << file.toStdString() << " is not among the built-in pages";
        // The one-page way the program's sheets read them gives the same page,
        // parsed once.
        const PageModel* single = PageLibrary::builtInPage(code);
        ASSERT_NE(single, nullptr) << file.toStdString();
        EXPECT_EQ(single->elements.size(), PageLibrary::builtIn().find(code)->elements.size());
        EXPECT_EQ(PageLibrary::builtInPage(code), single);
    }
    EXPECT_EQ(PageLibrary::builtInPage(QStringLiteral("99")), nullptr);
    EXPECT_TRUE(PageLibrary::builtIn().errors().isEmpty())
        << join(PageLibrary::builtIn().errors()).join(QLatin1Char('\n')).toStdString();
}

TEST(PageFiles, EveryPageFitsItsPlaces) {
    for (const PageModel& page : PageLibrary::builtIn().pages()) {
        Sheet sheet(page);
        QStringList problems;
        for (const FitFinding& f : disallowedFindings(checkSheetFit(sheet)))
            problems.append(f.toString());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// Typesetting slips a page text must not show: blanks just inside
// parentheses, and the endings of -ed and -s written in plain letters where
// the pages give pronunciation in IPA.
TEST(PageFiles, EveryTextIsTypesetCleanly) {
    struct Slip {
        const char* pattern;
        const char* what;
    };
    const Slip slips[] = {
        {R"(\(\s)", "a blank after an opening parenthesis"},
        {R"(\s\))", "a blank before a closing parenthesis"},
        {R"(\[i[dz]\])", "[id] or [iz] instead of the IPA [ɪd] or [ɪz]"},
    };
    for (const Slip& slip : slips) {
        const QRegularExpression re(QString::fromUtf8(slip.pattern));
        ASSERT_TRUE(re.isValid()) << slip.pattern;
        for (const PageModel& page : PageLibrary::builtIn().pages())
            for (const PageElement& element : page.elements)
                for (const QString& text : element.texts)
                    EXPECT_FALSE(re.match(text).hasMatch())
                        << "page " << page.code.toStdString() << ": " << slip.what << " in \""
                        << text.toStdString() << '"';
    }
}

// Laid out again at each zoom step, every text still fits: no row too wide,
// no accent or descender under a frame line, no memo overflowing, every
// text readable on its background.
TEST(PageFiles, EveryPageFitsAtEveryZoom) {
    for (const PageModel& page : PageLibrary::builtIn().pages()) {
        Sheet sheet(page);
        sheet.resize(700, 500);
        sheet.show();
        QStringList problems;
        for (int zoom : kZoomSteps) {
            sheet.setZoom(zoom);
            ASSERT_EQ(sheet.shownZoom(), zoom);
            for (const FitFinding& f : disallowedFindings(checkSheetFit(sheet)))
                problems.append(f.toString());
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
