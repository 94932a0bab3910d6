// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The content fit check: with the real fonts, does every text of a built
// sheet fit its fixed place? Table rows are never wrapped and memos have no
// scroll bar, so what does not fit is cut off for the reader.

#include "FitFindings.h"

#include <QVector>

class Sheet;

// All findings of one sheet, the allowed ones marked as such.
QVector<FitFinding> checkSheetFit(const Sheet& sheet);
