// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookPage.h"

#include "SpeakerButton.h"
#include "SpokenAnswer.h"
#include "WorkbookChapters.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The exercise view has fixed pools of this many answer fields and option buttons. showItem shows
// only as many as an item needs, and never more than these.
constexpr int kMaxBlanks = 4; // a chapter's item has up to four gaps
constexpr int kMaxOptions = 4;
// The exercises that have their own start button and summary paragraph; chapter items are reached
// through the chapter list instead.
constexpr Exercise kExercises[] = {Exercise::IrregularForms, Exercise::FromCzech, Exercise::Tenses};

// Boxes are numbered from one. For perBox {3, 0, 2}, toRepeat 4 and mistakes 1 the line reads
// "krabičky 1: 3, 2: 0, 3: 2; k opakování dnes: 4 (z toho dnešní chyby: 1)". The bracket is left
// out when mistakes is zero.
QString BoxLine(const ProgressSummary& s, int toRepeat, int mistakes) {
    QStringList boxes;
    for (int i = 0; i < int(s.perBox.size()); ++i)
        boxes << QStringLiteral("%1: %2").arg(i + 1).arg(s.perBox[size_t(i)]);
    QString line = QStringLiteral("krabičky %1; k opakování dnes: %2").arg(boxes.join(QStringLiteral(", "))).arg(toRepeat);
    if (mistakes > 0) line += QStringLiteral(" (z toho dnešní chyby: %1)").arg(mistakes);
    return line;
}

// The typed answer marked against the right form: wrong letters and words
// red and underlined, letters and words left out red in brackets where they
// belong.
QString MarkedAnswer(const AnswerVerdict& v) {
    // Every piece is HTML-escaped before it is wrapped, so the learner's text cannot add markup to
    // the verdict label.
    QString html;
    for (const MarkedPiece& piece : v.marks) {
        switch (piece.kind) {
        case MarkedPiece::Same: html += piece.text.toHtmlEscaped(); break;
        case MarkedPiece::Wrong:
            html += QStringLiteral("<span style=\"color:#c00000; text-decoration:underline\">%1</span>")
                        .arg(piece.text.toHtmlEscaped());
            break;
        case MarkedPiece::Missing: {
            const QString word = piece.text.trimmed();
            const QString bracketed =
                QStringLiteral("<span style=\"color:#c00000\">[%1]</span>").arg(word.toHtmlEscaped());
            // The space a missing piece carries stays outside the brackets: " the" becomes "
            // [the]" and "the " becomes "[the] ".
            html += piece.text.startsWith(QLatin1Char(' ')) ? QStringLiteral(" ") + bracketed
                    : piece.text.endsWith(QLatin1Char(' ')) ? bracketed + QStringLiteral(" ")
                                                             : bracketed;
            break;
        }
        }
    }
    // An answer whose marks come to nothing but spaces is shown as an italic "nic".
    return html.trimmed().isEmpty() ? QStringLiteral("<i>nic</i>") : html;
}

// What the learner is asked to do with a chapter's item.
QString TaskOf(ExerciseKind kind) {
    switch (kind) {
    case ExerciseKind::Gap: return QStringLiteral("Doplňte");
    case ExerciseKind::Choice: return QStringLiteral("Vyberte");
    case ExerciseKind::Correct: return QStringLiteral("Opravte chybu");
    case ExerciseKind::Translate: return QStringLiteral("Přeložte");
    case ExerciseKind::Order: return QStringLiteral("Seřaďte slova");
    }
    // Reached only for a kind outside the listed values; the task line then shows just a colon.
    return {};
}

QString ChapterLine(const ChapterOverview& o) {
    // For learntPercent 40, learnt 4 and items 10 the line is "<title> – naučeno 40 % (4 z 10)".
    // The repeat count is appended only when it is above zero.
    QString line = QStringLiteral("%1 – naučeno %2 % (%3 z %4)").arg(o.title).arg(o.learntPercent()).arg(o.learnt).arg(o.items);
    if (o.toRepeat > 0) line += QStringLiteral(", k opakování dnes: %1").arg(o.toRepeat);
    return line;
}

QString RuleLink(const RulePlace& place) {
    // Builds "rule:<page>:<position>", or "rule:<page>:" when there is no position. The link
    // handler splits this on colons, so the page part must contain none.
    return QStringLiteral("rule:%1:%2").arg(place.page, place.position ? QString::number(*place.position) : QString());
}

} // namespace

WorkbookPage::WorkbookPage(WorkbookSession* session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("WorkbookPage"));
    // The confirmation is a stored function; startAgain only asks through it and acts on its
    // answer.
    m_confirm = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Brevanta"), question, QMessageBox::NoButton, this);
        QPushButton* erase = box.addButton(QStringLiteral("Ano, smazat postup"), QMessageBox::DestructiveRole);
        QPushButton* keep = box.addButton(QStringLiteral("Ne, ponechat"), QMessageBox::RejectRole);
        // Enter and Escape keep the progress: erasing takes a deliberate choice.
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        // True only when the erase button was clicked; closing the box or pressing Escape counts
        // as keep.
        return box.clickedButton() == erase;
    };
    auto* layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    // The overview grows with the chapters' list: it scrolls in a small window.
    auto* overview = new QScrollArea;
    overview->setObjectName(QStringLiteral("WorkbookOverview"));
    overview->setWidgetResizable(true);
    overview->setFrameShape(QFrame::NoFrame);
    overview->setWidget(buildOverview());
    // The overview is page 0 of the stack and the exercise view is page 1. inExercise,
    // showOverview and showItem rely on this order.
    m_stack->addWidget(overview);
    m_stack->addWidget(buildExercise());
    layout->addWidget(m_stack);
    // The session must already hold its items at this point, since the overview reads them at
    // once.
    refreshOverview();
}

QWidget* WorkbookPage::buildOverview() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    m_notice = new QLabel;
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #c00000"));
    m_notice->hide();
    v->addWidget(m_notice);
    for (Exercise e : kExercises) {
        auto* button = new QPushButton(ExerciseTitle(e));
        button->setObjectName(QStringLiteral("start-%1").arg(int(e)));
        connect(button, &QPushButton::clicked, this, [this, e] { startExercise(e); });
        v->addWidget(button);
        // The verb-group box sits directly below the irregular-forms button. Its first entry means
        // all verbs, and entry n stands for pattern n - 1 in m_patterns.
        if (e == Exercise::IrregularForms) {
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(QStringLiteral("&Skupina sloves:"));
            m_group = new QComboBox;
            m_group->addItem(QStringLiteral("Všechna slovesa"));
            label->setBuddy(m_group);
            row->addWidget(label);
            row->addWidget(m_group, 1);
            v->addLayout(row);
        }
    }
    m_chaptersTitle = new QLabel(QStringLiteral("&Cvičení ke kapitolám (Enter spustí vybranou):"));
    m_chapterList = new QListWidget;
    m_chapterList->setObjectName(QStringLiteral("ChapterList"));
    m_chapterList->setAccessibleName(QStringLiteral("Cvičení ke kapitolám"));
    m_chaptersTitle->setBuddy(m_chapterList);
    // Keeps room for at least six lines of text, whatever height the layout would otherwise give
    // the list.
    m_chapterList->setMinimumHeight(6 * m_chapterList->fontMetrics().height());
    // An activated entry starts the chapter whose file name refreshOverview stored in the entry's
    // UserRole data.
    connect(m_chapterList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { startChapter(item->data(Qt::UserRole).toString()); });
    // Both stay hidden until setChapters receives a non-empty list.
    m_chaptersTitle->hide();
    m_chapterList->hide();
    v->addWidget(m_chaptersTitle);
    v->addWidget(m_chapterList);
    m_mistakesButton = new QPushButton(QStringLiteral("Opakovat chyby"));
    connect(m_mistakesButton, &QPushButton::clicked, this, &WorkbookPage::repeatMistakes);
    v->addWidget(m_mistakesButton);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("WorkbookSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::RichText);
    v->addWidget(m_summary);
    auto* boxes = new QLabel(QStringLiteral(
        "Krabičky 1–5 řídí opakování: každá otázka začíná v krabičce 1. Správná odpověď ji posune "
        "o krabičku výš, chybná vrátí do krabičky 1. Z krabiček 1 až 5 se otázka vrací za 1, 2, 4, 8 "
        "a 16 dní, takže co už umíte, přichází stále řidčeji."));
    boxes->setObjectName(QStringLiteral("BoxesExplained"));
    boxes->setWordWrap(true);
    v->addWidget(boxes);
    auto* again = new QPushButton(QStringLiteral("Začít znovu"));
    connect(again, &QPushButton::clicked, this, &WorkbookPage::startAgain);
    v->addWidget(again);
    v->addStretch();
    return page;
}

QWidget* WorkbookPage::buildExercise() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    m_counter = new QLabel;
    v->addWidget(m_counter);
    m_task = new QLabel;
    m_task->setObjectName(QStringLiteral("ChapterTask"));
    v->addWidget(m_task);
    m_prompt = new QLabel;
    m_prompt->setObjectName(QStringLiteral("WorkbookPrompt"));
    m_prompt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = m_prompt->font();
    big.setBold(true);
    big.setPixelSize(16);
    m_prompt->setFont(big);
    m_prompt->setWordWrap(true);
    v->addWidget(m_prompt);
    auto* form = new QFormLayout;
    // The fields are made once and reused for every item, each label acting as the buddy of its
    // field.
    for (int i = 0; i < kMaxBlanks; ++i) {
        auto* label = new QLabel;
        auto* edit = new QLineEdit;
        label->setBuddy(edit);
        // Enter is handled by the page: a line edit passes the key on.
        form->addRow(label, edit);
        m_blankLabels << label;
        m_blanks << edit;
    }
    v->addLayout(form);
    auto* options = new QHBoxLayout;
    for (int i = 0; i < kMaxOptions; ++i) {
        auto* option = new QPushButton;
        option->setObjectName(QStringLiteral("option-%1").arg(i + 1));
        // The option's answer comes from its "answer" property, which showItem sets. Once the item
        // is checked, further clicks do nothing.
        connect(option, &QPushButton::clicked, this, [this, option] {
            if (!m_checked) checkAnswers({option->property("answer").toString()});
        });
        options->addWidget(option);
        m_options << option;
    }
    options->addStretch();
    v->addLayout(options);
    m_checkButton = new QPushButton(QStringLiteral("Zkontrolovat"));
    connect(m_checkButton, &QPushButton::clicked, this, &WorkbookPage::checkOrGoOn);
    v->addWidget(m_checkButton, 0, Qt::AlignLeft);
    m_verdict = new QLabel;
    m_verdict->setTextFormat(Qt::RichText);
    m_verdict->setWordWrap(true);
    m_verdictRow = new QHBoxLayout;
    m_verdictRow->addWidget(m_verdict, 1);
    v->addLayout(m_verdictRow);
    m_why = new QLabel;
    m_why->setObjectName(QStringLiteral("ChapterWhy"));
    m_why->setWordWrap(true);
    v->addWidget(m_why);
    m_links = new QLabel;
    m_links->setObjectName(QStringLiteral("WorkbookLinks"));
    m_links->setTextFormat(Qt::RichText);
    // Tab reaches the links, Enter follows the one with the focus.
    m_links->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_links, &QLabel::linkActivated, this, [this](const QString& link) {
        // The text before the first colon picks the kind, and everything after it is the argument:
        // "row:be" gives "be", and "tense:3" gives code 3. A rule link is split again, so
        // "rule:tenses:12" gives page "tenses" at position 12. An empty or non-numeric position
        // leaves the position unset. Unknown kinds are ignored.
        const QString kind = link.section(QLatin1Char(':'), 0, 0);
        const QString what = link.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("rule")) {
            RulePlace place{link.section(QLatin1Char(':'), 1, 1), std::nullopt};
            bool ok = false;
            const int position = link.section(QLatin1Char(':'), 2, 2).toInt(&ok);
            if (ok) place.position = position;
            emit ruleRequested(place);
        } else if (kind == QLatin1String("row")) emit irregularRowRequested(what);
        else if (kind == QLatin1String("verb")) emit conjugationRequested(what);
        else if (kind == QLatin1String("tense")) emit tenseRequested(what.toInt());
    });
    v->addWidget(m_links);
    m_saveError = new QLabel;
    m_saveError->setWordWrap(true);
    m_saveError->setStyleSheet(QStringLiteral("color: #c00000"));
    v->addWidget(m_saveError);
    auto* back = new QLabel(QStringLiteral("Enter: zkontrolovat a pokračovat · Esc: zpět na přehled"));
    v->addWidget(back);
    v->addStretch();
    return page;
}

void WorkbookPage::setVerbPatterns(QList<VerbPattern> patterns) {
    // Every entry but the first is removed, then the titles are added in m_patterns order. This
    // keeps each box index one ahead of its pattern's index.
    m_patterns = std::move(patterns);
    while (m_group->count() > 1) m_group->removeItem(1);
    for (const VerbPattern& p : m_patterns) m_group->addItem(p.title);
}

// The chapter list and its title are shown only for a non-empty list, and the overview is rebuilt
// at once to fill the list.
void WorkbookPage::setChapters(QList<ChapterFile> chapters) {
    m_chapters = std::move(chapters);
    m_chaptersTitle->setVisible(!m_chapters.isEmpty());
    m_chapterList->setVisible(!m_chapters.isEmpty());
    refreshOverview();
}

void WorkbookPage::setNotice(const QString& notice) {
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

bool WorkbookPage::inExercise() const { return m_stack->currentIndex() == 1; }

// Builds one paragraph for each exercise that has items, then refills the chapter list and updates
// the streak and the mistakes button.
void WorkbookPage::refreshOverview() {
    QString html;
    for (Exercise e : kExercises) {
        // An exercise without items gets no paragraph at all.
        if (m_session->items(e).isEmpty()) continue;
        const ProgressSummary s = m_session->summary(e);
        html += QStringLiteral("<p><b>%1</b>: %2")
                    .arg(ExerciseTitle(e).toHtmlEscaped(),
                         BoxLine(s, m_session->toRepeatToday(e), int(m_session->mistakesToRepeat(e).size()))
                             .toHtmlEscaped());
        if (!s.mostMissed.isEmpty()) {
            QStringList missed;
            for (const QString& id : s.mostMissed) {
                const WorkbookItem* item = m_session->item(id);
                const int times = m_session->progress().items.value(id).missed;
                // Each entry is escaped on its own before the entries are joined with line breaks.
                // When no item is found for an id, the id's text after its first colon is shown
                // instead.
                missed << QStringLiteral("%1 (%2×)")
                              .arg(item ? ItemDescription(*item) : id.section(QLatin1Char(':'), 1))
                              .arg(times)
                              .toHtmlEscaped();
            }
            html += QStringLiteral("<br>nejčastější chyby:<br>") + missed.join(QStringLiteral("<br>"));
        }
        html += QStringLiteral("</p>");
    }
    // The selected row survives the rebuild, clamped to the new length: row 5 with three entries
    // becomes 2, and no selection (-1) becomes 0.
    const int row = m_chapterList->currentRow();
    m_chapterList->clear();
    for (const ChapterOverview& o : ChapterOverviews(m_chapters, m_session->progress(), m_session->today())) {
        auto* entry = new QListWidgetItem(ChapterLine(o), m_chapterList);
        entry->setData(Qt::UserRole, o.chapter);
    }
    if (m_chapterList->count() > 0) m_chapterList->setCurrentRow(std::clamp(row, 0, m_chapterList->count() - 1));
    // The streak is read from the irregular-forms summary and shown once for the whole workbook,
    // even when that exercise has no items.
    const ProgressSummary any = m_session->summary(Exercise::IrregularForms);
    html += QStringLiteral("<p>Dny procvičování v řadě: %1</p>").arg(any.daysInARow);
    m_summary->setText(html);
    const int mistakes = m_session->mistakesToday();
    m_mistakesButton->setText(QStringLiteral("Opakovat chyby (%1)").arg(mistakes));
    // With no mistakes today the button is disabled but still shows the count 0.
    m_mistakesButton->setEnabled(mistakes > 0);
}

void WorkbookPage::showOverview() {
    refreshOverview();
    m_stack->setCurrentIndex(0);
    // Focus goes to the first push button found under the overview page, if there is one.
    if (QWidget* first = m_stack->widget(0)->findChild<QPushButton*>()) first->setFocus();
}

// The group filter applies to every exercise but the tenses, and only when a group other than all
// verbs is chosen; otherwise an empty list is passed. An index past m_patterns gives an empty verb
// list through QList::value.
void WorkbookPage::startExercise(Exercise exercise) {
    QStringList only;
    if (exercise != Exercise::Tenses && m_group->currentIndex() > 0)
        only = m_patterns.value(m_group->currentIndex() - 1).verbs;
    m_session->start(exercise, only);
    // A save error from the previous round is cleared only when a new round starts, not between
    // items.
    m_saveError->clear();
    showItem();
}

void WorkbookPage::startChapter(const QString& chapter) {
    m_session->startChapter(chapter);
    m_saveError->clear();
    showItem();
}

void WorkbookPage::repeatMistakes() {
    m_session->startMistakes();
    m_saveError->clear();
    showItem();
}

// Only the first engine is used; later calls return at once. The speaker is placed at the start of
// the verdict row.
void WorkbookPage::setSpeechEngine(SpeechEngine& engine) {
    if (m_speaker)
        return;
    m_speaker = new SpeakerButton(engine);
    m_speaker->setObjectName(QStringLiteral("AnswerSpeaker"));
    // What is right is asked at the click: the item on show then.
    m_speaker->setPlanSource([this]() -> SpeechPlan {
        return m_session->hasCurrent() ? SpokenAnswer(m_session->current()) : SpeechPlan{};
    });
    m_verdictRow->insertWidget(0, m_speaker, 0, Qt::AlignTop);
    // Shown now only if an answer has already been checked for a current item.
    m_speaker->setVisible(m_checked && m_session->hasCurrent());
}

void WorkbookPage::startAgain() {
    if (!m_confirm(QStringLiteral("Opravdu zapomenout všechny odpovědi a začít pracovní sešit znovu?"))) return;
    // An error from reset becomes the notice, and an empty string hides the notice instead.
    const QString error = m_session->reset();
    setNotice(error);
    showOverview();
}

// Resets the exercise view to its unchecked state and lays out the current item, or the end of the
// round when there is no current item.
void WorkbookPage::showItem() {
    m_stack->setCurrentIndex(1);
    m_checked = false;
    m_verdict->clear();
    m_why->clear();
    m_links->clear();
    m_task->clear();
    for (QPushButton* option : m_options) option->hide();
    if (m_speaker)
        m_speaker->hide();
    m_checkButton->setText(QStringLiteral("Zkontrolovat"));
    m_checkButton->show();
    // With no current item the round is over, or it was empty from the start.
    if (!m_session->hasCurrent()) {
        m_counter->clear();
        m_prompt->setText(m_session->sessionSize() == 0
                              ? QStringLiteral("Dnes tu není nic k procvičení.")
                              : QStringLiteral("Hotovo: %1 z %2 správně.")
                                    .arg(m_session->rightInSession())
                                    .arg(m_session->sessionSize()));
        for (int i = 0; i < kMaxBlanks; ++i) {
            m_blankLabels[i]->hide();
            m_blanks[i]->hide();
        }
        m_checkButton->setText(QStringLiteral("Zpět na přehled"));
        // Marking the item as checked makes Enter skip the field search and go straight to
        // checkOrGoOn, which returns to the overview.
        m_checked = true;
        m_checkButton->setFocus();
        announce(m_prompt->text());
        return;
    }
    const WorkbookItem& item = m_session->current();
    // position counts from zero and the counter from one: position 0 of 10 shows "Otázka 1 z 10".
    m_counter->setText(QStringLiteral("Otázka %1 z %2").arg(m_session->position() + 1).arg(m_session->sessionSize()));
    m_prompt->setText(item.prompt);
    // A choice item uses the option buttons and none of the answer fields.
    const bool choice = item.chapterItem && item.chapterItem->kind == ExerciseKind::Choice;
    if (item.chapterItem) {
        const ChapterItem& c = *item.chapterItem;
        m_task->setText(QStringLiteral("%1:").arg(TaskOf(c.kind)));
        m_prompt->setAccessibleName(QStringLiteral("%1: %2").arg(TaskOf(c.kind), c.text));
        for (int i = 0; i < kMaxOptions; ++i) {
            // Options past the item's count, or past four, are hidden. The shown options are
            // enabled again after the previous check disabled them.
            const bool used = choice && i < c.options.size();
            m_options[i]->setVisible(used);
            m_options[i]->setEnabled(true);
            if (!used) continue;
            // Alt and the number choose; so do Tab and Space or Enter.
            m_options[i]->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(c.options[i]));
            // The option's text is kept in a property, so a click checks exactly the option string
            // without the mnemonic prefix.
            m_options[i]->setProperty("answer", c.options[i]);
            m_options[i]->setAccessibleName(QStringLiteral("Možnost %1: %2").arg(i + 1).arg(c.options[i]));
        }
    } else {
        m_prompt->setAccessibleName(item.prompt);
    }
    for (int i = 0; i < kMaxBlanks; ++i) {
        // Every field is emptied and made writable again, hidden ones included, because
        // checkAnswers made them all read-only.
        const bool used = !choice && i < item.blanks.size();
        m_blankLabels[i]->setVisible(used);
        m_blanks[i]->setVisible(used);
        m_blanks[i]->clear();
        m_blanks[i]->setReadOnly(false);
        if (used) {
            m_blankLabels[i]->setText(item.blanks[i].label + QLatin1Char(':'));
            m_blanks[i]->setAccessibleName(item.blanks[i].label);
        }
    }
    // A choice is checked as it is made: no button for it.
    m_checkButton->setVisible(!choice);
    if (choice) m_options[0]->setFocus();
    else m_blanks[0]->setFocus();
    // The screen reader hears the task before the prompt when the item has a task.
    announce(m_task->text().isEmpty() ? item.prompt : m_task->text() + QLatin1Char(' ') + item.prompt);
}

// Enter and the check button both come here. With no current item it returns to the overview,
// after a check it moves to the next item, and otherwise it checks the answer.
void WorkbookPage::checkOrGoOn() {
    if (!m_session->hasCurrent()) {
        showOverview();
        return;
    }
    if (m_checked) {
        m_session->next();
        showItem();
        return;
    }
    const WorkbookItem& item = m_session->current();
    if (item.chapterItem && item.chapterItem->kind == ExerciseKind::Choice) {
        // Enter on an option chooses it; elsewhere it waits for a choice.
        auto* option = qobject_cast<QPushButton*>(focusWidget());
        if (m_options.contains(option)) checkAnswers({option->property("answer").toString()});
        else announce(QStringLiteral("Vyberte jednu z možností."));
        return;
    }
    QStringList answers;
    // One answer for each field the item uses, capped at the four fields that exist.
    for (int i = 0; i < std::min<qsizetype>(item.blanks.size(), kMaxBlanks); ++i) answers << m_blanks[i]->text();
    checkAnswers(answers);
}

void WorkbookPage::checkAnswers(const QStringList& answers) {
    // check judges the answers. From here on, m_checked makes Enter and the check button move on
    // instead of checking again.
    const CheckedAnswer answer = m_session->check(answers);
    m_checked = true;
    m_checkButton->show();
    // A save error stays on screen until a new round starts.
    if (!answer.saveError.isEmpty())
        m_saveError->setText(QStringLiteral("Postup se nepodařilo uložit: ") + answer.saveError);
    // Chapter items have their own verdict layout; both verdict methods return the text to be
    // spoken.
    const QString spoken = m_session->current().chapterItem ? showChapterVerdict(answer) : showVerdict(answer);
    if (m_speaker) {
        m_speaker->updateAvailability();
        m_speaker->show();
    }
    for (QLineEdit* edit : m_blanks) edit->setReadOnly(true);
    m_checkButton->setText(QStringLiteral("Další"));
    announce(spoken);
    // A chosen option is disabled with the others: "Další" takes the focus.
    if (m_options.contains(qobject_cast<QPushButton*>(focusWidget()))) m_checkButton->setFocus();
    for (QPushButton* option : m_options) option->setEnabled(false);
}

// Shows right, typo or wrong, then one line for each gap. Right gaps are confirmed, while typo and
// wrong gaps show the marked answer beside the right form. Only gaps that were not right are
// spoken.
QString WorkbookPage::showChapterVerdict(const CheckedAnswer& answer) {
    const ChapterItem& c = *m_session->current().chapterItem;
    QString html, spoken;
    if (answer.right) {
        html = QStringLiteral("<b style=\"color:#007000\">Správně.</b>");
        spoken = QStringLiteral("Správně.");
    } else {
        html = answer.typo ? QStringLiteral("<b style=\"color:#a06000\">Překlep.</b>")
                           : QStringLiteral("<b style=\"color:#c00000\">Chyba.</b>");
        spoken = answer.typo ? QStringLiteral("Překlep.") : QStringLiteral("Chyba.");
        const bool several = answer.gaps.size() > 1;
        for (qsizetype i = 0; i < answer.gaps.size(); ++i) {
            const GapCheck& gap = answer.gaps[i];
            // Gaps are numbered only when there are several: with two gaps, the second one reads
            // "2. mezera: napsáno: …, správně: …".
            const QString label = several ? QStringLiteral("%1. mezera: ").arg(i + 1) : QString();
            const QString right = QStringLiteral("<b>%1</b>").arg(gap.right.toHtmlEscaped());
            switch (gap.verdict) {
            case GapVerdict::Right:
                html += QStringLiteral("<br>%1<span style=\"color:#007000\">správně</span> (%2)").arg(label, right);
                break;
            case GapVerdict::Typo:
                // value(i) gives an empty verdict when no typed answer exists for the gap, and
                // that marks as "nic".
                html += QStringLiteral("<br>%1napsáno: %2 – Překlep? Správně: %3")
                            .arg(label, MarkedAnswer(answer.blanks.value(i)), right);
                spoken += QStringLiteral(" %1Překlep? Správně: %2").arg(label, gap.right);
                break;
            case GapVerdict::Wrong:
            case GapVerdict::Empty:
                html += QStringLiteral("<br>%1napsáno: %2, správně: %3")
                            .arg(label, MarkedAnswer(answer.blanks.value(i)), right);
                spoken += QStringLiteral(" %1Správně: %2").arg(label, gap.right);
                break;
            }
        }
        // The whole right sentence is added only when there are several gaps or the item is a gap
        // item.
        if (several || c.kind == ExerciseKind::Gap)
            html += QStringLiteral("<br>Celá věta: <i>%1</i>").arg(RightSentence(c).toHtmlEscaped());
    }
    m_verdict->setText(html);
    if (!answer.why.isEmpty()) {
        m_why->setText(answer.why);
        spoken += QLatin1Char(' ') + answer.why;
    }
    // A rule link appears only when the answer names a rule page; otherwise the links label stays
    // as showItem cleared it.
    if (!answer.rule.page.isEmpty()) {
        m_links->setText(QStringLiteral("<a href=\"%1\">Pravidlo</a>").arg(RuleLink(answer.rule).toHtmlEscaped()));
        m_links->setAccessibleName(QStringLiteral("Pravidlo: odkaz na výklad"));
    }
    return spoken;
}

// For a built-in item, lists each wrong field with its marked answer and accepted forms. It speaks
// the accepted forms of every field and, on a wrong answer, links to the explanation.
QString WorkbookPage::showVerdict(const CheckedAnswer& answer) {
    const WorkbookItem& item = m_session->current();
    QString html, spoken;
    if (answer.right) {
        html = QStringLiteral("<b style=\"color:#007000\">Správně.</b>");
        spoken = QStringLiteral("Správně.");
    } else {
        html = QStringLiteral("<b style=\"color:#c00000\">Chyba.</b>");
        QStringList right;
        for (int i = 0; i < answer.against.size(); ++i) {
            // Accepted forms are collected for every field, right ones too, so the spoken line
            // names all of them. Fields accepting "went" and "gone"/"been" give "Chyba. Správně:
            // went, gone / been".
            right << answer.against[i].accepted.join(QStringLiteral(" / "));
            if (answer.blanks[i].right) continue;
            QString shownRight = QStringLiteral("<b>%1</b>").arg(right.last().toHtmlEscaped());
            // Marked against another right form ("we'd been reading"): that one is named too.
            const QString nearest = answer.blanks[i].closest;
            // The closest form is added only when it is not already among the field's accepted
            // forms.
            if (!nearest.isEmpty() && !answer.against[i].accepted.contains(nearest))
                shownRight += QStringLiteral(" (také <b>%1</b>)").arg(nearest.toHtmlEscaped());
            html += QStringLiteral("<br>%1 napsáno: %2, správně: %3")
                        .arg(answer.against[i].label.toHtmlEscaped(), MarkedAnswer(answer.blanks[i]), shownRight);
        }
        spoken = QStringLiteral("Chyba. Správně: ") + right.join(QStringLiteral(", "));
        QStringList links;
        // Tense items link to the tense explanation and other items to the verb's row in the
        // irregular table. The conjugation link is added in both cases.
        if (item.exercise == Exercise::Tenses) {
            links << QStringLiteral("<a href=\"tense:%1\">Výklad časů</a>").arg(item.tenseCode);
        } else {
            links << QStringLiteral("<a href=\"row:%1\">Tabulka nepravidelných sloves</a>")
                         .arg(item.verb.toHtmlEscaped());
        }
        links << QStringLiteral("<a href=\"verb:%1\">Časování slovesa %1</a>").arg(item.verb.toHtmlEscaped());
        m_links->setText(links.join(QStringLiteral(" · ")));
    }
    // The note is added whether the answer was right or wrong.
    if (!answer.note.isEmpty()) {
        html += QStringLiteral("<br>") + answer.note.toHtmlEscaped();
        spoken += QLatin1Char(' ') + answer.note;
    }
    m_verdict->setText(html);
    return spoken;
}

// Moves the focus to the next empty field after the focused one, wrapping round to the start, and
// tells the caller whether it moved.
bool WorkbookPage::focusNextEmptyBlank() {
    if (!m_session->hasCurrent()) return false;
    const int used = int(std::min<qsizetype>(m_session->current().blanks.size(), m_blanks.size()));
    const int here = int(m_blanks.indexOf(qobject_cast<QLineEdit*>(focusWidget())));
    // From the last field, or with every field filled, Enter checks.
    if (here < 0 || here == used - 1) return false;
    // Take three fields, with the focus in the second and the third filled. Step 1 looks at the
    // third field, and step 2 wraps round to the first, which gets the focus if it is blank.
    for (int step = 1; step < used; ++step) {
        QLineEdit* edit = m_blanks[(here + step) % used];
        if (edit->text().trimmed().isEmpty()) {
            edit->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

// The verdict label carries the text as its accessible name, and a name change and an alert are
// then raised for it.
void WorkbookPage::announce(const QString& text) {
    m_verdict->setAccessibleName(text);
    QAccessibleEvent event(m_verdict, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent alert(m_verdict, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Escape and Enter are handled here only in the exercise view. In the overview, and for all other
// keys, the base class handles them.
void WorkbookPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && inExercise()) {
        showOverview();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && inExercise()) {
        // Before a check, Enter first moves to the next empty field; it checks the answer only
        // when there is no empty field to move to.
        if (!m_checked && focusNextEmptyBlank())
            return;
        checkOrGoOn();
        return;
    }
    QWidget::keyPressEvent(event);
}
