// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Printing a page: the whole page (not only the part in view) at the
// printer's resolution, its width fitted to the paper, over as many sheets
// of paper as its height needs. Text stays text, so a PDF made this way can
// be searched and copied from.

#include "Result.h"

#include <QString>

class QPrinter;
class QWidget;

// Paints page (a sheet's content, or a page without a sheet) onto printer,
// which must be set up already. Returns the number of sheets of paper, or
// the Czech message when the printer cannot be painted on.
Result<int, QString> PrintPage(QWidget* page, QPrinter& printer);

// The same into a PDF file at path (A4, portrait).
Result<int, QString> SavePageAsPdf(QWidget* page, const QString& path);
