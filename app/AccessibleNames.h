// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Accessible names and descriptions for what a screen reader cannot read by
// itself: the window gives them to what it builds, as it builds it. Table
// panels read their rows themselves (TTablePanel's accessible object).

#include <QString>

class ConjugationPage;
class QWidget;

// Sets the name (and the description, when given) unless the widget has one.
void NameIfUnnamed(QWidget* widget, const QString& name, const QString& description = {});

// The conjugation page: its button by its caption, the input by what it is
// for, and every result field by the label of its row, with the caption of
// its group box as the description.
void NameConjugationPage(ConjugationPage* page);
