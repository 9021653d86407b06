// The dialogs that live for the whole run, and the main window's commands that open them.
#include "common/ErrorBox.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "references/OpenPassageDialog.h"
#include "search/HitsByBook.h"
#include "search/SearchDialog.h"
#include "search/SearchEngine.h"
#include "search/StatisticsWindow.h"
#include "session/Session.h"

namespace tavrolex {

// Makes the three dialogs once, owned by the window. The lambdas reach into FSession, so the
// session must already exist, and FormCreate ensures this by calling this method last.
void TMainForm::CreateForms() {
    // In the program's order: open-passage dialog, statistics window, search dialog.
    FOpenForm = new TOpenForm(&FSession->LinkParser, this);
    FStatForm = new TStatForm(this);
    FStatForm->OnFontChange = [](TTextView* Sender, LogFont& Fnt) { FontChange(Sender, Fnt); };
    FStatForm->statsView->onLinkClicked = [this](TTextView*, const std::string& Link) {
        // Only a link starting with kByBookLink opens the chart; an empty link is rejected before
        // front() is read.
        if (!Link.empty() && Link.front() == kByBookLink) ShowHitsByBook();
    };
    FSearchForm = new TSearchForm(this);
    FSearchForm->OnSearch = [this](uint8_t Method, const std::string& Text, bool Greek) {
        TSearchResult result;
        // The search is given the session's two modules and LastSearch, and SearchComplete then
        // gets the result with open set to true.
        Search(FSession->TextModule, FSession->SynodalModule, FSession->LastSearch, nullptr, Text, Greek, Method,
               result);
        SearchComplete(result, true);
    };
}

void TMainForm::actSearch() { FSearchForm->exec(); }

void TMainForm::actOpenText() {
    if (const auto place = FOpenForm->Execute()) FView->GoToVerse(*place);
}

void TMainForm::ShowStatistics() {
    std::string stats = FSession->SearchResult.FullStats;
    // The by-book link is appended only when there was at least one hit.
    if (FSession->SearchResult.Hits.Total() > 0) stats += "<br>" + ByBookLinkMarkup();
    Guarded([&] { FStatForm->LoadStats(*SearchWnd, stats); });
    FStatForm->exec();
}

}  // namespace tavrolex
