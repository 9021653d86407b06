// Chapter navigation, selectors, view options and the layout handlers of the main window.
#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/AboutBox.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/Help.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OwnerDrawCombo.h"
#include "markup/TextView.h"
#include "session/Session.h"

namespace tavrolex {

void TMainForm::GoTo(const TPlace& Place) { FView->GoToVerse(Place); }

// Every jump below lands on verse 1.

void TMainForm::actNextChapter() {
    // Moves to the next chapter. From a book's last chapter it goes to chapter 1 of the next book,
    // so book 3 at its last chapter leads to {4, 1, 1}. From the last chapter of the last book
    // nothing happens.
    const TTextModule& module = FSession->TextModule;
    const int B = FView->CurrentBook(), C = FView->CurrentChapter(), N = module.BookCount;
    if (C != module.ChapterCount(B))
        GoTo({B, C + 1, 1});
    else if (B != N)
        GoTo({B + 1, 1, 1});
}

// From chapter 1 of any book but the first, goes to the last chapter of the previous book; that
// chapter number comes from the module's chapter count for B - 1.
void TMainForm::actPrevChapter() {
    const int B = FView->CurrentBook(), C = FView->CurrentChapter();
    if (C != 1)
        GoTo({B, C - 1, 1});
    else if (B != 1)
        GoTo({B - 1, FSession->TextModule.ChapterCount(B - 1), 1});
}

void TMainForm::actPrevBook() {
    const int B = FView->CurrentBook();
    if (B != 1) GoTo({B - 1, 1, 1});
}

void TMainForm::actNextBook() {
    const int B = FView->CurrentBook();
    if (B != FSession->TextModule.BookCount) GoTo({B + 1, 1, 1});
}

// Chapter buttons stay enabled at a book's edge whenever a neighbouring book exists, matching the
// way actNextChapter and actPrevChapter cross books.
void TMainForm::CheckScrollStatus() {
    const TTextModule& module = FSession->TextModule;
    const int B = FView->CurrentBook(), C = FView->CurrentChapter(), N = module.BookCount;
    aPrevBook->setEnabled(B > 1);
    aNextBook->setEnabled(B < N);
    aPrevChapter->setEnabled(C > 1 || aPrevBook->isEnabled());
    aNextChapter->setEnabled(C < module.ChapterCount(B) || aNextBook->isEnabled());
    // The combo index is zero-based and book numbers are one-based. BuildChaptersList reads this
    // index, so the book must be selected before the list is rebuilt.
    cbBook->setCurrentIndex(B - 1);
    BuildChaptersList(C);
}

void TMainForm::BuildChaptersList(int Chapter) {
    cbChapter->setUpdatesEnabled(false);
    // Keeps the clear, refill and reselection from emitting the chapter box's signals while the
    // list is rebuilt.
    const QSignalBlocker block(cbChapter);
    cbChapter->clear();
    const int book = cbBook->currentIndex() + 1;
    const int n = FSession->TextModule.ChapterCount(book);
    QStringList items;
    items.reserve(n);
    // Item k - 1 is chapter k, so a book with 3 chapters gets items 0..2.
    for (int k = 1; k <= n; ++k) items << QStringLiteral("Глава ") + QString::number(k);
    cbChapter->addItems(items);
    cbChapter->setCurrentIndex(Chapter - 1);
    cbChapter->setUpdatesEnabled(true);
}

// Puts focus back on the view, then jumps to chapter 1, verse 1 of the chosen book.
void TMainForm::cbBookChange() {
    FView->setFocus();
    GoTo({cbBook->currentIndex() + 1, 1, 1});
}

void TMainForm::cbChapterChange() {
    FView->setFocus();
    GoTo({cbBook->currentIndex() + 1, cbChapter->currentIndex() + 1, 1});
}

// Opens the menu just below the button's bottom-left corner: that point is mapped into the tool
// bar, then to screen coordinates.
void TMainForm::ShowBookMenu() {
    const QPoint at = bookMenuButton->mapTo(bookToolBar, QPoint(0, bookMenuButton->height()));
    bookMenu->popup(bookToolBar->mapToGlobal(at));
}

void TMainForm::MenuClick(QAction* Sender) {
    if (!Sender) return;
    // A chapter item sits in its book's submenu, whose menu action carries the book number.
    auto* menu = qobject_cast<QMenu*>(Sender->parent());
    // The tag is 0 for an item of bookMenu itself or one outside any QMenu, and the item's data is
    // then a book number. Otherwise the data is a chapter: chapter 5 in a submenu tagged 2 goes to
    // {2, 5, 1}.
    const int parentTag = menu && menu != bookMenu ? menu->menuAction()->data().toInt() : 0;
    if (parentTag > 0)
        GoTo({parentTag, Sender->data().toInt(), 1});
    else
        GoTo({Sender->data().toInt(), 1, 1});
}

// Data 1, 2 and 3 choose left, centre and right; any other value leaves the alignment unchanged.
// Only Sender among the three align actions ends checked.
void TMainForm::actAlign(QAction* Sender) {
    switch (Sender->data().toInt()) {
        case 1: FView->SetTextAlign(taLeftJustify); break;
        case 2: FView->SetTextAlign(taCenter); break;
        case 3: FView->SetTextAlign(taRightJustify); break;
        default: break;
    }
    for (QAction* a : {aLeft, aCenter, aRight}) a->setChecked(a == Sender);
}

void TMainForm::actAbout() {
    TAboutForm about(this);
    about.exec();
}

void TMainForm::actClose() { close(); }

void TMainForm::HelpClick() { ShowHelp(); }

// Updates stay off so the panel and splitter change repaint once. The handle is disabled while the
// panel is hidden, so it cannot be dragged open.
void TMainForm::sbLeftPanelClick() {
    setUpdatesEnabled(false);
    const bool show = !searchPanel->isVisible();
    searchPanel->setVisible(show);
    searchSplitter->handle(1)->setEnabled(show);
    setUpdatesEnabled(true);
    update();
}

// With a Sender, column 0 takes what section 1 leaves; with none, section 1 takes the remainder.
// Example: W = 800 and section 1 = 150 give section 0 = 650 and a view margin of 143.
void TMainForm::ViewPanelResize(QObject* Sender) {
    const int W = viewPanel->contentsRect().width();
    if (Sender)
        Header->SetSectionWidth(0, W - Header->SectionWidth(1));
    else
        Header->SetSectionWidth(1, W - Header->SectionWidth(0));
    if (FView) FView->SetRightMargin(Header->SectionWidth(1) - 7);
}

// Keeps column 0 at least 200 wide while leaving at least 100 for column 1; the second rule wins.
// Example: W = 500 and S0 = 450 give 400. Column 1 then takes the rest.
void TMainForm::HeaderSectionResize(THeaderControl*, int) {
    const int W = viewPanel->contentsRect().width();
    const int S0 = Header->SectionWidth(0);
    if (W - S0 < 100)
        Header->SetSectionWidth(0, W - 100);
    else if (S0 < 200)
        Header->SetSectionWidth(0, 200);
    ViewPanelResize(nullptr);
}

// Only the face named "Nelko" gets ClearType quality; every other font passes unchanged.
void TMainForm::FontChange(TTextView*, LogFont& Fnt) {
    if (Fnt.FaceName == "Nelko") Fnt.Quality = kClearTypeQuality;
}

}  // namespace tavrolex
