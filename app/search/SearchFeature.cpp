// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SearchFeature.h"

#include "DictionaryHits.h"
#include "HeadwordFinder.h"
#include "IrregularVerbs.h"
#include "Navigator.h"
#include "Notebook.h"
#include "PageLibrary.h"
#include "SearchBox.h"
#include "SearchIndex.h"
#include "SearchJump.h"
#include "Sheet.h"
#include "VerbLookup.h"
#include "WindowParts.h"

#include <QMainWindow>
#include <QShortcut>

static_assert(SearchBox::kFieldLeft == TopStrip::kSearchFieldLeft &&
              SearchBox::kFieldWidth == TopStrip::kSearchFieldWidth);

namespace {

// The search field's own dictionary, opened on a thread of its own right
// after the window's first picture or at the first search (so that neither
// the start nor a key press waits for it); it reports to the field once it
// answers. A child of the window: its thread is waited for before the
// window is gone.
class SearchFieldDictionary : public QObject {
public:
    SearchFieldDictionary(SearchBox* field, dict::DictionaryPaths paths, QObject* parent)
        : QObject(parent), field_(field), finder_(std::move(paths)) {}

    void open() {
        finder_.Open([this] {
            QMetaObject::invokeMethod(this, [this] { field_->dictionaryOpened(); }, Qt::QueuedConnection);
        });
    }

    QVector<DictionaryHit> headwords(const QString& query) {
        QVector<DictionaryHit> hits;
        // A few of each direction are enough to choose kMaxDictionaryHits from.
        for (const dict::HeadwordHit& hit : finder_.Find(query.toStdString(), kMaxDictionaryHits))
            hits.append({QString::fromStdString(hit.headword), hit.direction == dict::Direction::EnglishCzech});
        return hits;
    }

private:
    SearchBox* field_;
    dict::HeadwordFinder finder_;
};

} // namespace

SearchFeature::SearchFeature(Navigator& navigator, const WindowParts& parts, IrregularVerbs& irregularVerbs,
                             dict::DictionaryPaths dictionary)
    : Feature(parts.window), navigator_(navigator), pages_(parts.pages), irregularVerbs_(irregularVerbs) {
    field_ = new SearchBox(parts.topStrip, parts.window);
    field_->setGeometry(SearchBox::kFieldLeft, 1, SearchBox::kFieldWidth, SearchBox::kFieldHeight);
    // The index is built right after the first picture (buildNextPart), or
    // at the first search if that comes sooner.
    field_->setIndexSource([this]() -> const SearchIndex& { return index(); });
    field_->setVerbLookup([this](const QString& word) { return baseVerbsOf(word); });
    connect(field_, &SearchBox::entryChosen, this, [this](int entry) { showEntry(index().entry(entry)); });
    connect(field_, &SearchBox::verbChosen, this, [this](const QString& verb) { navigator_.conjugate(verb); });

    auto* headwords = new SearchFieldDictionary(field_, std::move(dictionary), parts.window);
    field_->setDictionaryLookup([headwords](const QString& query) { return headwords->headwords(query); },
                                [headwords] { headwords->open(); });
    connect(field_, &SearchBox::dictionaryChosen, this,
            [this](const QString& headword) { navigator_.lookUp(headword); });

    auto* find = new QShortcut(QKeySequence::Find, parts.window);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, field_, [this] {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
    });
}

SearchFeature::~SearchFeature() = default;

const SearchIndex& SearchFeature::index() {
    if (!index_)
        index_ = std::make_unique<SearchIndex>(
            BuildSearchIndex(PageLibrary::builtIn().pages(), irregularVerbs_.rows()));
    return *index_;
}

bool SearchFeature::buildNextPart() {
    // Last, from the sheets' page files: ready before the first key press
    // in the search field.
    if (!index_) {
        index();
        return true;
    }
    return field_->openDictionary(); // on a thread of its own
}

QStringList SearchFeature::baseVerbsOf(const QString& word) {
    const QVector<QStringList>& rows = irregularVerbs_.rows();
    // The list is read only from a bound library; without one the library's
    // regular forms cannot be asked either.
    if (rows.isEmpty())
        return BaseVerbsOf(word, rows, VerbOracle{});
    return BaseVerbsOf(word, rows, LibraryVerbOracle());
}

void SearchFeature::showEntry(const SearchEntry& entry) {
    if (entry.kind == SearchKind::IndexCaption) {
        navigator_.showPlace({entry.pageCode, entry.positionCode});
        MarkHeadingInView(navigator_.pageSheet(entry.pageCode));
        return;
    }
    navigator_.showPlace({entry.pageCode, std::nullopt});
    Sheet* sheet = navigator_.pageSheet(entry.pageCode);
    if (!sheet)
        return;
    ApplyPendingGeometryUpTo(sheet, pages_);
    ScrollToAndMark(sheet, entry);
}
