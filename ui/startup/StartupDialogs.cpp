/*
 * Creates the three long-lived dialogs with the main window as parent and wires their callbacks to
 * it. Each global pointing at a dialog is cleared when that dialog is destroyed, so code that
 * tests it for null never reaches a deleted one.
 */
#include "startup/StartupDialogs.h"

#include "common/Globals.h"
#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "references/OpenPassageDialog.h"
#include "search/SearchDialog.h"
#include "search/SearchEngine.h"
#include "search/StatisticsWindow.h"

namespace tavrolex {

void CreateForms(TMainForm& Main) {
    OpenForm = new TOpenForm(LinkParser, &Main);
    StatForm = new TStatForm(&Main);
    StatForm->OnFontChange = [](TTextView* Sender, LogFont& Fnt) { TMainForm::FontChange(Sender, Fnt); };
    // Main is captured by reference; as the forms' parent it outlives them. An empty link is
    // tested first, so front() is never called on it.
    StatForm->TextView1->onLinkClicked = [&Main](TTextView*, const std::string& Link) {
        if (!Link.empty() && Link.front() == kByBookLink) Main.ShowHitsByBook();
    };
    SearchForm = new TSearchForm(&Main);
    for (QObject* form : {static_cast<QObject*>(OpenForm), static_cast<QObject*>(StatForm),
                          static_cast<QObject*>(SearchForm)})
        QObject::connect(form, &QObject::destroyed, [form] {
            if (form == OpenForm) OpenForm = nullptr;
            if (form == StatForm) StatForm = nullptr;
            if (form == SearchForm) SearchForm = nullptr;
        });
    SearchForm->OnSearch = [&Main](uint8_t Method, const std::string& Text, bool Greek) {
        TSearchResult result;
        // The result is local and handed to SearchComplete as soon as Search returns.
        Search(*Main.FView->TextModule, SynodalOrNone(), Main.FLastSearch, nullptr, Text,
               Greek, Method, result);
        Main.SearchComplete(result, true);
    };
}

}  // namespace tavrolex
