// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The notes memo: a plain text editor whose text is exactly the notes, every
// character as typed or read (no-break spaces stay, Shift+Enter is an ordinary
// line break), and which stays responsive with a line of megabytes.
//
// A line longer than kLongLine characters is shown in pieces of kPiece
// characters, one below the other: laying out a text block costs time in
// proportion to its length, on every show and every key press. The pieces
// stay one line of the notes: a block that continues the line above carries a
// mark in its block format, which Qt keeps through edits, joins and undo.

#include <QPlainTextEdit>

class NotesMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kLongLine = 10000;
    static constexpr int kPiece = 1000;

    explicit NotesMemo(QWidget* parent = nullptr);

    // Shows text ('\n' between lines) with the cursor at the start, as
    // unmodified and with nothing to undo.
    void setNotes(const QString& text);
    // The text as the notes file keeps it.
    QString notes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
