// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FitCheck.h"

#include "Contrast.h"
#include "ElementWidgets.h"
#include "PageZoom.h"
#include "Sheet.h"
#include "TablePanel.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QString elementLabel(const SheetElementInfo& info) {
    if (!info.name.isEmpty())
        return info.name;
    return kindName(info.kind) + QStringLiteral(" #") + QString::number(info.index + 1);
}

// Width a row may take: 5 px margins for left and right alignment; a centred
// text is cut only by the frame.
int usableWidth(const TTablePanel* panel) {
    if (panel->Alignment() == taCenter)
        return panel->width() - 2;
    return panel->width() - 2 * panel->TextMargin();
}

// Height the memo's text needs as the memo itself wraps it: its own document
// layout at its own viewport width.
int memoTextHeight(QPlainTextEdit* memo) {
    if (!memo->isVisible()) {
        // A memo that was never shown has neither placed its viewport nor
        // wrapped its text to it: the resize events that would do both wait
        // for the show. Deliver them now; the memo's own handlers do the rest.
        QResizeEvent frame(memo->size(), QSize());
        QCoreApplication::sendEvent(memo, &frame);
        QResizeEvent viewport(memo->viewport()->size(), QSize());
        QCoreApplication::sendEvent(memo->viewport(), &viewport);
    }
    QTextDocument* document = memo->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    qreal height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out if it is not yet
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i)
            height += lines->lineAt(i).height();
    }
    return qCeil(height) + qRound(document->documentMargin());
}

QString contrastDetail(double ratio, const QColor& text, const QColor& background) {
    return QStringLiteral("text %1 on %2: contrast %3 : 1, below %4 : 1")
        .arg(text.name(), background.name())
        .arg(ratio, 0, 'f', 2)
        .arg(kReadableContrast, 0, 'f', 1);
}

// Where a row's letters reach past the inside of their row: the accents
// over a capital or the descenders, cut by a frame line or the outline.
struct Clip {
    int above = 0; // pixels of ink over the inside's top
    int below = 0; // under its bottom
};

Clip rowClip(const TTablePanel* panel, int row) {
    const QRect ink = panel->RowInk(row);
    if (ink.isEmpty())
        return {};
    const QRect inside = panel->RowInside(row);
    if (inside.isEmpty())
        return {ink.height(), 0};
    return {qMax(0, inside.top() - ink.top()), qMax(0, ink.bottom() - inside.bottom())};
}

} // namespace

QVector<FitFinding> checkSheetFit(const Sheet& sheet) {
    QVector<FitFinding> findings;
    const QVector<SheetElementInfo> elements = sheet.elements();
    auto add = [&](FitFinding f) {
        f.page = sheet.pageCode();
        f.zoom = sheet.shownZoom();
        f.allowed = IsAllowedFinding(f);
        findings.append(f);
    };

    for (const SheetElementInfo& info : elements) {
        if (auto* panel = qobject_cast<TTablePanel*>(info.widget)) {
            const QFontMetrics metrics(panel->font());
            const int usable = usableWidth(panel);
            const int shown = qMin(int(panel->Rows().size()), panel->RowsCount());
            for (int row = 0; row < shown; ++row) {
                const QString& text = panel->Rows()[row];
                const int lacking = metrics.horizontalAdvance(text) - usable;
                if (lacking > 0)
                    add({QString(), elementLabel(info), FitProblem::RowTooWide, row, text, lacking,
                         QStringLiteral("row %1 px too wide for %2 px").arg(lacking).arg(usable)});
                if (text.trimmed().isEmpty())
                    continue;
                const Clip clip = rowClip(panel, row);
                if (clip.above > 0 || clip.below > 0) {
                    QStringList cut;
                    if (clip.above > 0)
                        cut.append(QStringLiteral("the tops of the letters (accents) %1 px").arg(clip.above));
                    if (clip.below > 0)
                        cut.append(QStringLiteral("the bottoms of the letters (descenders, the "
                                                  "foot of a capital) %1 px")
                                       .arg(clip.below));
                    add({QString(), elementLabel(info), FitProblem::InkClipped, row, text,
                         qMax(clip.above, clip.below),
                         QStringLiteral("a frame line cuts %1 in a row %2 px high")
                             .arg(cut.join(QStringLiteral(" and ")))
                             .arg(panel->RowInside(row).height())});
                }
            }
            // The first row stands on the top band, the others on the
            // panel's colour: the first row of each kind with a text is checked.
            const auto checkRow = [&](int row, const QColor& background) {
                const double ratio = ContrastRatio(panel->FontColor(), background);
                if (ratio < kReadableContrast)
                    add({QString(), elementLabel(info), FitProblem::LowContrast, row,
                         panel->Rows()[row], 0,
                         contrastDetail(ratio, panel->FontColor(), background)});
            };
            if (shown > 0 && !panel->Rows()[0].trimmed().isEmpty())
                checkRow(0, panel->TopColor());
            for (int row = 1; row < shown; ++row)
                if (!panel->Rows()[row].trimmed().isEmpty()) {
                    checkRow(row, panel->Color());
                    break;
                }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(info.widget)) {
            const int available = memo->contentsRect().height();
            const int lacking = memoTextHeight(memo) - available;
            if (lacking > 0)
                add({QString(), elementLabel(info), FitProblem::MemoTooFull, -1, info.text, lacking,
                     QStringLiteral("memo text %1 px too high for %2 px inside the frame")
                         .arg(lacking)
                         .arg(available)});
        }
    }

    for (const SheetElementInfo& info : elements) {
        QColor text;
        QColor background;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(info.widget)) {
            text = memo->palette().color(QPalette::Text);
            background = memo->palette().color(QPalette::Base);
        } else if (info.kind == ElementKind::Link && info.widget) {
            text = info.widget->palette().color(QPalette::WindowText);
            background = info.widget->palette().color(QPalette::Window);
        } else if (info.kind == ElementKind::Label) {
            text = info.textColor;
            background = info.background;
        }
        if (!text.isValid() || !background.isValid() || info.text.trimmed().isEmpty())
            continue;
        const double ratio = ContrastRatio(text, background);
        if (ratio < kReadableContrast)
            add({QString(), elementLabel(info), FitProblem::LowContrast, -1, info.text, 0,
                 contrastDetail(ratio, text, background)});
    }

    // Labels and pictures are painted below every window element.
    for (const SheetElementInfo& painted : elements) {
        if (painted.widget || painted.rect.isEmpty())
            continue;
        for (const SheetElementInfo& cover : elements) {
            if (!cover.widget)
                continue;
            const QRect overlap = painted.rect.intersected(cover.rect);
            if (overlap.isEmpty())
                continue;
            add({QString(), elementLabel(painted), FitProblem::HiddenUnder, -1, painted.text,
                 overlap.width() * overlap.height(),
                 QStringLiteral("%1 lies %2x%3 px under %4")
                     .arg(kindName(painted.kind))
                     .arg(overlap.width())
                     .arg(overlap.height())
                     .arg(elementLabel(cover))});
        }
    }

    // Compared at the zoom shown: the page header's extent scaled as the
    // elements are.
    QSize declared = sheet.declaredExtent();
    if (declared.isValid())
        declared = ZoomedRect(QRect(QPoint(0, 0), declared), sheet.shownZoom()).size();
    const QSize built = sheet.extent();
    if (declared.isValid() && declared != built) {
        const int lacking =
            qMax(qAbs(declared.width() - built.width()), qAbs(declared.height() - built.height()));
        add({QString(), sheet.objectName(), FitProblem::ExtentDiffers, -1, QString(), lacking,
             QStringLiteral("extent %1 x %2, the page header says %3 x %4")
                 .arg(built.width())
                 .arg(built.height())
                 .arg(declared.width())
                 .arg(declared.height())});
    }
    return findings;
}
