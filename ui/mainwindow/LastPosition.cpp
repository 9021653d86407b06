// Start-up restore and shutdown save of the main window. LoadSettings and SaveSettings are in
// Settings.cpp; what is here restores the last place, search, page and term.
#include "export/ExportDialog.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "session/Session.h"

namespace tavrolex {

void TMainForm::FormShow() {
    LoadSettings();
    TIniFile& ini = FSession->IniFile;
    // Selected, not opened: reading must not create the section ahead of the others in a new file.
    ini.SelectSection("Last Position");
    const int verse = ini.ReadInteger("Verse", 1);
    const int chapter = ini.ReadInteger("Chapter", 1);
    const int book = ini.ReadInteger("Book", 1);
    FView->GoToVerse({book, chapter, verse});
    const int method = ini.ReadInteger("Method", 0);
    const std::string text = ini.ReadString("TextToFind", "");
    const int word = ini.ReadInteger("Word", 0);
    if (method != 0 || word != 0) FView->RunSearch(word, text, method);
    LoadPage(ini.ReadInteger("Page", 0));
    const std::string term = ini.ReadString("Term", "");
    if (!term.empty()) {
        if (term.front() == '$' || term.front() == '%')
            WordWndLinkClicked(term);
        else
            SearchWndLinkClicked(term);
    }
}

void TMainForm::FormClose() { SaveSettings(); }

bool TMainForm::ExportImage(int& MaxWidth, QString& FileName) {
    return TExpForm::ExportImage(this, FSession->IniFile, MaxWidth, FileName);
}

}  // namespace tavrolex
