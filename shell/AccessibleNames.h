// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Accessible names and descriptions for what a screen reader cannot read by
// itself: the window and its features give them to what they build, as they build it. Table
// panels read their rows themselves (TTablePanel's accessible object).

#include <QString>

class QWidget;

// Sets the name (and the description, when given) unless the widget has one.
void NameIfUnnamed(QWidget* widget, const QString& name, const QString& description = {});
