// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookSession.h"

#include <QSet>

#include <algorithm>

// The progress stays empty until open() loads the file.
WorkbookSession::WorkbookSession(QString progressPath, TodaySource today)
    : m_path(std::move(progressPath)), m_today(std::move(today)) {}

QString WorkbookSession::open() {
    LoadedProgress loaded = LoadProgress(m_path);
    m_progress = std::move(loaded.progress);
    return loaded.notice;
}

// An earlier list for the same exercise is replaced.
void WorkbookSession::setItems(Exercise exercise, QList<WorkbookItem> items) {
    m_items.insert(exercise, std::move(items));
}

QStringList WorkbookSession::idsOf(Exercise exercise) const {
    QStringList ids;
    for (const WorkbookItem& item : m_items.value(exercise)) ids << item.id;
    return ids;
}

void WorkbookSession::start(Exercise exercise, const QStringList& only, int size) {
    // An empty `only` keeps every item; otherwise an item is kept when its verb is listed.
    startAmong(exercise, [&](const WorkbookItem& item) { return only.isEmpty() || only.contains(item.verb); }, size);
}

void WorkbookSession::startChapter(const QString& chapter, int size) {
    startAmong(Exercise::Chapter, [&](const WorkbookItem& item) { return item.chapter == chapter; }, size);
}

// Only kept items can enter the plan. Today's unrepaired mistakes come first, capped at `size`,
// and PlanSession fills the rest: with size 20 and 3 mistakes it is asked for 17 more.
void WorkbookSession::startAmong(Exercise exercise, const std::function<bool(const WorkbookItem&)>& keep,
                                 int size) {
    const QList<WorkbookItem> all = m_items.value(exercise);
    QHash<QString, WorkbookItem> byId;
    QStringList ids;
    for (const WorkbookItem& item : all) {
        if (!keep(item)) continue;
        byId.insert(item.id, item);
        ids << item.id;
    }
    m_plan.clear();
    QStringList mistakes = mistakesToRepeat(exercise);
    // Mistakes outside the kept items are dropped, so a verb-group session repeats only its own
    // mistakes.
    mistakes.removeIf([&](const QString& id) { return !byId.contains(id); });
    mistakes = mistakes.mid(0, size);
    for (const QString& id : std::as_const(mistakes)) m_plan << byId.value(id);
    for (const QString& id : PlanSession(ids, m_progress, m_today(), size - int(mistakes.size())))
        m_plan << byId.value(id);
    m_position = 0;
    m_right = 0;
}

// Exercises are visited in the hash's iteration order, each exercise's mistakes in that exercise's
// item order.
void WorkbookSession::startMistakes() {
    m_plan.clear();
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        QHash<QString, WorkbookItem> byId;
        for (const WorkbookItem& item : it.value()) byId.insert(item.id, item);
        for (const QString& id : mistakesToRepeat(it.key())) m_plan << byId.value(id);
    }
    m_position = 0;
    m_right = 0;
}

QStringList WorkbookSession::mistakesToRepeat(Exercise exercise) const {
    // A right answer always lifts an item out of the first box, a wrong one
    // puts it back there: a mistake still in box 1 is not put right yet.
    QStringList ids = TodaysMistakes(idsOf(exercise), m_progress, m_today());
    ids.removeIf([&](const QString& id) { return m_progress.items.value(id).box != kFirstBox; });
    return ids;
}

int WorkbookSession::mistakesToday() const {
    int n = 0;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) n += int(mistakesToRepeat(it.key()).size());
    return n;
}

int WorkbookSession::toRepeatToday(Exercise exercise) const {
    // Today's mistakes are due tomorrow, so the two never overlap.
    return summary(exercise).dueToday + int(mistakesToRepeat(exercise).size());
}

// Linear search over every exercise; the pointer refers to an element held in `m_items`, so it
// lasts only while that exercise's list is not replaced by setItems.
const WorkbookItem* WorkbookSession::item(const QString& id) const {
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        for (const WorkbookItem& item : it.value())
            if (item.id == id) return &item;
    return nullptr;
}

// Without a current item the default result (not right) is returned and nothing is recorded or
// saved.
CheckedAnswer WorkbookSession::check(const QStringList& answers) {
    CheckedAnswer result;
    if (!hasCurrent()) return result;
    const WorkbookItem& item = current();
    if (item.chapterItem) {
        result = checkChapterItem(item, answers);
        if (result.right) ++m_right;
        m_progress.recordAnswer(item.id, result.right, m_today(), result.typo);
        result.saveError = save();
        return result;
    }
    // Another verb named in the first blank ("make" for "dělat, udělat") is
    // checked as that verb: accepted, or wrong with the reason.
    result.against = item.blanks;
    const OtherVerb* other = nullptr;
    if (!item.otherVerbs.isEmpty() && !item.blanks.isEmpty()) {
        // The loop does not stop at the first match, so when several other verbs match the first
        // answer the last one wins.
        for (const OtherVerb& o : item.otherVerbs)
            if (!o.blanks.isEmpty() && AnswerMatches(answers.value(0), o.blanks[0].accepted + o.blanks[0].alsoAccepted))
                other = &o;
    }
    // A rejected other verb is still checked against the item's own blanks, so its forms are
    // marked wrong and the note says why.
    if (other && other->accepted) result.against = other->blanks;
    result.right = true;
    // `right` starts true and stays true only if every blank is right; a missing answer is checked
    // as an empty string.
    for (qsizetype i = 0; i < result.against.size(); ++i) {
        const Blank& blank = result.against[i];
        result.blanks << CheckAnswer(answers.value(i), blank.accepted, blank.alsoAccepted);
        result.right = result.right && result.blanks.last().right;
    }
    if (other && other->accepted)
        result.note = QStringLiteral("Hledané sloveso je %1, ale i %2 je správně. %3")
                          .arg(JoinedForms(item.blanks), JoinedForms(other->blanks), other->why);
    else if (other)
        result.note = QStringLiteral("Hledané sloveso je %1, ne %2. %3").arg(JoinedForms(item.blanks), other->verb, other->why);
    if (result.right) ++m_right;
    // Unlike chapter items, no typo is passed here, so these answers never count among the typos.
    m_progress.recordAnswer(item.id, result.right, m_today());
    result.saveError = save();
    return result;
}

CheckedAnswer WorkbookSession::checkChapterItem(const WorkbookItem& item, const QStringList& answers) const {
    CheckedAnswer result;
    const ChapterItem& c = *item.chapterItem;
    const ItemCheck checked = CheckChapterItem(c, answers);
    result.gaps = checked.gaps;
    result.right = checked.allRight();
    // With one gap Right and one Typo, `right` is false and `typo` true; any Wrong or empty gap
    // makes `typo` false.
    result.typo = !result.right && std::all_of(checked.gaps.begin(), checked.gaps.end(), [](const GapCheck& g) {
        return g.verdict == GapVerdict::Right || g.verdict == GapVerdict::Typo;
    });
    // The letters are marked against the answer the checking found nearest.
    for (qsizetype i = 0; i < checked.gaps.size(); ++i) {
        const GapCheck& gap = checked.gaps[i];
        // The label comes from the item's blank at the same index, or is empty when the item has
        // fewer blanks than gaps.
        result.against << Blank{item.blanks.value(i).label, {gap.right}};
        AnswerVerdict verdict = CheckAnswer(answers.value(i), {gap.right});
        // The letter marking comes from CheckAnswer, but whether the gap counts is the gap's
        // verdict, so a typo gap is marked and still counts as not right.
        verdict.right = gap.verdict == GapVerdict::Right;
        result.blanks << verdict;
    }
    if (!result.right) {
        result.why = c.why;
        result.rule = c.place;
    }
    return result;
}

void WorkbookSession::next() {
    // Past the last item this does nothing, so the position never goes beyond the plan's size.
    if (hasCurrent()) ++m_position;
}

ProgressSummary WorkbookSession::summary(Exercise exercise) const {
    return Summarize(idsOf(exercise), m_progress, m_today());
}

// Saved with Replace rather than the Merge every other save uses; the error flag is cleared so a
// failure here is reported.
QString WorkbookSession::reset() {
    m_progress = WorkbookProgress();
    m_plan.clear();
    m_position = 0;
    m_saveErrorShown = false;
    return save(ProgressSave::Replace);
}

QString WorkbookSession::save(ProgressSave mode) {
    // What other windows saved meanwhile comes back merged.
    const Result<Done, QString> saved = SaveProgress(m_path, m_progress, mode, &m_progress);
    if (saved) {
        m_saveErrorShown = false; // a later failure is news again
        return {};
    }
    // After a failure, further failures return nothing until a save succeeds again.
    if (m_saveErrorShown) return {};
    m_saveErrorShown = true;
    return saved.error();
}
