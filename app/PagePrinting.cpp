// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PagePrinting.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

Result<int, QString> PrintPage(QWidget* page, QPrinter& printer) {
    const QString failed = QStringLiteral("Stránku se nepodařilo vytisknout.");
    if (!page)
        return Failure{failed};
    const QSize size = page->size();
    if (size.isEmpty())
        return Failure{failed};
    QPainter painter;
    if (!painter.begin(&printer))
        return Failure{QStringLiteral("Tiskárnu nebo soubor %1 nelze otevřít.")
                           .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                   : printer.outputFileName())};
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    // Screen pixels to printer pixels as on the screen, narrowed when the
    // page is wider than the paper.
    const qreal screenDpi = page->logicalDpiX() > 0 ? page->logicalDpiX() : 96;
    const qreal scale =
        std::min(printer.resolution() / screenDpi, paper.width() / qreal(size.width()));
    const int sliceHeight = std::max(1, int(std::floor(paper.height() / scale)));
    int sheets = 0;
    for (int top = 0; top < size.height(); top += sliceHeight) {
        if (sheets > 0 && !printer.newPage()) {
            painter.end();
            return Failure{failed};
        }
        // Widgets render onto a printer through a bitmap; recorded into a
        // picture first, their drawing reaches the paper as text and lines.
        const int height = std::min(sliceHeight, size.height() - top);
        QPicture slice;
        QPainter recorder(&slice);
        page->render(&recorder, QPoint(0, 0), QRegion(0, top, size.width(), height),
                     QWidget::DrawChildren);
        recorder.end();
        // A picture plays back scaled by the device's resolution over its own.
        const qreal playback = qreal(printer.logicalDpiX()) / slice.logicalDpiX();
        painter.save();
        painter.setClipRect(QRectF(0, 0, size.width() * scale, height * scale));
        painter.scale(scale / playback, scale / playback);
        painter.drawPicture(0, 0, slice);
        painter.restore();
        ++sheets;
    }
    painter.end();
    return sheets;
}

Result<int, QString> SavePageAsPdf(QWidget* page, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    return PrintPage(page, printer);
}
