/*
 * TTextView shows one markup text. SetMarkup clears the view and has TTextLayout parse the markup
 * with the default font; layout waits for a known wrap width, which resizeEvent sets. Painting
 * hands TTextLayout::Paint a TQtTextPainter, which draws each run at the integer widths that
 * TQtFontFigures measured, so drawn and hit-tested positions agree. The selection is
 * FSelStart/FSelLength, anchored at a left press and grown by mouse moves, which repaint only the
 * ends that changed. It shows inverted only while the view has the focus. A release over the same
 * link run the press hit fires onLinkClicked, and event() draws the focus ring after the frame.
 */
#include "markup/TextView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/QtConversions.h"
#include "markup/MarkupText.h"
#include "markup/RunFont.h"

namespace tavrolex {
namespace {

// Draws the runs as the layout hands them over, each piece where the one before ended, its cell
// filled with the canvas brush.
class TQtTextPainter final : public ITextPainter {
public:
    // The run font selector works at the painting device's vertical DPI, so printed or off-screen
    // canvases get fonts sized for their own resolution.
    TQtTextPainter(QPainter& Canvas, const TTextLayout& Layout, const TQtFontFigures& Fonts,
                   bool HighlightLinks, TFontHook Hook)
        : FCanvas(Canvas),
          FLayout(Layout),
          FFonts(Fonts),
          FHighlightLinks(HighlightLinks),
          FSelector(Canvas.device()->logicalDpiY(), HighlightLinks, std::move(Hook)) {}

    // Font and figures change only when the selector reports a new font, but the pen colour is set
    // for every run. Output reads FFigures, so a run that selected a font must come before the
    // first Output.
    void SelectRun(int Run) override {
        const TTextStyle& style = FLayout.Styles()[Run].Style;
        if (FSelector.Select(style)) {
            FCanvas.setFont(FFonts.Font(FSelector.Current()));
            FFigures = &FFonts.Figures(FSelector.Current());
        }
        FCanvas.setPen(ToQColor(RunTextColor(style, FHighlightLinks)));
    }

    void MoveTo(int X, int Baseline) override {
        FX = X;
        FY = Baseline;
    }

    void Output(int From, int Count) override {
        // From counts from 1: From 1 with Count 3 takes bytes 0 to 2 of the layout text.
        const std::string_view bytes(FLayout.Text().data() + From - 1, static_cast<size_t>(Count));
        int width = 0;
        // The width is the sum of the per-byte widths. For widths 7, 5 and 7 it is 19, and FX
        // moves right by 19, where the next piece starts.
        for (char c : bytes) width += FFigures->Widths[static_cast<uint8_t>(c)];
        // paintEvent gives the canvas a white brush, so each cell is filled from ascent above the
        // baseline down through the full height. A painter left with NoBrush draws text only.
        if (FCanvas.brush().style() != Qt::NoBrush)
            FCanvas.fillRect(QRect(FX, FY - FFigures->Ascent, width, FFigures->Height), FCanvas.brush());
        FCanvas.drawText(QPoint(FX, FY), DrawnText(bytes));
        FX += width;
    }

private:
    QPainter& FCanvas;
    const TTextLayout& FLayout;
    const TQtFontFigures& FFonts;
    bool FHighlightLinks;
    TRunFontSelector FSelector;
    const TFontFigures* FFigures = nullptr;
    int FX = 0, FY = 0;
};

// Right and Bottom are exclusive: Left 10 and Right 30 give a width of 20.
QRect ToQRect(const TTextLayout::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

void Invert(QPainter& Canvas, const std::vector<TTextLayout::TRect>& Rects) {
    Canvas.save();
    // NotDestination ignores the fill colour and inverts the pixels already there, so inverting
    // the same rectangles twice restores them. save and restore keep the mode from reaching later
    // drawing.
    Canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const auto& r : Rects) Canvas.fillRect(ToQRect(r), Qt::black);
    Canvas.restore();
}

}  // namespace

TTextView::TTextView(QWidget* Parent) : QAbstractScrollArea(Parent) {
    // A sunken edge two pixels wide, then a one-pixel ring that shows the focus (painted over the
    // frame's inner pixel), then the scroll bar and the text.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Three pixels of frame leave room for the focus ring that event() draws at an inset of 2.
    setLineWidth(3);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::ArrowCursor);
    SetScrollBars(ssVertical);
    resize(100, 100);
}

TTextView::~TTextView() = default;

void TTextView::SetColor(TColor Value) {
    FColor = Value;
    viewport()->update();
}

void TTextView::SetHighlightLinks(bool Value) {
    FHighlightLinks = Value;
    viewport()->update();
}

void TTextView::SetDefFontName(const std::string& Value) {
    FDefFontName = Value;
    Reflow();
}

void TTextView::SetDefFontSize(int Value) {
    FDefFontSize = Value;
    Reflow();
}

void TTextView::SetDefFontColor(TColor Value) {
    FDefFontColor = Value;
    Reflow();
}

void TTextView::SetScrollBars(TScrollStyle Value) {
    FScrollBars = Value;
    const bool horizontal = Value == ssHorizontal || Value == ssBoth;
    const bool vertical = Value == ssVertical || Value == ssBoth;
    // Nothing is ever wider than the view's range, so a horizontal bar never needs to show.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TTextView::Clear() {
    FAnchor = FSelStart = FSelLength = 0;
    FLayout.Clear();
    SetScrollRange(0);
    viewport()->update();
}

void TTextView::SetMarkup(const std::string& Markup) {
    Clear();
    // The range is set before Parse, so it stands even if Parse throws. With a client height of
    // 300 the range is 350 and the bar's maximum is 50.
    SetScrollRange(FClientHeight + 50);
    FMarkup = Markup;
    Parse();
    // FWrapWidth stays 0 until the first resize, and resizeEvent then lays the text out.
    if (FWrapWidth != 0) LayOut();
    viewport()->update();
}

void TTextView::Parse() { FLayout.Parse(FMarkup, FDefFontName, FDefFontSize, FDefFontColor); }

// A new default font re-flows the text; the selection keeps its positions.
void TTextView::Reflow() {
    // An empty text has nothing to re-flow. Clear and a failed parse both leave it empty.
    if (FLayout.TextLen() == 0) return;
    Parse();
    if (FWrapWidth != 0) LayOut();
    viewport()->update();
}

TFontHook TTextView::FontHook() {
    // Without a handler no hook is passed on, so layout and painting make fonts unchanged.
    if (!onFontChange) return nullptr;
    return [this](LogFont& font) { onFontChange(this, font); };
}

void TTextView::LayOut() {
    // The figures are measured at the viewport's DPI before the layout asks for them.
    FFonts.Ppi = viewport()->logicalDpiY();
    FLayout.Layout(FFonts, FWrapWidth, FHighlightLinks, FontHook());
    SetScrollRange(FLayout.ScrollRange());
    verticalScrollBar()->setSingleStep(FLayout.LineIncrement());
}

// The range covers the whole text; the bar's maximum leaves one page of it in view.
void TTextView::SetScrollRange(int Range) {
    FScrollRange = Range;
    QScrollBar* bar = verticalScrollBar();
    // Example: a range of 1000 with a client height of 300 gives page step 300 and maximum 700. A
    // range below 300 gives maximum 0, so nothing scrolls.
    bar->setPageStep(std::max(1, FClientHeight));
    bar->setRange(0, std::max(0, Range - FClientHeight));
}

void TTextView::resizeEvent(QResizeEvent* Event) {
    // kTextMargin is taken off both the left and the right.
    FWrapWidth = viewport()->width() - 2 * kTextMargin;
    FClientHeight = viewport()->height();
    // With no text, the stored range is applied again so the maximum follows the new height.
    if (FLayout.TextLen() > 0)
        LayOut();
    else
        SetScrollRange(FScrollRange);
    viewport()->update();
    QAbstractScrollArea::resizeEvent(Event);
}

// Dx is ignored because only the vertical bar moves the text. The viewport shifts its pixels and
// repaints the strip that was exposed.
void TTextView::scrollContentsBy(int, int Dy) { viewport()->scroll(0, Dy); }

void TTextView::paintEvent(QPaintEvent* Event) {
    QPainter canvas(viewport());
    canvas.fillRect(Event->rect(), ToQColor(FColor));
    canvas.setBrush(Qt::white);
    PaintText(canvas, Event->rect());
}

void TTextView::PaintText(QPainter& Canvas, const QRect& Rect) {
    if (FLayout.TextLen() == 0) return;
    Canvas.save();
    TQtTextPainter painter(Canvas, FLayout, FFonts, FHighlightLinks, FontHook());
    const int scroll = verticalScrollBar()->value();
    // QRect::bottom is inclusive, so one past it is the exclusive end the layout takes.
    FLayout.Paint(scroll, Rect.top(), Rect.bottom() + 1, painter);
    // The selection is inverted after the text is drawn, over the finished pixels.
    if (hasFocus()) Invert(Canvas, FLayout.RangeRects(FSelStart, FSelLength, scroll, FWrapWidth));
    Canvas.restore();
}

// The view repaints what changed; painting inverts the whole selection again.
void TTextView::InvertRange(int Start, int Count) {
    // Only the affected rectangles are marked for repaint, and PaintText redraws the selection in
    // them.
    const auto rects = FLayout.RangeRects(Start, Count, verticalScrollBar()->value(), FWrapWidth);
    for (const auto& r : rects) viewport()->update(ToQRect(r));
}

void TTextView::InvertBetween(int A, int B) {
    // Repaints the span between two positions: A 10 and B 4 give start 4 and count 6.
    if (A != B) InvertRange(std::min(A, B), std::abs(A - B));
}

void TTextView::SelectAll() {
    FSelStart = 0;
    FSelLength = FLayout.TextLen();
    viewport()->update();
}

void TTextView::CopySelection() {
    PutTextOnClipboard(StyledTextToUnicode(FLayout.Text(), FLayout.Styles(), FSelStart, FSelLength));
}

int TTextView::HitTest(int X, int Y, int& Run) const {
    return FLayout.HitTest(X, Y, verticalScrollBar()->value(), Run);
}

void TTextView::ShowCursor(bool Hand) { viewport()->setCursor(Hand ? Qt::PointingHandCursor : Qt::ArrowCursor); }

void TTextView::keyPressEvent(QKeyEvent* Event) {
    // The handler sees every key, including those the view then uses.
    if (OnKeyDown) OnKeyDown(this, Event);
    // Keys the view has no use for go on to its window (a dialog's Escape and Enter).
    Event->ignore();
    if (FLayout.TextLen() == 0) return;
    QScrollBar* bar = verticalScrollBar();
    auto scroll = [&](QAbstractSlider::SliderAction action) {
        bar->triggerAction(action);
        Event->accept();
    };
    switch (Event->key()) {
        case Qt::Key_PageUp: scroll(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_PageDown: scroll(QAbstractSlider::SliderPageStepAdd); break;
        case Qt::Key_Home: scroll(QAbstractSlider::SliderToMinimum); break;
        case Qt::Key_End: scroll(QAbstractSlider::SliderToMaximum); break;
        case Qt::Key_Up: scroll(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Down: scroll(QAbstractSlider::SliderSingleStepAdd); break;
        default: break;
    }
    // The Ctrl shortcuts are checked after the scrolling keys and accept the event on their own.
    if (Event->modifiers() & Qt::ControlModifier) {
        if (Event->key() == Qt::Key_C || Event->key() == Qt::Key_Insert) {
            CopySelection();
            Event->accept();
        } else if (Event->key() == Qt::Key_A) {
            SelectAll();
            Event->accept();
        }
    }
}

void TTextView::mousePressEvent(QMouseEvent* Event) {
    setFocus(Qt::MouseFocusReason);
    if (Event->button() != Qt::LeftButton || FLayout.TextLen() == 0) return;
    // The press that completes a double click starts nothing.
    if (FDblClicked) {
        FDblClicked = false;
        FSelecting = false;
        return;
    }
    LeftButtonDown(Event);
}

void TTextView::LeftButtonDown(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    int run;
    FAnchor = HitTest(pos.x(), pos.y(), run);
    // A run that is not a link records -1, so no later release run can match it.
    FPressedLink = FLayout.IsLink(run) ? run : -1;
    if (FPressedLink >= 0) ShowCursor(true);
    FSelecting = true;
    // Marking the old selection for repaint removes its highlight before the new empty one
    // replaces it.
    if (FSelLength > 0) InvertRange(FSelStart, FSelLength);
    FSelStart = FAnchor;
    FSelLength = 0;
    if (OnMouseDown) OnMouseDown(this, Event);
}

void TTextView::mouseMoveEvent(QMouseEvent* Event) {
    if (FLayout.TextLen() == 0) return;
    const QPoint pos = Event->position().toPoint();
    int run;
    const int caret = HitTest(pos.x(), pos.y(), run);
    if (FSelecting) {
        // Example: anchor 20 and caret 12 give start 12 and length 8. Only the ranges between the
        // old and new ends are repainted.
        const int start = std::min(caret, FAnchor);
        const int length = std::abs(caret - FAnchor);
        InvertBetween(FSelStart, start);
        InvertBetween(FSelStart + FSelLength, start + length);
        FSelStart = start;
        FSelLength = length;
        // The mouse stays grabbed while the button is held, so dragging past an edge scrolls.
        if (pos.y() > FClientHeight) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        if (pos.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    const bool overLink = FLayout.IsLink(run);
    // While selecting, the hand shows only over the link that was pressed.
    ShowCursor(overLink && (run == FPressedLink || !FSelecting));
    if (!FSelecting && onLinkCovered) {
        const int covered = FCoveredRun;
        FCoveredRun = run;
        // The event fires only when the pointer enters a link or leaves one, not on every move
        // between plain runs.
        if (run != covered && (overLink || FLayout.IsLink(covered)))
            onLinkCovered(this, overLink ? FLayout.Styles()[run].Style.Link : std::string());
    }
    if (OnMouseMove) OnMouseMove(this, Event);
}

void TTextView::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint pos = Event->position().toPoint();
    int run;
    HitTest(pos.x(), pos.y(), run);
    // Press and release must hit the same link run; dragging off it and back still counts.
    if (run >= 0 && run == FPressedLink && FLayout.IsLink(run)) {
        ShowCursor(true);
        // The handler may put new markup into this view.
        const std::string link = FLayout.Styles()[run].Style.Link;
        if (onLinkClicked) onLinkClicked(this, link);
    }
    // FSelecting stays true until here, so mouseMoveEvent keeps extending the selection while the
    // button is held.
    FSelecting = false;
    if (OnMouseUp) OnMouseUp(this, Event);
}

void TTextView::mouseDoubleClickEvent(QMouseEvent* Event) {
    // A flag set on an empty text would swallow the first press after new markup arrives.
    if (Event->button() == Qt::LeftButton && FLayout.TextLen() > 0) {
        // The mousePressEvent call at the end of this method clears this flag at once, together
        // with FSelecting.
        FDblClicked = true;
        const QPoint pos = Event->position().toPoint();
        int run;
        const int caret = HitTest(pos.x(), pos.y(), run);
        if (run >= 0) {
            if (FLayout.IsLink(run)) ShowCursor(true);
            // The caret found here names the word, which may be empty.
            if (onWordDblClick) onWordDblClick(this, FLayout.WordAt(caret));
        }
    }
    // The platform reports the second press of a double click only as this event.
    mousePressEvent(Event);
}

void TTextView::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    // The region outside the viewport is the frame, so only the focus ring is repainted.
    update(QRegion(rect()).subtracted(QRegion(viewport()->geometry())));
    if (OnEnter) OnEnter(this);
}

void TTextView::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    // Only the ring: the text keeps its highlight until it is next painted.
    update(QRegion(rect()).subtracted(QRegion(viewport()->geometry())));
    if (OnExit) OnExit(this);
}

bool TTextView::event(QEvent* Event) {
    const bool handled = QAbstractScrollArea::event(Event);
    // The ring is drawn after the base class has painted the frame, so it covers the frame's inner
    // pixel. For a width of 100 it runs from x 2 to x 97.
    if (Event->type() == QEvent::Paint) {
        QPainter ring(this);
        ring.setPen(hasFocus() ? QColor(Qt::black) : ToQColor(kSysWindow));
        ring.setBrush(Qt::NoBrush);
        ring.drawRect(2, 2, width() - 5, height() - 5);
    }
    return handled;
}

void TTextView::contextMenuEvent(QContextMenuEvent* Event) {
    // Without a menu the base class handles the event.
    if (!PopUpMenu) return QAbstractScrollArea::contextMenuEvent(Event);
    PopUpMenu->exec(Event->globalPos());
}

bool PutTextOnClipboard(const std::string& Utf8) {
    // Without a QGuiApplication there is no clipboard to use.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size())));
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

}  // namespace tavrolex
