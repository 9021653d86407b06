#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "data/Place.h"
#include "data/TextUnit.h"
#include "fonts/LogFont.h"
#include "search/SearchTypes.h"

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;

namespace tavrolex {

class TdcHintEx;
class TGreekView;
class THeaderControl;
class TIniFile;
class TOpenForm;
class TOwnerDrawCombo;
class TSearchForm;
class TSession;
class TStatForm;
class TTextView;

// The program's only main window and the hub of everything: the interlinear view, the search
// result panel on the left, the word panel at the bottom, the tool bars, menus and actions, and the
// dialogs that live for the whole run. What the reader has open is the session, which the window
// owns. Requires the data module (DllLoader) to be loaded.
//
// Its widgets, actions and menus carry their names as object names (findChild reaches them): the
// design's names ("FView", "SearchWnd", "WordWnd", "cbBook", "aNextChapter", "menuBack", ...), and
// for the design's default names the names below.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The settings file is the one SettingsFileLocation names.
    explicit TMainForm(QWidget* parent = nullptr);
    // The same with the settings file given (tests).
    TMainForm(const QString& SettingsFile, QWidget* parent);
    ~TMainForm() override;

    static QString DefaultSettingsFile();

    // The module, the place, the history, the last search and its pages.
    TSession& Session() { return *FSession; }
    const TSession& Session() const { return *FSession; }

    // The onFontChange handler of every markup panel: text in the Greek face gets ClearType quality.
    static void FontChange(TTextView* Sender, LogFont& Fnt);

    // What no widget shows, for tests: the hint over the markup panels (code page 1251), and the
    // search panel's link the pointer covered last.
    const std::string& Hint() const { return FHint; }
    const std::string& LastLink() const { return FLastLink; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // --- construction and lifetime (MainWindow.cpp)
    void FormCreate();
    void FormDestroy();
    void CreateActions();
    void CreateMenus();
    void CreateLayout();
    void BuildBookMenu();
    void CreateForms();  // DialogCommands.cpp

    // --- chapter navigation, selectors, options, layout handlers (Navigation.cpp)
    void GoTo(const TPlace& Place);
    void CheckScrollStatus();
    void BuildChaptersList(int Chapter);
    void MenuClick(QAction* Sender);
    void actPrevBook();
    void actNextBook();
    void actPrevChapter();
    void actNextChapter();
    void actAlign(QAction* Sender);
    void actAbout();
    void actClose();
    void cbBookChange();
    void cbChapterChange();
    void ShowBookMenu();  // tb3Click in the design
    void sbLeftPanelClick();
    void HelpClick();
    void ViewPanelResize(QObject* Sender);  // Panel3Resize in the design
    void HeaderSectionResize(THeaderControl* HeaderControl, int Section);

    // --- dialogs (DialogCommands.cpp, FontsCommand.cpp, FoundOverview.cpp)
    void actSearch();
    void actOpenText();
    void FontsShow();
    void ShowStatistics();  // the full statistics of the last search ("@" link)
    void ShowHitsByBook();  // the chart of the last search's hits by book ("^" link)
    void UpdateLighting();  // the view lights the last search's words while the option is on

    // --- history (History.cpp)
    void AddMenuItem(QToolButton* Button, int32_t Place);
    void TextOpen();
    void BackClick(QAction* Sender);
    void ForwardClick(QAction* Sender);
    void mBackClick();
    void mForwardClick();
    void RebuildHistoryMenus();

    // --- word panel (WordPanel.cpp)
    void WordClick(PTextUnit Ref, int Line);
    void MenuOpenWord();
    std::string GetWordInfo(PTextUnit Ref, bool Brief) const;
    void OpenStrong(int Number);
    void WordWndLinkClicked(const std::string& Link);
    void WordWndLinkCovered(const std::string& Link);
    void SetHint(const std::string& Text);
    void CancelHint();

    // --- result pages (SearchResults.cpp)
    void SearchComplete(const TSearchResult& SearchResult, bool OpenPage);
    void LoadPage(int Page);
    void FillPageMenu(QMenu* Menu, bool Later);
    void actOpenPage(QAction* Sender);
    void MenuPageClick(QAction* Sender);
    void actCopySearch();
    void SearchWndLinkClicked(const std::string& Link);
    void SearchWndLinkCovered(const std::string& Link);

    // --- settings and export (Settings.cpp, LastPosition.cpp)
    void FormShow();
    void FormClose();
    // The options of the sections "Main" and "Fonts" in one pass: read into the window when
    // Ini.Writing is false, written from it when true.
    void Settings(TIniFile& Ini);
    void LoadSettings();
    void SaveSettings();
    void LoadHistory(TIniFile& Ini, const char* Section, QToolButton* Button);
    bool ExportImage(int& MaxWidth, QString& FileName);

    std::unique_ptr<TSession> FSession;
    QString FSettingsFile;

    // --- widgets
    QWidget* searchPanel;            // Panel1: the search side, left
    QSplitter* searchSplitter;       // Splitter1: the search side | the text side
    TTextView* SearchWnd;
    QToolButton* mPrevPage;          // aPrev with its page menu
    QToolButton* mNextPage;          // aNext with its page menu
    QToolButton* btnSearch;
    QToolButton* leftPanelButton;    // ToolButton13: shows or hides the search side
    QToolButton* mBack;
    QToolButton* mForward;
    QToolBar* bookToolBar;           // ToolBar2: the book and chapter selectors and commands
    TOwnerDrawCombo* cbBook;
    TOwnerDrawCombo* cbChapter;
    QToolButton* bookMenuButton;     // tb3: opens bookMenu
    QSplitter* wordPanelSplitter;    // Splitter2: the view over the word panel
    QWidget* viewPanel;              // Panel3: Header over FView
    THeaderControl* Header;
    TGreekView* FView = nullptr;
    TTextView* WordWnd;

    // --- actions
    QAction *aPrevBook, *aPrevChapter, *aNextBook, *aNextChapter;
    QAction *aMnem, *aStrong, *aText, *aBreak, *aLight;
    QAction *aLeft, *aCenter, *aRight;
    QAction *aHint, *aAbout, *aBack, *aForward, *aOpen;
    QAction *aPrev, *aNext, *aCopySearch;
    QAction *aExit, *aSearch, *aFonts, *aHelp;

    // --- menus
    QMenu* bookMenu;  // PopupMenu1: books and chapters
    QMenu* SearchPopup;
    QMenu* WordPopup;
    QMenu* menuBack;
    QMenu* menuForward;
    QMenu* menuPageA;  // earlier result pages, nearest first
    QMenu* menuPageB;  // later result pages

    // --- the dialogs that live for the whole run, owned as children
    TOpenForm* FOpenForm = nullptr;
    TStatForm* FStatForm = nullptr;
    TSearchForm* FSearchForm = nullptr;
    TdcHintEx* FHintEx = nullptr;

    // What the page menus list, fixed when a page is shown; their items are made only when a
    // menu is about to open, so that a page turn costs nothing per page. A result kept without
    // showing a page leaves them listing the page shown before, as if they had been filled then.
    struct TPageMenus {
        int Page = -1;  // none shown yet: the menus are empty
        int PageCount = 0;
        int Count = 0;
        bool RangesReplaced = false;           // a later result replaced the session's ranges since
        std::vector<std::string> ShownRanges;  // the shown result's ranges, kept when replaced
        bool FilledA = false, FilledB = false;
    };
    TPageMenus FPageMenus;
    QIcon FPageIcon;  // the page items' picture, drawn once

    std::string FHint;
    std::string FLastLink;  // the search panel's link covered last
    bool FShown = false;
    bool FClosed = false;
};

}  // namespace tavrolex
