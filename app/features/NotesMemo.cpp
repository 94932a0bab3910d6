// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "NotesMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A block format property above UserProperty, set only on blocks that continue the line above.
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

// A default format carries no mark, so a block inserted with it starts a new notes line.
QTextBlockFormat lineStart() {
    return QTextBlockFormat();
}

QTextBlockFormat continuation() {
    QTextBlockFormat format;
    format.setProperty(kContinuesLine, true);
    return format;
}

// Inserts one line, in pieces when it is long.
void insertLine(QTextCursor& cursor, QStringView line) {
    // A line of up to kLongLine characters stays one block. For example, a line of 25000
    // characters becomes 25 blocks of 1000.
    if (line.size() <= NotesMemo::kLongLine) {
        cursor.insertText(line.toString());
        return;
    }
    for (qsizetype at = 0; at < line.size();) {
        qsizetype length = qMin<qsizetype>(NotesMemo::kPiece, line.size() - at);
        // When a piece would end on a high surrogate, it takes one more character, making it 1001
        // long, so the next piece never starts with a lone low surrogate.
        if (at + length < line.size() && line[at + length - 1].isHighSurrogate())
            ++length; // a character outside the basic plane stays whole
        if (at > 0)
            cursor.insertBlock(continuation(), cursor.charFormat());
        cursor.insertText(line.mid(at, length).toString());
        at += length;
    }
}

// Inserts text whose lines are separated by '\n'; a line break never takes
// over the mark of the block it splits.
void insertNotesText(QTextCursor& cursor, QStringView text) {
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // "ab\ncd" gives "ab", a new block and "cd". A trailing '\n' gives an empty last line.
        insertLine(cursor, text.mid(start, end < 0 ? text.size() - start : end - start));
        if (end < 0)
            break;
        cursor.insertBlock(lineStart(), cursor.charFormat());
        start = end + 1;
    }
}

} // namespace

NotesMemo::NotesMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void NotesMemo::setNotes(const QString& text) {
    QTextDocument* doc = document();
    // Turning undo off clears its history, so the loaded text leaves nothing to undo.
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The block left after the removal may keep a continuation mark from the old text; resetting
    // it makes the first line start cleanly.
    cursor.setBlockFormat(lineStart());
    insertNotesText(cursor, text);
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    moveCursor(QTextCursor::Start);
}

QString NotesMemo::notes() const {
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A newline goes before every block except the first and the marked ones. For example,
        // blocks "a", "b" (marked) and "c" give "ab\nc".
        if (block != document()->begin() && !block.blockFormat().boolProperty(kContinuesLine))
            text += QLatin1Char('\n');
        // The block's own text: toPlainText() would turn no-break spaces into spaces.
        text += block.text();
    }
    return text;
}

void NotesMemo::keyPressEvent(QKeyEvent* event) {
    // Enter and Shift+Enter both insert an unmarked block. The default handling would copy the
    // current block's format, mark included, or put a line separator inside the block.
    if (!isReadOnly() && (event->matches(QKeySequence::InsertParagraphSeparator) ||
                          event->matches(QKeySequence::InsertLineSeparator))) {
        QTextCursor cursor = textCursor();
        cursor.insertBlock(lineStart(), cursor.charFormat());
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesMemo::insertFromMimeData(const QMimeData* source) {
    // Read-only editors and non-text data keep the default handling.
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // "\r\n" is replaced before a lone '\r', so a Windows line end becomes one break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    // One edit block makes the paste a single undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertNotesText(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
