// The back and forward lists of the main window; the list arithmetic lives in THistory.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "common/Icons.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"

namespace tavrolex {

namespace {

int32_t ShownPlace(const TGreekView& view) {
    return PackPlace(view.CurrentBook(), view.CurrentChapter(), view.CurrentVerse());
}

// Empties a menu without deleting an item whose own click may be running right now.
void ClearMenu(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        menu->removeAction(a);
        a->deleteLater();
    }
}

}  // namespace

void TMainForm::RebuildHistoryMenus() {
    for (QMenu* menu : {menuBack, menuForward}) {
        ClearMenu(menu);
        const bool back = menu == menuBack;
        for (int32_t place : back ? FHistory.Back : FHistory.Forward) {
            const QString caption =
                Cp1251ToQString(FormatReference(PlaceBook(place), PlaceChapter(place), PlaceVerse(place)));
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
    THistory::Push(Button->property("Tag").toInt() == 0 ? FHistory.Back : FHistory.Forward, Place);
    RebuildHistoryMenus();
}

void TMainForm::TextOpen() {
    const int32_t opened = ShownPlace(*FView);
    FHistory.TextOpened(opened);
    CheckScrollStatus();
    RebuildHistoryMenus();
    aBack->setEnabled(!FHistory.Back.empty());
    aForward->setEnabled(!FHistory.Forward.empty());
}

void TMainForm::BackClick(QAction* Sender) {
    const qsizetype k = menuBack->actions().indexOf(Sender);
    if (k < 0) return;
    FHistory.GoBack(static_cast<size_t>(k), ShownPlace(*FView),
                    [this](int32_t p) { FView->GoToVerse(PlaceBook(p), PlaceChapter(p), PlaceVerse(p)); });
    RebuildHistoryMenus();
    aBack->setEnabled(!FHistory.Back.empty());
    aForward->setEnabled(!FHistory.Forward.empty());
}

void TMainForm::ForwardClick(QAction* Sender) {
    const qsizetype k = menuForward->actions().indexOf(Sender);
    if (k < 0) return;
    FHistory.GoForward(static_cast<size_t>(k), ShownPlace(*FView),
                       [this](int32_t p) { FView->GoToVerse(PlaceBook(p), PlaceChapter(p), PlaceVerse(p)); });
    RebuildHistoryMenus();
    aBack->setEnabled(!FHistory.Back.empty());
    aForward->setEnabled(!FHistory.Forward.empty());
}

void TMainForm::mBackClick() {
    if (!menuBack->actions().isEmpty()) BackClick(menuBack->actions().front());
}

void TMainForm::mForwardClick() {
    if (!menuForward->actions().isEmpty()) ForwardClick(menuForward->actions().front());
}

}  // namespace tavrolex
