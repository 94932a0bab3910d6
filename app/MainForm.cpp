// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "MainForm.h"

#include "AboutPage.h"
#include "AccessibleNames.h"
#include "ChapterPractice.h"
#include "ConjugationPage.h"
#include "ErrorReport.h"
#include "Ex3DButton.h"
#include "HelpForm.h"
#include "ImageList.h"
#include "ImageList1.h"
#include "IrregularVerbsHeader.h"
#include "IrregularVerbsTable.h"
#include "Notebook.h"
#include "NotesPage.h"
#include "PopupMenu.h"
#include "ProgramFont.h"
#include "SearchBox.h"
#include "SearchIndex.h"
#include "Sheet.h"
#include "SheetFactory.h"
#include "WorkbookSession.h"
#include "core/ChapterCatalogue.h"
#include "core/IndexTable.h"
#include "core/PageTopic.h"
#include "core/PopupMenuTable.h"
#include "core/Topics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPositionRole = Qt::UserRole;
constexpr int kMenuRole = Qt::UserRole + 1;
constexpr int kPageRole = Qt::UserRole + 2;
// Rows of the tree and the lists: a 16 px icon and nothing more, so that the
// fifteen topics fit the tree's 245 px.
constexpr int kItemHeight = 16;

QFont arialPx(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Rows of the tree and the chapter list are exactly one icon high.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

QWidget* fixedPanel(const QString& name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

// What the topic tree and the chapter list share: icon rows of one height, a
// plain box frame, no editing, a hand over the rows.
void SetUpIconRows(QAbstractItemView* view) {
    view->setIconSize(QSize(16, 16));
    view->setItemDelegate(new FixedRowDelegate(view));
    view->setFrameShape(QFrame::Box);
    view->setFrameShadow(QFrame::Plain);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->viewport()->setCursor(Qt::PointingHandCursor);
}

} // namespace

TMainForm::TMainForm(const QString& notesPath, PageBuilding building, QWidget* parent)
    : QMainWindow(parent), building_(building), notes_(notesPath) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(MainWindowCaption());
    setFont(ProgramFont());
    setMinimumSize(620, 480);
    resize(704, 493);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ImageList1 = CreateImageList1(this);
    buildWindow();
    FormCreate();
    buildKeyboardAccess();
    buildHistory();
    buildCopying();
    buildZoom();
    nameMainWindowParts();
}

TMainForm::~TMainForm() = default;

Sheet* TMainForm::pageSheet(const QString& pageCode) const {
    Sheet* found = sheets_.value(pageCode);
    if (found)
        found->ensureBuilt();
    return found;
}

Sheet* TMainForm::sheet(const QString& sheetName) const {
    const PageRecord* record = FindPageOfSheet(sheetName);
    return record ? pageSheet(record->codeText()) : nullptr;
}

ConjugationPage* TMainForm::conjugationPage() const {
    // Its controls come with the elements of the sheet they stand on.
    pageSheet(QLatin1String(PageCode::kConjugation));
    return conjugationPage_;
}

QPlainTextEdit* TMainForm::notesMemo() const {
    return notesPage_ ? notesPage_->descMemo() : nullptr;
}

const IrregularVerbList& TMainForm::irregularVerbs() const {
    if (!irregularVerbs_)
        irregularVerbs_ = TolvexBound() ? ReadIrregularVerbs() : IrregularVerbList{};
    return *irregularVerbs_;
}

void TMainForm::whenPageBuilt(const char* pageCode, std::function<void(Sheet*)> f) {
    if (Sheet* found = sheets_.value(QLatin1String(pageCode)))
        found->whenBuilt(this, [found, f = std::move(f)] { f(found); });
}

void TMainForm::finishBuilding() {
    while (buildNextPart()) {
    }
}

bool TMainForm::buildNextPart() {
    if (!SubMenus[0]) {
        buildPopupMenus();
        return true;
    }
    if (!aboutPage_->isBuilt()) {
        aboutPage_->ensureBuilt();
        return true;
    }
    if (!notesPage_->isBuilt()) {
        notesPage_->ensureBuilt();
        return true;
    }
    for (Sheet* s : std::as_const(sheetOrder_)) {
        if (!s->isBuilt()) {
            s->ensureBuilt();
            return true;
        }
    }
    // Last, from the sheets' page files: ready before the first key press
    // in the search field.
    if (!searchIndex_) {
        searchIndex();
        return true;
    }
    if (SearchField && SearchField->openDictionary()) // on a thread of its own
        return true;
    return false;
}

namespace {
const QEvent::Type kBuildStep = QEvent::Type(QEvent::registerEventType());
}

void TMainForm::postBuildStep() {
    // Low priority: what the first paint queued, and any input, goes first.
    QCoreApplication::postEvent(this, new QEvent(kBuildStep), Qt::LowEventPriority);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == kBuildStep) {
        if (buildNextPart())
            postBuildStep();
        else
            emit pagesBuilt();
        return true;
    }
    if (event->type() == QEvent::Paint && building_ == PageBuilding::AfterFirstPaint &&
        !buildingStarted_) {
        buildingStarted_ = true;
        postBuildStep();
    }
    return QMainWindow::event(event);
}

TPopupMenu* TMainForm::subMenu(int number) {
    if (number < 1 || number > 4)
        return nullptr;
    buildPopupMenus();
    return SubMenus[number - 1];
}

// ---------------------------------------------------------------- building

void TMainForm::buildWindow() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(19);
    setStatusBar(StatusBar1);

    auto* panel1 = fixedPanel(QStringLiteral("Panel1"), this);
    auto* layout = new QVBoxLayout(panel1);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(buildTopStrip());

    Splitter1 = new QSplitter(Qt::Horizontal, panel1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(buildContentsPanel());
    Splitter1->addWidget(buildMainPanel());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({150, 1000});
    layout->addWidget(Splitter1, 1);
    setCentralWidget(panel1);

    buildPages();
}

QWidget* TMainForm::buildTopStrip() {
    PanelTop = fixedPanel(QStringLiteral("PanelTop"), nullptr);
    PanelTop->setFixedHeight(24);
    struct ButtonInfo {
        const char* name;
        int left;
        int icon;
        const char16_t* hint;
        void (TMainForm::*handler)();
        TEx3DButton* TMainForm::*field; // where the window keeps it; nullptr: nowhere
    };
    const ButtonInfo buttons[] = {
        {"HideTopicBtn", 0, 0, u"Skrýt obsah", &TMainForm::HideTopicBtnClick, nullptr},
        {"ShowTopicBtn", 25, 1, u"Zobrazit obsah", &TMainForm::ShowTopicBtnClick, nullptr},
        {"TensesButton", 55, 16, u"Časování sloves", &TMainForm::TensesButtonClick, nullptr},
        {"BackButton", 85, 17, u"Zpět (Alt+šipka vlevo)", &TMainForm::BackButtonClick,
         &TMainForm::BackButton},
        {"ForwardButton", 110, 18, u"Vpřed (Alt+šipka vpravo)", &TMainForm::ForwardButtonClick,
         &TMainForm::ForwardButton},
        // Right after the search field, which belongs to the same search for words.
        {"DictionaryButton", SearchBox::kFieldLeft + SearchBox::kFieldWidth + 5, 6,
         u"Slovník (F2)", &TMainForm::DictionaryButtonClick, nullptr},
    };
    for (const ButtonInfo& b : buttons) {
        auto* button = new TEx3DButton(PanelTop);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.left, 0, 24, 22);
        button->setImages(ImageList1);
        button->setImageIndex(b.icon);
        button->setSpace(2);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromUtf16(b.hint));
        // A screen reader reads the hint, as the eye reads the picture.
        button->setAccessibleName(button->toolTip());
        connect(button, &TEx3DButton::clicked, this, b.handler);
        if (b.field)
            this->*b.field = button;
    }
    // The help calls the globe "tlačítko Slovník": so does a screen reader.
    if (auto* globe = PanelTop->findChild<TEx3DButton*>(QStringLiteral("DictionaryButton"))) {
        globe->setAccessibleName(QStringLiteral("Slovník"));
        globe->setAccessibleDescription(QStringLiteral("Otevře slovník (F2)"));
    }
    buildSearch();
    buildPrinting();
    return PanelTop;
}

QWidget* TMainForm::buildContentsPanel() {
    PanelTopic = fixedPanel(QStringLiteral("PanelTopic"), nullptr);
    auto* layout = new QVBoxLayout(PanelTopic);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    Topic = new QTreeWidget(PanelTopic);
    Topic->setObjectName(QStringLiteral("Topic"));
    Topic->setFixedHeight(245);
    Topic->setHeaderHidden(true);
    Topic->setRootIsDecorated(false);
    Topic->setIndentation(19);
    SetUpIconRows(Topic);
    Topic->setUniformRowHeights(true);
    for (const TopicInfo& t : Topics()) {
        auto* node = new QTreeWidgetItem(Topic, {QString::fromUtf16(t.caption)});
        QIcon icon;
        icon.addPixmap(ImageList1->pixmap(t.icon), QIcon::Normal);
        icon.addPixmap(ImageList1->pixmap(t.selectedIcon), QIcon::Selected);
        node->setIcon(0, icon);
    }
    connect(Topic, &QTreeWidget::itemClicked, this, [this] { TopicClick(); });
    connect(Topic, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TopicChange(node); });
    layout->addWidget(Topic);

    auto* panel8 = fixedPanel(QStringLiteral("Panel8"), PanelTopic);
    panel8->setFixedHeight(5);
    layout->addWidget(panel8);

    Chapters = new QListWidget(PanelTopic);
    Chapters->setObjectName(QStringLiteral("Chapters"));
    SetUpIconRows(Chapters);
    Chapters->setUniformItemSizes(true);
    Chapters->setSelectionBehavior(QAbstractItemView::SelectRows);
    Chapters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Chapters, &QListWidget::itemClicked, this, [this] { ChaptersClick(); });
    layout->addWidget(Chapters, 1);

    PanelTopic->setMinimumWidth(40);
    return PanelTopic;
}

QWidget* TMainForm::buildMainPanel() {
    auto* panelMain = fixedPanel(QStringLiteral("PanelMain"), nullptr);
    auto* layout = new QVBoxLayout(panelMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PanelTitle = new QLabel(QStringLiteral("PanelTitle"), panelMain);
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    PanelTitle->setFixedHeight(22);
    PanelTitle->setAlignment(Qt::AlignCenter);
    PanelTitle->setFont(arialPx(16, true));
    QPalette blue = PanelTitle->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    PanelTitle->setPalette(blue);
    layout->addWidget(PanelTitle);
    buildChapterPractice();

    Pages = new Notebook(panelMain);
    layout->addWidget(Pages, 1);
    return panelMain;
}

void TMainForm::buildPopupMenus() {
    // Not on the first picture: built right after it, or when first asked for.
    if (SubMenus[0])
        return;
    int number = 0;
    for (const PopupMenuInfo& info : PopupMenus()) {
        auto* menu = new TPopupMenu(this);
        menu->setObjectName(QString::fromLatin1(info.name));
        for (const PopupItemInfo& item : info.items) {
            if (!item.name) {
                menu->addSeparator()->setObjectName(QStringLiteral("N1"));
                continue;
            }
            QAction* action =
                menu->addAction(ImageList1->icon(item.icon), QString::fromUtf16(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setProperty("Tag", item.tag);
            connect(action, &QAction::triggered, this, [this, action] { SubMenuClick(action); });
        }
        SubMenus[number++] = menu;
    }
}

void TMainForm::addSheetPage(const PageRecord& record) {
    const QString code = record.codeText();
    // A page whose file is missing or broken stays an empty sheet.
    Sheet* sheet = createSheetOnFirstNeed(code, record.sheetName());
    sheets_.insert(code, sheet);
    sheetOrder_.append(sheet);
    connect(sheet, &Sheet::linkClicked, this, [this](QWidget* panel) { TpxPanelClick(panel); });
    if (record.kind == PageKind::Notes) {
        notesPage_ = new NotesPage(sheet, notes_);
        connect(notesPage_, &NotesPage::built, this, [this] {
            NameIfUnnamed(notesPage_->descMemo(), QStringLiteral("Vlastní poznámky"));
        });
        Pages->addPage(code, notesPage_);
        namePage(record, notesPage_, sheet);
        return;
    }
    Pages->addPage(code, sheet);
    namePage(record, sheet, sheet);
}

void TMainForm::buildConjugationPage(Sheet* sheet) {
    conjugationPage_ = new ConjugationPage(sheet, ImageList1);
    conjugationPage_->setCzechVerbLookup(EnglishVerbsOfCzechVerb);
    NameConjugationPage(conjugationPage_);
    addConjugationSpeaker(conjugationPage_);
    buildCopyAll(sheet);
    // Built after the window was shown: FormShow could not clear them.
    if (shown_)
        conjugationPage_->ClearResultLabels();
}

void TMainForm::addAboutPage(const PageRecord& record) {
    aboutPage_ = new AboutPage;
    connect(aboutPage_, &AboutPage::webAddressClicked, this, [this] { AboutLabelClick(); });
    Pages->addPage(record.codeText(), aboutPage_);
    namePage(record, aboutPage_, nullptr);
}

void TMainForm::addIndexPage(const PageRecord& record) {
    IndexList = new QListWidget;
    IndexList->setObjectName(QStringLiteral("IndexList"));
    IndexList->setViewMode(QListView::ListMode);
    IndexList->setFlow(QListView::TopToBottom);
    IndexList->setWrapping(true);
    IndexList->setResizeMode(QListView::Adjust);
    IndexList->setUniformItemSizes(true);
    IndexList->setGridSize(QSize(220, kItemHeight));
    IndexList->setIconSize(QSize(16, 16));
    IndexList->setFrameShape(QFrame::NoFrame);
    IndexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    IndexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    IndexList->viewport()->setCursor(Qt::PointingHandCursor);
    connect(IndexList, &QListWidget::itemClicked, this, [this] { IndexListClick(); });
    Pages->addPage(record.codeText(), IndexList);
    namePage(record, IndexList, nullptr);
}

void TMainForm::buildPages() {
    for (const PageRecord& record : kPageCatalogue) {
        switch (record.kind) {
        case PageKind::Content:
        case PageKind::Notes:
            addSheetPage(record);
            break;
        case PageKind::About:
            addAboutPage(record);
            break;
        case PageKind::Index:
            addIndexPage(record);
            break;
        case PageKind::Dictionary:
            addDictionaryPage(record);
            break;
        case PageKind::Workbook:
            addWorkbookPage(record);
            break;
        }
    }
    // The pages with a part of their own beside the page file.
    for (const PageRecord& record : kPageCatalogue) {
        if (record.kind != PageKind::Content && record.kind != PageKind::Notes)
            continue;
        whenPageBuilt(record.code, [this](Sheet* sheet) { offerDictionaryLookup(sheet); });
    }
    whenPageBuilt(PageCode::kConjugation, [this](Sheet* sheet) { buildConjugationPage(sheet); });
    if (Sheet* modal = sheets_.value(QLatin1String(PageCode::kModalVerbs))) {
        modal->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(modal, &QWidget::customContextMenuRequested, this,
                [this] { ScrollBox52ContextMenu(); });
    }
    Pages->setCurrentIndex(0);
    if (building_ == PageBuilding::AtOnce)
        finishBuilding();
}

// ---------------------------------------------------------------- start and end

void TMainForm::FormCreate() {
    // The irregular verbs table first, then the index.
    whenPageBuilt(PageCode::kIrregularVerbs, [this](Sheet* sheet) {
        FillIrregularVerbsTable(sheet, irregularVerbs());
        KeepIrregularHeaderInView(sheet);
        addIrregularTooltips(sheet);
        buildVerbFilter(sheet);
    });
    FillIndexList();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    notesPage_->loadNotes();
    QApplication::restoreOverrideCursor();
    if (conjugationPage_)
        conjugationPage_->ClearResultLabels();
    Topic->setCurrentItem(Topic->topLevelItem(0));
    TopicClick();
    applyRememberedState();
}

bool TMainForm::FormClose() {
    return notesPage_->saveNotes();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        writeRememberedState();
        if (HelpForm)
            HelpForm->close();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---------------------------------------------------------------- topics and chapters

void TMainForm::TopicChange(QTreeWidgetItem* node) {
    const int topic = node ? Topic->indexOfTopLevelItem(node) + 1 : 0;
    // Moving onto "Konec" only selects it: Enter or a click quits.
    if (topic == kTopicExit)
        return;
    // Arrowing through the topics keeps the keyboard in the tree: the help
    // window (a window of its own, which would take the keyboard) waits for
    // Enter or a click, and the index or the workbook shown on the way does
    // not keep the focus they take when chosen.
    const bool arrowing = Topic->hasFocus();
    if (arrowing && topic == kTopicHelp)
        return;
    TopicClick();
    if (arrowing && !Topic->hasFocus())
        Topic->setFocus(Qt::OtherFocusReason);
}

void TMainForm::TopicClick() {
    QTreeWidgetItem* node = Topic->currentItem();
    if (!node)
        return;
    CurrentTopic = Topic->indexOfTopLevelItem(node) + 1;
    if (CurrentTopic <= kGrammarTopicCount) {
        showPlace({QString::number(TopicPageCode(CurrentTopic)), std::nullopt});
        // The selected topic again refills its list as well.
        FillChapterList();
    } else {
        ShowSpecialTopic();
    }
}

void TMainForm::FillChapterList() {
    Chapters->clear();
    for (int i = 1; i <= ChapterCount(CurrentTopic); ++i) {
        ChapterRecord record;
        if (!LookupChapter(CurrentTopic, i, record))
            continue;
        auto* item = new QListWidgetItem(ImageList1->icon(record.imageIndex), record.caption);
        item->setData(kPositionRole, record.positionCode);
        item->setData(kMenuRole, record.menuCode);
        Chapters->addItem(item);
    }
}

void TMainForm::ShowSpecialTopic() {
    Chapters->clear();
    switch (CurrentTopic) {
    case kTopicIndex:
        showPlace({QLatin1String(PageCode::kIndex), std::nullopt});
        IndexList->setFocus();
        break;
    case kTopicWorkbook:
        showWorkbook();
        break;
    case kTopicHelp:
        showHelp();
        break;
    case kTopicAbout:
        showPlace({QLatin1String(PageCode::kAbout), std::nullopt});
        break;
    case kTopicExit:
        close();
        break;
    default:
        break;
    }
}

void TMainForm::ChaptersClick() {
    QListWidgetItem* item = Chapters->currentItem();
    if (!item || !item->isSelected())
        return;
    if (CurrentTopic == kTopicWorkbook) {
        WorkbookChapterClick(Chapters->row(item));
        return;
    }
    const int position = item->data(kPositionRole).toString().toInt();
    const int menu = item->data(kMenuRole).toString().toInt();
    const QPoint mouse = QCursor::pos();
    if (menu <= 0) {
        showPlace({QString::number(TopicPageCode(CurrentTopic)), position});
        return;
    }
    MenuPage = menu / 10;
    const QString page = QString::number(MenuPage);
    if (Pages->activePageCaption() != page)
        showPlace({page, position});
    if (TPopupMenu* popup = subMenu(menu % 10))
        popup->Popup(mouse);
}

void TMainForm::SubMenuClick(QAction* item) {
    showPlace({QString::number(MenuPage), item->property("Tag").toInt()});
}

void TMainForm::ScrollBox52ContextMenu() {
    MenuPage = 52;
    subMenu(2)->Popup(QCursor::pos());
}

// ---------------------------------------------------------------- positioning

void TMainForm::showPlace(const Place& place) {
    if (!FindPage(place.page))
        return;
    recordLeaving();
    Pages->setActivePage(place.page);
    FollowPlace(place.page);
    focusVerbFieldOn(place.page);
    if (place.position)
        ScrollToPosition(place.page.toInt(), *place.position);
    recordArrival();
}

void TMainForm::focusVerbFieldOn(const QString& pageCode) {
    // The conjugation page is there to type a verb into.
    if (pageCode == QLatin1String(PageCode::kConjugation) && conjugationPage_)
        conjugationPage_->input()->setFocus(Qt::OtherFocusReason);
}

void TMainForm::FollowPlace(const QString& pageCode) {
    const int topic = TopicOfPage(pageCode);
    QTreeWidgetItem* node = topic > 0 ? Topic->topLevelItem(topic - 1) : nullptr;
    const bool topicChanged = topic != CurrentTopic;
    CurrentTopic = topic;
    if (Topic->currentItem() != node) {
        // Selecting is not choosing: the topic's page must not be shown.
        const QSignalBlocker quiet(Topic);
        Topic->setCurrentItem(node);
    }
    const PageRecord* record = FindPage(pageCode);
    PanelTitle->setText(record && record->caption ? QString::fromUtf16(record->caption)
                        : node                    ? node->text(0)
                                                  : QString());
    chapterPractice_->setPage(pageCode);
    if (!topicChanged)
        return;
    if (topic >= 1 && topic <= kGrammarTopicCount)
        FillChapterList();
    else if (topic == kTopicWorkbook)
        fillWorkbookChapters();
    else
        Chapters->clear();
}

void TMainForm::ScrollToPosition(int pageCode, int positionCode) {
    const PageRecord* record = FindPage(pageCode);
    Sheet* sheet = record ? sheets_.value(record->codeText()) : nullptr;
    if (!sheet)
        return;
    // A sheet on a page that was never shown has not been laid out yet.
    for (QWidget* w = sheet; w && w != Pages; w = w->parentWidget())
        ApplyPendingGeometry(w);
    const ScrollPlace place = DecodePosition(record->rule, positionCode);
    sheet->setPosition(place.horizontal, place.vertical);
}

void TMainForm::TpxPanelClick(QWidget* panel) {
    showPlace({QLatin1String(PageCode::kVerbForms), panel->property("Tag").toInt()});
}

// ---------------------------------------------------------------- index

void TMainForm::FillIndexList() {
    IndexList->setUpdatesEnabled(false);
    const QIcon icon = ImageList1->icon(9);
    for (const IndexEntry& entry : SortedIndexEntries()) {
        auto* item = new QListWidgetItem(icon, entry.caption);
        item->setData(kPageRole, entry.pageCode);
        item->setData(kPositionRole, entry.positionCode);
        IndexList->addItem(item);
    }
    IndexList->setUpdatesEnabled(true);
}

void TMainForm::IndexListClick() {
    QListWidgetItem* item = IndexList->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString page = item->data(kPageRole).toString();
    const int position = item->data(kPositionRole).toString().toInt();
    showPlace({page, position});
}

// ---------------------------------------------------------------- top strip

void TMainForm::HideTopicBtnClick() {
    if (!PanelTopic->isHidden())
        contentsWidth_ = Splitter1->sizes().value(0);
    PanelTopic->hide();
    Splitter1->handle(1)->hide();
}

void TMainForm::ShowTopicBtnClick() {
    Splitter1->handle(1)->show();
    PanelTopic->show();
}

void TMainForm::TensesButtonClick() {
    showPlace({QLatin1String(PageCode::kConjugation), 0});
}

void TMainForm::AboutLabelClick() {
    OpenWebAddress(aboutPage_->aboutLabel()->text());
}
