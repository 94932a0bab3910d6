#pragma once
// Page "100": the miscellaneous sheet on the left (200 px) and the personal
// notes area filling the rest. Scrolling the sheet never moves the notes.

#include <QFrame>

class QPlainTextEdit;
class Sheet;

class NotesPage : public QFrame {
    Q_OBJECT
public:
    NotesPage(Sheet* sheet, QWidget* parent = nullptr);

    Sheet* sheet() const { return m_sheet; }
    QPlainTextEdit* descMemo() const { return DescMemo; }
    QWidget* notesArea() const { return m_notesArea; }

    static QString initialNotes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Sheet* m_sheet;
    QWidget* m_notesArea;
    QPlainTextEdit* DescMemo;
};
