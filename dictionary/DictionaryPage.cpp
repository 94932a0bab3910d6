// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictionaryPage.h"

#include "EntryText.h"
#include "GrammarPlaces.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr std::size_t kHeadwordLimit = 50;

QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Paragraphs(const std::vector<std::string>& texts) {
    QString html;
    for (const std::string& text : texts)
        html += QStringLiteral("<p>") + Html(text) + QStringLiteral("</p>");
    return html;
}

} // namespace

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
    m_entry->setOpenLinks(false);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Slovník"), this));
    left->addWidget(m_search);
    left->addWidget(m_headwords, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_entry, 2);

    connect(m_search, &QLineEdit::textEdited, this, &DictionaryPage::fillHeadwords);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { showEntries(m_search->text()); });
    connect(m_headwords, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showEntries(item->text()); });
    connect(m_headwords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showEntries(item->text()); });
    connect(m_entry, &QTextBrowser::anchorClicked, this, &DictionaryPage::followLink);

    if (!dataPresent())
        m_entry->setHtml(Paragraphs({dict::Dictionary::MissingDataMessage()}));
}

DictionaryPage::~DictionaryPage() {
    m_dictionary.reset(); // waits for Hunspell's thread, which reports to this page
}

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

void DictionaryPage::wordFormsReady() {
    if (m_incompleteWord.isEmpty())
        return;
    showEntries(m_incompleteWord);
}

bool DictionaryPage::dataPresent() const {
    return m_dictionary->DataPresent();
}

void DictionaryPage::lookUp(const QString& word) {
    m_search->setText(word);
    fillHeadwords(word);
    showEntries(word);
}

void DictionaryPage::fillHeadwords(const QString& prefix) {
    m_headwords->clear();
    if (!dataPresent())
        return;
    const dict::HeadwordList list = m_dictionary->Headwords(prefix.toStdString(), kHeadwordLimit);
    for (const dict::HeadwordHit& hit : list.hits)
        m_headwords->addItem(QString::fromStdString(hit.headword));
}

void DictionaryPage::showEntries(const QString& word) {
    if (!dataPresent()) {
        m_entry->setHtml(Paragraphs({dict::Dictionary::MissingDataMessage()}));
        return;
    }
    prepareWordForms();
    const dict::LookupOutcome outcome = m_dictionary->Lookup(word.toStdString());
    m_incompleteWord = outcome.formsPending ? word : QString();
    QString html = Paragraphs(outcome.errors);
    for (const dict::Found& found : outcome.found)
        html += entryHtml(found);
    if (outcome.found.empty() && outcome.formsPending)
        html +=
            QStringLiteral("<p>Slovník ještě načítá tvary slov, heslo se za chvíli objeví.</p>");
    else if (outcome.found.empty() && outcome.errors.empty())
        html += QStringLiteral("<p>Slovo „%1“ ve slovníku není.</p>").arg(word.toHtmlEscaped());
    m_entry->setHtml(html);
}

QString DictionaryPage::entryHtml(const dict::Found& found) const {
    const dict::Entry& entry = found.entry;
    QString html = QStringLiteral("<h3>") + Html(entry.headword);
    if (!entry.pronunciation.empty())
        html += QStringLiteral(" <small>/%1/</small>").arg(Html(entry.pronunciation));
    html += QStringLiteral("</h3>");
    html += QStringLiteral("<p><i>%1</i>").arg(entry.direction == dict::Direction::EnglishCzech
                                                  ? QStringLiteral("anglicky → česky")
                                                  : QStringLiteral("česky → anglicky"));
    if (!found.formNote.empty())
        html += QStringLiteral(" · nalezený tvar: <b>%1</b>").arg(Html(found.formNote));
    html += QStringLiteral("</p>");
    bool verb = false;
    for (const dict::SenseGroup& group : entry.groups) {
        verb = verb || group.partOfSpeech == dict::PartOfSpeech::Verb;
        const char* name = dict::PartOfSpeechName(group.partOfSpeech);
        html += QStringLiteral("<p><b>%1:</b> ").arg(*name ? QString::fromUtf8(name) : QStringLiteral("další významy"));
        QStringList senses;
        for (const dict::Sense& sense : group.senses)
            senses << Html(dict::SenseText(sense));
        html += senses.join(QStringLiteral("; ")) + QStringLiteral("</p>");
    }
    if (entry.direction != dict::Direction::EnglishCzech)
        return html;
    // Links on to the grammar of an English headword.
    const QString lemma = QString::fromStdString(found.lemma).toLower();
    QStringList links;
    if (verb && !lemma.contains(u' ')) {
        links << QStringLiteral("<a href=\"conjugation:%1\">Časování slovesa %1</a>").arg(lemma.toHtmlEscaped());
        if (m_verbs.irregularMeaning && !m_verbs.irregularMeaning(lemma.toStdString()).empty())
            links << QStringLiteral("<a href=\"irregular:%1\">Nepravidelné sloveso %1 v tabulce</a>")
                         .arg(lemma.toHtmlEscaped());
    }
    if (const dict::GrammarPlace* place = dict::GrammarPlaceOf(found.lemma))
        links << QStringLiteral("<a href=\"place:%1:%2\">Gramatika: %3</a>")
                     .arg(QString::fromUtf8(place->pageCode.data(), place->pageCode.size()),
                          QString::fromUtf8(place->position.data(), place->position.size()),
                          QString::fromUtf8(place->caption.data(), place->caption.size()).toHtmlEscaped());
    if (!links.isEmpty())
        html += QStringLiteral("<p>") + links.join(QStringLiteral(" · ")) + QStringLiteral("</p>");
    return html;
}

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
