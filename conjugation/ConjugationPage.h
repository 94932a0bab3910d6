// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The conjugation page: the window controls that stand on the page-57 sheet
// (the input, the button TenseButton, nine group boxes with the result
// fields, the note line beside the class) and the conjugation that fills
// them; which field shows which form or tense is the layout's
// (ConjugationLayout.h). The labels, the icons and the headings come
// from the page file; the result labels Label121, Label124 and Label125 are
// among them. The composition itself is plain code (Conjugation.h); the page
// converts to and from its UTF-8 once.
#pragma once

#include "ConjugationLayout.h"
#include "VerbGuide.h"

#include <QObject>

#include <array>
#include <optional>

class FramedGroupBox;
class QLabel;
class QLineEdit;
class Sheet;
class TEx3DButton;
class TImageList;

class ConjugationPage : public QObject {
    Q_OBJECT
public:
    // Adds the controls to the sheet's content, in the page's order, and
    // sets the tab order. images is the window's icon list (the button shows
    // one of its pictures); the page neither owns it nor the sheet.
    ConjugationPage(Sheet* sheet, TImageList* images);

    // Puts the verb into the input and conjugates it, as typing it and
    // pressing " Časovat" would.
    void conjugate(const QString& verb);

    // Conjugates the text of the input (lower-cased unless it is a verb known
    // with its capitals) and writes the class, prefix and stem labels, the
    // note line with the remarks (VerbGuide::ConjugateForPage) and all 27
    // result fields; an empty field shows why it is empty. The class label
    // keeps its text for a class the page has no text for. Text that cannot
    // be a verb empties every field and label, and the note line says why.
    // The button's clicked() is connected to this.
    void TenseButtonClick();

    // The conjugation the fields show (old variants marked); nullptr before
    // the first one and after text that is not a verb.
    const Conjugation* shown() const { return shown_ ? &shown_->c : nullptr; }

    // Where the page asks for the English verbs of a typed Czech verb (the
    // window asks the dictionary); none by default.
    void setCzechVerbLookup(VerbGuide::CzechVerbLookup lookup) { czechLookup_ = std::move(lookup); }

    // The conjugation shown as one block of text for the clipboard: the
    // verb, its class, note and remarks, then each box's name (the tense
    // boxes by their tense) and its rows, "label<Tab>form", blocks apart by a
    // blank line. Rows without a form are left out; empty before any
    // conjugation. Made from the conjugation itself, not from the fields.
    QString resultsText() const;

    // Empties the three result labels (the window does it when first shown).
    void ClearResultLabels();

    Sheet* sheet() const { return sheet_; }
    // The typed verb's field.
    QLineEdit* input() const { return edits_[ConjugationLayout::kInputEdit]; }
    // The field that shows a form or a tense.
    QLineEdit* field(ConjugationField field) const { return fields_[FieldIndex(field)]; }
    // The field by the number in its object name, as tests
    // name it; nullptr outside 1 .. 28.
    QLineEdit* edit(int number) const;
    TEx3DButton* tenseButton() const { return tenseButton_; }
    // GroupBox2 .. GroupBox10 by name; nullptr for another name.
    FramedGroupBox* groupBox(const QString& name) const;
    // The line beside the class: what the typed form is, or why the text
    // was not conjugated.
    QLabel* noteLine() const { return note_; }

signals:
    // A verb was conjugated and its forms are shown.
    void conjugated(const Conjugation& c);

private:
    void buildBoxes();
    void setTabOrder();
    void showConjugationOf(const QString& typed);

    Sheet* sheet_;
    TEx3DButton* tenseButton_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QLineEdit*, ConjugationLayout::kLastEdit + 1> edits_{}; // index = Edit number
    std::array<QLineEdit*, kConjugationFields.size()> fields_{};       // index = FieldIndex
    std::array<FramedGroupBox*, 9> boxes_{};
    VerbGuide::CzechVerbLookup czechLookup_;
    std::optional<VerbGuide::PageConjugation> shown_;
};
