#include "search/StatisticsWindow.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/GradientButton.h"

namespace tavrolex {
namespace {

constexpr int kClientWidth = 325, kClientHeight = 477;
constexpr int kViewBottomGap = 38;              // below the view, for the button row
constexpr int kOkRightGap = 5, kOkBottomGap = 4;
constexpr int kOkWidth = 79, kOkHeight = 27;

}  // namespace

TStatForm::TStatForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Статистика нахождения слов"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The client area of a 333 x 504 tool window.
    resize(kClientWidth, kClientHeight);

    TextView1 = new TTextView(this);
    TextView1->viewport()->setCursor(Qt::ArrowCursor);
    TextView1->SetScrollBars(ssVertical);
    TextView1->SetHighlightLinks(false);
    TextView1->SetDefFontName("Verdana");
    TextView1->SetDefFontSize(10);
    TextView1->SetDefFontColor(clBtnText);
    TextView1->onFontChange = [this](TTextView* Sender, LogFont& Fnt) { TextView1FontChange(Sender, Fnt); };

    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    QFont bold = font();
    bold.setBold(true);
    gbOk->setFont(bold);
    gbOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(gbOk, &QPushButton::clicked, this, &QDialog::accept);
    PlaceControls();

    // Key preview: the form sees every key first, wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TStatForm::LoadStats(const TTextView& Panel, const std::string& Markup) {
    TextView1->SetDefFontName(Panel.DefFontName());
    TextView1->SetDefFontSize(Panel.DefFontSize());
    TextView1->SetDefFontColor(Panel.DefFontColor());
    TextView1->SetMarkup(Markup);
}

void TStatForm::TextView1FontChange(TTextView* Sender, LogFont& Fnt) {
    if (OnFontChange) OnFontChange(Sender, Fnt);
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TStatForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

void TStatForm::PlaceControls() {
    // The view follows all four sides, the button the right and bottom ones.
    TextView1->setGeometry(0, 0, width(), height() - kViewBottomGap);
    gbOk->setGeometry(width() - kOkRightGap - kOkWidth, height() - kOkBottomGap - kOkHeight, kOkWidth, kOkHeight);
}

bool TStatForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

bool TStatForm::FormKeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_Escape) return false;
    reject();
    return true;
}

}  // namespace tavrolex
