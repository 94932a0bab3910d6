// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WordUnderMouse.h"

#include "Sheet.h"
#include "TablePanel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>

namespace {

bool InWord(QChar c) {
    // 0x2019 is the typographic right single quote, taken as an apostrophe just like the ASCII
    // one.
    return c.isLetter() || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-');
}

} // namespace

QString WordAround(const QString& text, int i) {
    // The character at i must itself be a letter, so an apostrophe or hyphen on its own never
    // starts a word.
    if (i < 0 || i >= text.size() || !text[i].isLetter())
        return {};
    int start = i, end = i + 1;
    // Example: in "a well-known, " with i = 8, start moves back to 2 and end moves forward to 12,
    // the comma, so the result is "well-known".
    while (start > 0 && InWord(text[start - 1]))
        --start;
    while (end < text.size() && InWord(text[end]))
        ++end;
    // Apostrophes and hyphens belong to a word only between its letters.
    while (start < end && !text[start].isLetter())
        ++start;
    // Example: "'quoted'" with i = 3 first grows to the whole text, then is trimmed at both ends
    // to "quoted".
    while (end > start && !text[end - 1].isLetter())
        --end;
    return text.mid(start, end - start);
}

QString WordAt(const QTextCursor& cursor) {
    const QString block = cursor.block().text();
    const int i = cursor.positionInBlock();
    // The cursor stands between two characters: either may be the word's.
    QString word = WordAround(block, i);
    // At the end of "cat" the position is 3, past the last letter, so the letter before it, at
    // index 2, gives "cat".
    return word.isEmpty() ? WordAround(block, i - 1) : word;
}

QString WordInPanel(const TTablePanel& panel, QPoint pos) {
    const int n = panel.RowsCount();
    // The second test keeps the row height, a whole number of px, from being zero when the panel
    // is shorter in px than its row count.
    if (n <= 0 || panel.height() / n <= 0)
        return {};
    // Example: a panel 100 px high with 5 rows has rows of 20 px, so y = 45 falls in row 2.
    const int row = pos.y() / (panel.height() / n);
    if (row < 0 || row >= std::min<qsizetype>(n, panel.Rows().size()))
        return {};
    const QString& text = panel.Rows().at(row);
    const QFontMetrics fm(panel.font());
    int x = panel.TextMargin();
    if (panel.Alignment() == taRightJustify)
        x = panel.width() - fm.horizontalAdvance(text) - panel.TextMargin();
    else if (panel.Alignment() == taCenter)
        x = (panel.width() - fm.horizontalAdvance(text)) / 2;
    for (int i = 0; i < text.size(); ++i) {
        // Measures the whole prefix rather than adding up single characters, so widths follow the
        // font's shaping between characters; the first character whose right edge lies past pos.x
        // is the one under the mouse.
        const int next = x + fm.horizontalAdvance(text.left(i + 1));
        if (pos.x() < next)
            return WordAround(text, i);
    }
    // To the right of the text's end there is no word.
    return {};
}

QString WordUnder(QWidget* target, QPoint pos) {
    // A memo's context menus arrive at its viewport, whose parent is the memo; cursorForPosition
    // takes viewport coordinates, which pos already is in.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target->parentWidget()))
        return WordAt(memo->cursorForPosition(pos)); // the event came to the memo's viewport
    if (auto* panel = qobject_cast<TTablePanel*>(target))
        return WordInPanel(*panel, pos);
    return {};
}

namespace {

using MenuExtension = std::function<void(QMenu& menu, QWidget* target, QPoint pos)>;

class MemoWordMenu : public QObject {
public:
    MemoWordMenu(QPlainTextEdit* memo, MenuExtension extend)
        : QObject(memo), memo_(memo), extend_(std::move(extend)) {
        memo->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // The memo's standard menu, owned here and deleted when exec returns.
        std::unique_ptr<QMenu> menu(memo_->createStandardContextMenu(menuEvent->pos()));
        extend_(*menu, static_cast<QWidget*>(watched), menuEvent->pos());
        menu->exec(menuEvent->globalPos());
        // The event is consumed so the memo does not also show its own menu.
        return true;
    }

private:
    QPlainTextEdit* memo_;
    MenuExtension extend_;
};

} // namespace

void ExtendMemoMenus(Sheet* sheet, MenuExtension extend) {
    // Only memos already on the sheet get the menu; each filter is owned by its memo.
    for (QPlainTextEdit* memo : sheet->findChildren<QPlainTextEdit*>())
        new MemoWordMenu(memo, extend);
}
