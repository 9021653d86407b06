/*
 * Builds and wires the main window. The constructor creates the actions, then the menus, then the
 * splitter layout, and only then calls FormCreate. FormCreate fills the book list, creates the
 * session, the hint window and the interlinear view, then builds the book menu and the dialogs.
 * This order matters, because the layout uses the menus and actions, and FormCreate places the
 * view in the viewPanel that the layout made. FormShow runs once on the first show and FormClose
 * once on close. An event filter on several widgets handles panel resizes, clears hints when the
 * pointer leaves a panel, and applies the hint option.
 */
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

#include "common/Icons.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "export/ViewPictures.h"
#include "hint/HintWindow.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/OwnerDrawCombo.h"
#include "markup/TextView.h"
#include "session/Session.h"
#include "startup/ProgramFiles.h"
#include "startup/SettingsLocation.h"
#include "startup/StartupChecks.h"

namespace tavrolex {

namespace {

// Wraps a layout in a new child widget with zero margins and spacing, so nested panels add no gaps
// of their own.
QWidget* Bare(QWidget* parent, QLayout* layout) {
    auto* w = new QWidget(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    w->setLayout(layout);
    return w;
}

// A fixed tool bar with icon-only buttons of kImageSize. The style sheet removes its border,
// padding and spacing so it fits inside a 22-pixel bar.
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

// The object gets its name, by which findChild (and a reader of a widget dump) knows it.
template <class T>
T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The button runs its action when clicked and drops the menu from its arrow part; the page and
// history buttons are built this way.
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

// Delegates using the file from SettingsFileLocation; the other constructor takes any given
// settings path.
TMainForm::TMainForm(QWidget* parent) : TMainForm(DefaultSettingsFile(), parent) {}

TMainForm::TMainForm(const QString& SettingsFile, QWidget* parent)
    : QMainWindow(parent), FSettingsFile(SettingsFile) {
    setWindowTitle(QStringLiteral("Tavrolex Explorer"));
    setWindowIcon(ProgramIcon());
    // The starting size is 876 by 634, and CreateLayout's splitter sizes are computed from these
    // same numbers.
    resize(876, 634);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    // Order matters: the menus add these actions, the layout uses the menus and actions, and
    // FormCreate puts the view into the viewPanel that the layout creates.
    CreateActions();
    CreateMenus();
    CreateLayout();
    FormCreate();
}

// Saves the settings file, then deletes the session and the widgets that read it.
TMainForm::~TMainForm() { FormDestroy(); }

// ---------------------------------------------------------------- construction

void TMainForm::CreateActions() {
    // Builds a named action with an optional icon and shortcut; an image of -1 means no icon. The
    // tooltip repeats the caption unless it is changed afterwards.
    auto make = [this](const char* name, const QString& caption, int image, const QKeySequence& key = {}) {
        auto* a = Named(new QAction(caption, this), name);
        if (image >= 0) a->setIcon(ImageListIcon(image));
        a->setToolTip(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        addAction(a);  // shortcuts work wherever the focus is in the window
        return a;
    };
    auto toggle = [&](const char* name, const QString& caption, int image, bool checked) {
        QAction* a = make(name, caption, image);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    aPrevBook = make("aPrevBook", QStringLiteral("Предыдущая книга"), 0, QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    aPrevChapter =
        make("aPrevChapter", QStringLiteral("Предыдущая глава"), 1, QKeySequence(Qt::SHIFT | Qt::Key_PageUp));
    aNextBook = make("aNextBook", QStringLiteral("Следующая книга"), 3, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    aNextChapter =
        make("aNextChapter", QStringLiteral("Следующая глава"), 2, QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
    aMnem = toggle("aMnem", QStringLiteral("Показывать мнемоники"), 14, true);
    aStrong = toggle("aStrong", QStringLiteral("Показывать номера Стронга"), 15, false);
    aText = toggle("aText", QStringLiteral("Показывать подстрочник"), 13, true);
    aBreak = toggle("aBreak", QStringLiteral("Стихи отдельно"), 16, false);
    aLight = toggle("aLight", QStringLiteral("Подсвечивать найденное"), -1, true);
    aLeft = toggle("aLeft", QStringLiteral("Выравнивание влево"), 10, false);
    aCenter = toggle("aCenter", QStringLiteral("Выравнивание по центру"), 11, false);
    aRight = toggle("aRight", QStringLiteral("Выравнивание вправо"), 12, false);
    // The three alignment actions carry 1, 2 and 3 as data and share one handler, actAlign, which
    // is given the action.
    aLeft->setData(1);
    aCenter->setData(2);
    aRight->setData(3);
    aHint = toggle("aHint", QStringLiteral("Показывать подсказки"), 25, true);
    aAbout = make("aAbout", QStringLiteral("О программе"), 19);
    aBack = make("aBack", QStringLiteral("Назад"), 8, QKeySequence(Qt::ALT | Qt::Key_Left));
    aForward = make("aForward", QStringLiteral("Вперед"), 9, QKeySequence(Qt::ALT | Qt::Key_Right));
    aBack->setEnabled(false);
    aForward->setEnabled(false);
    aOpen = make("aOpen", QStringLiteral("Открыть текст..."), 26, QKeySequence(Qt::Key_F2));
    aOpen->setToolTip(QStringLiteral("Открыть текст"));
    aPrev = make("aPrev", QStringLiteral("Предыдущая страница"), 8);
    aNext = make("aNext", QStringLiteral("Следующая страница"), 9);
    // The page actions carry their step, -1 or +1, as data, and actOpenPage is given the action
    // itself.
    aPrev->setData(-1);
    aNext->setData(1);
    aCopySearch = make("aCopySearch", QStringLiteral("Копировать все страницы"), 7);
    aCopySearch->setToolTip(QStringLiteral("Копировать все страницы \r\nрезультатов поиска"));
    // All three start disabled. The two page actions lose their tooltips, while aCopySearch keeps
    // its two-line one.
    for (QAction* a : {aPrev, aNext, aCopySearch}) {
        a->setEnabled(false);
        if (a != aCopySearch) a->setToolTip(QString());
    }
    aExit = make("aExit", QStringLiteral("Выход"), 20, QKeySequence(Qt::ALT | Qt::Key_F4));
    aSearch = make("aSearch", QStringLiteral("Поиск..."), 21, QKeySequence(Qt::Key_F7));
    aFonts = make("aFonts", QStringLiteral("Шрифты и цвета"), 30);
    aHelp = make("aHelp", QStringLiteral("Справка"), -1);

    connect(aPrevBook, &QAction::triggered, this, [this] { actPrevBook(); });
    connect(aNextBook, &QAction::triggered, this, [this] { actNextBook(); });
    connect(aPrevChapter, &QAction::triggered, this, [this] { actPrevChapter(); });
    connect(aNextChapter, &QAction::triggered, this, [this] { actNextChapter(); });
    // The option actions (actShowMnem, actShowStrong, actShowTranslation, actBreakLines and
    // actShowHint in the design): a checkable action has already inverted its Checked when
    // triggered fires; the handlers below only push the new state into the view.
    connect(aMnem, &QAction::triggered, this, [this](bool on) { FView->SetTense(on); });
    connect(aStrong, &QAction::triggered, this, [this](bool on) { FView->SetStrongNumbers(on); });
    connect(aText, &QAction::triggered, this, [this](bool on) { FView->SetShowTranslation(on); });
    connect(aBreak, &QAction::triggered, this, [this](bool on) { FView->SetLinesBreak(on); });
    // aLight passes no state, because UpdateLighting reads isChecked itself and hands the view
    // either the found words or null.
    connect(aLight, &QAction::triggered, this, [this] { UpdateLighting(); });
    // Turning hints off clears the view's current tooltip. Turning them on needs nothing, because
    // eventFilter checks aHint on every ToolTip event.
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

// The same action objects appear in menus, tool bars and popups, so enabling or checking one
// updates every place it is shown.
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

    bookMenu = Named(new QMenu(this), "bookMenu");
    bookMenu->addAction(aOpen);
    bookMenu->addSeparator();
    menuBack = Named(new QMenu(this), "menuBack");
    // The Tag property tells back from forward with 0 and 1. AddMenuItem reads the same property
    // on the tool button, and the page menus use the same values.
    menuBack->setProperty("Tag", 0);
    menuForward = Named(new QMenu(this), "menuForward");
    menuForward->setProperty("Tag", 1);
    menuPageA = Named(new QMenu(this), "menuPageA");
    menuPageA->setProperty("Tag", 0);
    menuPageB = Named(new QMenu(this), "menuPageB");
    menuPageB->setProperty("Tag", 1);
    FPageIcon = ImageListIcon(27);
    // Page menus are filled only when about to show: false for the previous-page side and true for
    // the next-page side.
    connect(menuPageA, &QMenu::aboutToShow, this, [this] { FillPageMenu(menuPageA, false); });
    connect(menuPageB, &QMenu::aboutToShow, this, [this] { FillPageMenu(menuPageB, true); });
    SearchPopup = Named(new QMenu(this), "SearchPopup");
    WordPopup = Named(new QMenu(this), "WordPopup");
}

void TMainForm::CreateLayout() {
    // The left side of a horizontal splitter is the search panel, with its tool bar over
    // SearchWnd. The right side is the selector bar over a vertical splitter, which holds
    // viewPanel (Header plus the view) above WordWnd.
    auto* central = Bare(this, new QVBoxLayout);
    setCentralWidget(central);
    auto* topLine = Named(new QFrame(central), "topLine");  // Bevel1
    topLine->setFrameShape(QFrame::HLine);
    topLine->setFrameShadow(QFrame::Sunken);
    topLine->setFixedHeight(3);
    central->layout()->addWidget(topLine);

    searchSplitter = Named(new QSplitter(Qt::Horizontal, central), "searchSplitter");
    searchSplitter->setHandleWidth(3);
    searchSplitter->setChildrenCollapsible(false);
    central->layout()->addWidget(searchSplitter);

    // Left: the search side, its tool bar over the result panel.
    searchPanel = Named(Bare(searchSplitter, new QVBoxLayout), "searchPanel");
    // It is 22 pixels high, the same as the selector bar, so both tool strips line up.
    auto* searchBar = Named(Bare(searchPanel, new QHBoxLayout), "searchBar");  // Panel4
    searchBar->setFixedHeight(22);
    QToolBar* searchToolBar = Named(FlatToolBar(searchBar), "searchToolBar");  // ToolBar1
    searchBar->layout()->addWidget(searchToolBar);
    mPrevPage = Named(DropDownButton(aPrev, menuPageA, searchToolBar), "mPrevPage");
    mNextPage = Named(DropDownButton(aNext, menuPageB, searchToolBar), "mNextPage");
    mPrevPage->setToolTip(QString());  // the page hints are set when a page is shown
    mNextPage->setToolTip(QString());
    searchToolBar->addWidget(mPrevPage);
    searchToolBar->addWidget(mNextPage);
    searchToolBar->addSeparator();
    btnSearch = Named(new QToolButton(searchToolBar), "btnSearch");
    btnSearch->setIcon(ImageListIcon(21));
    btnSearch->setToolTip(QStringLiteral("Поиск (F7)"));
    btnSearch->setAutoRaise(true);
    btnSearch->setFixedWidth(24);
    connect(btnSearch, &QToolButton::clicked, this, [this] { actSearch(); });
    searchToolBar->addWidget(btnSearch);
    searchToolBar->addAction(aCopySearch);
    // widgetForAction can return null, so the fixed width is set only when the button exists.
    if (QWidget* w = searchToolBar->widgetForAction(aCopySearch)) w->setFixedWidth(24);
    SearchWnd = Named(new TTextView(searchPanel), "SearchWnd");
    searchPanel->layout()->addWidget(searchBar);
    searchPanel->layout()->addWidget(SearchWnd);

    // Right: the selectors over the view and the word panel.
    QWidget* textPanel = Named(Bare(searchSplitter, new QVBoxLayout), "textPanel");  // Panel2
    auto* selectorBar = Named(Bare(textPanel, new QHBoxLayout), "selectorBar");  // Panel5
    selectorBar->setFixedHeight(22);
    QToolBar* historyToolBar = Named(FlatToolBar(selectorBar), "historyToolBar");  // ToolBar3
    leftPanelButton = Named(new QToolButton(historyToolBar), "leftPanelButton");
    leftPanelButton->setIcon(ImageListIcon(31));
    leftPanelButton->setAutoRaise(true);
    connect(leftPanelButton, &QToolButton::clicked, this, [this] { sbLeftPanelClick(); });
    historyToolBar->addWidget(leftPanelButton);
    historyToolBar->addSeparator();
    mBack = Named(DropDownButton(aBack, menuBack, historyToolBar), "mBack");
    mBack->setProperty("Tag", 0);
    mForward = Named(DropDownButton(aForward, menuForward, historyToolBar), "mForward");
    mForward->setProperty("Tag", 1);
    historyToolBar->addWidget(mBack);
    historyToolBar->addWidget(mForward);

    bookToolBar = Named(FlatToolBar(selectorBar), "bookToolBar");
    QFont selectorFont(QStringLiteral("Tahoma"));
    selectorFont.setPointSize(8);
    // The book box aligns its text right in blue and the chapter box left in green. With 27 and 28
    // visible items, the drop-down lists show many entries without scrolling.
    cbBook = Named(new TOwnerDrawCombo(Qt::AlignRight, ToQColor(clBlue), bookToolBar), "cbBook");
    cbBook->setFont(selectorFont);
    cbBook->setFixedSize(145, 21);
    cbBook->setMaxVisibleItems(27);
    cbChapter = Named(new TOwnerDrawCombo(Qt::AlignLeft, ToQColor(clGreen), bookToolBar), "cbChapter");
    cbChapter->setFont(selectorFont);
    cbChapter->setFixedSize(87, 21);
    cbChapter->setMaxVisibleItems(28);
    // activated fires only on the user's choice, not on setCurrentIndex, so the program's own
    // updates of the boxes do not call back.
    connect(cbBook, &QComboBox::activated, this, [this] { cbBookChange(); });
    connect(cbChapter, &QComboBox::activated, this, [this] { cbChapterChange(); });
    bookMenuButton = Named(new QToolButton(bookToolBar), "bookMenuButton");
    bookMenuButton->setIcon(ImageListIcon(4));
    bookMenuButton->setToolTip(QStringLiteral("Выбрать книгу и главу"));
    bookMenuButton->setAutoRaise(true);
    connect(bookMenuButton, &QToolButton::clicked, this, [this] { ShowBookMenu(); });
    bookToolBar->addWidget(cbBook);
    bookToolBar->addAction(aPrevBook);
    bookToolBar->addAction(aNextBook);
    bookToolBar->addSeparator();
    bookToolBar->addWidget(bookMenuButton);
    bookToolBar->addSeparator();
    bookToolBar->addAction(aPrevChapter);
    bookToolBar->addAction(aNextChapter);
    bookToolBar->addWidget(cbChapter);

    // Plain buttons as narrow as the classic 23-pixel tool buttons, so both bars fit their panel.
    for (QToolBar* bar : {bookToolBar, historyToolBar})
        for (QAction* a : bar->actions())
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)); b && !b->menu()) b->setFixedWidth(23);

    // The static_cast holds because Bare built selectorBar around a QHBoxLayout. The stretch
    // pushes the history bar to the left and the book bar to the right.
    auto* row = static_cast<QHBoxLayout*>(selectorBar->layout());
    row->addWidget(historyToolBar);
    row->addStretch(1);
    row->addWidget(bookToolBar);

    wordPanelSplitter = Named(new QSplitter(Qt::Vertical, textPanel), "wordPanelSplitter");
    wordPanelSplitter->setHandleWidth(3);
    wordPanelSplitter->setChildrenCollapsible(false);
    auto* sunken = Named(new QFrame(wordPanelSplitter), "viewPanel");
    sunken->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);  // the sunken client edge
    sunken->setLineWidth(2);
    auto* viewPanelLayout = new QVBoxLayout(sunken);
    viewPanelLayout->setContentsMargins(0, 0, 0, 0);
    viewPanelLayout->setSpacing(0);
    viewPanel = sunken;
    // The filter passes viewPanel's resize events to ViewPanelResize in eventFilter.
    viewPanel->installEventFilter(this);
    Header = Named(new THeaderControl(viewPanel), "Header");
    Header->setFixedHeight(18);
    // The module names what it holds; one without a caption gets the program's own.
    const std::string caption = DllLoader ? DllLoader->Caption() : std::string();
    // The first column is 400 pixels wide and the second 200; AddSection sets these widths without
    // calling OnSectionResize.
    Header->AddSection(caption.empty() ? QStringLiteral("UBS3/NA26 (подстрочник Квирдана)") : Cp1251ToQString(caption),
                       400);
    Header->AddSection(QStringLiteral("Русский синодальный перевод"), 200);
    // This is assigned after the sections exist, and only the reader's resizes reach
    // HeaderSectionResize.
    Header->OnSectionResize = [this](THeaderControl* h, int section) { HeaderSectionResize(h, section); };
    viewPanel->layout()->addWidget(Header);
    WordWnd = Named(new TTextView(wordPanelSplitter), "WordWnd");
    wordPanelSplitter->addWidget(viewPanel);
    wordPanelSplitter->addWidget(WordWnd);
    // Only viewPanel grows with the window, and WordWnd keeps its height. At the starting height,
    // 634 - 181 gives 453 pixels to the view part.
    wordPanelSplitter->setStretchFactor(0, 1);
    wordPanelSplitter->setStretchFactor(1, 0);
    wordPanelSplitter->setSizes({634 - 181, 181});
    textPanel->layout()->addWidget(selectorBar);
    textPanel->layout()->addWidget(wordPanelSplitter);

    searchSplitter->addWidget(searchPanel);
    searchSplitter->addWidget(textPanel);
    searchSplitter->setStretchFactor(0, 0);
    searchSplitter->setStretchFactor(1, 1);
    // The search side gets 230 pixels; the text side gets the rest, 876 - 230 - 3 = 643, after the
    // 3-pixel handle.
    searchSplitter->setSizes({230, 876 - 230 - 3});

    for (TTextView* panel : {SearchWnd, WordWnd}) {
        panel->viewport()->setCursor(Qt::ArrowCursor);
        panel->SetScrollBars(ssVertical);
        panel->SetHighlightLinks(false);
        panel->SetDefFontName("Verdana");
        // Both panels share the Verdana default and black colour, and font changes made in either
        // go to the static FontChange.
        panel->SetDefFontSize(0);
        panel->SetDefFontColor(clBlack);
        panel->onFontChange = [](TTextView* sender, LogFont& fnt) { FontChange(sender, fnt); };
    }
    SearchWnd->PopUpMenu = SearchPopup;
    WordWnd->PopUpMenu = WordPopup;
    SearchWnd->setMinimumWidth(0);
    WordWnd->setMinimumHeight(0);

    // The search popup gets select all, copy selection and the shared copy-all-pages action; the
    // word popup gets select all and copy.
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

    // Clicks and hovers on links go to handlers for each panel. eventFilter calls the same hover
    // handlers with an empty link when the pointer leaves a panel.
    SearchWnd->onLinkClicked = [this](TTextView*, const std::string& link) { SearchWndLinkClicked(link); };
    SearchWnd->onLinkCovered = [this](TTextView*, const std::string& link) { SearchWndLinkCovered(link); };
    WordWnd->onLinkClicked = [this](TTextView*, const std::string& link) { WordWndLinkClicked(link); };
    WordWnd->onLinkCovered = [this](TTextView*, const std::string& link) { WordWndLinkCovered(link); };
}

// Books are added from 1 through kBookCount, so combo index i holds book i + 1.
void TMainForm::FormCreate() {
    for (int b = 1; b <= kBookCount; ++b) cbBook->addItem(Cp1251ToQString(BookNames[b]));

    // The module's texts, the program's "Books.ini" then the user's own (whose lists win), and the
    // settings file.
    std::vector<std::string> books;
    // Paths are converted to native separators and to std::string before TSession receives them.
    for (const QString& path : BooksFiles()) books.push_back(QDir::toNativeSeparators(path).toStdString());
    // The session is given DllLoader's raw pointer, which CreateLayout already treats as possibly
    // null.
    FSession = std::make_unique<TSession>(DllLoader.get(), books,
                                          QDir::toNativeSeparators(FSettingsFile).toStdString());

    // The form owns the hint window, but FormDestroy deletes it explicitly before the session is
    // reset.
    auto* hints = FHintEx = new TdcHintEx(this);
    // Word hints use the brief form of GetWordInfo.
    hints->GetWordHint = [this](PTextUnit word) { return GetWordInfo(word, true); };
    hints->onFontChange = [](TTextView* sender, LogFont& fnt) { FontChange(sender, fnt); };
    hints->SetEnabled(true);

    // The view needs pointers into FSession's modules and last search, so it can be created only
    // after the session exists.
    FView = Named(new TGreekView(viewPanel), "FView");
    FView->setFocusPolicy(Qt::StrongFocus);
    viewPanel->layout()->addWidget(FView);
    FView->OnWordClick = [this](PTextUnit ref, int line) { WordClick(ref, line); };
    FView->OnSearchComplete = [this](const TSearchResult& r, bool open) { SearchComplete(r, open); };
    FView->OnOpenText = [this](TGreekView*) { TextOpen(); };
    FView->OnOpenWord = [this](TGreekView*) { MenuOpenWord(); };
    FView->OnExport = [this](int& maxWidth, QString& fileName) { return ExportImage(maxWidth, fileName); };
    AssignExportHooks(*FView);
    FView->SetImages([](int index) { return ImageListIcon(index); });
    FView->SetCtl3D(false);
    FView->TextModule = &FSession->TextModule;
    FView->SynodalModule = &FSession->SynodalModule;
    FView->LastSearch = &FSession->LastSearch;
    // Filtering both the view and its viewport lets eventFilter swallow ToolTip events when hints
    // are off.
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);

    // BuildBookMenu reads chapter counts from the session's text module, and CreateForms gives the
    // session's parser to the open dialog, so both calls come last.
    BuildBookMenu();
    CreateForms();
}

void TMainForm::BuildBookMenu() {
    for (int b = 1; b <= kBookCount; ++b) {
        const QString name = Cp1251ToQString(BookNames[b]);
        const int n = FSession->TextModule.ChapterCount(b);
        QAction* book;
        // A book with zero chapters gets an item that does nothing. A one-chapter book is a plain
        // item that calls MenuClick with the book's own action, whose data is set to the book
        // number below, before any click can happen.
        if (n <= 1) {
            // A book without chapters is an item with neither handler nor sub-items.
            book = bookMenu->addAction(name);
            if (n == 1) connect(book, &QAction::triggered, this, [this, book] { MenuClick(book); });
        } else {
            QMenu* chapters = bookMenu->addMenu(name);
            book = chapters->menuAction();
            for (int c = 1; c <= n; ++c) {
                // For example, a book with 3 chapters gets a submenu with the items "1 глава" to
                // "3 глава", holding data 1 to 3.
                QAction* item = chapters->addAction(ImageListIcon(17), QString::number(c) + QStringLiteral(" глава"));
                item->setData(c);
                connect(item, &QAction::triggered, this, [this, item] { MenuClick(item); });
            }
        }
        // For a submenu, the icon and data go on its menuAction, which is the item shown in
        // bookMenu.
        book->setIcon(ImageListIcon(18));
        book->setData(b);
    }
}

void TMainForm::FormDestroy() {
    // The settings file is written first, while the session still holds it.
    FSession->IniFile.SaveToFile(FSession->IniFile.FileName());
    // The hint window and the view read the session's texts and lists; they go first.
    delete FHintEx;
    FHintEx = nullptr;
    delete FView;
    FView = nullptr;
    // The session ends here, before the base class deletes the remaining child widgets.
    FSession.reset();
}

// ---------------------------------------------------------------- window events

void TMainForm::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // FShown lets FormShow, which restores the last place, search, page and term, run on the first
    // show only; later show events skip it.
    if (FShown) return;
    FShown = true;
    FormShow();
}

void TMainForm::closeEvent(QCloseEvent* Event) {
    // FClosed keeps the settings from being saved twice if close events repeat, and the close is
    // always accepted.
    if (!FClosed) {
        FClosed = true;
        FormClose();
    }
    Event->accept();
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    // Resizes of viewPanel are passed on here, and the event still goes through the base filter
    // below.
    if (Watched == viewPanel && Event->type() == QEvent::Resize) ViewPanelResize(viewPanel);
    // When the pointer leaves either panel's viewport while FHint holds something, the hint is
    // cleared by reporting an empty link.
    if (Event->type() == QEvent::Leave && !FHint.empty()) {
        if (Watched == SearchWnd->viewport()) SearchWndLinkCovered(std::string());
        if (Watched == WordWnd->viewport()) WordWndLinkCovered(std::string());
    }
    // Only the interlinear view's hints follow the hint option.
    if (Event->type() == QEvent::ToolTip && FView && (Watched == FView || Watched == FView->viewport()) &&
        !aHint->isChecked())
        return true;
    // Returning true above drops the tooltip; every other event, including the handled resize and
    // leave, continues to QMainWindow.
    return QMainWindow::eventFilter(Watched, Event);
}

}  // namespace tavrolex
