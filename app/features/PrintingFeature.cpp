// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PrintingFeature.h"

#include "ErrorReport.h"
#include "Ex3DButton.h"
#include "Navigator.h"
#include "Notebook.h"
#include "PagePrinting.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "WindowParts.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

// Builds one print action and one PDF action, both owned by the window. Only the print action is
// added to the window, so Ctrl+P works wherever the focus is in it (window shortcut context). The
// PDF action is reached only through the button's dropdown menu.
PrintingFeature::PrintingFeature(Navigator& navigator, const WindowParts& parts)
    : Feature(parts.window), navigator_(navigator), window_(parts.window), pages_(parts.pages),
      title_(parts.titleStrip), statusBar_(parts.statusBar) {
    auto* print = new QAction(QStringLiteral("Tisk…"), window_);
    print->setObjectName(QStringLiteral("PrintAction"));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    connect(print, &QAction::triggered, this, &PrintingFeature::print);
    window_->addAction(print);
    auto* pdf = new QAction(QStringLiteral("Uložit jako PDF…"), window_);
    pdf->setObjectName(QStringLiteral("SavePdfAction"));
    connect(pdf, &QAction::triggered, this, &PrintingFeature::saveAsPdf);

    auto* menu = new TPopupMenu(window_);
    menu->setObjectName(QStringLiteral("PrintMenu"));
    menu->addAction(print);
    menu->addAction(pdf);

    auto* button = new TEx3DButton(parts.topStrip);
    button->setObjectName(QStringLiteral("PrintButton"));
    button->setGeometry(TopStrip::kPrintButtonLeft, 0, 52, 22);
    button->setCaption(QStringLiteral(" Tisk"));
    button->setDropdownSymbol(true);
    button->setDropdownMenu(menu);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Tisk stránky (Ctrl+P) a uložení jako PDF"));
    button->setAccessibleName(QStringLiteral("Tisk"));
}

// A page the navigator has a sheet for prints the sheet's content widget rather than the page
// around it. Any other page prints the notebook's current widget as it stands. The sheet is looked
// up by the active page's caption, the same key the PrintedAt100 guards use.
QWidget* PrintingFeature::printablePage() const {
    if (Sheet* s = navigator_.pageSheet(pages_->activePageCaption()))
        return s->content();
    return pages_->currentWidget();
}

namespace {

// Paper gets the page as the page files lay it out, whatever the zoom on
// the screen and the place scrolled to: the sheet is at 100 % and at its
// top while it is printed (a header strip kept in view stands at its own
// place again).
class PrintedAt100 {
public:
    // Saves the zoom and both scroll positions before forcing 100 % and the top left, so the
    // destructor can put them back. A null sheet (a page without one) makes both ends do nothing.
    explicit PrintedAt100(Sheet* sheet) : sheet_(sheet) {
        if (!sheet_)
            return;
        zoom_ = sheet_->zoom();
        horizontal_ = sheet_->horizontalPosition();
        vertical_ = sheet_->verticalPosition();
        sheet_->setZoom(100);
        sheet_->setPosition(0, 0);
    }
    // The object lives on the stack of the print or save call, so this runs as soon as that call
    // returns, whether painting succeeded or not. The position is set after the zoom, at the zoom
    // it was saved under.
    ~PrintedAt100() {
        if (!sheet_)
            return;
        sheet_->setZoom(zoom_);
        sheet_->setPosition(horizontal_, vertical_);
    }
    // Copying is deleted so that one object alone restores the sheet; a copy would set the saved
    // zoom and position a second time.
    PrintedAt100(const PrintedAt100&) = delete;
    PrintedAt100& operator=(const PrintedAt100&) = delete;

private:
    Sheet* sheet_;
    int zoom_ = 100;
    int horizontal_ = 0;
    int vertical_ = 0;
};

} // namespace

// leftOff_ is asked anew for each request, so the controls left out are those it names at the
// moment of printing. Without a callback, nothing is left out. The title is the title strip's text
// with its outer whitespace trimmed.
PrintRequest PrintingFeature::printRequest() const {
    PrintRequest request;
    request.page = printablePage();
    request.title = title_->text().trimmed();
    if (leftOff_)
        request.leaveOut.append(leftOff_());
    return request;
}

// The guard is made before the request is built and lasts until SavePageAsPdf returns. The page is
// therefore measured and painted at 100 % from its top, then shown as before.
Result<int, QString> PrintingFeature::savePageAsPdf(const QString& path) {
    const PrintedAt100 unzoomed(navigator_.pageSheet(pages_->activePageCaption()));
    return SavePageAsPdf(printRequest(), path);
}

// The dialog comes first, and the sheet is unzoomed only after it is accepted, so cancelling
// leaves the view untouched. A failure goes to ReportError; the sheet count returned on success is
// not used.
void PrintingFeature::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintedAt100 unzoomed(navigator_.pageSheet(pages_->activePageCaption()));
    if (const Result<int, QString> printed = PrintPage(printRequest(), printer); !printed)
        ReportError(window_, printed.error());
}

// Suggests "<title>.pdf" in the home folder; with an empty title the suggested name is just
// ".pdf". An empty path means the dialog was cancelled. Success shows the path in the status bar
// for 5000 ms.
void PrintingFeature::saveAsPdf() {
    const QString suggested = QDir::home().filePath(title_->text().trimmed() + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(window_, QStringLiteral("Uložit jako PDF"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const Result<int, QString> saved = savePageAsPdf(path); !saved)
        ReportError(window_, saved.error());
    else
        statusBar_->showMessage(QStringLiteral("Uloženo do %1").arg(path), 5000);
}
