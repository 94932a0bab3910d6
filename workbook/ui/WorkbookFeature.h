// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The workbook as a feature of the window: its page under the topic
// "Pracovní sešit" (made when first shown), its exercises as the topic's
// chapters, and the places a wrong answer leads to.

#include "ChapterExercises.h"
#include "Feature.h"
#include "SpeechEngine.h"

#include <functional>
#include <memory>

class ChapterPracticeButton;
class DeferredPage;
class IrregularVerbs;
class Navigator;
class TImageList;
class WorkbookPage;
class WorkbookSession;
struct WindowParts;

class WorkbookFeature : public Feature {
public:
    // topic is the tree's topic of the workbook.
    WorkbookFeature(Navigator& navigator, const WindowParts& parts, SpeechEngineSource speech,
                    IrregularVerbs& irregularVerbs, int topic);
    ~WorkbookFeature() override;

    // Where the row of an irregular verb is shown.
    void setIrregularRowShower(std::function<void(const QString& verb)> show) { showIrregularRow_ = std::move(show); }

    // The page, made now if it was not yet.
    WorkbookPage* page();

    QWidget* buildPage(const PageRecord& record, Sheet* sheet) override;
    int ownTopic() const override { return topic_; }
    void showTopic(QListWidget& chapters) override;
    void fillChapters(QListWidget& chapters) override;
    void chapterClicked(int row) override;
    // "Procvičit" on the title strip and in the context menus of a page
    // whose rules have exercises.
    void placeShown(const QString& pageCode) override;
    void extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) override;

    // Shows the workbook asking the items of a grammar chapter ("articles").
    void practise(const QString& chapter);

private:
    QWidget* makePage();

    Navigator& navigator_;
    TImageList* icons_;
    SpeechEngineSource speech_;
    IrregularVerbs& irregularVerbs_;
    int topic_;
    std::function<void(const QString&)> showIrregularRow_;
    DeferredPage* holder_ = nullptr;
    std::unique_ptr<WorkbookSession> session_;
    QList<ChapterFile> chapters_;
    QString pageShown_;
    ChapterPracticeButton* practice_ = nullptr;
};
