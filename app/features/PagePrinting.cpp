// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PagePrinting.h"

#include "Ex3DButton.h"
#include "Sheet.h"
#include "TablePanel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A heading or a one-row strip (a table's header, a bar over a note) is not
// left alone at the bottom of a sheet: it goes over with at least this much
// of what follows it.
constexpr int kKeepWithNext = 28;
// A header strip and the panels of its table touch, or overlap by a line.
constexpr int kTouching = 2;

bool printable(const QWidget* w, const QVector<QWidget*>& leaveOut) {
    if (w->isHidden() || w->isWindow() || leaveOut.contains(w))
        return false;
    // Marks laid over the page (a selection, a found place) let the mouse
    // through to what they mark: they are no content.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    return !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const TEx3DButton*>(w) &&
           !qobject_cast<const QAbstractSlider*>(w);
}

// The sheet whose content widget page is, if it is one.
Sheet* sheetOf(QWidget* page) {
    QWidget* viewport = page ? page->parentWidget() : nullptr;
    auto* sheet = qobject_cast<Sheet*>(viewport ? viewport->parentWidget() : nullptr);
    return sheet && sheet->widget() == page ? sheet : nullptr;
}

void addBlock(PrintedPageLayout& layout, const QRect& r, int keep = 0) {
    if (!r.isEmpty())
        layout.blocks.append({r.top(), r.top() + r.height() + keep});
}

void measurePanel(PrintedPageLayout& layout, const TTablePanel* panel) {
    const QRect g = panel->geometry();
    const int rows = panel->RowsCount();
    const int pitch = rows > 0 ? g.height() / rows : 0;
    if (rows <= 1 || pitch <= 0) {
        addBlock(layout, g, rows == 1 ? kKeepWithNext : 0);
        return;
    }
    // Each row's inside, below its line: a break falls on a line or just
    // under it, never through a row's letters.
    for (int i = 0; i < rows; ++i)
        layout.blocks.append({g.top() + i * pitch + 1, g.top() + (i + 1) * pitch});
}

// Header strips (one-row panels) with the panels right under them.
void findTables(PrintedPageLayout& layout, const QVector<TTablePanel*>& panels) {
    for (const TTablePanel* header : panels) {
        if (header->RowsCount() != 1)
            continue;
        const QRect h = header->geometry();
        int bodyTop = -1;
        int bodyBottom = -1;
        int edge = h.top() + h.height();
        // Panels under the strip, and those stacked under them in turn.
        for (bool grew = true; grew;) {
            grew = false;
            for (const TTablePanel* body : panels) {
                const QRect b = body->geometry();
                if (body == header || body->RowsCount() < 2 || b.right() < h.left() ||
                    b.left() > h.right() || std::abs(b.top() - edge) > kTouching ||
                    b.top() + b.height() <= bodyBottom)
                    continue;
                bodyTop = bodyTop < 0 ? b.top() : std::min(bodyTop, b.top());
                bodyBottom = std::max(bodyBottom, b.top() + b.height());
                grew = true;
            }
            edge = bodyBottom;
        }
        if (bodyTop >= 0)
            layout.tables.append({h, bodyTop, bodyBottom});
    }
}

// The pieces of parent's printable children; `offset` is parent's place on
// the page. Table panels count row by row where they stand on the page itself.
void measureWidgets(PrintedPageLayout& layout, QWidget* parent, QPoint offset, bool onPage,
                    const QVector<QWidget*>& leaveOut, QVector<TTablePanel*>& panels) {
    for (QObject* object : parent->children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || !printable(w, leaveOut))
            continue;
        const QRect g = w->geometry().translated(offset);
        if (auto* panel = qobject_cast<TTablePanel*>(w)) {
            if (onPage) {
                measurePanel(layout, panel);
                panels.append(panel);
            } else {
                addBlock(layout, g);
            }
        } else if (qobject_cast<QPlainTextEdit*>(w) || w->children().isEmpty()) {
            addBlock(layout, g);
        } else {
            // A box of fields: its rows stay whole, the box may break between them.
            const int before = int(layout.blocks.size());
            measureWidgets(layout, w, g.topLeft(), false, leaveOut, panels);
            if (layout.blocks.size() == before)
                addBlock(layout, g);
        }
    }
}

// Paints the part `source` of w (in the page's pixels; w stands at `offset`
// on the page) and its printable children, the part's top left at (0, 0).
void renderPrintable(QWidget* w, QPoint offset, const QRect& source, QPainter& painter,
                     const QVector<QWidget*>& leaveOut) {
    const QRect local = source.translated(-offset).intersected(w->rect());
    if (local.isEmpty())
        return;
    w->render(&painter, local.topLeft() + offset - source.topLeft(), QRegion(local),
              QWidget::RenderFlags());
    for (QObject* object : w->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && printable(child, leaveOut))
            renderPrintable(child, offset + child->pos(), source, painter, leaveOut);
    }
}

// The part `source` of the page, recorded so that it reaches the paper as
// text and lines (widgets render onto a printer through a bitmap).
QPicture recordPart(QWidget* page, const QRect& source, const QVector<QWidget*>& leaveOut) {
    QPicture picture;
    QPainter recorder(&picture);
    recorder.setClipRect(QRect(QPoint(0, 0), source.size()));
    renderPrintable(page, QPoint(0, 0), source, recorder, leaveOut);
    recorder.end();
    return picture;
}

QFont printFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The title over a thin line at the top of a sheet, its number at the bottom.
struct SheetFrame {
    QFont titleFont = printFont(10, true);
    QFont numberFont = printFont(9, false);
    QRectF paper;
    qreal titleHeight = 0;
    qreal numberHeight = 0;
    QRectF body;

    explicit SheetFrame(QPrinter& printer) {
        paper = printer.pageLayout().paintRectPixels(printer.resolution());
        titleHeight = QFontMetricsF(titleFont, &printer).height();
        numberHeight = QFontMetricsF(numberFont, &printer).height();
        const qreal header = std::ceil(titleHeight * 1.8);
        const qreal footer = std::ceil(numberHeight * 1.8);
        body = QRectF(0, header, paper.width(), std::max<qreal>(1, paper.height() - header - footer));
    }
};

} // namespace

QRectF PrintedBodyRect(QPrinter& printer) {
    return SheetFrame(printer).body;
}

void SetUpPdfPrinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

PrintedPageLayout MeasurePrintedPage(QWidget* page, const QVector<QWidget*>& leaveOut) {
    PrintedPageLayout layout;
    if (!page)
        return layout;
    QVector<TTablePanel*> panels;
    measureWidgets(layout, page, QPoint(0, 0), true, leaveOut, panels);
    findTables(layout, panels);
    if (const Sheet* sheet = sheetOf(page)) {
        // Labels and pictures are painted by the page itself.
        for (const SheetElementInfo& e : sheet->elements()) {
            if (e.widget)
                continue;
            const QRect r = sheet->toContent(e.rect);
            const bool heading =
                e.kind == ElementKind::Label && e.look.contains(QLatin1String("heading"));
            addBlock(layout, r, heading ? kKeepWithNext : 0);
        }
    }
    return layout;
}

Result<int, QString> PrintPage(const PrintRequest& request, QPrinter& printer) {
    const QString failed = QStringLiteral("Stránku se nepodařilo vytisknout.");
    QWidget* page = request.page;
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
    const SheetFrame frame(printer);
    const QRectF& paper = frame.paper;
    const QRectF& body = frame.body;

    // Screen pixels to printer pixels as on the screen, narrowed when the
    // page is wider than the paper.
    const qreal screenDpi = page->logicalDpiX() > 0 ? page->logicalDpiX() : 96;
    const qreal scale =
        std::min(printer.resolution() / screenDpi, paper.width() / qreal(size.width()));
    const int sheetHeight = std::max(1, int(std::floor(body.height() / scale)));
    const PrintedPageLayout layout = MeasurePrintedPage(page, request.leaveOut);
    const QVector<PrintSlice> slices =
        PlanPrintSlices(size.height(), sheetHeight, layout.blocks, layout.tables);

    for (int i = 0; i < slices.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return Failure{failed};
        }
        const PrintSlice& slice = slices[i];
        painter.save();
        painter.setPen(Qt::black);
        painter.setFont(frame.titleFont);
        const QFontMetricsF titleMetrics(frame.titleFont, &printer);
        painter.drawText(QRectF(0, 0, paper.width(), frame.titleHeight),
                         Qt::AlignLeft | Qt::AlignTop,
                         titleMetrics.elidedText(request.title, Qt::ElideRight, paper.width()));
        const qreal rule = frame.titleHeight * 1.3;
        painter.setPen(QPen(Qt::gray, 0));
        painter.drawLine(QPointF(0, rule), QPointF(paper.width(), rule));
        painter.setPen(Qt::black);
        painter.setFont(frame.numberFont);
        painter.drawText(QRectF(0, paper.height() - frame.numberHeight, paper.width(),
                                frame.numberHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Strana %1 z %2").arg(i + 1).arg(slices.size()));
        painter.restore();

        // The repeated header strip, then the slice's rows under it.
        struct Part {
            QRect source;
            QPoint at; // on the paper, in page pixels from the body's top left
        };
        QVector<Part> parts;
        if (!slice.header.isEmpty())
            parts.append({slice.header, QPoint(slice.header.left(), 0)});
        parts.append({QRect(0, slice.top, size.width(), slice.bottom - slice.top),
                      QPoint(0, slice.header.height())});
        for (const Part& part : parts) {
            const QPicture picture = recordPart(page, part.source, request.leaveOut);
            // A picture plays back scaled by the device's resolution over its own.
            const qreal playback = qreal(printer.logicalDpiX()) / picture.logicalDpiX();
            painter.save();
            painter.translate(body.left() + part.at.x() * scale, body.top() + part.at.y() * scale);
            painter.setClipRect(QRectF(0, 0, part.source.width() * scale,
                                       part.source.height() * scale));
            painter.scale(scale / playback, scale / playback);
            painter.drawPicture(0, 0, picture);
            painter.restore();
        }
    }
    painter.end();
    return int(slices.size());
}

Result<int, QString> SavePageAsPdf(const PrintRequest& request, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, path);
    printer.setDocName(request.title);
    return PrintPage(request, printer);
}
