// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Printing the page shown, and saving it as a PDF file: the top strip's
// "Tisk" button with its menu, and Ctrl+P for the print dialog.
#include "MainForm.h"

#include "ErrorReport.h"
#include "Ex3DButton.h"
#include "Notebook.h"
#include "PagePrinting.h"
#include "PopupMenu.h"
#include "SearchBox.h"
#include "Sheet.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

void TMainForm::buildPrinting() {
    auto* print = new QAction(QStringLiteral("Tisk…"), this);
    print->setObjectName(QStringLiteral("PrintAction"));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    connect(print, &QAction::triggered, this, [this] { PrintClick(); });
    addAction(print);
    auto* pdf = new QAction(QStringLiteral("Uložit jako PDF…"), this);
    pdf->setObjectName(QStringLiteral("SavePdfAction"));
    connect(pdf, &QAction::triggered, this, [this] { SavePdfClick(); });

    auto* menu = new TPopupMenu(this);
    menu->setObjectName(QStringLiteral("PrintMenu"));
    menu->addAction(print);
    menu->addAction(pdf);

    auto* button = new TEx3DButton(PanelTop);
    button->setObjectName(QStringLiteral("PrintButton"));
    button->setGeometry(SearchBox::kFieldLeft + SearchBox::kFieldWidth + 35, 0, 52, 22);
    button->setCaption(QStringLiteral(" Tisk"));
    button->setDropdownSymbol(true);
    button->setDropdownMenu(menu);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Tisk stránky (Ctrl+P) a uložení jako PDF"));
    button->setAccessibleName(QStringLiteral("Tisk"));
}

QWidget* TMainForm::printablePage() const {
    const QString code = Pages->activePageCaption();
    if (Sheet* s = pageSheet(code))
        return s->content();
    return Pages->currentWidget();
}

namespace {

// Paper gets the page as the page files lay it out, whatever the zoom on
// the screen and the place scrolled to: the sheet is at 100 % and at its
// top while it is printed (a header strip kept in view stands at its own
// place again).
class PrintedAt100 {
public:
    explicit PrintedAt100(Sheet* sheet) : sheet_(sheet) {
        if (!sheet_)
            return;
        zoom_ = sheet_->zoom();
        horizontal_ = sheet_->horizontalPosition();
        vertical_ = sheet_->verticalPosition();
        sheet_->setZoom(100);
        sheet_->setPosition(0, 0);
    }
    ~PrintedAt100() {
        if (!sheet_)
            return;
        sheet_->setZoom(zoom_);
        sheet_->setPosition(horizontal_, vertical_);
    }
    PrintedAt100(const PrintedAt100&) = delete;
    PrintedAt100& operator=(const PrintedAt100&) = delete;

private:
    Sheet* sheet_;
    int zoom_ = 100;
    int horizontal_ = 0;
    int vertical_ = 0;
};

} // namespace

PrintRequest TMainForm::printRequest() const {
    PrintRequest request;
    request.page = printablePage();
    request.title = PanelTitle->text().trimmed();
    // The filter of the irregular verbs is a control, not part of the table.
    if (VerbFilter)
        request.leaveOut.append(VerbFilter);
    return request;
}

Result<int, QString> TMainForm::savePageAsPdf(const QString& path) {
    const PrintedAt100 unzoomed(pageSheet(Pages->activePageCaption()));
    return SavePageAsPdf(printRequest(), path);
}

void TMainForm::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintedAt100 unzoomed(pageSheet(Pages->activePageCaption()));
    if (const Result<int, QString> printed = PrintPage(printRequest(), printer); !printed)
        ReportError(this, printed.error());
}

void TMainForm::SavePdfClick() {
    const QString suggested =
        QDir::home().filePath(PanelTitle->text().trimmed() + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit jako PDF"),
                                                      suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const Result<int, QString> saved = savePageAsPdf(path); !saved)
        ReportError(this, saved.error());
    else
        StatusBar1->showMessage(QStringLiteral("Uloženo do %1").arg(path), 5000);
}
