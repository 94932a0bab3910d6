// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The conjugation page: the window controls that stand on the page-57 sheet
// (the input Edit1, the button TenseButton, nine group boxes with the result
// fields Edit2 .. Edit28, the note line beside the class) and the
// conjugation that fills them. The labels, the icons and the headings come
// from the page file; the result labels Label121, Label124 and Label125 are
// among them. The composition itself is plain code (Conjugation.h); the page
// converts to and from its UTF-8 once.
#pragma once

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

    // Puts the verb into Edit1 and conjugates it, as typing it and pressing
    // " Časovat" would.
    void conjugate(const QString& verb);

    // Conjugates the text of Edit1 (lower-cased unless it is a verb known
    // with its capitals) and writes the class, prefix and stem labels, the
    // note line with the remarks (VerbGuide::ConjugateForPage) and all 27
    // result fields; an empty field shows why it is empty. The class label
    // keeps its text for a class the page has no text for. Text that cannot
    // be a verb empties every field and label, and the note line says why.
    // The owner connects the button's clicked() to this.
    void TenseButtonClick();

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
    // Edit1 is the input; 2 .. 28 are the result fields; nullptr otherwise.
    QLineEdit* edit(int number) const;
    TEx3DButton* tenseButton() const { return tenseButton_; }
    // GroupBox2 .. GroupBox10 by name; nullptr for another name.
    FramedGroupBox* groupBox(const QString& name) const;
    // The line beside the class: what the typed form is, or why the text
    // was not conjugated.
    QLabel* noteLine() const { return note_; }

private:
    void buildBoxes();
    void setTabOrder();
    void showConjugationOf(const QString& typed);

    Sheet* sheet_;
    TEx3DButton* tenseButton_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QLineEdit*, 29> edits_{}; // index = Edit number, 1 .. 28 used
    std::array<FramedGroupBox*, 9> boxes_{};
    VerbGuide::CzechVerbLookup czechLookup_;
    std::optional<VerbGuide::PageConjugation> shown_;
};
