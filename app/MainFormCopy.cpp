// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Copying from the pages: rows of any table panel (TableRowCopy on every
// sheet), and the conjugation page's results as one block.
#include "MainForm.h"

#include "ConjugationPage.h"
#include "PageCatalogue.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "TablePanel.h"
#include "TableRowCopy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>

void TMainForm::buildCopying() {
    for (auto it = sheets_.cbegin(); it != sheets_.cend(); ++it) {
        Sheet* s = it.value();
        // Page 52's rows open its own menu of the modal verbs.
        const bool ownMenu = it.key() != QLatin1String(PageCode::kModalVerbs);
        s->whenBuilt(this, [this, s, ownMenu] {
            auto* copying = new TableRowCopy(s);
            if (!ownMenu)
                copying->leaveContextMenuToPage();
            else
                copying->setMenuExtension([this](QMenu& menu, TTablePanel* panel, QPoint pos) {
                    addWordActions(menu, panel, pos);
                });
        });
    }
}

void TMainForm::buildCopyAll(Sheet* sheet) {
    auto* menu = new TPopupMenu(sheet);
    menu->setObjectName(QStringLiteral("ConjugationCopyMenu"));
    QAction* all = menu->addAction(QStringLiteral("Kopírovat vše"));
    all->setObjectName(QStringLiteral("CopyAll"));
    connect(all, &QAction::triggered, this, [this] { CopyAllClick(); });
    sheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sheet, &QWidget::customContextMenuRequested, menu,
            [menu] { menu->Popup(QCursor::pos()); });
}

void TMainForm::CopyAllClick() {
    if (!conjugationPage_)
        return;
    const QString text = conjugationPage_->resultsText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}
