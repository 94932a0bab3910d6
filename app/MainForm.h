#pragma once
// The main window: the top strip, the topic tree and chapter list on the left,
// the title strip and the notebook of pages on the right. It owns every page
// for the whole run; navigation state is CurrentTopic and MenuPage.

#include "core/NotesFile.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class ConjugationPage;
class Notebook;
class NotesPage;
class Sheet;
class TImageList;
class TPopupMenu;
class THelpForm;

// When the content sheets get their elements. Every page and sheet exists from
// the constructor on either way; a sheet not built yet builds itself the
// moment it is shown or asked about, so both ways look and act the same.
enum class PageBuilding {
    AtOnce,          // every sheet in the constructor
    AfterFirstPaint, // the rest once the window's first picture is out, one
                     // sheet per event so that input is not held up
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // notesPath is the notes file, opened relative to the working directory.
    explicit TMainForm(const QString& notesPath = QStringLiteral("Usertext.txt"),
                       PageBuilding building = PageBuilding::AtOnce, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Builds every sheet not built yet.
    void finishBuilding();
    // Runs f with the named sheet once its elements stand (see Sheet::whenBuilt).
    void whenSheetBuilt(const QString& name, std::function<void(Sheet*)> f);

    void setHelpForm(THelpForm* helpForm) { HelpForm = helpForm; }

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
    void ShowVerbFormsAt(int positionCode);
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

    int currentTopic() const { return CurrentTopic; }
    int menuPage() const { return MenuPage; }

    // Parts reached by tests and by the other pages' code.
    Notebook* pages() const { return Pages; }
    // A sheet with its elements (built now if they were not).
    Sheet* sheet(const QString& name) const;
    QTreeWidget* topicTree() const { return Topic; }
    QListWidget* chapterList() const { return Chapters; }
    QListWidget* indexList() const { return IndexList; }
    QLabel* titleStrip() const { return PanelTitle; }
    QPlainTextEdit* notesMemo() const { return DescMemo; }
    TPopupMenu* subMenu(int number) const;
    TImageList* imageList() const { return ImageList1; }
    NotesStore& notes() { return m_notes; }
    ConjugationPage* conjugationPage() const;

signals:
    // Every sheet stands: sent once, when PageBuilding::AfterFirstPaint has
    // built the last one (a window built at once never sends it).
    void pagesBuilt();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTopStrip();
    QWidget* buildContentsPanel();
    QWidget* buildMainPanel();
    void buildPages();
    void buildPopupMenus();
    void addSheetPage(const QString& code, Sheet* sheet);
    void postBuildStep();
    bool buildNextSheet();

    int CurrentTopic = 0;
    int MenuPage = 0;
    bool m_shown = false;
    PageBuilding m_building;
    bool m_buildingStarted = false;
    NotesStore m_notes;

    TImageList* ImageList1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* PanelTop = nullptr;
    QWidget* HideTopicBtn = nullptr;
    QWidget* ShowTopicBtn = nullptr;
    QWidget* TensesButton = nullptr;
    QWidget* PanelTopic = nullptr;
    QTreeWidget* Topic = nullptr;
    QListWidget* Chapters = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* PanelTitle = nullptr;
    Notebook* Pages = nullptr;
    QListWidget* IndexList = nullptr;
    QPlainTextEdit* DescMemo = nullptr;
    NotesPage* m_notesPage = nullptr;
    QLabel* AboutLabel = nullptr;
    TPopupMenu* SubMenus[4] = {};
    THelpForm* HelpForm = nullptr;
    QHash<QString, Sheet*> m_sheets;
    QVector<Sheet*> m_sheetOrder; // notebook order, for building the rest
    ConjugationPage* m_conjugationPage = nullptr;
};
