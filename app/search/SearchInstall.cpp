#include "SearchInstall.h"

#include "AccessibleText.h"
#include "KeyboardAccess.h"
#include "MainForm.h"
#include "Notebook.h"
#include "PageLibrary.h"
#include "SearchBox.h"
#include "SearchIndex.h"
#include "SearchJump.h"
#include "Sheet.h"
#include "VerbLookup.h"

#include <TablePanel.h>

#include <QListWidget>
#include <QShortcut>

#include <memory>

namespace {

// The rows of the irregular verbs table as the page-53 panels hold them
// after the start-up fill.
QVector<QStringList> irregularRowsOf(TMainForm* form) {
    QVector<QStringList> rows;
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox53"));
    if (!sheet)
        return rows;
    QList<TTablePanel*> columns;
    for (int c = 1; c <= 5; ++c) {
        auto* panel = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb%1").arg(c));
        if (!panel)
            return rows;
        columns.append(panel);
    }
    const int count = int(columns.first()->Rows().size());
    for (int r = 0; r < count; ++r) {
        QStringList row;
        for (TTablePanel* column : columns)
            row.append(r < column->Rows().size() ? column->Rows().at(r) : QString());
        rows.append(row);
    }
    return rows;
}

// Built on the first search, not at start-up.
struct SearchData {
    TMainForm* form;
    std::unique_ptr<SearchIndex> index;
    QVector<QStringList> irregular;
    bool irregularRead = false;

    const QVector<QStringList>& irregularRows() {
        if (!irregularRead) {
            irregular = irregularRowsOf(form);
            irregularRead = true;
        }
        return irregular;
    }
    const SearchIndex& get() {
        if (!index)
            index = std::make_unique<SearchIndex>(
                BuildSearchIndex(PageLibrary::builtIn().pages(), irregularRows()));
        return *index;
    }
};

bool libraryBound(const QVector<QStringList>& irregular) {
    // The table is filled only from a bound library; without one the
    // library's regular forms cannot be asked either.
    return !irregular.isEmpty();
}

} // namespace

SearchBox* InstallSearchAndKeyboard(TMainForm* form) {
    // Once per window, however often it is called.
    if (auto* installed = form->findChild<SearchBox*>(QStringLiteral("SearchField")))
        return installed;
    auto data = std::make_shared<SearchData>();
    data->form = form;

    // The field on the top strip.
    QWidget* panelTop = form->findChild<QWidget*>(QStringLiteral("PanelTop"));
    auto* box = new SearchBox(panelTop ? panelTop : form, form);
    box->setGeometry(kSearchFieldLeft, 1, kSearchFieldWidth, kSearchFieldHeight);
    box->show();
    box->setIndexSource([data]() -> const SearchIndex& { return data->get(); });
    box->setVerbLookup([data](const QString& query) {
        const QVector<QStringList>& rows = data->irregularRows();
        if (!libraryBound(rows))
            return BaseVerbsOf(query, rows, VerbOracle{});
        return BaseVerbsOf(query, rows, LibraryVerbOracle());
    });
    QObject::connect(box, &SearchBox::entryChosen, form,
                     [form, data](int entry) { ShowSearchEntry(form, data->get().entry(entry)); });
    QObject::connect(box, &SearchBox::verbChosen, form,
                     [form](const QString& verb) { ShowConjugationOf(form, verb); });

    auto* find = new QShortcut(QKeySequence::Find, form);
    find->setContext(Qt::WindowShortcut);
    QObject::connect(find, &QShortcut::activated, box, [box] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });

    // Keyboard: Enter acts as a click on chapters, index entries and topics;
    // menus opened from a chapter by the keyboard open at the chapter.
    new ActivateOnEnter(form->chapterList(), [form] { form->ChaptersClick(); });
    if (form->indexList())
        new ActivateOnEnter(form->indexList(), [form] { form->IndexListClick(); });
    new ActivateTreeOnEnter(form->topicTree(), [form] { form->TopicClick(); });
    PopupAnchor::install();

    NameImageButtons(form);
    NameMainWindowParts(form);
    // The conjugation page's controls stand once its sheet is built.
    form->whenSheetBuilt(QStringLiteral("ScrollBox57"), [](Sheet* sheet57) {
        NameImageButtons(sheet57);
        NameConjugationFields(sheet57);
    });
    return box;
}
