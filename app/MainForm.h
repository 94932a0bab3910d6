// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The main window: the frame, the top strip, the topic tree and chapter list
// (with the chapters' popup menus) on the left, the title strip and the
// notebook of pages on the right. Everything else is a
// feature (Composition.h) that the window gives its Navigator and parts and
// calls through the Feature hooks. Every way to a page ends in showPlace;
// pages are named by their code (PageCatalogue.h).

#include "Navigator.h"
#include "PageCatalogue.h"
#include "Result.h"
#include "WindowParts.h"
#include "core/RememberedState.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class ChapterMenus;
class Feature;
class Notebook;
class QLabel;
class QListWidget;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TImageList;
class TPopupMenu;
class THelpForm;
struct Features;

// When the content sheets get their elements. Every page and sheet exists from
// the constructor on either way; a sheet not built yet builds itself the
// moment it is shown or asked about, so both ways look and act the same.
enum class PageBuilding {
    AtOnce,          // every sheet in the constructor
    AfterFirstPaint, // the rest once the window's first picture is out, one
                     // sheet per event so that input is not held up
};

// The window's caption, which says whether the dictionaries are installed.
QString MainWindowCaption();

class TMainForm : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    // notesPath is the notes file, opened relative to the working directory.
    explicit TMainForm(const QString& notesPath = QStringLiteral("Usertext.txt"),
                       PageBuilding building = PageBuilding::AtOnce, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Builds every part not built yet: the popup menus, the sheets and what
    // the features build after the first picture.
    void finishBuilding();

    void setHelpForm(THelpForm* helpForm) { HelpForm = helpForm; }
    // Shows the help window in front (the topic "Nápověda", F1).
    void showHelp();

    // The settings file: read now, applied when the window is first shown,
    // written when it closes. Without one the window remembers nothing.
    void setRememberedStatePath(const QString& path);
    // Shows the window as it was left (maximised on the first run).
    void showAsRemembered();
    // What would be written now.
    RememberedState stateNow() const;

    // Navigator. showPlace makes the place's page the active one and, when the
    // place has a position, scrolls the page's sheet there. The tree selects
    // the page's topic, the title strip shows its title and the chapter list
    // lists the topic's chapters, as a click on the topic leaves them.
    void showPlace(const Place& place) override;
    void conjugate(const QString& verb) override;
    void lookUp(const QString& word) override;
    Sheet* pageSheet(const QString& pageCode) const override;

    int currentTopic() const { return CurrentTopic; }
    // The page of the chapter menu opened last.
    int menuPage() const;

    // Parts reached by tests and benchmarks.
    Features& features() const { return *features_; }
    Notebook* pages() const { return Pages; }
    // The same as pageSheet by the sheet's object name (ScrollBox1 ...), as tests name them.
    Sheet* sheet(const QString& sheetName) const;
    QTreeWidget* topicTree() const { return Topic; }
    QListWidget* chapterList() const { return Chapters; }
    QLabel* titleStrip() const { return PanelTitle; }
    TPopupMenu* subMenu(int number);

signals:
    // Every part stands: sent once, when PageBuilding::AfterFirstPaint has
    // built the last one (a window built at once never sends it).
    void pagesBuilt();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building.
    WindowParts buildWindow();
    QWidget* buildTopStrip();
    QWidget* buildContentsPanel();
    QWidget* buildMainPanel();
    void buildPages();
    QWidget* buildPage(const PageRecord& record);
    void buildKeyboardAccess();
    void nameMainWindowParts();
    void namePage(const PageRecord& record, QWidget* page, Sheet* sheet);
    void forEachFeature(const std::function<void(Feature&)>& f) const;
    Feature* topicOwner(int topic) const;
    void postBuildStep();
    // Builds one part not on the first picture yet (the chapters' menus, a
    // sheet, a feature's part ...); false when every part stands.
    bool buildNextPart();

    // Remembered state (MainFormSettings.cpp).
    void applyRememberedState();
    void writeRememberedState();

    // Handlers, named after the control and the event they serve.
    void FormShow();
    void TopicClick();
    void TopicChange(QTreeWidgetItem* node);
    void FillChapterList();
    // The tree, the title strip and the chapter list for a page being shown.
    void FollowPlace(const QString& pageCode);
    void ShowSpecialTopic();
    void ChaptersClick();
    void ScrollToPosition(int pageCode, int positionCode);
    void HideTopicBtnClick();
    void ShowTopicBtnClick();

    int CurrentTopic = 0;
    bool shown_ = false;
    PageBuilding building_;
    bool buildingStarted_ = false;
    QString notesPath_;
    QString statePath_;
    std::optional<RememberedState> remembered_;
    int contentsWidth_ = 0; // the contents panel's width while it is hidden

    TImageList* icons_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* PanelTop = nullptr;
    QWidget* PanelTopic = nullptr;
    QTreeWidget* Topic = nullptr;
    QListWidget* Chapters = nullptr;
    QLabel* PanelTitle = nullptr;
    Notebook* Pages = nullptr;
    ChapterMenus* menus_ = nullptr;
    THelpForm* HelpForm = nullptr;
    QHash<QString, Sheet*> sheets_; // by page code
    QVector<Sheet*> sheetOrder_;    // notebook order, for building the rest
    std::unique_ptr<Features> features_;
};
