// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Helpers for the inventory tests of the page files: build a page's sheet the
// way the program does (from the page files built into it) and look at what
// stands on it by name.
//
//   auto sheet = pagetest::loadPage("10");
//   ASSERT_TRUE(sheet);
//   EXPECT_EQ(sheet->extent(), QSize(714, 943));
//   EXPECT_EQ(pagetest::rectOf(*sheet, "Label10").topLeft(), QPoint(55, 16));
//   for (const auto& s : pagetest::sectionHeadings(*sheet)) ...
//   EXPECT_TRUE(pagetest::fitProblems(*sheet).isEmpty());
//   QImage image = pagetest::renderPage(*sheet);
//
// A page's inventory (sheet, extent, sections) is checked in one call:
//
//   pagetest::expectInventory(*sheet, inventory);

#include "FitCheck.h"
#include "PageLibrary.h"
#include "Sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pagetest {

// The sheet of a built-in page, built off screen; nullptr (and a test
// failure naming the broken files) when there is no such page.
inline std::unique_ptr<Sheet> loadPage(const QString& code) {
    const PageLibrary& library = PageLibrary::builtIn();
    const PageModel* page = library.find(code);
    if (!page) {
        QStringList errors;
        for (const PageError& e : library.errors())
            errors.append(e.toString());
        ADD_FAILURE() << "no built-in page " << code.toStdString() << "; page file errors:\n"
                      << errors.join(QLatin1Char('\n')).toStdString();
        return nullptr;
    }
    return std::make_unique<Sheet>(*page);
}

// The whole sheet drawn at its full extent (labels, pictures, panels, memos),
// for checks on pixels.
inline QImage renderPage(Sheet& sheet) {
    const int frame = 2 * sheet.frameWidth();
    sheet.resize(sheet.extent() + QSize(frame, frame));
    sheet.show();
    QApplication::processEvents();
    return sheet.content()->grab().toImage();
}

// The page model (as parsed) of a built-in page, or nullptr.
inline const PageModel* pageModel(const QString& code) {
    return PageLibrary::builtIn().find(code);
}

// An element by name (the name in the page file), as it stands on the sheet.
inline std::optional<SheetElementInfo> element(const Sheet& sheet, const QString& name) {
    for (const SheetElementInfo& info : sheet.elements())
        if (!name.isEmpty() && info.name == name)
            return info;
    return std::nullopt;
}

// Rect, first text and kind of a named element; an empty rect / text when missing.
inline QRect rectOf(const Sheet& sheet, const QString& name) {
    const auto info = element(sheet, name);
    return info ? info->rect : QRect();
}

inline QString textOf(const Sheet& sheet, const QString& name) {
    const auto info = element(sheet, name);
    return info ? info->text : QString();
}

inline std::optional<ElementKind> kindOf(const Sheet& sheet, const QString& name) {
    const auto info = element(sheet, name);
    return info ? std::optional<ElementKind>(info->kind) : std::nullopt;
}

// All rows of a named table panel (or lines of a memo) as the page file gives them.
inline QStringList textsOf(const QString& code, const QString& name) {
    const PageModel* page = pageModel(code);
    const PageElement* e = page ? page->find(name) : nullptr;
    return e ? e->texts : QStringList();
}

// All elements of one kind (and look, when given) in list order.
inline QVector<SheetElementInfo> elementsOf(const Sheet& sheet, ElementKind kind,
                                            const QString& look = QString()) {
    QVector<SheetElementInfo> found;
    for (const SheetElementInfo& info : sheet.elements())
        if (info.kind == kind && (look.isEmpty() || info.look == look))
            found.append(info);
    return found;
}

// A section heading label with the section icon that belongs to it: the
// "section" picture 40 to 60 px left of the heading and 0 to 12 px above it
// (an empty rect when the heading has none).
struct SectionHeading {
    QString text;
    QRect rect;
    QRect icon;
};

inline QVector<SectionHeading> sectionHeadings(const Sheet& sheet) {
    const QVector<SheetElementInfo> icons = elementsOf(sheet, ElementKind::Picture, "section");
    QVector<SectionHeading> headings;
    for (const SheetElementInfo& label : elementsOf(sheet, ElementKind::Label, "heading")) {
        SectionHeading h{label.text, label.rect, QRect()};
        for (const SheetElementInfo& icon : icons) {
            const int dx = label.rect.left() - icon.rect.left();
            const int dy = label.rect.top() - icon.rect.top();
            if (dx >= 40 && dx <= 60 && dy >= 0 && dy <= 12) {
                h.icon = icon.rect;
                break;
            }
        }
        headings.append(h);
    }
    return headings;
}

// The fit check's findings that are not allowed, as readable lines.
inline QStringList fitProblems(const Sheet& sheet) {
    QStringList lines;
    for (const FitFinding& f : disallowedFindings(checkSheetFit(sheet)))
        lines.append(f.toString());
    return lines;
}

// One section of a page as the inventory places it: the heading's caption,
// the top left corners of its 32 x 32 icon and of its heading label.
struct Section {
    const char* heading;
    QPoint icon;
    QPoint label;
};

// What the inventory fixes for every page: the sheet's name and extent, its
// sections in list order and, where given, whether the sheet has a frame.
struct PageInventory {
    const char* code;
    const char* sheet;
    QSize extent;
    std::vector<Section> sections;
    std::optional<bool> framed = std::nullopt;
};

inline void PrintTo(const PageInventory& page, std::ostream* os) {
    *os << "page " << page.code;
}

// Test names for parameterised inventories: "Page10", "Page100".
inline std::string pageTestName(const ::testing::TestParamInfo<PageInventory>& info) {
    return std::string("Page") + info.param.code;
}

// Places compared as (x, y) pairs, so that a failure prints numbers.
inline std::pair<int, int> xy(QPoint p) {
    return {p.x(), p.y()};
}

// The checks every page's inventory gets: sheet name, extent (measured and
// declared), frame when the inventory says, each section heading with its
// icon, no section icon without a heading, and nothing the fit check forbids.
inline void expectInventory(const Sheet& sheet, const PageInventory& expected) {
    EXPECT_EQ(sheet.objectName(), QString::fromLatin1(expected.sheet));
    EXPECT_EQ(sheet.extent(), expected.extent);
    EXPECT_EQ(sheet.declaredExtent(), expected.extent);
    if (expected.framed) {
        EXPECT_EQ(sheet.frameShape() != QFrame::NoFrame, *expected.framed);
    }

    const QVector<SectionHeading> headings = sectionHeadings(sheet);
    ASSERT_EQ(headings.size(), qsizetype(expected.sections.size()));
    for (std::size_t i = 0; i < expected.sections.size(); ++i) {
        const Section& s = expected.sections[i];
        const SectionHeading& h = headings[qsizetype(i)];
        SCOPED_TRACE(s.heading);
        EXPECT_EQ(h.text, QString::fromUtf8(s.heading));
        EXPECT_EQ(xy(h.rect.topLeft()), xy(s.label));
        EXPECT_EQ(xy(h.icon.topLeft()), xy(s.icon));
        EXPECT_EQ(h.icon.size(), QSize(32, 32));
    }
    // Every section icon belongs to a heading: no stray icon on the page.
    EXPECT_EQ(elementsOf(sheet, ElementKind::Picture, "section").size(),
              qsizetype(expected.sections.size()));

    const QStringList problems = fitProblems(sheet);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace pagetest
