// The main window's commands that open the dialogs living for the whole run.
#include "common/ErrorBox.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "references/OpenPassageDialog.h"
#include "search/SearchDialog.h"
#include "search/StatisticsWindow.h"
#include "startup/StartupDialogs.h"

namespace tavrolex {

void TMainForm::actSearch() {
    if (SearchForm) SearchForm->exec();
}

void TMainForm::actOpenText() {
    int book, chapter, verse;
    if (OpenForm && OpenForm->Execute(book, chapter, verse)) FView->GoToVerse(book, chapter, verse);
}

void TMainForm::ShowStatistics() {
    if (!StatForm) return;
    std::string stats = FSearchResult.FullStats;
    if (FSearchResult.Hits.Total() > 0) stats += "<br>" + ByBookLinkMarkup();
    Guarded([&] { StatForm->LoadStats(*SearchWnd, stats); });
    StatForm->exec();
}

}  // namespace tavrolex
