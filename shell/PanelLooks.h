// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// How the window's panels and icon lists look: the tree, the chapter list
// and the index share rows exactly one 16 px icon high.

#include <QFont>
#include <QString>

class QAbstractItemView;
class QWidget;

// Rows of the tree and the lists: a 16 px icon and nothing more, so that the
// fifteen topics fit the tree's 245 px.
inline constexpr int kIconRowHeight = 16;

// Arial of a size in pixels.
QFont ArialPx(int pixelSize, bool bold = false);
// A plain widget with its object name, to lay others out in.
QWidget* FixedPanel(const QString& name, QWidget* parent);
// Icon rows of one height, a plain box frame, no editing, a hand over the rows.
void SetUpIconRows(QAbstractItemView* view);
