#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Globals.h"
#include "common/Icons.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"
#include "export/ViewPictures.h"
#include "hint/HintWindow.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/OwnerDrawCombo.h"
#include "markup/TextView.h"
#include "references/LinkParser.h"
#include "settings/IniFile.h"
#include "startup/ProgramFiles.h"
#include "startup/SettingsLocation.h"
#include "startup/StartupChecks.h"

namespace tavrolex {

namespace {

// The program-wide objects live with the (single) main window.
std::unique_ptr<TLinkParser> TheLinkParser;
std::unique_ptr<TIniFile> TheIniFile;
std::unique_ptr<TSimleTextModule> TheSynodalModule;

QWidget* Bare(QWidget* parent, QLayout* layout) {
    auto* w = new QWidget(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    w->setLayout(layout);
    return w;
}

QToolBar* FlatToolBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(kImageSize, kImageSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    return bar;
}

QToolButton* DropDownButton(QAction* action, QMenu* menu, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setDefaultAction(action);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

QString TMainForm::DefaultSettingsFile() { return SettingsFileLocation(); }

TMainForm::TMainForm(QWidget* parent) : TMainForm(DefaultSettingsFile(), parent) {}

TMainForm::TMainForm(const QString& SettingsFile, QWidget* parent)
    : QMainWindow(parent), FSettingsFile(SettingsFile) {
    setWindowTitle(QStringLiteral("Tavrolex Explorer"));
    setWindowIcon(ProgramIcon());
    resize(876, 634);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    CreateActions();
    CreateMenus();
    CreateLayout();
    FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

const TTextModule& TMainForm::Module() const {
    static const TTextModule none;
    return FView && FView->TextModule ? *FView->TextModule : none;
}

// ---------------------------------------------------------------- construction

void TMainForm::CreateActions() {
    auto make = [this](const QString& caption, int image, const QKeySequence& key = {}) {
        auto* a = new QAction(caption, this);
        if (image >= 0) a->setIcon(ImageListIcon(image));
        a->setToolTip(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        addAction(a);  // shortcuts work wherever the focus is in the window
        return a;
    };
    auto toggle = [&](const QString& caption, int image, bool checked) {
        QAction* a = make(caption, image);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    aPrevBook = make(QStringLiteral("Предыдущая книга"), 0, QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    aPrevChapter = make(QStringLiteral("Предыдущая глава"), 1, QKeySequence(Qt::SHIFT | Qt::Key_PageUp));
    aNextBook = make(QStringLiteral("Следующая книга"), 3, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    aNextChapter = make(QStringLiteral("Следующая глава"), 2, QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
    aMnem = toggle(QStringLiteral("Показывать мнемоники"), 14, true);
    aStrong = toggle(QStringLiteral("Показывать номера Стронга"), 15, false);
    aText = toggle(QStringLiteral("Показывать подстрочник"), 13, true);
    aBreak = toggle(QStringLiteral("Стихи отдельно"), 16, false);
    aLight = toggle(QStringLiteral("Подсвечивать найденное"), -1, true);
    aLeft = toggle(QStringLiteral("Выравнивание влево"), 10, false);
    aCenter = toggle(QStringLiteral("Выравнивание по центру"), 11, false);
    aRight = toggle(QStringLiteral("Выравнивание вправо"), 12, false);
    aLeft->setData(1);
    aCenter->setData(2);
    aRight->setData(3);
    aHint = toggle(QStringLiteral("Показывать подсказки"), 25, true);
    aAbout = make(QStringLiteral("О программе"), 19);
    aBack = make(QStringLiteral("Назад"), 8, QKeySequence(Qt::ALT | Qt::Key_Left));
    aForward = make(QStringLiteral("Вперед"), 9, QKeySequence(Qt::ALT | Qt::Key_Right));
    aBack->setEnabled(false);
    aForward->setEnabled(false);
    aOpen = make(QStringLiteral("Открыть текст..."), 26, QKeySequence(Qt::Key_F2));
    aOpen->setToolTip(QStringLiteral("Открыть текст"));
    aPrev = make(QStringLiteral("Предыдущая страница"), 8);
    aNext = make(QStringLiteral("Следующая страница"), 9);
    aPrev->setData(-1);
    aNext->setData(1);
    aCopySearch = make(QStringLiteral("Копировать все страницы"), 7);
    aCopySearch->setToolTip(QStringLiteral("Копировать все страницы \r\nрезультатов поиска"));
    for (QAction* a : {aPrev, aNext, aCopySearch}) {
        a->setEnabled(false);
        if (a != aCopySearch) a->setToolTip(QString());
    }
    aExit = make(QStringLiteral("Выход"), 20, QKeySequence(Qt::ALT | Qt::Key_F4));
    aSearch = make(QStringLiteral("Поиск..."), 21, QKeySequence(Qt::Key_F7));
    aFonts = make(QStringLiteral("Шрифты и цвета"), 30);
    aHelp = make(QStringLiteral("Справка"), -1);

    connect(aPrevBook, &QAction::triggered, this, [this] { actPrevBook(); });
    connect(aNextBook, &QAction::triggered, this, [this] { actNextBook(); });
    connect(aPrevChapter, &QAction::triggered, this, [this] { actPrevChapter(); });
    connect(aNextChapter, &QAction::triggered, this, [this] { actNextChapter(); });
    // A checkable action has already inverted its Checked when triggered fires; the handlers
    // below only push the new state into the view.
    connect(aMnem, &QAction::triggered, this, [this](bool on) { FView->SetTense(on); });
    connect(aStrong, &QAction::triggered, this, [this](bool on) { FView->SetStrongNumbers(on); });
    connect(aText, &QAction::triggered, this, [this](bool on) { FView->SetShowTranslation(on); });
    connect(aBreak, &QAction::triggered, this, [this](bool on) { FView->SetLinesBreak(on); });
    connect(aLight, &QAction::triggered, this, [this] { UpdateLighting(); });
    connect(aHint, &QAction::triggered, this, [this](bool on) {
        if (!on) FView->setToolTip(QString());
    });
    for (QAction* a : {aLeft, aCenter, aRight})
        connect(a, &QAction::triggered, this, [this, a] { actAlign(a); });
    connect(aAbout, &QAction::triggered, this, [this] { actAbout(); });
    connect(aBack, &QAction::triggered, this, [this] { mBackClick(); });
    connect(aForward, &QAction::triggered, this, [this] { mForwardClick(); });
    connect(aOpen, &QAction::triggered, this, [this] { actOpenText(); });
    connect(aPrev, &QAction::triggered, this, [this] { actOpenPage(aPrev); });
    connect(aNext, &QAction::triggered, this, [this] { actOpenPage(aNext); });
    connect(aCopySearch, &QAction::triggered, this, [this] { actCopySearch(); });
    connect(aExit, &QAction::triggered, this, [this] { actClose(); });
    connect(aSearch, &QAction::triggered, this, [this] { actSearch(); });
    connect(aFonts, &QAction::triggered, this, [this] { FontsShow(); });
    connect(aHelp, &QAction::triggered, this, [this] { HelpClick(); });
}

void TMainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->addAction(aExit);
    QMenu* view = bar->addMenu(QStringLiteral("Вид"));
    view->addAction(aHint);
    view->addSeparator();
    view->addActions({aLeft, aCenter, aRight});
    view->addSeparator();
    view->addAction(aBreak);
    view->addSeparator();
    view->addActions({aMnem, aStrong, aText});
    view->addSeparator();
    view->addAction(aLight);
    view->addSeparator();
    view->addAction(aFonts);
    QMenu* nav = bar->addMenu(QStringLiteral("Навигация"));
    nav->addActions({aBack, aForward});
    nav->addSeparator();
    nav->addActions({aPrevBook, aNextBook, aPrevChapter, aNextChapter});
    nav->addSeparator();
    nav->addActions({aOpen, aSearch});
    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    help->addAction(aHelp);
    help->addSeparator();
    help->addAction(aAbout);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(aOpen);
    PopupMenu1->addSeparator();
    menuBack = new QMenu(this);
    menuBack->setProperty("Tag", 0);
    menuForward = new QMenu(this);
    menuForward->setProperty("Tag", 1);
    menuPageA = new QMenu(this);
    menuPageA->setProperty("Tag", 0);
    menuPageB = new QMenu(this);
    menuPageB->setProperty("Tag", 1);
    FPageIcon = ImageListIcon(27);
    connect(menuPageA, &QMenu::aboutToShow, this, [this] { FillPageMenu(menuPageA, false); });
    connect(menuPageB, &QMenu::aboutToShow, this, [this] { FillPageMenu(menuPageB, true); });
    SearchPopup = new QMenu(this);
    WordPopup = new QMenu(this);
}

void TMainForm::CreateLayout() {
    auto* central = Bare(this, new QVBoxLayout);
    setCentralWidget(central);
    Bevel1 = new QFrame(central);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setFixedHeight(3);
    central->layout()->addWidget(Bevel1);

    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    central->layout()->addWidget(Splitter1);

    // Left: the search side.
    Panel1 = Bare(Splitter1, new QVBoxLayout);
    Panel4 = Bare(Panel1, new QHBoxLayout);
    Panel4->setFixedHeight(22);
    ToolBar1 = FlatToolBar(Panel4);
    Panel4->layout()->addWidget(ToolBar1);
    mPrevPage = DropDownButton(aPrev, menuPageA, ToolBar1);
    mNextPage = DropDownButton(aNext, menuPageB, ToolBar1);
    mPrevPage->setToolTip(QString());  // the page hints are set when a page is shown
    mNextPage->setToolTip(QString());
    ToolBar1->addWidget(mPrevPage);
    ToolBar1->addWidget(mNextPage);
    ToolBar1->addSeparator();
    btnSearch = new QToolButton(ToolBar1);
    btnSearch->setIcon(ImageListIcon(21));
    btnSearch->setToolTip(QStringLiteral("Поиск (F7)"));
    btnSearch->setAutoRaise(true);
    btnSearch->setFixedWidth(24);
    connect(btnSearch, &QToolButton::clicked, this, [this] { actSearch(); });
    ToolBar1->addWidget(btnSearch);
    ToolBar1->addAction(aCopySearch);
    if (QWidget* w = ToolBar1->widgetForAction(aCopySearch)) w->setFixedWidth(24);
    SearchWnd = new TTextView(Panel1);
    Panel1->layout()->addWidget(Panel4);
    Panel1->layout()->addWidget(SearchWnd);

    // Right: selectors over the view and the word panel.
    Panel2 = Bare(Splitter1, new QVBoxLayout);
    Panel5 = Bare(Panel2, new QHBoxLayout);
    Panel5->setFixedHeight(22);
    ToolBar3 = FlatToolBar(Panel5);
    ToolButton13 = new QToolButton(ToolBar3);
    ToolButton13->setIcon(ImageListIcon(31));
    ToolButton13->setAutoRaise(true);
    connect(ToolButton13, &QToolButton::clicked, this, [this] { sbLeftPanelClick(); });
    ToolBar3->addWidget(ToolButton13);
    ToolBar3->addSeparator();
    mBack = DropDownButton(aBack, menuBack, ToolBar3);
    mBack->setProperty("Tag", 0);
    mForward = DropDownButton(aForward, menuForward, ToolBar3);
    mForward->setProperty("Tag", 1);
    ToolBar3->addWidget(mBack);
    ToolBar3->addWidget(mForward);

    ToolBar2 = FlatToolBar(Panel5);
    QFont selectorFont(QStringLiteral("Tahoma"));
    selectorFont.setPointSize(8);
    cbBook = new TOwnerDrawCombo(Qt::AlignRight, ToQColor(clBlue), ToolBar2);
    cbBook->setFont(selectorFont);
    cbBook->setFixedSize(145, 21);
    cbBook->setMaxVisibleItems(27);
    cbChapter = new TOwnerDrawCombo(Qt::AlignLeft, ToQColor(clGreen), ToolBar2);
    cbChapter->setFont(selectorFont);
    cbChapter->setFixedSize(87, 21);
    cbChapter->setMaxVisibleItems(28);
    connect(cbBook, &QComboBox::activated, this, [this] { cbBookChange(); });
    connect(cbChapter, &QComboBox::activated, this, [this] { cbChapterChange(); });
    tb3 = new QToolButton(ToolBar2);
    tb3->setIcon(ImageListIcon(4));
    tb3->setToolTip(QStringLiteral("Выбрать книгу и главу"));
    tb3->setAutoRaise(true);
    connect(tb3, &QToolButton::clicked, this, [this] { tb3Click(); });
    ToolBar2->addWidget(cbBook);
    ToolBar2->addAction(aPrevBook);
    ToolBar2->addAction(aNextBook);
    ToolBar2->addSeparator();
    ToolBar2->addWidget(tb3);
    ToolBar2->addSeparator();
    ToolBar2->addAction(aPrevChapter);
    ToolBar2->addAction(aNextChapter);
    ToolBar2->addWidget(cbChapter);

    // Plain buttons as narrow as the classic 23-pixel tool buttons, so both bars fit their panel.
    for (QToolBar* bar : {ToolBar2, ToolBar3})
        for (QAction* a : bar->actions())
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)); b && !b->menu()) b->setFixedWidth(23);

    auto* row = static_cast<QHBoxLayout*>(Panel5->layout());
    row->addWidget(ToolBar3);
    row->addStretch(1);
    row->addWidget(ToolBar2);

    Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    auto* panel3 = new QFrame(Splitter2);
    panel3->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);  // the sunken client edge
    panel3->setLineWidth(2);
    auto* panel3Layout = new QVBoxLayout(panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    panel3Layout->setSpacing(0);
    Panel3 = panel3;
    Panel3->installEventFilter(this);
    Header = new THeaderControl(Panel3);
    Header->setFixedHeight(18);
    // The module names what it holds; one without a caption gets the program's own.
    const std::string caption = DllLoader ? DllLoader->Caption() : std::string();
    Header->AddSection(caption.empty() ? QStringLiteral("UBS3/NA26 (подстрочник Квирдана)") : Cp1251ToQString(caption),
                       400);
    Header->AddSection(QStringLiteral("Русский синодальный перевод"), 200);
    Header->OnSectionResize = [this](THeaderControl* h, int section) { HeaderSectionResize(h, section); };
    Panel3->layout()->addWidget(Header);
    WordWnd = new TTextView(Splitter2);
    Splitter2->addWidget(Panel3);
    Splitter2->addWidget(WordWnd);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    Splitter2->setSizes({634 - 181, 181});
    Panel2->layout()->addWidget(Panel5);
    Panel2->layout()->addWidget(Splitter2);

    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(Panel2);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({230, 876 - 230 - 3});

    for (TTextView* panel : {SearchWnd, WordWnd}) {
        panel->viewport()->setCursor(Qt::ArrowCursor);
        panel->SetScrollBars(ssVertical);
        panel->SetHighlightLinks(false);
        panel->SetDefFontName("Verdana");
        panel->SetDefFontSize(0);
        panel->SetDefFontColor(clBlack);
        panel->onFontChange = [](TTextView* sender, LogFont& fnt) { FontChange(sender, fnt); };
    }
    SearchWnd->PopUpMenu = SearchPopup;
    WordWnd->PopUpMenu = WordPopup;
    SearchWnd->setMinimumWidth(0);
    WordWnd->setMinimumHeight(0);

    QAction* selectAll = SearchPopup->addAction(QStringLiteral("Выделить все"));
    connect(selectAll, &QAction::triggered, this, [this] { SearchWnd->SelectAll(); });
    QAction* copy = SearchPopup->addAction(ImageListIcon(7), QStringLiteral("Копировать выделенное"));
    connect(copy, &QAction::triggered, this, [this] { SearchWnd->CopySelection(); });
    SearchPopup->addAction(aCopySearch);
    selectAll = WordPopup->addAction(QStringLiteral("Выделить все"));
    connect(selectAll, &QAction::triggered, this, [this] { WordWnd->SelectAll(); });
    copy = WordPopup->addAction(ImageListIcon(7), QStringLiteral("Копировать"));
    connect(copy, &QAction::triggered, this, [this] { WordWnd->CopySelection(); });

    // Leaving a panel leaves its links too: the hint must not stay behind for other controls.
    SearchWnd->viewport()->installEventFilter(this);
    WordWnd->viewport()->installEventFilter(this);

    SearchWnd->onLinkClicked = [this](TTextView*, const std::string& link) { SearchWndLinkClicked(link); };
    SearchWnd->onLinkCovered = [this](TTextView*, const std::string& link) { SearchWndLinkCovered(link); };
    WordWnd->onLinkClicked = [this](TTextView*, const std::string& link) { WordWndLinkClicked(link); };
    WordWnd->onLinkCovered = [this](TTextView*, const std::string& link) { WordWndLinkCovered(link); };
}

void TMainForm::FormCreate() {
    for (int b = 1; b <= kBookCount; ++b) cbBook->addItem(Cp1251ToQString(BookNames[b]));
    FHistory.CurrentPlace = 0;

    TheLinkParser = std::make_unique<TLinkParser>();
    LinkParser = TheLinkParser.get();
    // The program's "Books.ini", then the user's own, whose lists win.
    std::vector<std::string> books;
    for (const QString& path : BooksFiles()) books.push_back(QDir::toNativeSeparators(path).toStdString());
    TheLinkParser->LoadFromFiles(books);
    FResultPages.clear();
    FPageRanges.clear();

    auto* hints = FHintEx = new TdcHintEx(this);
    hints->GetWordHint = [this](PTextUnit word) { return GetWordInfo(word, true); };
    hints->onFontChange = [](TTextView* sender, LogFont& fnt) { FontChange(sender, fnt); };
    hints->SetEnabled(true);

    const TDllLoader* dll = DllLoader.get();
    if (dll) {
        FStrongs.Load(dll->StrongsBlock, dll->StrongsSize);
        FDictionary.Load(dll->DictBlock, dll->DictSize);
    }
    TheSynodalModule = std::make_unique<TSimleTextModule>();
    if (dll) TheSynodalModule->Open(dll->RstBlock, dll->RstSize);
    SynodalModule = TheSynodalModule.get();

    FView = new TGreekView(Panel3);
    FView->setFocusPolicy(Qt::StrongFocus);
    Panel3->layout()->addWidget(FView);
    FView->OnWordClick = [this](PTextUnit ref, int line) { WordClick(ref, line); };
    FView->OnSearchComplete = [this](const TSearchResult& r, bool open) { SearchComplete(r, open); };
    FView->OnOpenText = [this](TGreekView*) { TextOpen(); };
    FView->OnOpenWord = [this](TGreekView*) { MenuOpenWord(); };
    FView->OnExport = [this](int& maxWidth, QString& fileName) { return ExportImage(maxWidth, fileName); };
    AssignExportHooks(*FView);
    FView->SetImages([](int index) { return ImageListIcon(index); });
    FView->SetCtl3D(false);
    FView->LastSearch = &FLastSearch;
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);

    // The text module outlives the window, as the block pointers it hands out do.
    static std::vector<std::unique_ptr<TTextModule>> modules;
    modules.push_back(std::make_unique<TTextModule>());
    if (dll) modules.back()->Open(dll->MainBlock, dll->MainSize);
    FView->TextModule = modules.back().get();

    BuildBookMenu();

    TheIniFile = std::make_unique<TIniFile>(QDir::toNativeSeparators(FSettingsFile).toStdString());
    IniFile = TheIniFile.get();
}

void TMainForm::BuildBookMenu() {
    for (int b = 1; b <= kBookCount; ++b) {
        const QString name = Cp1251ToQString(BookNames[b]);
        const int n = Module().ChapterCount(b);
        QAction* book;
        if (n <= 1) {
            // A book without chapters is an item with neither handler nor sub-items.
            book = PopupMenu1->addAction(name);
            if (n == 1) connect(book, &QAction::triggered, this, [this, book] { MenuClick(book); });
        } else {
            QMenu* chapters = PopupMenu1->addMenu(name);
            book = chapters->menuAction();
            for (int c = 1; c <= n; ++c) {
                QAction* item = chapters->addAction(ImageListIcon(17), QString::number(c) + QStringLiteral(" глава"));
                item->setData(c);
                connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
            }
        }
        book->setIcon(ImageListIcon(18));
        book->setData(b);
    }
}

void TMainForm::FormDestroy() {
    if (IniFile) IniFile->SaveToFile(IniFile->FileName());
    IniFile = nullptr;
    TheIniFile.reset();
    // The hint window and the view read the lists and modules freed below; they go first.
    delete FHintEx;
    FHintEx = nullptr;
    delete FView;
    FView = nullptr;
    FFoundWords.reset();
    FStrongs.Clear();
    SynodalModule = nullptr;
    TheSynodalModule.reset();
    FDictionary.Clear();
    FResultPages.clear();
    FPageRanges.clear();
    LinkParser = nullptr;
    TheLinkParser.reset();
}

// ---------------------------------------------------------------- window events

void TMainForm::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (FShown) return;
    FShown = true;
    FormShow();
}

void TMainForm::closeEvent(QCloseEvent* Event) {
    if (!FClosed) {
        FClosed = true;
        FormClose();
    }
    Event->accept();
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Panel3 && Event->type() == QEvent::Resize) Panel3Resize(Panel3);
    if (Event->type() == QEvent::Leave && !FHint.empty()) {
        if (Watched == SearchWnd->viewport()) SearchWndLinkCovered(std::string());
        if (Watched == WordWnd->viewport()) WordWndLinkCovered(std::string());
    }
    // Only the interlinear view's hints follow the hint option.
    if (Event->type() == QEvent::ToolTip && FView && (Watched == FView || Watched == FView->viewport()) &&
        !aHint->isChecked())
        return true;
    return QMainWindow::eventFilter(Watched, Event);
}

}  // namespace tavrolex
