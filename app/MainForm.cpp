// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "MainForm.h"

#include "AccessibleNames.h"
#include "ChapterMenus.h"
#include "Composition.h"
#include "ConjugationFeature.h"
#include "DictionaryFeature.h"
#include "Ex3DButton.h"
#include "Feature.h"
#include "FocusRing.h"
#include "HelpForm.h"
#include "Icon.h"
#include "IconList.h"
#include "ImageList.h"
#include "KeyboardAccess.h"
#include "Notebook.h"
#include "PanelLooks.h"
#include "PopupMenu.h"
#include "ProgramFont.h"
#include "SearchIndex.h"
#include "Sheet.h"
#include "SheetFactory.h"
#include "WordUnderMouse.h"
#include "core/ChapterCatalogue.h"
#include "core/PageTopic.h"
#include "core/Topics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Roles on chapter list items: the chapter's position code and its menu code. ChaptersClick reads
// them back as text and converts them to int.
constexpr int kPositionRole = Qt::UserRole;
constexpr int kMenuRole = Qt::UserRole + 1;
} // namespace

// The caption tells whether the dictionary data is installed.
QString MainWindowCaption() {
    return DictionaryDataInstalled() ? QStringLiteral(" Brevanta")
                                     : QStringLiteral(" Brevanta - verze bez slovníku");
}

TMainForm::TMainForm(const QString& notesPath, PageBuilding building, QWidget* parent)
    : QMainWindow(parent), building_(building), notesPath_(notesPath) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(MainWindowCaption());
    setFont(ProgramFont());
    setMinimumSize(620, 480);
    resize(704, 493);
    // The window is centred on the primary screen's available area. Without a screen it stays
    // where the system places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    icons_ = CreateIconList(this);
    // The order matters. The icons exist before buildWindow, whose buttons and topic tree use
    // them. The features are made from the parts buildWindow returns, and they exist before
    // buildPages, which asks each of them for its page.
    features_ = ComposeFeatures(*this, buildWindow(), notesPath);
    menus_ = new ChapterMenus(*this, icons_, this);
    buildPages();
    buildKeyboardAccess();
    nameMainWindowParts();
    // With AtOnce everything left is built here. Otherwise event() starts building after the first
    // paint.
    if (building_ == PageBuilding::AtOnce)
        finishBuilding();
}

TMainForm::~TMainForm() = default;

// An unknown page code gives nullptr. A sheet that is found is built before it is returned.
Sheet* TMainForm::pageSheet(const QString& pageCode) const {
    Sheet* found = sheets_.value(pageCode);
    if (found)
        found->ensureBuilt();
    return found;
}

int TMainForm::menuPage() const {
    return menus_->page();
}

TPopupMenu* TMainForm::subMenu(int number) {
    return menus_->menu(number);
}

// The sheet name is turned into its page record and then into the page code. The result is nullptr
// when no page has that sheet.
Sheet* TMainForm::sheet(const QString& sheetName) const {
    const PageRecord* record = FindPageOfSheet(sheetName);
    return record ? pageSheet(record->codeText()) : nullptr;
}

void TMainForm::conjugate(const QString& verb) {
    features_->conjugation->conjugate(verb);
}

void TMainForm::lookUp(const QString& word) {
    features_->dictionary->lookUp(word);
}

void TMainForm::forEachFeature(const std::function<void(Feature&)>& f) const {
    for (Feature* feature : features_->all)
        f(*feature);
}

Feature* TMainForm::topicOwner(int topic) const {
    // A topic of 0 or less loops over an empty list and so matches no feature. Otherwise the first
    // feature in `all` that owns the topic is returned.
    for (Feature* feature : topic > 0 ? features_->all : std::vector<Feature*>{})
        if (feature->ownTopic() == topic)
            return feature;
    return nullptr;
}

void TMainForm::finishBuilding() {
    while (buildNextPart()) {
    }
}

// Each call does one unit of work and returns true: first the menus, then the first unbuilt sheet
// in catalogue order, then one part of a feature. It returns false only when nothing is left.
// finishBuilding and the event chain both stop on that false.
bool TMainForm::buildNextPart() {
    if (!menus_->built()) {
        menus_->build();
        return true;
    }
    for (Sheet* s : std::as_const(sheetOrder_)) {
        if (!s->isBuilt()) {
            s->ensureBuilt();
            return true;
        }
    }
    for (Feature* feature : features_->all)
        if (feature->buildNextPart())
            return true;
    return false;
}

namespace {
// An event type registered once with Qt, so it is distinct from every other type in the process.
const QEvent::Type kBuildStep = QEvent::Type(QEvent::registerEventType());
}

void TMainForm::postBuildStep() {
    // Low priority: what the first paint queued, and any input, goes first.
    QCoreApplication::postEvent(this, new QEvent(kBuildStep), Qt::LowEventPriority);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == kBuildStep) {
        // The next step is posted only after one part is done, so queued input is handled between
        // parts. When buildNextPart returns false, pagesBuilt is emitted and no further step is
        // posted.
        if (buildNextPart())
            postBuildStep();
        else
            emit pagesBuilt();
        return true;
    }
    // buildingStarted_ makes only the first paint start the chain. Later paints would otherwise
    // start chains running side by side.
    if (event->type() == QEvent::Paint && building_ == PageBuilding::AfterFirstPaint &&
        !buildingStarted_) {
        buildingStarted_ = true;
        postBuildStep();
    }
    // Paint events still reach the base class.
    return QMainWindow::event(event);
}

// ---------------------------------------------------------------- building

WindowParts TMainForm::buildWindow() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setFixedHeight(19);
    setStatusBar(statusBar_);

    auto* panel1 = FixedPanel(QStringLiteral("Panel1"), this);
    auto* layout = new QVBoxLayout(panel1);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(buildTopStrip());

    splitter_ = new QSplitter(Qt::Horizontal, panel1);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(5);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(buildContentsPanel());
    splitter_->addWidget(buildMainPanel());
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // The contents panel has no stretch, so a resize changes only the page panel. The sizes 150
    // and 1000 set the opening split.
    splitter_->setSizes({150, 1000});
    layout->addWidget(splitter_, 1);
    setCentralWidget(panel1);

    WindowParts parts;
    parts.window = this;
    parts.topStrip = PanelTop;
    parts.statusBar = statusBar_;
    parts.titleStrip = PanelTitle;
    parts.chapters = Chapters;
    parts.pages = Pages;
    parts.icons = icons_;
    parts.sheets = &sheets_;
    parts.sheetOrder = &sheetOrder_;
    // Each feature, in the order of `all`, may add entries to a word's context menu.
    parts.wordMenu = [this](QMenu& menu, QWidget* target, QPoint pos) {
        forEachFeature([&](Feature& f) { f.extendWordMenu(menu, target, pos); });
    };
    return parts;
}

QWidget* TMainForm::buildTopStrip() {
    PanelTop = FixedPanel(QStringLiteral("PanelTop"), nullptr);
    // The two buttons sit at x 0 and 25, and the features place theirs after them.
    PanelTop->setFixedHeight(24);
    // The features put their buttons beside these two.
    connect(AddTopStripButton(PanelTop, icons_, "HideTopicBtn", 0, Icon::ClosedBook, QStringLiteral("Skrýt obsah")),
            &TEx3DButton::clicked, this, &TMainForm::HideTopicBtnClick);
    connect(AddTopStripButton(PanelTop, icons_, "ShowTopicBtn", 25, Icon::OpenBook, QStringLiteral("Zobrazit obsah")),
            &TEx3DButton::clicked, this, &TMainForm::ShowTopicBtnClick);
    return PanelTop;
}

QWidget* TMainForm::buildContentsPanel() {
    PanelTopic = FixedPanel(QStringLiteral("PanelTopic"), nullptr);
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
    // There is one top-level item per topic, in order, so row + 1 is the topic number used by
    // TopicClick, TopicChange and FollowPlace.
    for (const TopicInfo& t : Topics()) {
        auto* node = new QTreeWidgetItem(Topic, {QString::fromUtf16(t.caption)});
        QIcon icon;
        icon.addPixmap(icons_->pixmap(t.icon), QIcon::Normal);
        icon.addPixmap(icons_->pixmap(t.selectedIcon), QIcon::Selected);
        node->setIcon(0, icon);
    }
    // A click runs TopicClick even on the current item, which a change of the current item alone
    // would not.
    connect(Topic, &QTreeWidget::itemClicked, this, [this] { TopicClick(); });
    connect(Topic, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TopicChange(node); });
    layout->addWidget(Topic);

    auto* panel8 = FixedPanel(QStringLiteral("Panel8"), PanelTopic);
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

    // Together with non-collapsible splitter children, this minimum width keeps the contents panel
    // from vanishing when dragged.
    PanelTopic->setMinimumWidth(40);
    return PanelTopic;
}

QWidget* TMainForm::buildMainPanel() {
    auto* panelMain = FixedPanel(QStringLiteral("PanelMain"), nullptr);
    auto* layout = new QVBoxLayout(panelMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // This text is replaced by FollowPlace as soon as a page is shown.
    PanelTitle = new QLabel(QStringLiteral("PanelTitle"), panelMain);
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    PanelTitle->setFixedHeight(22);
    PanelTitle->setAlignment(Qt::AlignCenter);
    PanelTitle->setFont(ArialPx(16, true));
    QPalette blue = PanelTitle->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    PanelTitle->setPalette(blue);
    layout->addWidget(PanelTitle);

    Pages = new Notebook(panelMain);
    layout->addWidget(Pages, 1);
    return panelMain;
}

QWidget* TMainForm::buildPage(const PageRecord& record) {
    Sheet* sheet = nullptr;
    if (record.hasSheet()) {
        // A page whose file is missing or broken stays an empty sheet.
        sheet = createSheetOnFirstNeed(record.codeText(), record.sheetName());
        sheets_.insert(record.codeText(), sheet);
        sheetOrder_.append(sheet);
        connect(sheet, &Sheet::linkClicked, this, [this](QWidget* panel) {
            // A link carries its position in the Tag property and always opens the verb-forms
            // page.
            showPlace({QLatin1String(PageCode::kVerbForms), panel->property("Tag").toInt()});
        });
    }
    // The first feature that returns a widget supplies the page. Otherwise the sheet is the page,
    // and that is nullptr when the record has no sheet.
    for (Feature* feature : features_->all)
        if (QWidget* page = feature->buildPage(record, sheet))
            return page;
    return sheet;
}

void TMainForm::buildPages() {
    for (const PageRecord& record : kPageCatalogue) {
        QWidget* page = buildPage(record);
        // The lookup comes after buildPage, which is what registers the sheet.
        Sheet* sheet = sheets_.value(record.codeText());
        Pages->addPage(record.codeText(), page);
        namePage(record, page, sheet);
        if (!sheet)
            continue;
        // Once the sheet is built, its memos get the word context menu, and each feature is told
        // with the page code.
        sheet->whenBuilt(this, [this, sheet, code = record.codeText()] {
            ExtendMemoMenus(sheet, [this](QMenu& menu, QWidget* target, QPoint pos) {
                forEachFeature([&](Feature& f) { f.extendWordMenu(menu, target, pos); });
            });
            forEachFeature([&](Feature& f) { f.sheetBuilt(code, sheet); });
        });
    }
    if (Sheet* modal = sheets_.value(QLatin1String(PageCode::kModalVerbs))) {
        modal->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(modal, &QWidget::customContextMenuRequested, this, [this] {
            // The modal-verbs page opens chapter menu 2 of its own page number at the mouse.
            menus_->open(QString::fromLatin1(PageCode::kModalVerbs).toInt(), 2, QCursor::pos());
        });
    }
    Pages->setCurrentIndex(0);
}

// ---------------------------------------------------------------- start and end

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ limits FormShow to the first show; later shows, such as after minimizing, skip it.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    QApplication::restoreOverrideCursor();
    forEachFeature([](Feature& f) { f.windowShown(); });
    // Selecting the first topic and calling TopicClick shows its page. The remembered state is
    // applied after that.
    Topic->setCurrentItem(Topic->topLevelItem(0));
    TopicClick();
    applyRememberedState();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    // mayClose() is called before the &&, so every feature is asked even after one has refused.
    forEachFeature([&](Feature& f) { mayClose = f.mayClose() && mayClose; });
    if (mayClose) {
        writeRememberedState();
        // The help window is a separate top-level window, so it is closed explicitly.
        if (HelpForm)
            HelpForm->close();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---------------------------------------------------------------- topics and chapters

void TMainForm::TopicChange(QTreeWidgetItem* node) {
    // The row + 1 gives the topic number, and no item gives 0.
    const int topic = node ? Topic->indexOfTopLevelItem(node) + 1 : 0;
    // Moving onto "Konec" only selects it: Enter or a click quits.
    if (topic == kTopicExit)
        return;
    // Arrowing through the topics keeps the keyboard in the tree: the help
    // window (a window of its own, which would take the keyboard) waits for
    // Enter or a click, and the index or the workbook shown on the way does
    // not keep the focus they take when chosen.
    const bool arrowing = Topic->hasFocus();
    // When the tree has focus, arrowing onto help does nothing, because the help window would take
    // the keyboard.
    if (arrowing && topic == kTopicHelp)
        return;
    TopicClick();
    // If showing the topic moved the focus away, it is put back in the tree so arrowing can go on.
    if (arrowing && !Topic->hasFocus())
        Topic->setFocus(Qt::OtherFocusReason);
}

void TMainForm::TopicClick() {
    QTreeWidgetItem* node = Topic->currentItem();
    if (!node)
        return;
    // Topics 1 to kGrammarTopicCount each have a grammar page. Higher numbers are handled by
    // ShowSpecialTopic.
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
    // Chapters are numbered from 1, and a number LookupChapter cannot find is skipped.
    for (int i = 1; i <= ChapterCount(CurrentTopic); ++i) {
        ChapterRecord record;
        if (!LookupChapter(CurrentTopic, i, record))
            continue;
        auto* item = new QListWidgetItem(icons_->icon(record.imageIndex), record.caption);
        item->setData(kPositionRole, record.positionCode);
        item->setData(kMenuRole, record.menuCode);
        Chapters->addItem(item);
    }
}

void TMainForm::ShowSpecialTopic() {
    Chapters->clear();
    // A feature that owns the topic fills the list itself. Otherwise help shows the help window,
    // exit closes the main window and anything else leaves the list empty.
    if (Feature* owner = topicOwner(CurrentTopic)) {
        owner->showTopic(*Chapters);
        return;
    }
    switch (CurrentTopic) {
    case kTopicHelp:
        showHelp();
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
    // A click that leaves the current item unselected does nothing.
    if (!item || !item->isSelected())
        return;
    // A feature that owns the topic gets the row instead.
    if (Feature* owner = topicOwner(CurrentTopic)) {
        owner->chapterClicked(Chapters->row(item));
        return;
    }
    const int position = item->data(kPositionRole).toString().toInt();
    const int menu = item->data(kMenuRole).toString().toInt();
    // The mouse position is read before the page changes, so the menu opens where the click was.
    const QPoint mouse = QCursor::pos();
    // A menu code of 0 or less means no menu: the chapter's position is shown on the topic's own
    // page.
    if (menu <= 0) {
        showPlace({QString::number(TopicPageCode(CurrentTopic)), position});
        return;
    }
    // The menu code holds the page and the menu number. Example: 523 gives page "52" and menu 3.
    // The page is switched only when it is not already active.
    const QString page = QString::number(menu / 10);
    if (Pages->activePageCaption() != page)
        showPlace({page, position});
    menus_->open(menu / 10, menu % 10, mouse);
}

// ---------------------------------------------------------------- positioning

void TMainForm::showPlace(const Place& place) {
    // An unknown page is ignored, and no feature is told.
    if (!FindPage(place.page))
        return;
    // The features hear placeLeaving before the switch and placeShown after the scroll.
    forEachFeature([](Feature& f) { f.placeLeaving(); });
    Pages->setActivePage(place.page);
    FollowPlace(place.page);
    if (place.position)
        ScrollToPosition(place.page.toInt(), *place.position);
    forEachFeature([&](Feature& f) { f.placeShown(place.page); });
}

void TMainForm::FollowPlace(const QString& pageCode) {
    const int topic = TopicOfPage(pageCode);
    // A page with no topic (0 or less) has no tree item.
    QTreeWidgetItem* node = topic > 0 ? Topic->topLevelItem(topic - 1) : nullptr;
    const bool topicChanged = topic != CurrentTopic;
    CurrentTopic = topic;
    if (Topic->currentItem() != node) {
        // Selecting is not choosing: the topic's page must not be shown.
        const QSignalBlocker quiet(Topic);
        Topic->setCurrentItem(node);
    }
    const PageRecord* record = FindPage(pageCode);
    // The title is the page's caption, or else the topic's text, or else empty.
    PanelTitle->setText(record && record->caption ? QString::fromUtf16(record->caption)
                        : node                    ? node->text(0)
                                                  : QString());
    // The chapter list is refilled only when the topic changes, so staying on the topic keeps the
    // list and its selection.
    if (!topicChanged)
        return;
    if (topic >= 1 && topic <= kGrammarTopicCount)
        FillChapterList();
    else if (Feature* owner = topicOwner(topic))
        owner->fillChapters(*Chapters);
    else
        Chapters->clear();
}

void TMainForm::ScrollToPosition(int pageCode, int positionCode) {
    const PageRecord* record = FindPage(pageCode);
    Sheet* sheet = record ? sheets_.value(record->codeText()) : nullptr;
    if (!sheet)
        return;
    // A sheet on a page that was never shown has not been laid out yet.
    ApplyPendingGeometryUpTo(sheet, Pages);
    // The page's rule turns the position code into horizontal and vertical scroll values.
    const ScrollPlace place = DecodePosition(record->rule, positionCode);
    sheet->setPosition(place.horizontal, place.vertical);
}

// ---------------------------------------------------------------- index

// ---------------------------------------------------------------- top strip

void TMainForm::HideTopicBtnClick() {
    // The width is recorded only while the panel is visible, so a second hide does not record the
    // hidden width.
    if (!PanelTopic->isHidden())
        contentsWidth_ = splitter_->sizes().value(0);
    PanelTopic->hide();
    // Handle 1 is the one between the contents panel and the page panel.
    splitter_->handle(1)->hide();
}

void TMainForm::ShowTopicBtnClick() {
    splitter_->handle(1)->show();
    PanelTopic->show();
}

void TMainForm::showHelp() {
    // Without a help window, F1 and the help topic do nothing.
    if (!HelpForm)
        return;
    HelpForm->show();
    HelpForm->raise();
    HelpForm->activateWindow();
}

void TMainForm::buildKeyboardAccess() {
    // Enter acts as a click on chapters, index entries and topics; menus
    // opened from a chapter by the keyboard open at the chapter.
    new ActivateOnEnter(Chapters, [this] { ChaptersClick(); });
    new ActivateTreeOnEnter(Topic, [this] { TopicClick(); });
    PopupAnchor::install();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TMainForm::showHelp);
    // Where the focus is, when the style shows it nowhere.
    for (QWidget* w : std::initializer_list<QWidget*>{Topic, Chapters})
        new FocusRing(w);
    // buildPages has run by now, so every sheet in sheetOrder_ gets a focus ring.
    for (Sheet* s : std::as_const(sheetOrder_))
        new FocusRing(s);
}

// ---------------------------------------------------------------- accessible names

void TMainForm::nameMainWindowParts() {
    NameIfUnnamed(Topic, QStringLiteral("Obsah"),
                  QStringLiteral("Témata; výběr tématu ukáže jeho stránku"));
    NameIfUnnamed(Chapters, QStringLiteral("Kapitoly"),
                  QStringLiteral("Kapitoly tématu; Enter nebo klepnutí ukáže kapitolu"));
    NameIfUnnamed(PanelTitle, QStringLiteral("Název stránky"));
    NameIfUnnamed(Pages, QStringLiteral("Stránky"));
}

void TMainForm::namePage(const PageRecord& record, QWidget* page, Sheet* sheet) {
    // A page with a caption takes it as its name. Otherwise both the page and its sheet get the
    // default title and a description with the page code. When the page is the sheet itself, the
    // second call finds it already named.
    if (record.caption) {
        NameIfUnnamed(page, QString::fromUtf16(record.caption));
        return;
    }
    const QString code = record.codeText();
    const QString title = DefaultPageTitle(code);
    const QString description = QStringLiteral("Stránka %1").arg(code);
    NameIfUnnamed(page, title, description);
    NameIfUnnamed(sheet, title, description);
}
