/*
 * Shows search statistics as markup in a text view inside a tool window with one Ok button.
 * LoadStats copies another view's default font name, size and colour before setting the markup.
 * Font changes in the view are passed on to OnFontChange when it is set. PlaceControls lays out
 * the view and the button again on every resize.
 */
#include "search/StatisticsWindow.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

#include "common/GradientButton.h"

namespace tavrolex {
namespace {

constexpr int kClientWidth = 325, kClientHeight = 477;
constexpr int kViewBottomGap = 38;              // below the view, for the button row
constexpr int kOkRightGap = 5, kOkBottomGap = 4;
// Example: at the initial 325 x 477 the view is 439 high and Ok sits at x 241, y 446, four pixels
// above the bottom.
constexpr int kOkWidth = 79, kOkHeight = 27;

}  // namespace

TStatForm::TStatForm(QWidget* parent) : TFormDialog(parent) {
    setWindowTitle(QStringLiteral("Статистика нахождения слов"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The client area of a 333 x 504 tool window.
    resize(kClientWidth, kClientHeight);

    statsView = new TTextView(this);
    statsView->setObjectName(QStringLiteral("statsView"));
    statsView->viewport()->setCursor(Qt::ArrowCursor);
    statsView->SetScrollBars(ssVertical);
    statsView->SetHighlightLinks(false);
    statsView->SetDefFontName("Verdana");
    statsView->SetDefFontSize(10);
    statsView->SetDefFontColor(clBtnText);
    statsView->onFontChange = [this](TTextView* Sender, LogFont& Fnt) {
        // Checked at each change, so OnFontChange may be set after construction.
        if (OnFontChange) OnFontChange(Sender, Fnt);
    };

    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    QFont bold = font();
    bold.setBold(true);
    gbOk->setFont(bold);
    gbOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(gbOk, &QPushButton::clicked, this, &QDialog::accept);
    // Called once both controls exist; resizeEvent repeats it later.
    PlaceControls();
    PreviewKeys();
}

void TStatForm::LoadStats(const TTextView& Panel, const std::string& Markup) {
    statsView->SetDefFontName(Panel.DefFontName());
    statsView->SetDefFontSize(Panel.DefFontSize());
    statsView->SetDefFontColor(Panel.DefFontColor());
    // The panel's defaults are copied before the markup is set.
    statsView->SetMarkup(Markup);
}

void TStatForm::resizeEvent(QResizeEvent* event) {
    TFormDialog::resizeEvent(event);
    PlaceControls();
}

void TStatForm::PlaceControls() {
    // The view follows all four sides, the button the right and bottom ones.
    statsView->setGeometry(0, 0, width(), height() - kViewBottomGap);
    gbOk->setGeometry(width() - kOkRightGap - kOkWidth, height() - kOkBottomGap - kOkHeight, kOkWidth, kOkHeight);
}

}  // namespace tavrolex
