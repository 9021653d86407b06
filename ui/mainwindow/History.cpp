// The back and forward lists of the main window; the list arithmetic lives in THistory.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "common/Icons.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "session/Session.h"

namespace tavrolex {

namespace {

// Empties a menu without deleting an item whose own click may be running right now.
void ClearMenu(QMenu* menu) {
    // Each action is only detached here and deleted later by the event loop, so a QAction whose
    // triggered handler is running stays valid until that handler returns.
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        a->deleteLater();
    }
}

}  // namespace

// Rebuilds both menus from the session's lists, so item k of a menu matches entry k of its list.
// BackClick and ForwardClick rely on this when they turn an item's index back into a list
// position.
void TMainForm::RebuildHistoryMenus() {
    for (QMenu* menu : {menuBack, menuForward}) {
        ClearMenu(menu);
        const bool back = menu == menuBack;
        for (int32_t place : back ? FSession->History.Back : FSession->History.Forward) {
            const TPlace shown = UnpackPlace(place);
            const QString caption = Cp1251ToQString(FormatReference(shown.Book, shown.Chapter, shown.Verse));
            // Each entry shows an icon and the reference unpacked from the stored int32 place, and
            // the packed value is also kept as the action's data.
            QAction* item = menu->addAction(ImageListIcon(17), caption);
            item->setData(place);
            connect(item, &QAction::triggered, this, [this, item, back] {
                if (back)
                    BackClick(item);
                else
                    ForwardClick(item);
            });
        }
    }
}

void TMainForm::AddMenuItem(QToolButton* Button, int32_t Place) {
    THistory& history = FSession->History;
    // The button's Tag property picks the list: 0 pushes onto Back, and any other value pushes
    // onto Forward.
    THistory::Push(Button->property("Tag").toInt() == 0 ? history.Back : history.Forward, Place);
    RebuildHistoryMenus();
}

void TMainForm::TextOpen() {
    FSession->History.TextOpened(FView->Place());
    CheckScrollStatus();
    RebuildHistoryMenus();
    aBack->setEnabled(!FSession->History.Back.empty());
    aForward->setEnabled(!FSession->History.Forward.empty());
}

void TMainForm::BackClick(QAction* Sender) {
    // The item's index in the current menu is the position passed to GoBack; an action that is no
    // longer in the menu gives -1 and is ignored.
    const qsizetype k = menuBack->actions().indexOf(Sender);
    if (k < 0) return;
    FSession->History.GoBack(static_cast<size_t>(k), FView->Place(), [this](const TPlace& p) { FView->GoToVerse(p); });
    RebuildHistoryMenus();
    aBack->setEnabled(!FSession->History.Back.empty());
    aForward->setEnabled(!FSession->History.Forward.empty());
}

void TMainForm::ForwardClick(QAction* Sender) {
    const qsizetype k = menuForward->actions().indexOf(Sender);
    if (k < 0) return;
    FSession->History.GoForward(static_cast<size_t>(k), FView->Place(),
                                [this](const TPlace& p) { FView->GoToVerse(p); });
    RebuildHistoryMenus();
    aBack->setEnabled(!FSession->History.Back.empty());
    aForward->setEnabled(!FSession->History.Forward.empty());
}

void TMainForm::mBackClick() {
    // The tool button's own action uses the first item of the menu, index 0, and does nothing when
    // the list is empty.
    if (!menuBack->actions().isEmpty()) BackClick(menuBack->actions().front());
}

void TMainForm::mForwardClick() {
    if (!menuForward->actions().isEmpty()) ForwardClick(menuForward->actions().front());
}

}  // namespace tavrolex
