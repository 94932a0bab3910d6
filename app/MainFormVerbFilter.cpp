// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs table's filter field, and the conjugation offered
// for a row clicked in the table.
#include "MainForm.h"

#include "IrregularVerbsHeader.h"
#include "IrregularVerbsTable.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "VerbFilter.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// A plain click on a row of the table (not a Shift+click or a drag, which
// select rows for copying) reports the row.
class RowClicks : public QObject {
public:
    // Parented to the panel, so it is deleted with it, and it watches only that one widget.
    RowClicks(QWidget* panel, std::function<void(int row, QPoint screenPos)> clicked)
        : QObject(panel), panel_(panel), clicked_(std::move(clicked)) {
        panel->installEventFilter(this);
    }

protected:
    // Only a left press or release with no modifiers counts. A press records its row; a release
    // reports only when it lands on that same row and the row is valid. For example, a press on
    // row 3 with a release on row 5 reports nothing. Always returning false lets the panel still
    // see every event, so its own selection goes on working.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ ||
            (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier)
            return false;
        const int row = rowAt(int(mouse->position().y()));
        if (event->type() == QEvent::MouseButtonPress)
            pressedRow_ = row;
        else if (row == pressedRow_ && row >= 0)
            clicked_(row, mouse->globalPosition().toPoint());
        return false;
    }

private:
    // The row is y divided by the row pitch, clamped to the last shown row. For example, a pitch
    // of 18 with 10 rows shown and y = 400 gives 22, clamped to 9. With no rows, or with y above
    // the panel, the result is -1.
    int rowAt(int y) const {
        const int rows = panel_->property("rowsShown").toInt();
        return rows > 0 && y >= 0 ? std::min(y / IrregularRowPitch(panel_), rows - 1) : -1;
    }

    QWidget* panel_;
    std::function<void(int, QPoint)> clicked_;
    // Stays -1 until the first plain left press.
    int pressedRow_ = -1;
};

} // namespace

// The filter field is placed on the sheet's content, and each edit rebuilds the table. Every
// column gets its own click watcher. A clicked shown row is mapped through shownVerbRows_ to the
// full list before its verb is offered.
void TMainForm::buildVerbFilter(Sheet* sheet53) {
    VerbFilter = new QLineEdit(sheet53->content());
    VerbFilter->setObjectName(QStringLiteral("VerbFilter"));
    VerbFilter->setPlaceholderText(QStringLiteral("Filtr, např. bou"));
    VerbFilter->setToolTip(QStringLiteral(
        "Ukáže jen řádky, které napsaný text obsahují v kterémkoli sloupci (na diakritice nezáleží)"));
    VerbFilter->setAccessibleName(QStringLiteral("Filtr nepravidelných sloves"));
    VerbFilter->setClearButtonEnabled(true);
    // Right of the heading, above the table's header strip.
    VerbFilter->setGeometry(406, 14, 200, 22);
    VerbFilter->show();
    connect(VerbFilter, &QLineEdit::textChanged, this,
            [this, sheet53](const QString& text) { VerbFilterChange(sheet53, text); });

    // A single menu and action serve every row; their text and data are rewritten before each
    // popup.
    auto* offer = new TPopupMenu(sheet53);
    offer->setObjectName(QStringLiteral("VerbOfferMenu"));
    VerbOffer = offer->addAction(QString());
    VerbOffer->setObjectName(QStringLiteral("ConjugateRow"));
    connect(VerbOffer, &QAction::triggered, this,
            [this] { showConjugationOf(VerbOffer->data().toString()); });
    for (QWidget* column : IrregularColumns(sheet53)) {
        // Before any filtering, all verbs are shown.
        column->setProperty("rowsShown", irregularVerbs().count);
        new RowClicks(column, [this, offer](int row, QPoint at) {
            // When shownVerbRows_ has no entry for the row, as before the first filter edit, the
            // row is taken as an index into the full list.
            const QString verb = irregularRows().value(shownVerbRows_.value(row, row)).value(0);
            if (verb.trimmed().isEmpty())
                return;
            VerbOffer->setText(QStringLiteral("Časování slovesa %1").arg(verb.trimmed()));
            VerbOffer->setData(verb.trimmed());
            offer->Popup(at);
        });
    }
}

// shownVerbRows_ holds indices into the full list. For example, matches at rows 2 and 7 give a
// table of 2 rows holding, in every column, the values of rows 2 and 7. The columns' rowsShown is
// updated so that clicks are clamped to the new row count. The sheet is scrolled back to the top,
// keeping its horizontal position.
void TMainForm::VerbFilterChange(Sheet* sheet53, const QString& text) {
    shownVerbRows_ = RowsMatchingFilter(irregularRows(), text);
    const IrregularVerbList& all = irregularVerbs();
    IrregularVerbList shown;
    shown.count = int(shownVerbRows_.size());
    for (int c = 0; c < kIrregularColumns; ++c)
        for (int r : std::as_const(shownVerbRows_))
            shown.columns[c].append(all.columns[c].value(r));
    FillIrregularVerbsTable(sheet53, shown);
    for (QWidget* column : IrregularColumns(sheet53))
        column->setProperty("rowsShown", shown.count);
    sheet53->setPosition(sheet53->horizontalPosition(), 0);
}
