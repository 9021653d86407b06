#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "data/StringList.h"
#include "fonts/LogFont.h"
#include "navigation/History.h"
#include "search/SearchTypes.h"
#include "wordpanel/WordInfo.h"

class QAction;
class QFrame;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;

namespace tavrolex {

class TdcHintEx;
class TFoundWords;
class TGreekView;
class THeaderControl;
class TOwnerDrawCombo;
class TSimleTextModule;
class TTextModule;
class TTextView;

// The program's only main window and the hub of everything: the interlinear view, the search
// result panel on the left, the word panel at the bottom, the tool bars, menus and actions, the
// history and the result pages. Requires the data module (DllLoader) to be loaded.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The settings file is the one SettingsFileLocation names.
    explicit TMainForm(QWidget* parent = nullptr);
    // The same with the settings file given (tests).
    TMainForm(const QString& SettingsFile, QWidget* parent);
    ~TMainForm() override;

    static QString DefaultSettingsFile();

    // --- layout (names as in the window's design)
    QFrame* Bevel1;
    QSplitter* Splitter1;  // Panel1 | Panel2
    QWidget* Panel1;
    QWidget* Panel4;
    QToolBar* ToolBar1;
    TTextView* SearchWnd;
    QWidget* Panel2;
    QWidget* Panel5;
    QToolBar* ToolBar3;
    QToolBar* ToolBar2;
    QSplitter* Splitter2;  // Panel3 over WordWnd
    QWidget* Panel3;
    THeaderControl* Header;
    TTextView* WordWnd;
    TOwnerDrawCombo* cbBook;
    TOwnerDrawCombo* cbChapter;
    QToolButton* btnSearch;
    QToolButton* ToolButton13;
    QToolButton* mBack;
    QToolButton* mForward;
    QToolButton* tb3;
    QToolButton* mPrevPage;  // aPrev
    QToolButton* mNextPage;  // aNext

    // --- actions
    QAction *aPrevBook, *aPrevChapter, *aNextBook, *aNextChapter;
    QAction *aMnem, *aStrong, *aText, *aBreak, *aLight;
    QAction *aLeft, *aCenter, *aRight;
    QAction *aHint, *aAbout, *aBack, *aForward, *aOpen;
    QAction *aPrev, *aNext, *aCopySearch;
    QAction *aExit, *aSearch, *aFonts, *aHelp;

    // --- menus
    QMenu* PopupMenu1;  // books and chapters
    QMenu* SearchPopup;
    QMenu* WordPopup;
    QMenu* menuBack;
    QMenu* menuForward;
    QMenu* menuPageA;  // earlier result pages, nearest first
    QMenu* menuPageB;  // later result pages

    // --- owned data
    TGreekView* FView = nullptr;
    TStrList FStrongs;
    TStrList FDictionary;
    std::vector<std::string> FResultPages;
    std::vector<std::string> FPageRanges;
    TSearchResult FSearchResult;
    TLastSearch FLastSearch;  // the view's searches record themselves here
    int FCurrentPage = 0;
    std::string FTerm;      // the link that last filled the word panel
    std::string FLastLink;  // the search-panel link hovered last
    THistory FHistory;      // back and forward lists, current place and jump flag
    std::unique_ptr<TFoundWords> FFoundWords;  // what the last search lights in each chapter

    // --- navigation (chapter navigation and selectors)
    void CheckScrollStatus();
    void BuildChaptersList(int Chapter);
    void MenuClick(QAction* Sender);
    void actPrevBook();
    void actNextBook();
    void actPrevChapter();
    void actNextChapter();
    void actAlign(QAction* Sender);
    void actShowMnem();
    void actShowStrong();
    void actShowTranslation();
    void actBreakLines();
    void actShowHint();
    void actAbout();
    void actClose();
    void actSearch();
    void actOpenText();
    void FontsShow();
    void tb3Click();
    void sbLeftPanelClick();
    void HelpClick();
    void cbBookChange();
    void cbChapterChange();
    void Panel3Resize(QObject* Sender);
    void HeaderSectionResize(THeaderControl* HeaderControl, int Section);
    static void FontChange(TTextView* Sender, LogFont& Fnt);

    // --- history
    void AddMenuItem(QToolButton* Button, int32_t Place);
    void TextOpen();
    void BackClick(QAction* Sender);
    void ForwardClick(QAction* Sender);
    void mBackClick();
    void mForwardClick();

    // --- word panel
    void WordClick(PTextUnit Ref, int Line);
    void MenuOpenWord();
    std::string GetWordInfo(PTextUnit Ref, bool Brief) const;
    void OpenStrong(int Number);
    void WordWndLinkClicked(const std::string& Link);
    void WordWndLinkCovered(const std::string& Link);
    TWordSources WordSources() const;

    // --- result pages
    void SearchComplete(const TSearchResult& SearchResult, bool OpenPage);
    void LoadPage(int Page);
    void actOpenPage(QAction* Sender);
    void MenuPageClick(QAction* Sender);
    void actCopySearch();
    void SearchWndLinkClicked(const std::string& Link);
    void SearchWndLinkCovered(const std::string& Link);
    // The full statistics of the last search in the statistics window ("@" link).
    void ShowStatistics();
    // The chart of the last search's hits by book ("^" link); a bar's click opens its page.
    void ShowHitsByBook();
    // The view lights the last search's words while the option is on.
    void UpdateLighting();

    // --- the window's hint, shown over the two markup panels (code page 1251)
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Text);
    void CancelHint();

    // --- settings and export (Settings.cpp, LastPosition.cpp, export/ExportDialog.cpp)
    void FormShow();
    void FormClose();
    void LoadSettings();
    void SaveSettings();
    bool ExportImage(int& MaxWidth, QString& FileName);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void FormDestroy();
    void CreateActions();
    void CreateLayout();
    void CreateMenus();
    void BuildBookMenu();
    void RebuildHistoryMenus();
    void GoTo(int Book, int Chapter, int Verse);
    const TTextModule& Module() const;
    void FillPageMenu(QMenu* Menu, bool Later);

    // What the page menus list, fixed when a page is shown; their items are made only when a
    // menu is about to open, so that a page turn costs nothing per page. A result kept without
    // showing a page leaves them listing the page shown before, as if they had been filled then.
    struct TPageMenus {
        int Page = -1;  // none shown yet: the menus are empty
        int PageCount = 0;
        int Count = 0;
        bool RangesReplaced = false;           // a later result replaced FPageRanges since
        std::vector<std::string> ShownRanges;  // the shown result's ranges, kept when replaced
        bool FilledA = false, FilledB = false;
    };
    TPageMenus FPageMenus;
    QIcon FPageIcon;  // the page items' picture, drawn once

    QString FSettingsFile;
    TdcHintEx* FHintEx = nullptr;
    std::string FHint;
    bool FShown = false;
    bool FClosed = false;
    bool FHeaderAdjusting = false;
};

}  // namespace tavrolex
