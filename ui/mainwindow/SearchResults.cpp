// The result pages of the main window: the page shown in the search panel, the page bar, the
// page buttons with their menus, copying all pages and the links of the result text.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

#include "common/ErrorBox.h"
#include "common/QtConversions.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "markup/MarkupText.h"
#include "markup/TextView.h"
#include "navigation/LinkTargets.h"
#include "search/ResultPages.h"
#include "session/Session.h"
#include "text/CodePage1251.h"
#include "text/ParseInteger.h"

namespace tavrolex {

namespace {

// Removes every item and schedules its deletion.
void ClearMenu(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        a->deleteLater();  // the clicked page item may be running its handler
    }
}

}  // namespace

void TMainForm::SearchComplete(const TSearchResult& SearchResult, bool OpenPage) {
    TSession& session = *FSession;
    // Before KeepResult replaces the ranges, the shown page's ranges move into the menu state so
    // its page menus still list them. Only the first replacement after a page is shown is saved.
    if (FPageMenus.Page >= 0 && !FPageMenus.RangesReplaced) {
        FPageMenus.ShownRanges = std::move(session.PageRanges);
        FPageMenus.RangesReplaced = true;
    }
    session.KeepResult(SearchResult);
    aCopySearch->setEnabled(SearchResult.Count > 0);
    UpdateLighting();
    // Without OpenPage the search panel keeps the page it shows.
    if (OpenPage) LoadPage(0);
}

void TMainForm::LoadPage(int Page) {
    const TSession& session = *FSession;
    const auto view = MakePageView(Page, session.ResultPages, session.PageRanges, session.SearchResult.Count);
    // When MakePageView yields nothing, the panel, buttons, menus and current page are all left as
    // they were.
    if (!view) return;
    ClearMenu(menuPageA);
    ClearMenu(menuPageB);
    // Resetting clears FilledA and FilledB, so each page menu is refilled for this page when next
    // opened.
    FPageMenus = TPageMenus();
    FPageMenus.Page = Page;
    FPageMenus.PageCount = static_cast<int>(session.ResultPages.size());
    FPageMenus.Count = session.SearchResult.Count;
    aPrev->setEnabled(view->PrevEnabled);
    aPrev->setToolTip(Cp1251ToQString(view->PrevHint));
    aNext->setEnabled(view->NextEnabled);
    aNext->setToolTip(Cp1251ToQString(view->NextHint));
    // An action with no hint of its own shows its caption; the buttons show the bare hint.
    mPrevPage->setToolTip(Cp1251ToQString(view->PrevHint));
    mNextPage->setToolTip(Cp1251ToQString(view->NextHint));
    Guarded([&] { SearchWnd->SetMarkup(view->Markup); });
    if (isVisible()) SearchWnd->setFocus();
    // CurrentPage changes only after the page's markup has been handed to the panel.
    FSession->CurrentPage = Page;
}

void TMainForm::FillPageMenu(QMenu* Menu, bool Later) {
    // Fills each menu at most once per shown page; a second opening reuses the items.
    bool& filled = Later ? FPageMenus.FilledB : FPageMenus.FilledA;
    if (filled) return;
    filled = true;
    const auto& ranges = FPageMenus.RangesReplaced ? FPageMenus.ShownRanges : FSession->PageRanges;
    for (const TPageMenuItem& page : PageMenuItems(FPageMenus.Page, FPageMenus.PageCount, Later, ranges, FPageMenus.Count)) {
        QAction* item = Menu->addAction(FPageIcon, Cp1251ToQString(page.Caption));
        item->setData(page.Tag);
        connect(item, &QAction::triggered, this, [this, item] { MenuPageClick(item); });
    }
}

// The action's data is added to the current page as an offset: page 3 with data -1 loads page 2.
void TMainForm::actOpenPage(QAction* Sender) { LoadPage(FSession->CurrentPage + Sender->data().toInt()); }

void TMainForm::MenuPageClick(QAction* Sender) { LoadPage(Sender->data().toInt()); }

void TMainForm::actCopySearch() { PutTextOnClipboard(MarkupToUnicodeText(JoinPages(FSession->ResultPages))); }

void TMainForm::SearchWndLinkClicked(const std::string& Link) {
    if (Link.empty()) return;
    const std::string_view arg = LinkArgument(Link);
    Guarded([&] {
        // The link's first character picks its kind: '!' a word offset, '#' a verse, '+' a page
        // number, '@' statistics, kByBookLink the per-book chart. Targets that fail to parse do
        // nothing.
        switch (Link.front()) {
            case '!':
                // The whole link, marker included, is kept as the session's term.
                FSession->Term = Link;
                WordClick(FSession->TextModule.UnitAt(StrToInt(arg)), 1);
                break;
            case '#':
                if (const auto place = ParseVerseTarget(arg)) FView->GoToVerse(*place);
                break;
            case '+':
                if (const auto page = ParseNumberTarget(arg)) LoadPage(*page);
                break;
            case '@': ShowStatistics(); break;
            case kByBookLink: ShowHitsByBook(); break;
            default: break;
        }
    });
}

// An empty link clears the hint, cancelling the open one first if there is one.
void TMainForm::SearchWndLinkCovered(const std::string& Link) {
    if (Link.empty()) {
        if (!FHint.empty()) CancelHint();
        SetHint(std::string());
        return;
    }
    if (Link != FLastLink) CancelHint();  // the hint reopens with the new text
    FLastLink = Link;
    const std::string_view arg = LinkArgument(Link);
    const TSession& session = *FSession;
    Guarded([&] {
        switch (Link.front()) {
            case '!': {
                PTextUnit r = session.TextModule.UnitAt(StrToInt(arg));
                SetHint(std::string());
                if (!r) break;  // an offset that names no record gives no hint
                // For results that are not Greek, the hint is the GetWordText(r, true) text in the
                // Nelko face. Otherwise it is the GetWordText(r, false) text without markup.
                // Punctuation is stripped in both cases.
                if (!session.SearchResult.Greek)
                    SetHint("<font face=\"Nelko\" size=\"5\">" +
                            StripPunctuation(session.TextModule.GetWordText(r, true)) + "</font>");
                else
                    SetHint(StripPunctuation(session.TextModule.GetWordText(r, false)));
                break;
            }
            case '+': {
                const int n = StrToInt(arg);
                // A page number outside the session's ranges gives no hint and leaves the previous
                // one.
                if (n >= 0 && n < static_cast<int>(session.PageRanges.size())) SetHint(session.PageRanges[n]);
                break;
            }
            case '@': SetHint(Utf8ToCp1251("Показать всю статистику по найденным словам")); break;
            case kByBookLink: SetHint(Cp1251<"Показать, сколько стихов найдено в каждой книге">); break;
            default: SetHint(std::string()); break;
        }
    });
}

}  // namespace tavrolex
