// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IrregularVerbsFeature.h"

#include "IrregularVerbs.h"
#include "IrregularVerbsHeader.h"
#include "IrregularVerbsTable.h"
#include "Navigator.h"
#include "PopupMenu.h"
#include "SearchFeature.h"
#include "SearchIndex.h"
#include "Sheet.h"
#include "SpeakActions.h"
#include "VerbFilter.h"
#include "WindowParts.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>

namespace {

// A plain click on a row of the table (not a Shift+click or a drag, which
// select rows for copying) reports the row.
class RowClicks : public QObject {
public:
    // The filter is a child of the panel, so it is deleted with it, and it watches only that
    // panel's events.
    RowClicks(QWidget* panel, std::function<void(int row, QPoint screenPos)> clicked)
        : QObject(panel), panel_(panel), clicked_(std::move(clicked)) {
        panel->installEventFilter(this);
    }

protected:
    // It always returns false: the table still gets every press and release, so Shift+click and
    // drag selection keep working alongside the click report.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ ||
            (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier)
            return false;
        // The press remembers its row and the release reports only when it falls on the same row.
        // A drag from one row to another is therefore no click, and neither is a release with no
        // earlier press (pressedRow_ -1).
        const int row = rowAt(int(mouse->position().y()));
        if (event->type() == QEvent::MouseButtonPress)
            pressedRow_ = row;
        else if (row == pressedRow_ && row >= 0)
            clicked_(row, mouse->globalPosition().toPoint());
        return false;
    }

private:
    int rowAt(int y) const {
        const int rows = panel_->property("rowsShown").toInt();
        // The row is y divided by the row pitch, clamped to the last shown row. For example, with
        // a pitch of 20 and 3 rows shown, y 45 gives row 2, and y 100 gives min(5, 2) = 2. With no
        // rows shown, or a negative y, the result is -1.
        return rows > 0 && y >= 0 ? std::min(y / IrregularRowPitch(panel_), rows - 1) : -1;
    }

    QWidget* panel_;
    std::function<void(int, QPoint)> clicked_;
    int pressedRow_ = -1;
};

} // namespace

IrregularVerbsFeature::IrregularVerbsFeature(Navigator& navigator, const WindowParts& parts, IrregularVerbs& verbs,
                                             SpeechEngineSource speech, SearchFeature& search)
    : Feature(parts.window), navigator_(navigator), verbs_(verbs), speech_(std::move(speech)), search_(search) {}

void IrregularVerbsFeature::sheetBuilt(const QString& pageCode, Sheet* sheet) {
    // Every other page is left alone; only the irregular verbs page gets the table, tooltips and
    // filter.
    if (pageCode != QLatin1String(PageCode::kIrregularVerbs))
        return;
    FillIrregularVerbsTable(sheet, verbs_.list());
    KeepIrregularHeaderInView(sheet);
    // A cut cell's whole text, and the transcription of the row's verb.
    ShowCutCellsAsTooltips(sheet, [this](int row) { return VerbToolTip(shownRow(row).value(0)); });
    // The filter and the click menus come after the table is filled, because each column's
    // rowsShown starts from the whole list's count.
    buildFilter(sheet);
}

QStringList IrregularVerbsFeature::shownRow(int row) {
    // shownRows_ maps table rows to list rows only while a filter is applied. When it is empty, or
    // the row is past its end, the row maps to itself. For example, shownRows_ {4, 9} makes row 1
    // list row 9. A row past the list's end gives an empty list.
    return verbs_.rows().value(shownRows_.value(row, row));
}

void IrregularVerbsFeature::buildFilter(Sheet* sheet53) {
    filter_ = new QLineEdit(sheet53->content());
    filter_->setObjectName(QStringLiteral("VerbFilter"));
    filter_->setPlaceholderText(QStringLiteral("Filtr, např. bou"));
    filter_->setToolTip(QStringLiteral(
        "Ukáže jen řádky, které napsaný text obsahují v kterémkoli sloupci (na diakritice nezáleží)"));
    filter_->setAccessibleName(QStringLiteral("Filtr nepravidelných sloves"));
    filter_->setClearButtonEnabled(true);
    // Right of the heading, above the table's header strip.
    filter_->setGeometry(406, 14, 200, 22);
    filter_->show();
    connect(filter_, &QLineEdit::textChanged, this,
            [this, sheet53](const QString& text) { filterChanged(sheet53, text); });

    // One menu and one action serve every column. Each click rewrites the action's text and data
    // before the popup.
    auto* offer = new TPopupMenu(sheet53);
    offer->setObjectName(QStringLiteral("VerbOfferMenu"));
    offer_ = offer->addAction(QString());
    offer_->setObjectName(QStringLiteral("ConjugateRow"));
    // The verb is read from the action's data when it is triggered, so it is always the verb of
    // the row clicked last.
    connect(offer_, &QAction::triggered, this, [this] { navigator_.conjugate(offer_->data().toString()); });
    for (QWidget* column : IrregularColumns(sheet53)) {
        // RowClicks::rowAt reads rowsShown to clamp clicks below the last row; filterChanged keeps
        // it current.
        column->setProperty("rowsShown", verbs_.list().count);
        new RowClicks(column, [this, offer](int row, QPoint at) {
            const QString verb = shownRow(row).value(0).trimmed();
            // A row whose first column is blank gets no menu.
            if (verb.isEmpty())
                return;
            offer_->setText(QStringLiteral("Časování slovesa %1").arg(verb));
            offer_->setData(verb);
            offer->Popup(at);
        });
    }
}

void IrregularVerbsFeature::filterChanged(Sheet* sheet53, const QString& text) {
    // The table is rebuilt column by column from the matching list rows, in the order
    // RowsMatchingFilter returns them.
    shownRows_ = RowsMatchingFilter(verbs_.rows(), text);
    const IrregularVerbList& all = verbs_.list();
    IrregularVerbList shown;
    shown.count = int(shownRows_.size());
    for (int c = 0; c < kIrregularColumns; ++c)
        for (int r : std::as_const(shownRows_))
            shown.columns[c].append(all.columns[c].value(r));
    FillIrregularVerbsTable(sheet53, shown);
    // Every column must learn the new row count, or a click below the filtered rows would map to a
    // row no longer shown.
    for (QWidget* column : IrregularColumns(sheet53))
        column->setProperty("rowsShown", shown.count);
    // The view goes back to the top but keeps its horizontal scroll.
    sheet53->setPosition(sheet53->horizontalPosition(), 0);
}

void IrregularVerbsFeature::showRowOf(const QString& verb) {
    // Clearing the text sends textChanged, which refills the whole table. After that a list row r
    // is table row r again, which the search entry below relies on.
    if (filter_ && !filter_->text().isEmpty())
        filter_->clear();
    const QVector<QStringList>& rows = verbs_.rows();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].value(0) != verb)
            continue;
        // The verb's place is the search index entry of kind Verb whose part is its list row.
        for (const SearchEntry& entry : search_.index().entries()) {
            if (entry.kind == SearchKind::Verb && entry.part == r) {
                search_.showEntry(entry);
                return;
            }
        }
    }
    // This is reached when no row holds the verb, or no index entry matches its row: the page is
    // shown from its top.
    navigator_.showPlace({QLatin1String(PageCode::kIrregularVerbs), 0});
}

void IrregularVerbsFeature::extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) {
    const int shown = IrregularRowAt(target, pos);
    // A negative row means the position is not on a row of the table, so the menu gets nothing.
    if (shown < 0)
        return;
    const QStringList row = shownRow(shown);
    if (row.isEmpty())
        return;
    // The first three columns of the shown row become the verb's forms.
    const VerbForms forms{row.value(0).toStdString(), row.value(1).toStdString(), row.value(2).toStdString()};
    // The speech engine is fetched when the menu is built; the plan of the forms is made only when
    // the action asks for it.
    menu.addAction(CreatePlayPronunciationAction(speech_(), [forms] { return PlanVerbForms(forms); }, &menu));
}
