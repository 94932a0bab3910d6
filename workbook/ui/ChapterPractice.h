// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// "Procvičit" on a grammar page: the exercises of the chapters whose rules
// the page shown explains, on the title strip and in the page's context menu.

#include "ChapterExercises.h"

#include <QToolButton>

#include <functional>

class QMenu;

// Starts the workbook on a chapter (its file name, "articles").
using PractiseChapter = std::function<void(const QString& chapter)>;

// The button on the title strip: hidden on a page without exercises; with
// one chapter a click starts it, with several it offers them in a menu.
class ChapterPracticeButton : public QToolButton {
    Q_OBJECT
public:
    // The chapters must outlive the button.
    ChapterPracticeButton(const QList<ChapterFile>& chapters, PractiseChapter practise, QWidget* parent = nullptr);

    // The page now shown (its code).
    void setPage(const QString& pageCode);
    // The chapters offered for the page shown.
    QStringList offered() const { return m_offered; }

private:
    const QList<ChapterFile>& m_chapters;
    PractiseChapter m_practise;
    QStringList m_offered;
    QMenu* m_menu = nullptr;
};

// Adds "Procvičit: <chapter>" to a page's context menu for each chapter of
// the page; nothing on a page without exercises.
void AddChapterPractice(QMenu& menu, const QList<ChapterFile>& chapters, const QString& pageCode,
                        const PractiseChapter& practise);
