// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ElementWidgets.h"

#include "LinkPanel.h"
#include "TablePanel.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QTextDocument>

QFont lookFont(const FontSpec& spec) {
    static QHash<int, QFont> fonts;
    const int key = spec.pixelSize * 4 + (spec.bold ? 2 : 0) + (spec.underline ? 1 : 0);
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, makeFont(spec));
    return *found;
}

namespace {

void setTextColor(QWidget* widget, const QColor& color) {
    // Most panels keep the inherited black: a palette of their own would
    // only cost a copy and a propagation for each of the hundreds of them.
    const QPalette& inherited = widget->palette();
    if (inherited.color(QPalette::WindowText) == color &&
        inherited.color(QPalette::Text) == color && inherited.color(QPalette::ButtonText) == color)
        return;
    QPalette palette = inherited;
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// A widget whose parent already has the font keeps inheriting it, as a panel
// in the notebook font does.
void setFontUnlessInherited(QWidget* widget, const QFont& font) {
    if (widget->font() != font)
        widget->setFont(font);
}

TAlignment toAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return taLeftJustify;
    case TextAlign::Center:
        return taCenter;
    case TextAlign::Right:
        return taRightJustify;
    }
    return taLeftJustify;
}

} // namespace

TTablePanel* createTablePanel(const PageElement& e, const ElementStyle& style, QWidget* parent) {
    auto* panel = new TTablePanel(parent);
    if (!e.name.isEmpty()) // most elements have no name; an empty one costs a record
        panel->setObjectName(e.name);
    panel->setGeometry(e.left, e.top, e.width, e.height);
    panel->setAlignment(toAlignment(e.align));
    panel->setRowsCount(e.rows);
    panel->setRows(e.texts);
    panel->setColor(style.background);
    panel->setTopColor(style.top);
    setFontUnlessInherited(panel, lookFont(style.fontSpec));
    setTextColor(panel, style.text);
    return panel;
}

QPlainTextEdit* createMemo(const PageElement& e, const ElementStyle& style, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    if (!e.name.isEmpty())
        memo->setObjectName(e.name);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->document()->setDocumentMargin(memoTextMargin);
    setFontUnlessInherited(memo, lookFont(style.fontSpec));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, style.background);
    palette.setColor(QPalette::Text, style.text);
    palette.setColor(QPalette::WindowText, Qt::black); // the frame line
    memo->setPalette(palette);
    // Straight into the document: the editor's own setPlainText also selects
    // and reformats the whole text for a cursor that a read-only note never
    // shows, which made it most of the cost of building a memo.
    memo->document()->setPlainText(e.texts.join(QLatin1Char('\n')));
    memo->setGeometry(e.left, e.top, e.width, e.height);
    return memo;
}

LinkPanel* createLinkPanel(const PageElement& e, const ElementStyle& style, QWidget* parent) {
    auto* link = new LinkPanel(parent);
    if (!e.name.isEmpty())
        link->setObjectName(e.name);
    link->setText(e.texts.value(0));
    link->setFont(lookFont(style.fontSpec));
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, style.background);
    palette.setColor(QPalette::WindowText, style.text);
    link->setPalette(palette);
    link->setProperty("Tag", e.tag);
    link->setGeometry(e.left, e.top, e.width, e.height);
    return link;
}
