// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The main window: the top strip with the search field, the topic tree and
// chapter list on the left, the title strip and the notebook of pages on the
// right. It owns every page for the whole run and every feature that works
// on them: navigation (state CurrentTopic and MenuPage), search, keyboard
// use and the accessible names of what it builds. Every way to a page ends
// in showPlace; pages are named by their code (PageCatalogue.h).

#include "ChapterExercises.h"
#include "IrregularVerbsTable.h"
#include "PageCatalogue.h"
#include "core/NotesFile.h"
#include "core/PlaceHistory.h"
#include "Result.h"
#include "core/RememberedState.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class AboutPage;
class ChapterPracticeButton;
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
class TEx3DButton;
class TImageList;
class TPopupMenu;
class THelpForm;
struct PrintRequest;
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
// The English verbs of a Czech verb from the dictionary, for the conjugation
// page; the dictionary opens on the first call (Hunspell is left out: a
// Czech verb is looked up as typed).
std::vector<std::string> EnglishVerbsOfCzechVerb(const std::string& czech);

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // notesPath is the notes file, opened relative to the working directory.
    explicit TMainForm(const QString& notesPath = QStringLiteral("Usertext.txt"),
                       PageBuilding building = PageBuilding::AtOnce, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Builds every part not built yet: the popup menus, the About page, the
    // notes area, the sheets and the search index.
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

    // The page shown, whole, into a PDF file: the number of sheets of paper
    // or the message to show.
    Result<int, QString> savePageAsPdf(const QString& path);

    // Makes the place's page the active one and, when the place has a
    // position, scrolls the page's sheet there. The tree selects the page's
    // topic, the title strip shows its title and the chapter list lists the
    // topic's chapters, as a click on the topic leaves them. A code that
    // names no page leaves the window as it is.
    void showPlace(const Place& place);

    // The places shown, for Back and Forward.
    const PlaceHistory& history() const { return history_; }

    // The content pages' zoom in per cent (PageZoom.h); any other value
    // than a step is taken as 100 %.
    void setPageZoom(int percent);
    int pageZoom() const { return pageZoom_; }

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
    // Every part stands: sent once, when PageBuilding::AfterFirstPaint has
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
    // Builds one part not on the first picture yet (popup menus, a sheet,
    // the search index ...); false when every part stands.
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
    // The dictionary's headwords first among the search field's results.
    void offerDictionaryHits();
    void DictionaryButtonClick();
    // Offers the words of the sheet's memos to the dictionary in their
    // context menus (table panels get theirs with the copying, MainFormCopy).
    void offerDictionaryLookup(Sheet* sheet);
    // The dictionary look-up of the word under the mouse and what speech adds.
    void addWordActions(QMenu& menu, QWidget* target, QPoint pos);

    // Pronunciation (MainFormSpeech.cpp).
    SpeechEngine& speechEngine();
    void addConjugationSpeaker(ConjugationPage* page);
    // The tooltips of the irregular verbs table: a cut cell's whole text and
    // the transcription of the row's verb.
    void addIrregularTooltips(Sheet* sheet);
    // The whole list's row shown as row `row` of the table (which may be filtered).
    QStringList shownIrregularRow(int row);
    // Adds reading aloud to a memo's menu, the pronunciation of the row to
    // a row of the irregular verbs table.
    void extendPageMenu(QMenu& menu, QWidget* target, QPoint pos);

    // The workbook (MainFormWorkbook.cpp).
    void addWorkbookPage(const PageRecord& record);
    void showWorkbook();
    void fillWorkbookChapters();
    void WorkbookChapterClick(int row);
    // The grammar chapters' exercises, read when first asked for.
    const QList<ChapterFile>& chapterExercises();
    // "Procvičit" on the title strip and in the pages' context menus: the
    // workbook started on a chapter of the page shown.
    void buildChapterPractice();
    void practiseChapter(const QString& chapter);

    // Back and Forward (MainFormHistory.cpp).
    void buildHistory();
    VisitedPlace placeNow() const;
    // Before another place is shown: the current entry keeps the scroll place.
    void recordLeaving();
    // After a place was shown by any way but Back and Forward.
    void recordArrival();
    // Gives the conjugation page's verb field the focus when that page is shown.
    void focusVerbFieldOn(const QString& pageCode);
    void showVisited(const VisitedPlace& place);
    void updateHistoryButtons();
    void BackButtonClick();
    void ForwardButtonClick();

    // The irregular verbs' filter and row clicks (MainFormVerbFilter.cpp).
    void buildVerbFilter(Sheet* sheet53);
    void VerbFilterChange(Sheet* sheet53, const QString& text);

    // Copying (MainFormCopy.cpp).
    void buildCopying();
    void buildCopyAll(Sheet* sheet);
    void CopyAllClick();

    // Printing (MainFormPrinting.cpp).
    void buildPrinting();
    QWidget* printablePage() const;
    // The page shown with its title and the controls on it left off paper.
    PrintRequest printRequest() const;
    void PrintClick();
    void SavePdfClick();

    // Zoom of the content pages (MainFormZoom.cpp).
    void buildZoom();
    bool zoomsWithPages(const Sheet* sheet) const;

    // Remembered state (MainFormSettings.cpp).
    void applyRememberedState();
    void writeRememberedState();

    // Handlers, named after the control and the event they serve.
    void FormCreate();
    void FormShow();
    bool FormClose();
    void TopicClick();
    void TopicChange(QTreeWidgetItem* node);
    void FillChapterList();
    // The tree, the title strip and the chapter list for a page being shown.
    void FollowPlace(const QString& pageCode);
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
    void AboutLabelClick();
    void ScrollBox52ContextMenu();

    int CurrentTopic = 0;
    int MenuPage = 0;
    bool shown_ = false;
    PageBuilding building_;
    bool buildingStarted_ = false;
    NotesStore notes_;
    PlaceHistory history_;
    QString statePath_;
    std::optional<RememberedState> remembered_;
    int contentsWidth_ = 0; // the contents panel's width while it is hidden
    int pageZoom_ = 100;

    TImageList* ImageList1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* PanelTop = nullptr;
    QWidget* PanelTopic = nullptr;
    QTreeWidget* Topic = nullptr;
    QListWidget* Chapters = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* PanelTitle = nullptr;
    SearchBox* SearchField = nullptr;
    QLineEdit* VerbFilter = nullptr;
    QAction* VerbOffer = nullptr;
    QVector<int> shownVerbRows_; // table row -> row of the whole list, while filtered
    TEx3DButton* BackButton = nullptr;
    TEx3DButton* ForwardButton = nullptr;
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
    std::optional<QList<ChapterFile>> chapterExercises_;
    ChapterPracticeButton* chapterPractice_ = nullptr;
};
