// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AccessibleNames.h"

#include "ConjugationPage.h"

#include <Ex3DButton.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The label whose line is nearest the field's, left of it, among its siblings.
QLabel* labelBeside(QLineEdit* edit) {
    // Only the field's siblings are searched, so a field with no parent widget has no label.
    QWidget* parent = edit->parentWidget();
    if (!parent)
        return nullptr;
    QLabel* best = nullptr;
    int bestDistance = 0;
    const QRect field = edit->geometry();
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label)
            continue;
        const QRect place = label->geometry();
        // A label counts only if its left edge lies left of the field's left edge and its text has
        // something besides whitespace, so labels beside or to the right of the field and blank
        // labels are passed over.
        if (place.left() >= field.left() || label->text().trimmed().isEmpty())
            continue;
        // Rows are matched by the vertical gap between centres. Example: a field 20 px high
        // centred at y=50 keeps a label centred at y=65 (gap 15) and drops one centred at y=75
        // (gap 25).
        const int distance = std::abs(place.center().y() - field.center().y());
        if (distance > field.height())
            continue;
        // The strict "less than" means that on a tie the label met first in child order is kept.
        if (!best || distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void NameIfUnnamed(QWidget* widget, const QString& name, const QString& description) {
    if (!widget)
        return;
    // An existing name or description is never overwritten, so whatever named the widget first
    // wins. The description is set only when one is given.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty() && widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(description);
}

void NameConjugationPage(ConjugationPage* page) {
    if (!page)
        return;
    if (TEx3DButton* button = page->tenseButton()) {
        const QString hint = button->toolTip().trimmed();
        // The tooltip is preferred, and the caption is used only when the tooltip is blank after
        // trimming.
        NameIfUnnamed(button, hint.isEmpty() ? button->Caption().trimmed() : hint);
    }
    NameIfUnnamed(page->input(), QStringLiteral("Sloveso k časování"),
                  QStringLiteral("Napište anglické sloveso a stiskněte Časovat"));
    // The result fields, in the order the page sets them.
    for (const ConjugationField field : kConjugationFields) {
        QLineEdit* edit = page->field(field);
        QLabel* label = labelBeside(edit);
        // As the field's buddy, the label's mnemonic moves the focus to the field.
        if (label)
            label->setBuddy(edit);
        const auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        const QString group = box ? box->title().trimmed() : QString();
        // With no label on the row, the field's object name is used. Example: label "I" in group
        // box "Present" gives the name "Present: I", with "Present" as the description.
        QString name = label ? label->text().trimmed() : edit->objectName();
        if (!group.isEmpty())
            name = group + QStringLiteral(": ") + name;
        NameIfUnnamed(edit, name, group);
    }
}
