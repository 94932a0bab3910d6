// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The window elements of a page (table panels, memos, link panels) made
// from their page model entries.

#include "Looks.h"
#include "PageModel.h"

class LinkPanel;
class QPlainTextEdit;
class TTablePanel;
class QWidget;

// The font of a FontSpec, made once per distinct one.
QFont lookFont(const FontSpec& spec);

TTablePanel* createTablePanel(const PageElement& e, const ElementStyle& style, QWidget* parent);
QPlainTextEdit* createMemo(const PageElement& e, const ElementStyle& style, QWidget* parent);
LinkPanel* createLinkPanel(const PageElement& e, const ElementStyle& style, QWidget* parent);

// Space between a memo's frame and its text, on every side.
inline constexpr int memoTextMargin = 2;
