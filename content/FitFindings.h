// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What the content fit check finds and which findings are allowed: plain
// data, no widgets. The check itself (FitCheck.h) measures built sheets.

#include <QString>
#include <QVector>

enum class FitProblem {
    RowTooWide,    // a table panel row is wider than the panel inside its margins
    MemoTooFull,   // a memo's wrapped lines need more height than it has inside its frame
    HiddenUnder,   // a label or picture lies under a panel, memo or link
    ExtentDiffers, // the built extent is not the one the page header states
    InkClipped,    // a row's accents or descenders reach under a frame line or the outline
    LowContrast,   // a text's colour stands out from its background less than kReadableContrast
};

struct FitFinding {
    QString page;
    QString element; // name, or kind and index ("panel #12") for an unnamed one
    FitProblem problem = FitProblem::RowTooWide;
    int row = -1;    // RowTooWide, InkClipped, LowContrast: the row from 0
    QString text;    // the row, the memo's first line, the label's caption
    int lacking = 0; // pixels missing (width, height, or hidden area); LowContrast: 0
    QString detail;  // what the finding is about, in words
    bool allowed = false;
    int zoom = 100; // the zoom in per cent the sheet stood at

    QString toString() const;
};

// Whether a finding is on the allow-list (cases cut by design).
bool IsAllowedFinding(const FitFinding& finding);

// The findings that are not on the allow-list.
QVector<FitFinding> disallowedFindings(const QVector<FitFinding>& findings);
