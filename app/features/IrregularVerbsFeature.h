// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The irregular verbs of page 53 as a feature of the window: the table filled
// from the one list, its header kept in view, its filter field, the
// conjugation offered for a row clicked, the transcription as the rows'
// tooltips and their pronunciation in the rows' context menu.

#include "Feature.h"
#include "SpeechEngine.h"

#include <QVector>

class IrregularVerbs;
class Navigator;
class QAction;
class QLineEdit;
class SearchFeature;
struct WindowParts;

class IrregularVerbsFeature : public Feature {
public:
    IrregularVerbsFeature(Navigator& navigator, const WindowParts& parts, IrregularVerbs& verbs,
                          SpeechEngineSource speech, SearchFeature& search);

    // Shows the verb's row of the table, whatever was typed in the filter;
    // the table's top for a verb not in it.
    void showRowOf(const QString& verb);
    // The filter field, once the table stands (paper leaves it off).
    QLineEdit* filterField() const { return filter_; }

    void sheetBuilt(const QString& pageCode, Sheet* sheet) override;
    void extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) override;

private:
    void buildFilter(Sheet* sheet);
    void filterChanged(Sheet* sheet, const QString& text);
    // The whole list's row shown as row `row` of the table (which may be filtered).
    QStringList shownRow(int row);

    Navigator& navigator_;
    IrregularVerbs& verbs_;
    SpeechEngineSource speech_;
    SearchFeature& search_;
    QLineEdit* filter_ = nullptr;
    QAction* offer_ = nullptr;
    QVector<int> shownRows_; // table row -> row of the whole list, while filtered
};
