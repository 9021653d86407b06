#include "hint/HintWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <stdexcept>

#include "hint/HintPlacement.h"
#include "text/CodePage1251.h"

namespace tavrolex {

TdcHintEx* CurrentHintEx = nullptr;
PTextUnit HintWord = nullptr;

namespace {

// The hint opens this far below the pointer's hot spot, clear of the arrow's picture.
constexpr int kCursorHeightMargin = 20;
// Markup hints wrap at this client width less the view's margins.
constexpr int kHintViewWidth = 300;
constexpr int kHintViewHeight = 350;

std::string ToCp1251(const QString& Text) { return Utf8ToCp1251(Text.toUtf8().toStdString()); }

QRect ToQRect(const THintRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
THintRect ToHintRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Hidden widgets get their resize events only when shown; the hint's view is never shown, so it
// is handed them at once: the scroll area's places its viewport, the viewport's lays out the text.
void Resize(TTextView* View, const QSize& Size) {
    const QSize oldSize = View->size();
    const QSize oldClient = View->viewport()->size();
    View->resize(Size);
    QResizeEvent areaEvent(View->size(), oldSize);
    QCoreApplication::sendEvent(View, &areaEvent);
    QResizeEvent clientEvent(View->viewport()->size(), oldClient);
    QCoreApplication::sendEvent(View->viewport(), &clientEvent);
}

// Gives a scroll area a viewport (its client area) of exactly that size.
void SetClientSize(TTextView* View, int Width, int Height) {
    Resize(View, QSize(Width, Height));
    const QSize frame = View->size() - View->viewport()->size();
    Resize(View, QSize(Width, Height) + frame);
}

TDesktopArea VirtualDesktopAt(const QPoint& GlobalPos) {
    QScreen* screen = QGuiApplication::screenAt(GlobalPos);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect desktop = screen->virtualGeometry();
    return {desktop.left(), desktop.top(), desktop.width(), desktop.height()};
}

// The first widget from Control up to its window that carries a hint: the one the platform's
// tool-tip event climbs to.
QWidget* HintCarrier(QWidget* Control) {
    for (QWidget* w = Control; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Plain hints break CR LF like LF.
QString PlainText(const QString& Hint) {
    QString text = Hint;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

constexpr int kPlainTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

// ------------------------------------------------------------------------------ hint window

TdcInternalHintEx::TdcInternalHintEx(QWidget* Parent)
    : QWidget(Parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);

    FHintView = new TTextView(this);
    FHintView->hide();
    FHintView->onFontChange = [](TTextView* Sender, LogFont& Fnt) {
        if (CurrentHintEx && CurrentHintEx->onFontChange) CurrentHintEx->onFontChange(Sender, Fnt);
    };
    FHintView->SetScrollBars(ssNone);
    FHintView->SetDefFontSize(9);
    FHintView->SetDefFontName("Tahoma");
    SetClientSize(FHintView, kHintViewWidth, kHintViewHeight);
}

QRect TdcInternalHintEx::CalcHintRect(int MaxWidth, const QString& AHint) {
    std::string markup;
    switch (HintKind(ToCp1251(AHint))) {
        case THintKind::Word:
            if (!HintWord || !CurrentHintEx || !CurrentHintEx->GetWordHint) return {};
            markup = CurrentHintEx->GetWordHint(HintWord);
            if (markup.empty()) return {};
            break;
        case THintKind::Markup:
            markup = ToCp1251(AHint);
            break;
        case THintKind::Plain: {
            const QFont font = CurrentHintEx ? CurrentHintEx->Font().Font : QToolTip::font();
            const QRect measured =
                QFontMetrics(font).boundingRect(QRect(0, 0, MaxWidth, 0), kPlainTextFlags, PlainText(AHint));
            return ToQRect(PlainHintRect(measured.width(), measured.height()));
        }
    }
    FHintView->SetMarkup(markup);
    return ToQRect(MarkupHintRect(FHintView->viewport()->width(), FHintView->Layout().ScrollRange()));
}

void TdcInternalHintEx::ActivateHint(QRect Rect, const QString& AHint) {
    hide();
    FCaption = AHint;
    const QRect placed = ToQRect(PlaceHint(ToHintRect(Rect), VirtualDesktopAt(Rect.topLeft())));
    setGeometry(placed);
    show();
    // The xcb platform makes a new native window at showing and gives it a normal input area; the
    // flag is set again so that the pointer passes through to the view even where the hint was
    // moved up under it.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
    update();
}

void TdcInternalHintEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette palette = QToolTip::palette();
    painter.fillRect(rect(), palette.color(QPalette::ToolTipBase));
    painter.setPen(palette.color(QPalette::ToolTipText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The client area lies inside the one-pixel frame.
    const QRect client = rect().adjusted(1, 1, -1, -1);
    painter.translate(client.topLeft());
    if (HintKind(ToCp1251(FCaption)) == THintKind::Plain) {
        const TViewFont font = CurrentHintEx ? CurrentHintEx->Font() : TViewFont{QToolTip::font(), kSysWindowText};
        painter.setFont(font.Font);
        painter.setPen(ToQColor(font.Color));
        const QRect text(kPlainHintInset, kPlainHintInset, client.width() - kPlainHintInset,
                         client.height() - kPlainHintInset);
        painter.drawText(text, kPlainTextFlags, PlainText(FCaption));
    } else {
        // The markup laid out while sizing, with its own margins, on the hint's background.
        painter.setBrush(Qt::NoBrush);
        FHintView->PaintText(painter, QRect(QPoint(0, 0), client.size()));
    }
}

// ------------------------------------------------------------------------------ component

QObject* TdcHintEx::RequireForm(QObject* Owner) {
    auto* form = qobject_cast<QWidget*>(Owner);
    if (!form || !form->isWindow()) throw std::invalid_argument("dcHintEx must be dropped on a form.");
    return Owner;
}

TdcHintEx::TdcHintEx(QObject* AOwner) : QObject(RequireForm(AOwner)) {
    FFont.Font = static_cast<QWidget*>(AOwner)->font();
    FFont.Color = kSysWindowText;
    FHideTimer.setSingleShot(true);
    connect(&FHideTimer, &QTimer::timeout, this, &TdcHintEx::CancelHint);
}

TdcHintEx::~TdcHintEx() {
    SetEnabled(false);
}

void TdcHintEx::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    if (Value) {
        CurrentHintEx = this;
        QToolTip::hideText();
        qApp->installEventFilter(this);
    } else {
        if (CurrentHintEx == this) CurrentHintEx = nullptr;
        if (qApp) qApp->removeEventFilter(this);
        // The platform's own tool tips take over at the next hint.
        CancelHint();
        delete FHintWindow;
    }
}

void TdcHintEx::CancelHint() {
    FHideTimer.stop();
    FHintControl = nullptr;
    FHintWord = nullptr;
    if (FHintWindow) FHintWindow->hide();
}

bool TdcHintEx::ShowHintFor(QWidget* Control, const QPoint& GlobalPos) {
    const QString hint = Control->toolTip();
    const bool wordHint = HintKind(ToCp1251(hint)) == THintKind::Word;
    // The same hint of the same control stays where it is.
    if (FHintWindow && FHintWindow->isVisible() && FHintControl == Control && FHintWindow->Caption() == hint &&
        (!wordHint || FHintWord == HintWord))
        return true;
    if (!FHintWindow) FHintWindow = new TdcInternalHintEx;
    QRect rect;
    try {
        QScreen* screen = QGuiApplication::screenAt(GlobalPos);
        if (!screen) screen = QGuiApplication::primaryScreen();
        rect = FHintWindow->CalcHintRect(screen ? screen->geometry().width() : 1024, hint);
    } catch (const std::exception&) {
        rect = QRect();  // markup that cannot be laid out shows no hint
    }
    if (rect.isEmpty()) {
        CancelHint();
        return true;  // nor does the platform show the raw text
    }
    rect.moveTo(GlobalPos.x(), GlobalPos.y() + kCursorHeightMargin);
    FHintWindow->ActivateHint(rect, hint);
    FHintControl = Control;
    FHintWord = wordHint ? HintWord : nullptr;
    // Hidden after the platform's tool-tip time for a text of that length.
    FHideTimer.start(10000 + 40 * static_cast<int>(hint.size()));
    return true;
}

// The pointer is still over the control but under the hint window: a platform that lets the hint
// window take the pointer reports that as leaving the control.
bool TdcHintEx::CoveredByHint(QWidget* Control) const {
    if (!FHintWindow || !FHintWindow->isVisible() || !Control) return false;
    const QPoint pointer = QCursor::pos();
    return FHintWindow->geometry().contains(pointer) && Control->rect().contains(Control->mapFromGlobal(pointer));
}

// A control changes its hint in its own mouse handler, after this filter saw the move; the hint
// on screen is checked once that handler has run.
void TdcHintEx::CheckShownHint() {
    FCheckPending = false;
    if (!FHintWindow || !FHintWindow->isVisible()) return;
    if (!FHintControl || FHintControl->toolTip() != FHintWindow->Caption() ||
        (HintKind(ToCp1251(FHintWindow->Caption())) == THintKind::Word && HintWord != FHintWord))
        CancelHint();
}

bool TdcHintEx::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
        case QEvent::ToolTip: {
            auto* control = qobject_cast<QWidget*>(Watched);
            if (!control) break;
            QWidget* carrier = HintCarrier(control);
            if (!carrier) {
                CancelHint();  // nothing to show here; the widget may still have tips of its own
                break;
            }
            if (carrier != control) break;  // the event climbs to the carrier
            return ShowHintFor(control, static_cast<QHelpEvent*>(Event)->globalPos());
        }
        case QEvent::MouseMove:
            if (FHintWindow && FHintWindow->isVisible() && !FCheckPending) {
                FCheckPending = true;
                QMetaObject::invokeMethod(this, &TdcHintEx::CheckShownHint, Qt::QueuedConnection);
            }
            break;
        case QEvent::Leave:
            if (Watched == FHintControl && !CoveredByHint(FHintControl)) CancelHint();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ApplicationDeactivate:
            if (FHintWindow && FHintWindow->isVisible()) CancelHint();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tavrolex
