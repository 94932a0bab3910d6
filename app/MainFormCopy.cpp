// Copying from the pages: rows of any table panel (TableRowCopy on every
// sheet), and the conjugation page's results as one block.
#include "MainForm.h"

#include "ConjugationPage.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "TableRowCopy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>

void TMainForm::buildCopying() {
    for (Sheet* s : std::as_const(sheetOrder_))
        s->whenBuilt(this, [s] { new TableRowCopy(s); });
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
