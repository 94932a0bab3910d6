// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The main window: the top strip with the search field, the topic tree and
// chapter list on the left, the title strip and the notebook of pages on the
// right. It owns every page for the whole run and every feature that works
// on them: navigation (state CurrentTopic and MenuPage), search, keyboard
// use and the accessible names of what it builds. Every way to a page ends
// in showPlace; pages are named by their code (PageCatalogue.h).

#include "IrregularVerbsTable.h"
#include "PageCatalogue.h"
#include "core/NotesFile.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class AboutPage;
class ConjugationPage;
class DeferredPage;
class QMenu;
class SpeechEngine;
class DictionaryPage;
class WorkbookPage;
class WorkbookSession;
class Notebook;
class NotesPage;
class SearchBox;
class SearchIndex;
class Sheet;
class TImageList;
class TPopupMenu;
class THelpForm;
struct SearchEntry;

// When the content sheets get their elements. Every page and sheet exists from
// the constructor on either way; a sheet not built yet builds itself the
// moment it is shown or asked about, so both ways look and act the same.
enum class PageBuilding {
    AtOnce,          // every sheet in the constructor
    AfterFirstPaint, // the rest once the window's first picture is out, one
                     // sheet per event so that input is not held up
};

// Whether Debian's two FreeDict dictionaries are installed, and the window's
// caption that says so.
bool DictionaryDataInstalled();
QString MainWindowCaption();

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // notesPath is the notes file, opened relative to the working directory.
    explicit TMainForm(const QString& notesPath = QStringLiteral("Usertext.txt"),
                       PageBuilding building = PageBuilding::AtOnce, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Builds every sheet and popup menu not built yet.
    void finishBuilding();

    void setHelpForm(THelpForm* helpForm) { HelpForm = helpForm; }

    // Makes the place's page the active one and, when the place has a
    // position, scrolls the page's sheet there. The tree's selection, the
    // title strip and the chapter list stay as they are. A code that names
    // no page leaves the notebook where it is.
    void showPlace(const Place& place);

    int currentTopic() const { return CurrentTopic; }
    int menuPage() const { return MenuPage; }

    // Parts reached by tests and benchmarks.
    Notebook* pages() const { return Pages; }
    // The sheet of a page code, with its elements (built now if they were not).
    Sheet* pageSheet(const QString& pageCode) const;
    // The same by the sheet's object name (ScrollBox1 ...), as tests name them.
    Sheet* sheet(const QString& sheetName) const;
    QTreeWidget* topicTree() const { return Topic; }
    QListWidget* chapterList() const { return Chapters; }
    QListWidget* indexList() const { return IndexList; }
    QLabel* titleStrip() const { return PanelTitle; }
    QPlainTextEdit* notesMemo() const;
    TPopupMenu* subMenu(int number);
    TImageList* imageList() const { return ImageList1; }
    SearchBox* searchBox() const { return SearchField; }
    NotesStore& notes() { return notes_; }
    ConjugationPage* conjugationPage() const;
    // The dictionary and workbook pages, made now if they were not yet.
    DictionaryPage* dictionaryPage();
    WorkbookPage* workbookPage();
    // Shows the dictionary page with the word looked up.
    void lookUpInDictionary(const QString& word);
    // The irregular verbs, read from the verb library once (empty while it is
    // not bound): the page-53 table and the search both show this list.
    const IrregularVerbList& irregularVerbs() const;

signals:
    // Every sheet stands: sent once, when PageBuilding::AfterFirstPaint has
    // built the last one (a window built at once never sends it).
    void pagesBuilt();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (MainForm.cpp).
    void buildWindow();
    QWidget* buildTopStrip();
    QWidget* buildContentsPanel();
    QWidget* buildMainPanel();
    void buildPages();
    void addSheetPage(const PageRecord& record);
    void addAboutPage(const PageRecord& record);
    void addIndexPage(const PageRecord& record);
    void buildPopupMenus();
    void buildConjugationPage(Sheet* sheet);
    void whenPageBuilt(const char* pageCode, std::function<void(Sheet*)> f);
    void postBuildStep();
    // Builds one part not on the first picture yet (popup menus, a sheet);
    // false when every part stands.
    bool buildNextPart();

    // Search, keyboard use and accessible names (MainFormFeatures.cpp).
    void buildSearch();
    void buildKeyboardAccess();
    void nameMainWindowParts();
    void namePage(const PageRecord& record, QWidget* page, Sheet* sheet);
    const SearchIndex& searchIndex();
    const QVector<QStringList>& irregularRows();
    QStringList baseVerbsOf(const QString& word);
    void showSearchEntry(const SearchEntry& entry);
    void showConjugationOf(const QString& verb);
    void showIrregularRowOf(const QString& verb);

    // The dictionary (MainFormDictionary.cpp).
    void addDictionaryPage(const PageRecord& record);
    void DictionaryButtonClick();
    // Offers the words of the sheet's memos (and of its table panels when
    // panels) to the dictionary in their context menus.
    void offerDictionaryLookup(Sheet* sheet, bool panels);

    // Pronunciation (MainFormSpeech.cpp).
    SpeechEngine& speechEngine();
    void addConjugationSpeaker(ConjugationPage* page);
    void addIrregularTranscriptions(Sheet* sheet);
    // Adds reading aloud to a memo's menu, the pronunciation of the row to
    // a row of the irregular verbs table.
    void extendPageMenu(QMenu& menu, QWidget* target, QPoint pos);

    // The workbook (MainFormWorkbook.cpp).
    void addWorkbookPage(const PageRecord& record);
    void showWorkbook();
    void WorkbookChapterClick(int row);

    // Handlers, named after the control and the event they serve.
    void FormCreate();
    void FormShow();
    bool FormClose();
    void TopicClick();
    void TopicChange(QTreeWidgetItem* node);
    void FillChapterList();
    void ShowSpecialTopic();
    void ChaptersClick();
    void SubMenuClick(QAction* item);
    void ScrollToPosition(int pageCode, int positionCode);
    void TpxPanelClick(QWidget* panel);
    void FillIndexList();
    void IndexListClick();
    void HideTopicBtnClick();
    void ShowTopicBtnClick();
    void TensesButtonClick();
    // The conjugation page's button " Časovat" (not the top strip's TensesButton).
    void TenseButtonClick();
    void AboutLabelClick();
    void ScrollBox52ContextMenu();

    int CurrentTopic = 0;
    int MenuPage = 0;
    bool shown_ = false;
    PageBuilding building_;
    bool buildingStarted_ = false;
    NotesStore notes_;

    TImageList* ImageList1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* PanelTop = nullptr;
    QWidget* PanelTopic = nullptr;
    QTreeWidget* Topic = nullptr;
    QListWidget* Chapters = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* PanelTitle = nullptr;
    SearchBox* SearchField = nullptr;
    Notebook* Pages = nullptr;
    QListWidget* IndexList = nullptr;
    NotesPage* notesPage_ = nullptr;
    AboutPage* aboutPage_ = nullptr;
    TPopupMenu* SubMenus[4] = {};
    THelpForm* HelpForm = nullptr;
    QHash<QString, Sheet*> sheets_; // by page code
    QVector<Sheet*> sheetOrder_;    // notebook order, for building the rest
    ConjugationPage* conjugationPage_ = nullptr;

    mutable std::optional<IrregularVerbList> irregularVerbs_;
    std::optional<QVector<QStringList>> irregularRows_; // the same, row by row
    std::unique_ptr<SearchIndex> searchIndex_;
    SpeechEngine* speech_ = nullptr; // owned as a child object
    DeferredPage* dictionaryHolder_ = nullptr;
    DeferredPage* workbookHolder_ = nullptr;
    std::unique_ptr<WorkbookSession> workbook_;
};
