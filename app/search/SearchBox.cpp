// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SearchBox.h"

#include "ResultLine.h"
#include "SearchIndex.h"
#include "TextFold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace {

// A line carries exactly one of these roles. activateRow tests the headword first, then the verb,
// then the entry.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kVerbRole = Qt::UserRole + 1;
constexpr int kHeadwordRole = Qt::UserRole + 2;

// The kind's name goes into each grammar line's accessible description. A kind outside the switch
// gets an empty name.
QString kindName(SearchKind kind) {
    switch (kind) {
    case SearchKind::Heading:
        return QStringLiteral("nadpis");
    case SearchKind::Row:
        return QStringLiteral("tabulka");
    case SearchKind::MemoLine:
        return QStringLiteral("poznámka");
    case SearchKind::Verb:
        return QStringLiteral("nepravidelné sloveso");
    case SearchKind::IndexCaption:
        return QStringLiteral("rejstřík");
    }
    return {};
}

} // namespace

// The list is parented to host, not to the field, and is positioned in host coordinates by
// placeList.
SearchBox::SearchBox(QWidget* parent, QWidget* host) : QLineEdit(parent), host_(host) {
    setObjectName(QStringLiteral("SearchField"));
    setPlaceholderText(QStringLiteral("Hledat…"));
    setClearButtonEnabled(false);
    setAccessibleName(QStringLiteral("Hledat"));
    setAccessibleDescription(
        QStringLiteral("Hledá ve slovníku, v nadpisech, tabulkách, poznámkách, nepravidelných "
                       "slovesech a rejstříku; šipkou dolů do výsledků, Enter ukáže místo, "
                       "Escape vymaže."));

    list_ = new QListWidget(host_);
    list_->setObjectName(QStringLiteral("SearchResults"));
    list_->setAccessibleName(QStringLiteral("Výsledky hledání"));
    // ClickFocus keeps Tab from landing in the list. The keyboard normally stays in the field,
    // which moves the list's current row itself.
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::Box);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines come cut around the match; what still does not fit is cut at the end.
    list_->setTextElideMode(Qt::ElideRight);
    list_->hide();
    // The filter handles Enter, Escape and focus loss inside the list after it has been clicked
    // into.
    list_->installEventFilter(this);

    // textEdited fires only on the user's edits. Programmatic changes such as clear() on Escape do
    // not rerun the search.
    connect(this, &QLineEdit::textEdited, this, &SearchBox::refresh);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { activateRow(list_->row(item)); });
}

void SearchBox::setIndexSource(std::function<const SearchIndex&()> source) {
    indexSource_ = std::move(source);
}

void SearchBox::setVerbLookup(std::function<QStringList(const QString&)> lookup) {
    verbLookup_ = std::move(lookup);
}

void SearchBox::setDictionaryLookup(std::function<QVector<DictionaryHit>(const QString&)> lookup,
                                    std::function<void()> open) {
    dictionaryLookup_ = std::move(lookup);
    openDictionary_ = std::move(open);
    // Resetting the flag lets the next search or openDictionary() call the new open function once.
    dictionaryAsked_ = false; // a new dictionary is opened on its own
}

// The current row's entry and verb data are captured before refresh() rebuilds the list, then
// looked up again among the new lines. A dictionary line carries neither role, so choosing one
// leaves row 0 current. The open flag is set even while the list is hidden.
void SearchBox::dictionaryOpened() {
    dictionaryOpen_ = true;
    if (!list_->isVisible())
        return;
    const QListWidgetItem* current = list_->currentItem();
    const int row = list_->currentRow();
    const QVariant entry = current ? current->data(kEntryRole) : QVariant();
    const QVariant verb = current ? current->data(kVerbRole) : QVariant();
    refresh();
    // The reader who went down the list stays on the row chosen; one who did
    // not starts at the top, which is now the dictionary's.
    if (row <= 0)
        return;
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        if ((entry.isValid() && item->data(kEntryRole) == entry) ||
            (verb.isValid() && item->data(kVerbRole) == verb)) {
            list_->setCurrentRow(i);
            return;
        }
    }
}

void SearchBox::refresh() {
    // Clearing first means every early return leaves the list empty as well as hidden.
    list_->clear();
    const QString query = text().simplified();
    if (query.size() < SearchIndex::kMinQueryLength || !indexSource_) {
        hideList();
        return;
    }
    const SearchIndex& index = indexSource_();
    // Duplicates are removed before the grammar's hits are counted and shown, so the count matches
    // the lines.
    const QVector<SearchHit> grammar = WithoutDuplicateLines(index, index.search(query));
    QVector<DictionaryHit> dictionary;
    int dictionaryFirst = 0;
    if (dictionaryLookup_) {
        // Called on every search, but only the first call starts the opening.
        openDictionary();
        dictionary = RankDictionaryHits(query, dictionaryLookup_(query));
        // The grammar is passed as holding the word when any of its hits has match 0.
        const bool grammarHoldsWord = std::any_of(grammar.cbegin(), grammar.cend(),
                                                  [](const SearchHit& hit) { return hit.match == 0; });
        dictionaryFirst =
            DictionaryHitsBeforeGrammar(query, dictionary, int(grammar.size()), grammarHoldsWord);
    }
    const auto addDictionaryLine = [this](const DictionaryHit& hit) {
        auto* item = new QListWidgetItem(DictionaryLineText(hit), list_);
        item->setData(kHeadwordRole, hit.headword);
        item->setToolTip(QStringLiteral("Ukáže heslo %1 ve slovníku").arg(hit.headword));
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("heslo slovníku"));
    };
    // The order is: the first dictionaryFirst dictionary lines, then verb lines, then grammar
    // lines, then the remaining dictionary lines. With five headwords and dictionaryFirst 2, rows
    // 0–1 are dictionary lines and the last three rows are too.
    for (int i = 0; i < dictionaryFirst; ++i)
        addDictionaryLine(dictionary.at(i));
    if (verbLookup_) {
        for (const QString& verb : verbLookup_(query)) {
            auto* item =
                new QListWidgetItem(QStringLiteral("Časování slovesa  —  %1").arg(verb), list_);
            item->setData(kVerbRole, verb);
            item->setToolTip(QStringLiteral("Ukáže časování slovesa %1").arg(verb));
        }
    }
    // The folded query words are what CutAroundMatch searches for in each line's text.
    const QStringList words = FoldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const SearchHit& hit : grammar) {
        const SearchEntry& entry = index.entry(hit.entry);
        auto* item = new QListWidgetItem(ResultLineText(entry, words), list_);
        item->setData(kEntryRole, hit.entry);
        item->setData(Qt::AccessibleDescriptionRole,
                      QStringLiteral("%1, stránka %2").arg(kindName(entry.kind), entry.pageTitle));
    }
    for (int i = dictionaryFirst; i < dictionary.size(); ++i)
        addDictionaryLine(dictionary.at(i));
    if (list_->count() == 0) {
        hideList();
        return;
    }
    // Making row 0 current lets Enter in the field act on the top line at once.
    list_->setCurrentRow(0);
    placeList();
}

void SearchBox::placeList() {
    const QPoint origin = mapTo(host_, QPoint(0, height()));
    // The row height is taken as at least 1 so the size stays positive even when the hint is 0.
    const int rowHeight = std::max(list_->sizeHintForRow(0), 1);
    const int wanted = rowHeight * list_->count() + 2 * list_->frameWidth();
    // The room down to the host's bottom (less 4 px) is raised to three rows at least, even if
    // that overruns the host.
    const int room = std::max(host_->height() - origin.y() - 4, rowHeight * 3);
    const int width = std::min(std::max(kListWidth, this->width()), host_->width() - origin.x());
    // The height is the smallest of the content, 320 and the room. Five 20 px rows with a 1 px
    // frame want 102, which is shown in full when there is room for it.
    list_->setGeometry(origin.x(), origin.y(), width, std::min({wanted, kListMaxHeight, room}));
    list_->raise();
    list_->show();
}

void SearchBox::hideList() {
    list_->hide();
}

// An out-of-range row such as -1 yields no item and does nothing. The list is hidden before any
// signal is emitted.
void SearchBox::activateRow(int row) {
    QListWidgetItem* item = list_->item(row);
    if (!item)
        return;
    const QVariant verb = item->data(kVerbRole);
    const QVariant entry = item->data(kEntryRole);
    const QVariant headword = item->data(kHeadwordRole);
    hideList();
    if (headword.isValid())
        Q_EMIT dictionaryChosen(headword.toString());
    else if (verb.isValid())
        Q_EMIT verbChosen(verb.toString());
    else if (entry.isValid())
        Q_EMIT entryChosen(entry.toInt());
}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // clear() does not emit textEdited, so the list is emptied and hidden here explicitly.
        clear();
        list_->clear();
        hideList();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // After Escape from the list or a focus change hid it, an arrow key runs the search again
        // before moving.
        if (!list_->isVisible())
            refresh();
        if (list_->isVisible()) {
            const int step = event->key() == Qt::Key_Down       ? 1
                             : event->key() == Qt::Key_Up       ? -1
                             : event->key() == Qt::Key_PageDown ? 10
                                                                : -10;
            // Clamping keeps the row inside the list. PageDown from row 2 of 5 gives clamp(12, 0,
            // 4) = 4, and Up from row 0 stays at 0.
            list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, list_->count() - 1));
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!list_->isVisible())
            refresh();
        if (list_->isVisible())
            activateRow(std::max(list_->currentRow(), 0));
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

// Returns false when there is no open function or it was already called. The flag is set before
// the call, so a reentrant call does not open twice.
bool SearchBox::openDictionary() {
    if (!openDictionary_ || dictionaryAsked_)
        return false;
    dictionaryAsked_ = true;
    openDictionary_();
    return true;
}

void SearchBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Clicking into the list keeps it; going anywhere else closes it.
    if (event->reason() != Qt::PopupFocusReason && !list_->hasFocus() &&
        QApplication::focusWidget() != list_)
        hideList();
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Consuming Enter stops the list's own handling and acts on its current row, as a click
        // does.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            activateRow(list_->currentRow());
            return true;
        }
        // Escape inside the list hides it and returns focus to the field but keeps the text,
        // unlike Escape in the field.
        if (key->key() == Qt::Key_Escape) {
            hideList();
            setFocus();
            return true;
        }
    }
    // The list closes when it loses focus to anything but the field.
    if (watched == list_ && event->type() == QEvent::FocusOut && !hasFocus() &&
        QApplication::focusWidget() != this)
        hideList();
    return QLineEdit::eventFilter(watched, event);
}
