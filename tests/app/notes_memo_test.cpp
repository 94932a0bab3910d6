// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The notes memo in the window: every character comes back, Shift+Enter is a
// line break, and a line of megabytes is shown in pieces yet saved as one.

#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "NotesMemo.h"
#include "core/NotesFile.h"

#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>

using NotesMemoInWindow = MainFormFixture;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

// No-break spaces (Czech puts them after one-letter prepositions), the code
// page's every byte and a start that looks like a byte-order mark all leave
// the file as they came, without an edit.
TEST_F(NotesMemoInWindow, EveryCharacterComesBackUnchanged) {
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            everyByte.append(static_cast<char>(b));
    const QByteArray cases[] = {
        QByteArray("v\xA0lese a\xA0v\xA0poli\r\nk\xA0n\xE1m"),
        everyByte + "\r\n" + everyByte,
        EncodeNotes(QStringLiteral("ď»żzačátek")),
        EncodeNotes(QStringLiteral("z\u00A0UTF-8 😀 a\u2028oddělovač")),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(20).toHex().toStdString());
        writeFile(notesPath(), bytes);
        createForm();
        ASSERT_TRUE(form->close());
        EXPECT_EQ(fileBytes(notesPath()), bytes);
        form.reset();
    }
}

TEST_F(NotesMemoInWindow, ShiftEnterIsAnOrdinaryLineBreak) {
    createForm();
    QPlainTextEdit* memo = form->features().notes->memo();
    memo->clear();
    QTest::keyClicks(memo, QStringLiteral("a"));
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, QStringLiteral("b"));
    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(memo, QStringLiteral("c"));
    ASSERT_TRUE(form->close());
    EXPECT_EQ(fileBytes(notesPath()), QByteArray("a\r\nb\r\nc"));
}

// A line too long to lay out at once is shown in pieces that stay one line:
// saved unchanged, split only where the user presses Enter, joined again
// where the user removes a break.
TEST_F(NotesMemoInWindow, LongLineIsShownInPiecesAndSavedAsOneLine) {
    QByteArray line;
    for (int i = 0; line.size() < 3 * NotesMemo::kLongLine; ++i)
        line += QByteArray::number(i) + ' ';
    writeFile(notesPath(), "first\r\n" + line + "\r\nlast");
    createForm();
    auto* memo = qobject_cast<NotesMemo*>(form->features().notes->memo());
    ASSERT_TRUE(memo);
    EXPECT_GT(memo->document()->blockCount(), 3);
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        EXPECT_LE(b.length(), NotesMemo::kLongLine + 1);

    // Enter in the middle of the third piece: one break, there.
    QTextCursor cursor(memo->document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    const int splitAt = cursor.position() - memo->document()->findBlockByNumber(1).position() - 2;
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Return);
    // Backspace at the start of the second piece joins it to the first; undone,
    // it is a piece of the line again, not a line of its own.
    cursor = QTextCursor(memo->document()->findBlockByNumber(2));
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_Backspace);
    memo->undo();

    ASSERT_TRUE(form->close());
    const QByteArray expected =
        "first\r\n" + line.left(splitAt) + "\r\n" + line.mid(splitAt) + "\r\nlast";
    EXPECT_EQ(fileBytes(notesPath()), expected);
}

TEST_F(NotesMemoInWindow, PastedLongLineIsShownInPiecesToo) {
    createForm();
    QPlainTextEdit* memo = form->features().notes->memo();
    memo->clear();
    const QString pasted = QString(3 * NotesMemo::kLongLine, QLatin1Char('x')) +
                           QStringLiteral("\r\ny\u2029z");
    QApplication::clipboard()->setText(pasted);
    memo->paste();
    EXPECT_GT(memo->document()->blockCount(), 4);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(fileBytes(notesPath()),
              QByteArray(3 * NotesMemo::kLongLine, 'x') + "\r\ny\r\nz");
}
