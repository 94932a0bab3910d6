// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HelpForm.h"

#include "ProgramFont.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
QString helpText() {
    QFile file(QStringLiteral(":/text/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

THelpForm::THelpForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral(" Nápověda"));
    // The desktop's dialog font, mapped to the same sans family as the rest.
    setFont(ProgramFont());
    setFixedSize(382, 333);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    Memo = new QPlainTextEdit(panel);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFrameShape(QFrame::Box);
    Memo->setFrameShadow(QFrame::Plain);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(Memo);

    // Escape closes the window, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    FormCreate();
}

void THelpForm::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    move(available.left() + available.width() - frameGeometry().width() - 5, available.top() + 5);
}

void THelpForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window frame's size is known only once the window is shown; after
    // that the window keeps the place the user gives it.
    if (!placed_) {
        placed_ = true;
        FormCreate();
        // The text is read when the window is first asked for, not at start.
        Memo->setPlainText(helpText());
    }
}
