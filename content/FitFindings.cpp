// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FitFindings.h"

#include <QRegularExpression>

#include <array>

namespace {

struct AllowedCase {
    const char* page;
    const char* element; // nullptr: any element of the page
    FitProblem problem;
    const char* textPattern; // nullptr: any text; else the whole text must match
};

constexpr std::array allowedCases{
    // The irregular verb columns are filled at run time from the verb
    // library; a verb wider than its column is cut there by design.
    AllowedCase{"53", "TablePanelVerb1", FitProblem::RowTooWide, nullptr},
    AllowedCase{"53", "TablePanelVerb2", FitProblem::RowTooWide, nullptr},
    AllowedCase{"53", "TablePanelVerb3", FitProblem::RowTooWide, nullptr},
    AllowedCase{"53", "TablePanelVerb4", FitProblem::RowTooWide, nullptr},
    AllowedCase{"53", "TablePanelVerb5", FitProblem::RowTooWide, nullptr},
    // The numerals page sets figures such as "1000" and "11 th" right-aligned
    // in key columns 31 px wide: they reach into the left margin, but the
    // frame does not cut them.
    AllowedCase{"40", nullptr, FitProblem::RowTooWide, R"(\d+( +(st|nd|rd|th))?)"},
    // The conjugation page's group boxes and fields are made by its own code,
    // not by the page file, so the file alone does not reach the page's extent.
    AllowedCase{"57", nullptr, FitProblem::ExtentDiffers, nullptr},
};

} // namespace

bool IsAllowedFinding(const FitFinding& f) {
    for (const AllowedCase& c : allowedCases) {
        if (f.page != QLatin1StringView(c.page) || f.problem != c.problem)
            continue;
        if (c.element && f.element != QLatin1StringView(c.element))
            continue;
        if (c.textPattern && !QRegularExpression(QRegularExpression::anchoredPattern(
                                                     QLatin1StringView(c.textPattern)))
                                  .match(f.text)
                                  .hasMatch())
            continue;
        return true;
    }
    return false;
}

QString FitFinding::toString() const {
    QString where = QStringLiteral("page %1").arg(page);
    if (zoom != 100)
        where += QStringLiteral(" at %1 %").arg(zoom);
    where += QStringLiteral(": ") + element;
    if (row >= 0)
        where += QStringLiteral(" row %1").arg(row + 1);
    QString text = where + QStringLiteral(": ") + detail;
    if (!this->text.isEmpty())
        text += QStringLiteral(": \"%1\"").arg(this->text);
    if (allowed)
        text += QStringLiteral(" (allowed)");
    return text;
}

QVector<FitFinding> disallowedFindings(const QVector<FitFinding>& findings) {
    QVector<FitFinding> result;
    for (const FitFinding& f : findings)
        if (!f.allowed)
            result.append(f);
    return result;
}
