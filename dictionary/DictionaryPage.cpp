// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictionaryPage.h"

#include "EntryText.h"
#include "GrammarPlaces.h"
#include "Ipa.h"
#include "SpeakActions.h"
#include "SpeakerButton.h"
#include "SpeechEngine.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The most headwords fillHeadwords asks the dictionary for at each keystroke; the list shows no
// more rows than this for a prefix.
constexpr std::size_t kHeadwordLimit = 50;
// Room between a headword's line and its speaker.
constexpr int kSpeakerGap = 6;

// entryHtml opens every entry with an h3 heading, which the text document keeps as a level-3
// block. placeSpeakers and englishHeadwordAt count these blocks in order, so the n-th such block
// belongs to the n-th element of m_entryHeadwords.
bool IsHeadwordLine(const QTextBlock& block) {
    return block.blockFormat().headingLevel() == 3;
}

// Every dictionary string goes through here before it enters the entry's HTML, so a sense like "a
// < b" shows as text rather than breaking the markup.
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Each text becomes its own escaped paragraph; an empty vector gives an empty string, which
// showEntries relies on when a look-up has no errors.
QString Paragraphs(const std::vector<std::string>& texts) {
    QString html;
    for (const std::string& text : texts)
        html += QStringLiteral("<p>") + Html(text) + QStringLiteral("</p>");
    return html;
}

} // namespace

// m_dictionary is declared before m_verbs, so the Dictionary receives its copy of verbs before
// verbs is moved into m_verbs. Reordering those members would hand the Dictionary a moved-from
// seam.
DictionaryPage::DictionaryPage(dict::DictionaryPaths paths, dict::VerbSeam verbs, QWidget* parent)
    : QWidget(parent), m_dictionary(std::make_unique<dict::Dictionary>(std::move(paths), verbs)),
      m_verbs(std::move(verbs)), m_search(new QLineEdit(this)), m_headwords(new QListWidget(this)),
      m_entry(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("DictionaryPage"));
    m_search->setObjectName(QStringLiteral("dictionarySearch"));
    m_search->setPlaceholderText(QStringLiteral("Anglické nebo české slovo"));
    m_search->setAccessibleName(QStringLiteral("Hledané slovo"));
    m_headwords->setObjectName(QStringLiteral("dictionaryHeadwords"));
    m_headwords->setAccessibleName(QStringLiteral("Nalezená hesla"));
    m_entry->setObjectName(QStringLiteral("dictionaryEntry"));
    m_entry->setAccessibleName(QStringLiteral("Heslo slovníku"));
    // The entry's links use the schemes conjugation:, irregular: and place:, which the browser
    // cannot open itself. They reach followLink only through anchorClicked.
    m_entry->setOpenLinks(false);
    // Typing fills the list of headwords; the entry waits for Enter or a click.
    m_entry->setPlaceholderText(
        QStringLiteral("Napište slovo a stiskněte Enter, nebo klepněte na heslo v seznamu."));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Slovník"), this));
    left->addWidget(m_search);
    left->addWidget(m_headwords, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_entry, 2);

    // textEdited fires only for the user's own typing, not for setText, so lookUp fills the list
    // itself.
    connect(m_search, &QLineEdit::textEdited, this, &DictionaryPage::fillHeadwords);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { showEntries(m_search->text()); });
    // Enter or a double click on a row (activation) and a single click both show that headword's
    // entries.
    connect(m_headwords, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showEntries(item->text()); });
    connect(m_headwords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showEntries(item->text()); });
    // Moving in the list shows the entry (not the list filling while typing).
    connect(m_headwords, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // fillHeadwords clears and refills the list while the search field has the focus, which
        // moves the current item. The focus check keeps that from replacing the entry on every
        // keystroke.
        if (item && m_headwords->hasFocus())
            showEntries(item->text());
    });
    // Down in the field leads into the list, Up on its first row back.
    m_search->installEventFilter(this);
    // Both widgets report their keys to eventFilter, which links them for the keyboard.
    m_headwords->installEventFilter(this);
    connect(m_entry, &QTextBrowser::anchorClicked, this, &DictionaryPage::followLink);
    // The speakers stand in the text: they move with it.
    connect(m_entry->verticalScrollBar(), &QScrollBar::valueChanged, this, &DictionaryPage::placeSpeakers);
    connect(m_entry->horizontalScrollBar(), &QScrollBar::valueChanged, this, &DictionaryPage::placeSpeakers);
    connect(m_entry->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &DictionaryPage::placeSpeakers);
    // A custom menu policy routes right clicks to contextMenuAt, which adds the pronunciation item
    // to the standard menu.
    m_entry->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_entry, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        // exec blocks until the menu closes; the unique_ptr then deletes the menu at the end of
        // the lambda.
        contextMenuAt(pos)->exec(m_entry->viewport()->mapToGlobal(pos));
    });

    // Without the data, the entry says so from the start instead of showing the usual placeholder.
    if (!dataPresent())
        setEntryHtml(Paragraphs({dict::Dictionary::MissingDataMessage()}));
}

// Only plain key presses are handled (a keypad arrow counts as plain). Shift+Down and the like,
// and every other event, go to the default handling.
bool DictionaryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    // The focus moves first, so the hasFocus check in the currentItemChanged handler passes. If
    // row 0 is already current, setCurrentRow(0) changes nothing and emits no signal, so the entry
    // is shown directly instead.
    if (watched == m_search && (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) &&
        m_headwords->count() > 0) {
        m_headwords->setFocus(Qt::TabFocusReason);
        if (m_headwords->currentRow() == 0)
            showEntries(m_headwords->item(0)->text());
        else
            m_headwords->setCurrentRow(0);
        return true;
    }
    // Up on the first row, or with no current row (-1), goes back to the field. Up on a lower row
    // moves within the list as usual.
    if (watched == m_headwords && key->key() == Qt::Key_Up && m_headwords->currentRow() <= 0) {
        m_search->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

DictionaryPage::~DictionaryPage() {
    // The reset runs in the destructor body, while the page's other members and its child widgets
    // still exist, rather than after them.
    m_dictionary.reset(); // waits for Hunspell's thread, which reports to this page
}

// This is called on every show; the dictionary's own run-once rule keeps later calls from loading
// again.
void DictionaryPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    prepareWordForms();
}

void DictionaryPage::prepareWordForms() {
    if (!dataPresent())
        return;
    // Runs once; the report crosses to this page's thread as a queued call.
    m_dictionary->PrepareWordFormsInBackground([this] {
        QMetaObject::invokeMethod(this, &DictionaryPage::wordFormsReady, Qt::QueuedConnection);
    });
}

// Only a word whose last look-up lacked Hunspell's forms is shown again. showEntries clears
// m_incompleteWord as soon as a look-up comes back complete, so a newer, complete entry is not
// replaced.
void DictionaryPage::wordFormsReady() {
    if (m_incompleteWord.isEmpty())
        return;
    showEntries(m_incompleteWord);
}

bool DictionaryPage::dataPresent() const {
    return m_dictionary->DataPresent();
}

// setText does not emit textEdited, so the list is filled here explicitly, and the entry is shown
// as if Enter had been pressed.
void DictionaryPage::lookUp(const QString& word) {
    m_search->setText(word);
    fillHeadwords(word);
    showEntries(word);
}

void DictionaryPage::fillHeadwords(const QString& prefix) {
    // The list is cleared before the data check, so a page without data never keeps stale rows.
    m_headwords->clear();
    if (!dataPresent())
        return;
    const dict::HeadwordList list = m_dictionary->Headwords(prefix.toStdString(), kHeadwordLimit);
    for (const dict::HeadwordHit& hit : list.hits)
        m_headwords->addItem(QString::fromStdString(hit.headword));
}

void DictionaryPage::showEntries(const QString& word) {
    if (!dataPresent()) {
        setEntryHtml(Paragraphs({dict::Dictionary::MissingDataMessage()}));
        return;
    }
    // Starting the load here covers a look-up from a context menu before the page has ever been
    // shown.
    prepareWordForms();
    const dict::LookupOutcome outcome = m_dictionary->Lookup(word.toStdString());
    // For example, looking up "went" while forms are still loading stores "went". The later
    // wordFormsReady call then looks it up again. A complete outcome stores an empty string.
    m_incompleteWord = outcome.formsPending ? word : QString();
    QString html = Paragraphs(outcome.errors);
    // The cache notice is added to at most one entry per page: the first shown after the
    // dictionary reports one.
    if (!m_cacheNoticeShown && !m_dictionary->CacheNotice().empty()) {
        m_cacheNoticeShown = true;
        html += Paragraphs({m_dictionary->CacheNotice()});
    }
    std::vector<QString> headwords;
    for (const dict::Found& found : outcome.found) {
        html += entryHtml(found);
        // There is one element per found entry, empty for a Czech→English entry. This keeps the
        // indices aligned with the h3 blocks that entryHtml writes in the same order.
        headwords.push_back(found.entry.direction == dict::Direction::EnglishCzech
                                ? QString::fromStdString(found.entry.headword)
                                : QString());
    }
    // When nothing is found, "still loading" takes precedence. "Not in the dictionary" is said
    // only when there are no errors either, since an error paragraph already explains the empty
    // result.
    if (outcome.found.empty() && outcome.formsPending)
        html +=
            QStringLiteral("<p>Slovník ještě načítá tvary slov, heslo se za chvíli objeví.</p>");
    else if (outcome.found.empty() && outcome.errors.empty())
        html += QStringLiteral("<p>Slovo „%1“ ve slovníku není.</p>").arg(word.toHtmlEscaped());
    setEntryHtml(html, std::move(headwords));
}

// With the default empty headwords, the message pages (missing data) end up with no speakers.
void DictionaryPage::setEntryHtml(const QString& html, std::vector<QString> headwords) {
    m_entry->setHtml(html);
    m_entryHeadwords = std::move(headwords);
    makeSpeakers();
}

// Setting the engine rebuilds the speakers for the entry already on show.
void DictionaryPage::setSpeechEngine(SpeechEngine& engine) {
    m_speech = &engine;
    makeSpeakers();
}

// Old speakers are deleted outright and new ones made for each non-empty headword, parented to the
// viewport so that they are drawn over the text.
void DictionaryPage::makeSpeakers() {
    for (SpeakerButton* speaker : m_speakers)
        delete speaker;
    m_speakers.clear();
    if (!m_speech)
        return;
    for (const QString& headword : m_entryHeadwords) {
        if (headword.isEmpty())
            continue;
        auto* speaker = new SpeakerButton(*m_speech, m_entry->viewport());
        speaker->setObjectName(QStringLiteral("HeadwordSpeaker"));
        speaker->setPlan(PlanWord(headword.toStdString()));
        speaker->setAccessibleName(QStringLiteral("Přehrát výslovnost: %1").arg(headword));
        m_speakers.push_back(speaker);
    }
    // Each button is placed before it is shown, so it never appears at the viewport's corner
    // first.
    placeSpeakers();
    for (SpeakerButton* speaker : m_speakers)
        speaker->show();
}

void DictionaryPage::placeSpeakers() {
    if (m_speakers.empty())
        return;
    const QPoint scrolled(m_entry->horizontalScrollBar()->value(), m_entry->verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = m_entry->document()->documentLayout();
    std::size_t entry = 0;
    std::size_t speaker = 0;
    for (QTextBlock block = m_entry->document()->begin(); block.isValid() && entry < m_entryHeadwords.size();
         block = block.next()) {
        if (!IsHeadwordLine(block))
            continue;
        if (!m_entryHeadwords[entry++].isEmpty() && speaker < m_speakers.size()) {
            const QRectF box = layout->blockBoundingRect(block);
            // A heading that has not been laid out has no lines yet. The button then goes just
            // right of the block's left edge, centred on the whole block.
            const QTextLine line = block.layout()->lineCount() > 0 ? block.layout()->lineAt(0) : QTextLine();
            const qreal width = line.isValid() ? line.naturalTextWidth() : 0;
            const qreal lineTop = line.isValid() ? line.y() : 0;
            const qreal lineHeight = line.isValid() ? line.height() : box.height();
            SpeakerButton* button = m_speakers[speaker++];
            const QPointF at(box.left() + width + kSpeakerGap,
                             box.top() + lineTop + (lineHeight - button->height()) / 2);
            button->move(at.toPoint() - scrolled);
        }
    }
}

// Only the vertical position is compared, so a point anywhere across a heading's width counts. A
// Czech entry's heading yields its stored empty string, and points below the last heading yield an
// empty string too.
QString DictionaryPage::englishHeadwordAt(QPoint viewportPos) const {
    const QPoint inDocument =
        viewportPos + QPoint(m_entry->horizontalScrollBar()->value(), m_entry->verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = m_entry->document()->documentLayout();
    std::size_t entry = 0;
    for (QTextBlock block = m_entry->document()->begin(); block.isValid() && entry < m_entryHeadwords.size();
         block = block.next()) {
        if (!IsHeadwordLine(block))
            continue;
        const QString& headword = m_entryHeadwords[entry++];
        const QRectF box = layout->blockBoundingRect(block);
        if (inDocument.y() >= box.top() && inDocument.y() < box.bottom())
            return headword;
    }
    return {};
}

std::unique_ptr<QMenu> DictionaryPage::contextMenuAt(QPoint viewportPos) {
    std::unique_ptr<QMenu> menu(m_entry->createStandardContextMenu(viewportPos));
    const QString headword = englishHeadwordAt(viewportPos);
    if (m_speech && !headword.isEmpty()) {
        menu->addSeparator();
        menu->addAction(CreatePlayPronunciationAction(
            *m_speech, [word = headword.toStdString()] { return PlanWord(word); }, menu.get()));
        // A disabled item explains itself only through its tooltip.
        menu->setToolTipsVisible(!m_speech->available());
    }
    return menu;
}

// The heading is followed by a line naming the direction, any irregular forms, the sense groups,
// and, for an English headword only, links into the grammar.
QString DictionaryPage::entryHtml(const dict::Found& found) const {
    const dict::Entry& entry = found.entry;
    QString html = QStringLiteral("<h3>") + Html(entry.headword);
    // The English data has no transcriptions: the built-in ones of espeak-ng.
    const std::string pronunciation = !entry.pronunciation.empty() || entry.direction != dict::Direction::EnglishCzech
                                          ? entry.pronunciation
                                          : dict::EnglishIpa(entry.headword);
    if (!pronunciation.empty())
        html += QStringLiteral(" <small>/%1/</small>").arg(Html(pronunciation));
    html += QStringLiteral("</h3>");
    html += QStringLiteral("<p><i>%1</i>").arg(entry.direction == dict::Direction::EnglishCzech
                                                  ? QStringLiteral("anglicky → česky")
                                                  : QStringLiteral("česky → anglicky"));
    // A form found some way other than as typed is named as a form of the headword. A typed match
    // that still carries a note says what it was found as.
    if (!found.formNote.empty() && found.source != dict::FormSource::Typed)
        html += QStringLiteral(" (tvar slova <b>%1</b>)").arg(Html(found.formNote));
    else if (!found.formNote.empty())
        html += QStringLiteral(" · nalezeno jako: <b>%1</b>").arg(Html(found.formNote));
    html += QStringLiteral("</p>");
    if (const std::string forms = dict::IrregularFormsText(found, m_verbs); !forms.empty())
        html += QStringLiteral("<p>Nepravidelné tvary: <b>%1</b></p>").arg(Html(forms));
    // verb is set while rendering any group marked Verb, in the main groups or under "další
    // významy". It later decides whether the conjugation links are offered.
    bool verb = false;
    const auto groupsHtml = [&](const std::vector<dict::SenseGroup>& groups) {
        QString part;
        for (const dict::SenseGroup& group : groups) {
            verb = verb || group.partOfSpeech == dict::PartOfSpeech::Verb;
            // Under "další významy" senses of no class stand without a name.
            const char* name = dict::PartOfSpeechName(group.partOfSpeech);
            // The address comparison tells which vector the lambda is rendering. In the main
            // groups, a class without a name is labelled "další významy"; under entry.more, where
            // that heading is already shown, it gets a bare paragraph.
            if (*name || &groups != &entry.more)
                part += QStringLiteral("<p><b>%1:</b> ")
                            .arg(*name ? QString::fromUtf8(name) : QStringLiteral("další významy"));
            else
                part += QStringLiteral("<p>");
            QStringList senses;
            for (const dict::Sense& sense : group.senses)
                senses << Html(dict::SenseText(sense));
            part += senses.join(QStringLiteral("; ")) + QStringLiteral("</p>");
        }
        return part;
    };
    html += groupsHtml(entry.groups);
    // The data's other senses after the core lexicon's meanings.
    if (!entry.more.empty())
        html += QStringLiteral("<p><i>další významy</i></p><blockquote>") + groupsHtml(entry.more) +
                QStringLiteral("</blockquote>");
    // Czech→English entries end here, without grammar links.
    if (entry.direction != dict::Direction::EnglishCzech)
        return html;
    // Links on to the grammar of an English headword.
    const QString lemma = QString::fromStdString(found.lemma).toLower();
    QStringList links;
    // Multi-word lemmas such as phrasal entries get no conjugation link. The irregular-table link
    // also needs irregularMeaning to be set and to know the lowercased lemma.
    if (verb && !lemma.contains(u' ')) {
        links << QStringLiteral("<a href=\"conjugation:%1\">Časování slovesa %1</a>").arg(lemma.toHtmlEscaped());
        if (m_verbs.irregularMeaning && !m_verbs.irregularMeaning(lemma.toStdString()).empty())
            links << QStringLiteral("<a href=\"irregular:%1\">Nepravidelné sloveso %1 v tabulce</a>")
                         .arg(lemma.toHtmlEscaped());
    }
    // GrammarPlaceOf is asked with found.lemma as the dictionary gave it, not lowercased.
    if (const dict::GrammarPlace* place = dict::GrammarPlaceOf(found.lemma))
        links << QStringLiteral("<a href=\"place:%1:%2\">Gramatika: %3</a>")
                     .arg(QString::fromUtf8(place->pageCode.data(), place->pageCode.size()),
                          QString::fromUtf8(place->position.data(), place->position.size()),
                          QString::fromUtf8(place->caption.data(), place->caption.size()).toHtmlEscaped());
    if (!links.isEmpty())
        html += QStringLiteral("<p>") + links.join(QStringLiteral(" · ")) + QStringLiteral("</p>");
    return html;
}

// For "conjugation:go" the scheme is "conjugation" and the path "go". For "place:P:12" the path
// "P:12" splits into the page code "P" and the position "12". A place path that does not split
// into exactly two parts emits nothing.
void DictionaryPage::followLink(const QUrl& link) {
    const QString scheme = link.scheme();
    const QString rest = link.path();
    if (scheme == QLatin1String("conjugation")) {
        Q_EMIT conjugationRequested(rest);
    } else if (scheme == QLatin1String("irregular")) {
        Q_EMIT irregularRowRequested(rest);
    } else if (scheme == QLatin1String("place")) {
        const QStringList parts = rest.split(u':');
        if (parts.size() == 2)
            Q_EMIT grammarPlaceRequested(parts[0], parts[1]);
    }
}
