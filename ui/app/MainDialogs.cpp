// The main window's commands that open the dialogs living for the whole run.
#include "app/Forms.h"
#include "app/ErrorBox.h"
#include "app/MainUnit.h"
#include "interlinear/GreekView.h"
#include "markup/TextView.h"
#include "references/OpenU.h"
#include "search/SearchUnit.h"
#include "search/StatView.h"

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
    Guarded([&] { StatForm->LoadStats(*SearchWnd, FSearchResult.FullStats); });
    StatForm->exec();
}

}  // namespace tavrolex
