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
//
// The notes area (heading, memo) is not on the window's first picture: it is
// made when the page is first shown or asked for, or when the window builds
// it right after that picture.

#include <QFrame>
#include <QTimer>

#include <optional>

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
    // These two are made now if they were not yet.
    QPlainTextEdit* descMemo() const;
    QWidget* notesArea() const;

    // Makes the notes area, showing the notes loaded before.
    void ensureBuilt() const;
    bool isBuilt() const { return DescMemo != nullptr; }

    static QString initialNotes();

    // Reads the notes file and shows its text (once the notes area stands:
    // now, if it does); the initial lines stay when there is none.
    void loadNotes();
    // Saves now. A failure shows the error box and returns false: the file is
    // as it was and the window should stay open. Notes the user did not
    // change are saved when they can be, but a failure then is no reason to
    // stay open: it is neither shown nor returned.
    bool saveNotes();

Q_SIGNALS:
    // The notes area stands (sent once).
    void built();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void placeNotesArea();
    // Saves; shows what the user must know (a text kept beside, a failure
    // when reportFailure). Returns whether the notes are in the file.
    bool save(bool reportFailure);
    void autosave();

    Sheet* m_sheet;
    NotesStore& m_store;
    QWidget* m_notesArea = nullptr;
    NotesMemo* DescMemo = nullptr;
    std::optional<QString> m_loadedNotes; // read before the memo stood
    QTimer m_autosave;
    // A failed autosave is shown once, not after every pause in typing.
    bool m_autosaveFailureShown = false;
};
