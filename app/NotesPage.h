// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Page "100": the miscellaneous sheet on the left (200 px) and the personal
// notes area filling the rest. Scrolling the sheet never moves the notes.
//
// The page keeps the notes in its store: loaded when the window is first
// shown, saved about two seconds after the last key press (so that a killed
// program or a power cut loses at most those seconds) and when the window
// closes.

#include <QFrame>
#include <QTimer>

class NotesMemo;
class NotesStore;
class QPlainTextEdit;
class Sheet;

class NotesPage : public QFrame {
    Q_OBJECT
public:
    static constexpr int kAutosaveDelayMs = 2000;

    NotesPage(Sheet* sheet, NotesStore& store, QWidget* parent = nullptr);

    Sheet* sheet() const { return m_sheet; }
    QPlainTextEdit* descMemo() const;
    QWidget* notesArea() const { return m_notesArea; }

    static QString initialNotes();

    // Shows the notes file's text; the initial lines stay when there is none.
    void loadNotes();
    // Saves now. A failure shows the error box and returns false: the file is
    // as it was and the window should stay open.
    bool saveNotes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Saves; shows what the user must know (a text kept beside, a failure
    // when reportFailure). Returns whether the notes are in the file.
    bool save(bool reportFailure);
    void autosave();

    Sheet* m_sheet;
    NotesStore& m_store;
    QWidget* m_notesArea;
    NotesMemo* DescMemo;
    QTimer m_autosave;
    // A failed autosave is shown once, not after every pause in typing.
    bool m_autosaveFailureShown = false;
};
