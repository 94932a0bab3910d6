// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Printing a page: the whole page (not only the part in view) at the
// printer's resolution, its width fitted to the paper, over as many sheets
// of paper as its height needs. Text stays text, so a PDF made this way can
// be searched and copied from.
//
// The sheets break between table rows and between elements, never through a
// line of text; a table that goes on over a break gets its header strip
// again on the next sheet. Each sheet has the page's title at the top and
// its number ("Strana 2 z 5") at the bottom. Only the page's content goes on
// paper: no buttons, no fields the reader types into that the caller names,
// no selection or found-place marks laid over the page.

#include "Result.h"
#include "core/PrintPlan.h"

#include <QRectF>
#include <QString>
#include <QVector>

class QPrinter;
class QWidget;

struct PrintRequest {
    QWidget* page = nullptr;      // a sheet's content, or a page without a sheet
    QString title;                // printed at the top of every sheet
    QVector<QWidget*> leaveOut;   // controls on the page that are not printed
};

// The pieces of the page that a break may not cut and its tables with a
// header strip, in the page widget's pixels.
struct PrintedPageLayout {
    QVector<PrintBlock> blocks;
    QVector<PrintTable> tables;
};
PrintedPageLayout MeasurePrintedPage(QWidget* page, const QVector<QWidget*>& leaveOut = {});

// Paints the page onto printer, which must be set up already. Returns the
// number of sheets of paper, or the Czech message when the printer cannot be
// painted on.
Result<int, QString> PrintPage(const PrintRequest& request, QPrinter& printer);

// The same into a PDF file at path (A4, portrait).
Result<int, QString> SavePageAsPdf(const PrintRequest& request, const QString& path);

// A printer writing a PDF file at path as SavePageAsPdf does.
void SetUpPdfPrinter(QPrinter& printer, const QString& path);

// Where the page stands on a sheet of paper, between the title at the top
// and the sheet's number at the bottom: in the printer's pixels from the
// top left of the printable area.
QRectF PrintedBodyRect(QPrinter& printer);
