// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookSession.h"

#include <QSet>

WorkbookSession::WorkbookSession(QString progressPath, TodaySource today)
    : m_path(std::move(progressPath)), m_today(std::move(today)) {}

QString WorkbookSession::open() {
    LoadedProgress loaded = LoadProgress(m_path);
    m_progress = std::move(loaded.progress);
    return loaded.notice;
}

void WorkbookSession::setItems(Exercise exercise, QList<WorkbookItem> items) {
    m_items.insert(exercise, std::move(items));
}

QStringList WorkbookSession::idsOf(Exercise exercise) const {
    QStringList ids;
    for (const WorkbookItem& item : m_items.value(exercise)) ids << item.id;
    return ids;
}

void WorkbookSession::start(Exercise exercise, const QStringList& only, int size) {
    const QList<WorkbookItem> all = m_items.value(exercise);
    QHash<QString, WorkbookItem> byId;
    QStringList ids;
    for (const WorkbookItem& item : all) {
        if (!only.isEmpty() && !only.contains(item.verb)) continue;
        byId.insert(item.id, item);
        ids << item.id;
    }
    m_plan.clear();
    for (const QString& id : PlanSession(ids, m_progress, m_today(), size)) m_plan << byId.value(id);
    m_position = 0;
    m_right = 0;
}

void WorkbookSession::startMistakes() {
    m_plan.clear();
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        QHash<QString, WorkbookItem> byId;
        for (const WorkbookItem& item : it.value()) byId.insert(item.id, item);
        for (const QString& id : TodaysMistakes(idsOf(it.key()), m_progress, m_today()))
            m_plan << byId.value(id);
    }
    m_position = 0;
    m_right = 0;
}

int WorkbookSession::mistakesToday() const {
    int n = 0;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        n += int(TodaysMistakes(idsOf(it.key()), m_progress, m_today()).size());
    return n;
}

CheckedAnswer WorkbookSession::check(const QStringList& answers) {
    CheckedAnswer result;
    if (!hasCurrent()) return result;
    const WorkbookItem& item = current();
    result.right = true;
    for (qsizetype i = 0; i < item.blanks.size(); ++i) {
        result.blanks << CheckAnswer(answers.value(i), item.blanks[i].accepted);
        result.right = result.right && result.blanks.last().right;
    }
    if (result.right) ++m_right;
    m_progress.recordAnswer(item.id, result.right, m_today());
    result.saveError = save();
    return result;
}

void WorkbookSession::next() {
    if (hasCurrent()) ++m_position;
}

ProgressSummary WorkbookSession::summary(Exercise exercise) const {
    return Summarize(idsOf(exercise), m_progress, m_today());
}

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
    if (m_saveErrorShown) return {};
    m_saveErrorShown = true;
    return saved.error();
}
