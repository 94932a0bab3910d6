// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The parts of the main window that its features build on: where a feature
// puts its buttons, its messages and its keys. The window makes them before
// the features; a feature keeps only what it uses.

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class Notebook;
class QListWidget;
class QLabel;
class QMainWindow;
class QMenu;
class QPoint;
class QStatusBar;
class QWidget;
class Sheet;
class TImageList;

// The entries of every feature for the word under the mouse (target is the
// widget the menu was asked on, pos its point there).
using WordMenuExtension = std::function<void(QMenu& menu, QWidget* target, QPoint pos)>;

struct WindowParts {
    QMainWindow* window = nullptr; // the parent of the features' keys and menus
    QWidget* topStrip = nullptr;   // buttons at fixed places (TopStrip below)
    QStatusBar* statusBar = nullptr;
    QLabel* titleStrip = nullptr;
    QListWidget* chapters = nullptr;
    Notebook* pages = nullptr;
    TImageList* icons = nullptr;
    // The content sheets by page code and in notebook order, built or not.
    const QHash<QString, Sheet*>* sheets = nullptr;
    const QVector<Sheet*>* sheetOrder = nullptr;
    // Every feature's entries for the word under the mouse.
    WordMenuExtension wordMenu;
};

// The places on the top strip, in px from its left edge.
namespace TopStrip {
inline constexpr int kSearchFieldLeft = 140;
inline constexpr int kSearchFieldWidth = 220;
// Right after the search field, which belongs to the same search for words.
inline constexpr int kDictionaryButtonLeft = kSearchFieldLeft + kSearchFieldWidth + 5;
inline constexpr int kPrintButtonLeft = kSearchFieldLeft + kSearchFieldWidth + 35;
} // namespace TopStrip

// A picture button of the top strip (24 x 22 px) at left, with its hint as
// the accessible name, as every button of the strip has.
class TEx3DButton;
TEx3DButton* AddTopStripButton(QWidget* topStrip, TImageList* icons, const char* name, int left,
                               int icon, const QString& hint);
