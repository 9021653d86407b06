// What the last search found, seen from the text: its words lit in the open chapter, and its
// verses counted by book in a chart.
#include <QAction>
#include <QApplication>

#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "search/HitsByBookChart.h"
#include "search/StatisticsWindow.h"
#include "session/Session.h"

namespace tavrolex {

void TMainForm::UpdateLighting() {
    FView->SetFoundWords(aLight->isChecked() ? FSession->FoundWords.get() : nullptr);
}

void TMainForm::ShowHitsByBook() {
    // Over the statistics window when opened from it.
    QWidget* owner = QApplication::activeModalWidget();
    THitsByBookChart chart(owner ? owner : this);
    chart.SetBars(BookBars(FSession->SearchResult.Hits, FSession->TextModule.BookCount), FSession->SearchResult.Count);
    int page = -1;
    chart.OnPageClick = [&](int Page) {
        page = Page;
        chart.accept();
    };
    chart.exec();
    if (page < 0) return;
    if (owner == FStatForm) FStatForm->accept();
    LoadPage(page);
}

}  // namespace tavrolex
