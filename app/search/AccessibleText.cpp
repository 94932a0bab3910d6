/*
 * Gives screen readers names and descriptions for widgets that lack them. Image buttons are named
 * from their tooltip or caption; the conjugation page's fields from the label beside them and
 * their group box; the main window's tree, lists, strips and pages from fixed texts and page
 * titles. Everything goes through nameIfUnnamed, which only fills an empty name or description, so
 * names set elsewhere win and repeated calls change nothing.
 */
#include "AccessibleText.h"

#include "MainForm.h"
#include "Notebook.h"
#include "PageTable.h"
#include "SearchIndex.h"
#include "Sheet.h"

#include <Ex3DButton.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// A null widget is skipped, and an empty description leaves the description as it is.
void nameIfUnnamed(QWidget* widget, const QString& name, const QString& description = {}) {
    if (!widget)
        return;
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty() && widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(description);
}

// The label whose line is nearest the field's, left of it, among its siblings.
QLabel* labelBeside(QLineEdit* edit) {
    // Candidates are sibling labels with non-blank text that start left of the field and whose
    // vertical centre lies within the field's height of the field's centre. The nearest wins, and
    // on a tie the first found. Example: for a field of height 20 centred at y 40, a label centred
    // at 28 (distance 12) beats one at 55 (15), and one at 65 (25) is skipped.
    QWidget* parent = edit->parentWidget();
    if (!parent)
        return nullptr;
    QLabel* best = nullptr;
    int bestDistance = 0;
    const QRect field = edit->geometry();
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = label->geometry();
        if (place.left() >= field.left() || label->text().trimmed().isEmpty())
            continue;
        const int distance = std::abs(place.center().y() - field.center().y());
        if (distance > field.height())
            continue;
        if (!best || distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// The tooltip comes first; the caption is used only when the tooltip is blank.
void NameImageButtons(QWidget* root) {
    if (!root)
        return;
    for (TEx3DButton* button : root->findChildren<TEx3DButton*>()) {
        const QString hint = button->toolTip().trimmed();
        nameIfUnnamed(button, hint.isEmpty() ? button->Caption().trimmed() : hint);
    }
}

// Edit1 gets fixed texts. Every other field is named "group: label", for example "Present: I" for
// the label "I" in a box titled "Present". It falls back to its object name when no label is
// found, and the box title also becomes its description. Fields outside a group box get the label
// alone.
void NameConjugationFields(QWidget* sheet57) {
    if (!sheet57)
        return;
    for (QLineEdit* edit : sheet57->findChildren<QLineEdit*>()) {
        if (edit->objectName() == QLatin1String("Edit1")) {
            nameIfUnnamed(edit, QStringLiteral("Sloveso k časování"),
                          QStringLiteral("Napište anglické sloveso a stiskněte Časovat"));
            continue;
        }
        QLabel* label = labelBeside(edit);
        // As buddy, the label's mnemonic, if it has one, moves the focus to the field.
        if (label)
            label->setBuddy(edit);
        const auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        const QString group = box ? box->title().trimmed() : QString();
        QString name = label ? label->text().trimmed() : edit->objectName();
        if (!group.isEmpty())
            name = group + QStringLiteral(": ") + name;
        nameIfUnnamed(edit, name, group);
    }
}

void NameMainWindowParts(TMainForm* form) {
    nameIfUnnamed(form->topicTree(), QStringLiteral("Obsah"),
                  QStringLiteral("Témata; výběr tématu ukáže jeho stránku"));
    nameIfUnnamed(form->chapterList(), QStringLiteral("Kapitoly"),
                  QStringLiteral("Kapitoly tématu; Enter nebo klepnutí ukáže kapitolu"));
    nameIfUnnamed(form->indexList(), QStringLiteral("Rejstřík"),
                  QStringLiteral("Abecední rejstřík; Enter nebo klepnutí ukáže místo"));
    nameIfUnnamed(form->titleStrip(), QStringLiteral("Název stránky"));
    nameIfUnnamed(form->notesMemo(), QStringLiteral("Vlastní poznámky"));

    Notebook* pages = form->pages();
    nameIfUnnamed(pages, QStringLiteral("Stránky"));
    // Each page in allSheets is named with its default title, and so is every sheet in it and the
    // page itself when it is a sheet; the page code goes into the description. A code with no page
    // gives null, and that page is skipped.
    for (const SheetEntry& entry : allSheets) {
        const QString pageCode = QString::fromLatin1(entry.code);
        QWidget* page = pages->page(pageCode);
        const QString title = DefaultPageTitle(pageCode);
        nameIfUnnamed(page, title, QStringLiteral("Stránka %1").arg(pageCode));
        for (Sheet* sheet : page ? page->findChildren<Sheet*>() : QList<Sheet*>())
            nameIfUnnamed(sheet, title, QStringLiteral("Stránka %1").arg(pageCode));
        if (auto* sheet = qobject_cast<Sheet*>(page))
            nameIfUnnamed(sheet, title, QStringLiteral("Stránka %1").arg(pageCode));
    }
    // These come after the loop, so a page the loop already named keeps that name.
    nameIfUnnamed(pages->page(QStringLiteral("0")), QStringLiteral("O aplikaci"));
    nameIfUnnamed(pages->page(QStringLiteral("1")), QStringLiteral("Rejstřík"));
}
