// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The main window's features, for tests that reach one through
// TMainForm::features().

#include "Composition.h"
#include "ConjugationFeature.h"
#include "DictionaryFeature.h"
#include "HistoryFeature.h"
#include "IndexFeature.h"
#include "NotesFeature.h"
#include "PrintingFeature.h"
#include "SearchFeature.h"
#include "WorkbookFeature.h"
#include "ZoomFeature.h"
