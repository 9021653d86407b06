// The fonts and colours dialog, opened from the main window's menu.
#include "dialogs/FontsDialog.h"
#include "mainwindow/MainWindow.h"
#include "session/Session.h"

namespace tavrolex {

void TMainForm::FontsShow() {
    TSettingsTargets targets;
    targets.View = FView;
    targets.SearchWnd = SearchWnd;
    targets.WordWnd = WordWnd;
    targets.GetWordInfo = [this](PTextUnit Ref, bool Brief) { return GetWordInfo(Ref, Brief); };
    targets.FontChange = &TMainForm::FontChange;
    targets.Refresh = [this] {
        LoadPage(FSession->CurrentPage);
        SearchWndLinkClicked(FSession->Term);
    };
    TSettings dialog(targets, this);
    dialog.exec();
}

}  // namespace tavrolex
