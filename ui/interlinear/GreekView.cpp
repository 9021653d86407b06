/*
 * Implements the scrolling interlinear view. A TGreekLayout (FLayout) holds the word boxes, lines,
 * selection, marked verse and scroll position, and this widget feeds it its inputs, fonts and
 * viewport size, then paints from it. Property setters follow one pattern: SyncInputs copies the
 * module and interval into the layout, the layout call reports whether anything changed, and only
 * then come SyncScrollBar and a repaint. Mouse handling drives hit tests, the "#hint" word hint,
 * drag selection with timed auto-scroll, and word clicks. A context menu built once offers word
 * opening, RTF copying, export and searches, and hands results to the owner through callbacks.
 */
#include "interlinear/GreekView.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWidgetAction>
#include <algorithm>
#include <qdrawutil.h>

#include "export/RTF.h"
#include "hint/HintWindow.h"
#include "interlinear/TextWrap.h"
#include "interlinear/WordItemWidget.h"
#include "search/SearchColors.h"
#include "search/SearchEngine.h"
#include "text/RoundHalfEven.h"

namespace tavrolex {

namespace {

// Colours in 0x00BBGGRR order, as ResolvedColor packs them: kBlue is pure blue and kGreen a mid
// green.
constexpr TColor kBlue = 0xFF0000, kGreen = 0x008000;
constexpr int kAutoScrollMs = 50;  // repeats the drag while the pointer stays outside the view

// TRect's Right and Bottom are exclusive, so their differences give the width and height directly.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

QFont MakeFont(const QString& family, int pointSize) {
    QFont f(family);
    f.setPointSize(pointSize);
    return f;
}

// Size in points as the font dialog and RTF know it.
int PointsOf(const QFont& font, int dpi) {
    if (font.pointSize() > 0) return font.pointSize();
    // A pixel-sized font reports a point size of -1 and is converted instead: 23 px at 96 dpi is
    // 23 * 72 / 96 = 17.25, rounded to 17. Without a dpi the pixel count is returned unchanged.
    return dpi > 0 ? qRound(font.pixelSize() * 72.0 / dpi) : font.pixelSize();
}

}  // namespace

TGreekView::TGreekView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every viewport pixel itself, so Qt does not need to clear the background
    // first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers move events with no button held, which the word hint and the pointing
    // cursor depend on.
    viewport()->setMouseTracking(true);

    GreekFont.Font = QFont(QStringLiteral("Nelko"));
    GreekFont.Font.setPixelSize(23);
    GreekFont.Font.setWeight(QFont::Normal);
    GreekFont.Font.setStyleStrategy(QFont::PreferAntialias);
    GreekFont.Color = kBlue;
    MnemFont = {MakeFont(QStringLiteral("Tahoma"), 8), kGreen};
    Font = {MakeFont(QStringLiteral("Verdana"), 10), kSysWindowText};
    MarginFont = {MakeFont(QStringLiteral("Tahoma"), 9), kSysWindowText};

    FAutoScroll = new QTimer(this);
    FAutoScroll->setInterval(kAutoScrollMs);
    connect(FAutoScroll, &QTimer::timeout, this, [this] { AutoScroll(); });

    // The menu is built before anything calls SetGreekResults, which ticks one of its items; the
    // fonts are measured so the layout has metrics before the first resize.
    BuildMenu();
    MeasureFonts();
}

TGreekView::~TGreekView() = default;

const TSimpleTextModule& TGreekView::Synodal() const {
    static const TSimpleTextModule none;
    // A missing Synodal module yields one shared empty module, so searches can always take a
    // reference.
    return SynodalModule ? *SynodalModule : none;
}

// ---------------------------------------------------------------- properties

void TGreekView::SyncInputs() {
    // The layout keeps its own copies of these inputs; every layout call that depends on them is
    // preceded by this call.
    FLayout.TextModule = TextModule;
    FLayout.SynodalModule = SynodalModule;
    FLayout.Interval = Interval;
}

void TGreekView::SetShowTranslation(bool value) {
    SyncInputs();
    // The layout answers false when the value needs no new layout; then the scroll bar and the
    // picture are left alone.
    if (!FLayout.SetShowTranslation(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetLinesBreak(bool value) {
    SyncInputs();
    if (!FLayout.SetLinesBreak(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetStrongNumbers(bool value) {
    SyncInputs();
    if (!FLayout.SetStrongNumbers(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetTense(bool value) {
    SyncInputs();
    if (!FLayout.SetTense(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetTextAlign(TAlignment value) {
    // Unlike the other setters, alignment neither syncs the inputs nor resyncs the scroll bar;
    // only a repaint follows.
    if (FLayout.SetTextAlign(value)) viewport()->update();
}

void TGreekView::SetSpareSwitch1(bool value) {
    SyncInputs();
    if (!FLayout.SetSpareSwitch1(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetSpareSwitch2(bool value) {
    SyncInputs();
    if (!FLayout.SetSpareSwitch2(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetRightMargin(int value) {
    SyncInputs();
    if (!FLayout.SetRightMargin(value)) return;
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetMarginColor(TColor value) {
    if (value == FMarginColor) return;
    FMarginColor = value;
    viewport()->update();
}

void TGreekView::SetCtl3D(bool value) {
    if (value == FCtl3D) return;
    FCtl3D = value;
    setLineWidth(value ? 3 : 1);  // a 2 px client edge around the 1 px frame
    // The whole widget is updated, not just the viewport, because the frame lies outside the
    // viewport.
    update();
}

// ---------------------------------------------------------------- fonts, layout, scrolling

void TGreekView::PrepareFonts() {
    // Drawn widths must equal the sums of the width tables: no kerning, and whole-pixel advances
    // (full hinting), else a word drifts from its box by up to a pixel every two letters.
    for (TViewFont* f : {&GreekFont, &Font, &MnemFont, &MarginFont}) {
        f->Font.setKerning(false);
        f->Font.setHintingPreference(QFont::PreferFullHinting);
    }
    // Measured after the settings above, so the width tables match what drawText actually renders.
    FFigures.Greek = TQtFontFigures::Measure(GreekFont.Font, false);
    FFigures.Trans = TQtFontFigures::Measure(Font.Font, false);
    FFigures.Mnem = TQtFontFigures::Measure(MnemFont.Font, false);
    FFigures.Margin = TQtFontFigures::Measure(MarginFont.Font, false);
}

void TGreekView::MeasureFonts() {
    PrepareFonts();
    FLayout.MeasureFonts(FFigures);
}

void TGreekView::SyncScrollBar() {
    // The target is saved first because setRange may clamp the bar and change the layout's value
    // through scrollContentsBy.
    const int target = FLayout.ScrollPos;
    QScrollBar* bar = verticalScrollBar();
    // Range and value changes trigger scrollContentsBy; FSyncing makes it return early instead of
    // overwriting the layout's position halfway.
    FSyncing = true;
    bar->setRange(0, FLayout.MaxScroll());
    bar->setPageStep(std::max(1, FLayout.ClientHeight));
    bar->setSingleStep(std::max(1, FLayout.FLineHeight));
    bar->setValue(target);
    FSyncing = false;
    // The layout takes the clamped value: a target of 900 with MaxScroll 700 leaves ScrollPos at
    // 700.
    FLayout.ScrollPos = bar->value();
}

void TGreekView::ScrollTo(int position) {
    FLayout.ScrollTo(position);
    // A changed bar value reaches scrollContentsBy, which repaints; an unchanged one repaints
    // nothing.
    verticalScrollBar()->setValue(FLayout.ScrollPos);
}

void TGreekView::scrollContentsBy(int, int) {
    if (FSyncing) return;
    FLayout.ScrollPos = verticalScrollBar()->value();
    viewport()->update();
}

void TGreekView::resizeEvent(QResizeEvent*) {
    SyncInputs();
    // Resize recomputes the lines for the new client size before the bar's range follows.
    FLayout.Resize(viewport()->width(), viewport()->height());
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::GoToVerse(const TPlace& Place) {
    CancelHint();
    SyncInputs();
    // The layout is given the current viewport size directly before it lays out the verse.
    FLayout.ClientWidth = viewport()->width();
    FLayout.ClientHeight = viewport()->height();
    FLayout.GoToVerse(Place);
    // The search lighting is refetched after the jump, since the book and chapter may have
    // changed.
    LightChapter();
    SyncScrollBar();
    viewport()->update();
    // The owner is told only after the scroll bar and the repaint reflect the new text.
    if (OnOpenText) OnOpenText(this);
}

void TGreekView::FontsChanged() {
    SyncInputs();
    // PrepareFonts must run before the layout remeasures, so kerning and hinting match the new
    // fonts.
    PrepareFonts();
    FLayout.FontsChanged(FFigures);
    SyncScrollBar();
    viewport()->update();
}

void TGreekView::SetGreekSize(int Size) {
    QFont f(QStringLiteral("Nelko"));
    // Points become pixels at the vertical dpi through RoundHalfEven, with at least 1: 12 pt at 96
    // dpi gives 12 * 96 / 72 = 16 px.
    f.setPixelSize(std::max(1, RoundHalfEven(static_cast<long long>(Size) * logicalDpiY(), 72)));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Only the font is replaced; the layout keeps its old measurements until FontsChanged runs.
    GreekFont.Font = f;
}

int TGreekView::GreekSize() const { return PointsOf(GreekFont.Font, logicalDpiY()); }

void TGreekView::ScrollToVerse(int Verse) {
    FLayout.ScrollToVerse(Verse);
    verticalScrollBar()->setValue(FLayout.ScrollPos);
    viewport()->update();
}

void TGreekView::MarkVerse(int Verse) {
    FLayout.MarkVerse(Verse);
    viewport()->update();
}

// ---------------------------------------------------------------- painting

bool TGreekView::event(QEvent* e) {
    // The base class paints the frame first; the focus rectangle is drawn over it on the widget
    // itself, outside the viewport.
    const bool done = QAbstractScrollArea::event(e);
    if (e->type() == QEvent::Paint) {
        // The focus frame in the border: black with the focus, else the window colour.
        QPainter p(this);
        const int d = FCtl3D ? 2 : 0;
        if (FCtl3D) qDrawShadePanel(&p, rect(), palette(), true, 2);
        p.setPen(hasFocus() ? QColor(Qt::black) : ToQColor(kSysWindow));
        p.setBrush(Qt::NoBrush);
        // With Ctl3D the rectangle sits 2 px inside the sunken panel: a 200 by 100 widget gets a
        // rectangle from 2,2 to 197,97.
        p.drawRect(d, d, width() - 2 * d - 1, height() - 2 * d - 1);
    }
    return done;
}

// Only the border changes with the focus; repainting the text would be wasted.
void TGreekView::UpdateFrame() { update(QRegion(rect()).subtracted(QRegion(viewport()->geometry()))); }

void TGreekView::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    UpdateFrame();
}

void TGreekView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    UpdateFrame();
}

void TGreekView::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect update = e->rect();
    const int w = viewport()->width(), h = viewport()->height();
    // Left of BandLeft the window colour, from there to the right edge the margin colour; a
    // negative BandLeft counts as 0.
    const int band = std::max(0, FLayout.BandLeft());
    p.fillRect(QRect(band, 0, w - band, h), ToQColor(FMarginColor));
    p.fillRect(QRect(0, 0, band, h), ToQColor(kSysWindow));
    PaintMarkedVerse(p);
    PaintLitWords(p, update);
    PaintLines(p, update);
    PaintParallel(p, update);
    // The selection comes last because XOR inverts whatever was painted beneath it.
    InvertRange(p, FLayout.FSelStart, FLayout.FSelCount);
}

void TGreekView::PaintMarkedVerse(QPainter& p) {
    // A marked verse of 0 or below means none is marked.
    if (FLayout.FMarkedVerse <= 0) return;
    TRect rects[3];
    // A range covers at most three rectangles, the size of the array RangeRects fills.
    const int n = FLayout.RangeRects(FLayout.FMarkedStart, FLayout.FMarkedCount, rects);
    const QColor color = ToQColor(CurrentVerseColor);
    for (int k = 0; k < n; ++k) p.fillRect(ToQRect(rects[k]), color);
}

void TGreekView::SetFoundWords(TFoundWords* Found) {
    FFound = Found;
    LightChapter();
    viewport()->update();
}

void TGreekView::LightChapter() {
    // Without search results or a loaded chapter the lighting is empty, which PaintLitWords and
    // PaintParallel treat as nothing to show.
    FLight = FFound && FLayout.FChapter ? FFound->Chapter(FLayout.CurrentBook, FLayout.CurrentChapter) : TChapterLight{};
}

// A found word gets a pale tint of the search highlight behind its rows, so the Greek stays
// readable over it.
void TGreekView::PaintLitWords(QPainter& p, const QRect& update) {
    const TGreekLayout& L = FLayout;
    int first, last;
    if (FLight.Units.empty() || !L.VisibleLines(update.top(), update.top() + update.height(), first, last)) return;
    const QColor hi = ToQColor(SearchHighlightColor);
    constexpr double kStrength = 0.25;
    // Each channel keeps a quarter of its distance from white: channel 0 becomes 255 - 255 * 0.25
    // = 191, and channel 200 becomes 241.
    const auto tint = [&](int c) { return static_cast<int>(255 - (255 - c) * kStrength); };
    const QColor pale(tint(hi.red()), tint(hi.green()), tint(hi.blue()));
    // The tint covers the Greek row and, when shown, the code and translation rows beneath it.
    int rows = L.FGreekTextMetrics.tmHeight;
    if (L.CodeRowShown()) rows += L.FMnemTextMetrics.tmHeight;
    if (L.ShowTranslation) rows += L.FTransTextMetrics.tmHeight;
    // Within half the narrowest gap, so neighbouring lit words stay apart.
    const int pad = std::clamp(L.FGreekWidths[' '] / 3, 1, 4);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pale);
    for (int line = first; line <= last; ++line) {
        const TLineSpan& span = L.FLines[line];
        const int top = L.LineTop(line) + 1;
        for (int i = span.First; i < span.First + span.Count; ++i) {
            // The lighting may cover fewer units than the chain; units past its end are skipped.
            if (static_cast<size_t>(i) >= FLight.Units.size() || !FLight.Units[i]) continue;
            const TWordBox& box = L.FChain[i];
            p.drawRoundedRect(QRectF(box.X - pad, top, box.Width + 2 * pad, rows + 3), 3, 3);
        }
    }
    p.restore();
}

void TGreekView::PaintLines(QPainter& p, const QRect& update) {
    const TGreekLayout& L = FLayout;
    int first, last;
    if (!L.VisibleLines(update.top(), update.top() + update.height(), first, last)) return;
    const int greekHeight = L.FGreekTextMetrics.tmHeight, greekAscent = L.FGreekTextMetrics.tmAscent;
    const int mnemHeight = L.FMnemTextMetrics.tmHeight, mnemAscent = L.FMnemTextMetrics.tmAscent;
    const int transAscent = L.FTransTextMetrics.tmAscent;
    const QColor greekColor = ToQColor(GreekFont.Color), numberColor = ToQColor(GreekNumberColor);
    const QColor mnemColor = ToQColor(MnemFont.Color), glossColor = ToQColor(Font.Color);
    // The top of the first visible line: first 10, line height 60 and ScrollPos 580 give 600 - 580
    // + 3 = 23.
    int y = first * L.FLineHeight - L.ScrollPos + 3;
    for (int line = first; line <= last; ++line, y += L.FLineHeight) {
        const TLineSpan& span = L.FLines[line];
        const int end = span.First + span.Count;
        p.setFont(GreekFont.Font);
        for (int i = span.First; i < end; ++i) {
            const TWordBox& box = L.FChain[i];
            // Units whose Strong number is 0 or below are drawn in the number colour.
            p.setPen(box.Unit->Strong > 0 ? greekColor : numberColor);
            p.drawText(L.TextX(box, box.GreekWidth), y + greekAscent, Cp1251ToQString(L.GreekText(box.Unit)));
        }
        int y2 = y + greekHeight;
        if (L.CodeRowShown()) {
            p.setFont(MnemFont.Font);
            p.setPen(mnemColor);
            for (int i = span.First; i < end; ++i) {
                const TWordBox& box = L.FChain[i];
                const std::string text = L.MnemText(box.Unit);
                if (text.empty()) continue;
                // Widths come from the same tables the layout used, so each text is placed exactly
                // as its box was measured.
                const int width = TGreekLayout::TextWidthOf(text, L.FMnemWidths, 0);
                p.drawText(L.TextX(box, width), y2 + mnemAscent, Cp1251ToQString(text));
            }
            y2 += mnemHeight;
        }
        if (L.ShowTranslation) {
            p.setFont(Font.Font);
            p.setPen(glossColor);
            for (int i = span.First; i < end; ++i) {
                const TWordBox& box = L.FChain[i];
                const std::string_view gloss = L.GlossText(box.Unit);
                if (gloss.empty()) continue;
                const int width = TGreekLayout::TextWidthOf(gloss, L.FTransWidths, 0);
                p.drawText(L.TextX(box, width), y2 + transAscent, Cp1251ToQString(gloss));
            }
        }
    }
}

void TGreekView::PaintParallel(QPainter& p, const QRect& update) {
    const TGreekLayout& L = FLayout;
    const TFontFigures& margin = FFigures.Margin;
    const QColor textColor = ToQColor(MarginFont.Color), numberColor = ToQColor(GreekNumberColor);
    const QColor litColor = ToQColor(SearchHighlightColor);
    p.setFont(MarginFont.Font);
    for (const TParallelItem& item : L.FParallel) {
        QRect r = ToQRect(item.Rect).translated(0, -L.ScrollPos);
        if (item.Text.empty() || !r.intersects(update)) continue;
        // The verse number (and a verse without Greek words as a whole) in the number colour.
        size_t numbered = item.Text.size();
        // A verse without Greek words is numbered as a whole; otherwise the prefix through the
        // first space is numbered ("12 text" gives 3), and text without a space gets none.
        if (!item.Empty) {
            const size_t space = item.Text.find(' ');
            numbered = space == std::string::npos ? 0 : space + 1;
        }
        const std::string_view text = item.Text;
        // These spans count from the verse text, so TextStart shifts them into positions within
        // Text.
        const std::vector<TTextSpan>& lit = FLight.VerseSpans(item.Verse);
        // Found words in the highlight colour; positions in Text.
        const auto litAt = [&](int pos) {
            for (const TTextSpan& f : lit)
                if (pos >= item.TextStart + f.Start && pos < item.TextStart + f.Start + f.Length) return true;
            return false;
        };
        // Wrapped with the margin width table to the item's own width, the same measure the runs
        // below use for their x positions.
        const std::vector<TTextSpan> lines = WrapText(text, margin.Widths, item.Rect.Right - item.Rect.Left);
        for (size_t k = 0; k < lines.size(); ++k) {
            const int baseline = r.top() + static_cast<int>(k) * margin.Height + margin.Ascent;
            const TTextSpan& s = lines[k];
            if (!lit.empty()) {
                // Drawn in runs of one colour each, placed by the width table as the wrapping measured them.
                const auto colorAt = [&](int pos) {
                    // The highlight wins over the number colour, and the number colour over plain
                    // text.
                    return litAt(pos) ? litColor : pos < static_cast<int>(numbered) ? numberColor : textColor;
                };
                // A run grows while the colour stays the same and is drawn when the colour changes
                // or the line ends; x advances by the run's table width.
                int x = r.left(), run = s.Start;
                for (int pos = s.Start + 1; pos <= s.Start + s.Length; ++pos) {
                    if (pos < s.Start + s.Length && colorAt(pos) == colorAt(run)) continue;
                    const std::string_view piece = text.substr(run, pos - run);
                    p.setPen(colorAt(run));
                    p.drawText(x, baseline, Cp1251ToQString(piece));
                    x += TGreekLayout::TextWidthOf(piece, margin.Widths, 0);
                    run = pos;
                }
                continue;
            }
            // The part of the numbered prefix on this line: numbered 3 on a line from 0 of length
            // 20 gives 3, and a later line gives 0.
            const size_t numberedHere = std::clamp<long>(static_cast<long>(numbered) - s.Start, 0, s.Length);
            // The whole line is drawn in the text colour and the numbered head then redrawn over
            // it in the number colour; a line that is wholly numbered skips the first pass.
            if (numberedHere < static_cast<size_t>(s.Length)) {
                p.setPen(textColor);
                p.drawText(r.left(), baseline, Cp1251ToQString(text.substr(s.Start, s.Length)));
            }
            if (numberedHere > 0) {
                p.setPen(numberColor);
                p.drawText(r.left(), baseline, Cp1251ToQString(text.substr(s.Start, numberedHere)));
            }
        }
    }
}

void TGreekView::InvertRange(QPainter& p, int start, int count) {
    TRect rects[3];
    const int n = FLayout.RangeRects(start, count, rects);
    if (n == 0) return;
    // XOR with white inverts each pixel, so the selection shows as inverted colours over the
    // painted text.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (int k = 0; k < n; ++k) p.fillRect(ToQRect(rects[k]), Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TGreekView::InvalidateRun(int start, int count) {
    TRect rects[3];
    const int n = FLayout.RangeRects(start, count, rects);
    for (int k = 0; k < n; ++k) InvalidateRect(rects[k]);
}

void TGreekView::InvalidateRect(const TRect& r) { viewport()->update(ToQRect(r)); }

// ---------------------------------------------------------------- mouse

bool TGreekView::IsWord(int index) const {
    // Indexes are 1-based into FChain, and a word must have a positive Strong number.
    return index >= 1 && index <= FLayout.FUnitCount && FLayout.FChain[index - 1].Unit->Strong > 0;
}

void TGreekView::CancelHint() {
    QToolTip::hideText();
    // The hint component shows whatever tool tip the view carries, so clearing it prevents the
    // next tool-tip event from reopening the hint.
    setToolTip(QString());
}

void TGreekView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (FSkipMouseDown) {  // the press that belongs to a double click
        FSkipMouseDown = false;
        return;
    }
    if (!FInteractive) return;
    const QPoint pos = e->position().toPoint();
    // Only a left-button press starts a drag selection.
    FSelecting = e->button() == Qt::LeftButton;
    setToolTip(QString());
    ClickedWord = nullptr;
    FDownPoint = pos;
    int part;
    // A positive result names the unit under the point, a negative one names a unit only by its
    // magnitude as a selection anchor, and 0 names none.
    const int h = FLayout.HitTest(pos.x(), pos.y(), part);
    if (h > 0) {
        ClickedWord = FLayout.FChain[h - 1].Unit;
        if (part == 1 && IsWord(h) && FLayout.OnGreekText(h, pos.x())) viewport()->setCursor(Qt::PointingHandCursor);
    }
    // Remembered so that mouseReleaseEvent reports a click only when the same unit is released on.
    FDownWord = ClickedWord;
    // Above the first line the hit test names no unit; the selection still starts at a real one.
    FLayout.FSelAnchor = h != 0 ? std::abs(h) : FLayout.SelectionUnit(pos.x(), pos.y());
    if (e->button() == Qt::LeftButton) {
        // The old selection is emptied before its area is invalidated, so the repaint drops its
        // inversion.
        if (FLayout.FSelCount > 0) {
            const int start = FLayout.FSelStart, count = FLayout.FSelCount;
            FLayout.FSelCount = 0;
            InvalidateRun(start, count);
        }
        FLayout.BeginSelection();
    }
}

void TGreekView::mouseMoveEvent(QMouseEvent* e) {
    if (!FInteractive) return;
    const QPoint pos = e->position().toPoint();
    if (FSelecting) {
        FLastDrag = pos;
        // The position is kept for the timer, which repeats the drag while the pointer stays above
        // or below the viewport.
        DragTo(pos);
        const bool outside = pos.y() < 0 || pos.y() >= viewport()->height();
        if (outside && !FAutoScroll->isActive())
            FAutoScroll->start();
        else if (!outside)
            FAutoScroll->stop();
        return;
    }
    int part;
    const int h = FLayout.HitTest(pos.x(), pos.y(), part);
    if (h > 0 && part == 1 && IsWord(h) && FLayout.OnGreekText(h, pos.x())) {
        const PTextUnit unit = FLayout.FChain[h - 1].Unit;
        viewport()->setCursor(Qt::PointingHandCursor);
        // The global HintWord is what the hint component describes; hiding the tip on a new word
        // makes it rebuild for that word.
        if (HintWord != unit) QToolTip::hideText();  // a new word gets its own hint
        setToolTip(QStringLiteral("#hint"));
        HintWord = unit;
    } else {
        viewport()->unsetCursor();
        CancelHint();
    }
}

void TGreekView::DragTo(const QPoint& pos) {
    // Equality with the press point means a press and release without movement never select.
    if (pos == FDownPoint) return;  // a click without movement never selects
    int part;
    const int h = FLayout.HitTest(pos.x(), pos.y(), part);
    if (h > 0 && part == 1)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    if (FLayout.FUnitCount == 0) return;
    // ExtendSelection returns only the runs whose state changed, so only those are repainted.
    for (const TRun& run : FLayout.ExtendSelection(FLayout.SelectionUnit(pos.x(), pos.y())))
        InvalidateRun(run.Start, run.Count);
    const int step = FLayout.FGreekTextMetrics.tmHeight;
    // One Greek row per move or timer tick: with tmHeight 28 and the 50 ms timer that is 560 px
    // per second.
    if (pos.y() >= viewport()->height())
        ScrollTo(FLayout.ScrollPos + step);
    else if (pos.y() < 0)
        ScrollTo(FLayout.ScrollPos - step);
}

void TGreekView::AutoScroll() {
    // The timer can outlive the drag; it stops itself once the selection has ended.
    if (!FSelecting) {
        FAutoScroll->stop();
        return;
    }
    DragTo(FLastDrag);
}

void TGreekView::mouseReleaseEvent(QMouseEvent* e) {
    if (!FInteractive) return;
    setToolTip(QString());
    FSelecting = false;
    FAutoScroll->stop();
    ClickedWord = nullptr;
    const QPoint pos = e->position().toPoint();
    int part;
    const int h = FLayout.HitTest(pos.x(), pos.y(), part);
    // A release off any unit reports no click and leaves ClickedWord null.
    if (h <= 0) return;
    ClickedWord = FLayout.FChain[h - 1].Unit;
    // The part from the hit test is passed through unchanged to the handler.
    if (ClickedWord == FDownWord && OnWordClick && e->button() == Qt::LeftButton) OnWordClick(ClickedWord, part);
}

void TGreekView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (FLayout.FSelCount > 0) {
        const int start = FLayout.FSelStart, count = FLayout.FSelCount;
        FLayout.FSelCount = 0;
        InvalidateRun(start, count);
    }
    if (ClickedWord) {
        const int verse = FLayout.VerseOfUnit(ClickedWord);
        // Both the old and the new marked verse bounds are repainted, so the previous mark
        // disappears.
        if (verse >= 0 && verse != FLayout.FMarkedVerse) {
            TRect before, after;
            const bool hadBefore = FLayout.MarkedVerseBounds(before);
            FLayout.MarkVerse(verse);
            const bool hasAfter = FLayout.MarkedVerseBounds(after);
            if (hadBefore) InvalidateRect(before);
            if (hasAfter) InvalidateRect(after);
        }
    }
    // The double click stands for the second press; that press must neither start a selection
    // nor change ClickedWord.
    FSkipMouseDown = true;
    // mousePressEvent only takes the focus and clears FSkipMouseDown again.
    mousePressEvent(e);
}

void TGreekView::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        e->ignore();
        return;
    }
    const int step = FLayout.FGreekTextMetrics.tmHeight;
    // Each wheel event scrolls one Greek row whatever its size; a positive delta scrolls up.
    ScrollTo(FLayout.ScrollPos + (delta > 0 ? -step : step));
    e->accept();
}

void TGreekView::keyPressEvent(QKeyEvent* e) {
    const int position = FLayout.ScrollPos;
    const int step = FLayout.FGreekTextMetrics.tmHeight;
    switch (e->key()) {
        case Qt::Key_PageUp: ScrollTo(position - viewport()->height()); break;
        case Qt::Key_PageDown: ScrollTo(position + viewport()->height()); break;
        case Qt::Key_End: ScrollTo(FLayout.ScrollRange); break;
        case Qt::Key_Home: ScrollTo(0); break;
        case Qt::Key_Up: ScrollTo(position - step); break;
        case Qt::Key_Down: ScrollTo(position + step); break;
        case Qt::Key_A:
            if (e->modifiers() & Qt::ControlModifier) {
                SelectAll();
                break;
            }
            // A plain A, like any other key, is ignored so that the parent can handle it.
            [[fallthrough]];
        default: e->ignore(); return;
    }
    e->accept();
}

// ---------------------------------------------------------------- selection and search

void TGreekView::SelectAll() {
    if (FLayout.FSelCount > 0) {
        const int start = FLayout.FSelStart, count = FLayout.FSelCount;
        FLayout.FSelCount = 0;
        InvalidateRun(start, count);
    }
    FLayout.SelectAll();
    InvalidateRun(FLayout.FSelStart, FLayout.FSelCount);
}

void TGreekView::RunSearch(int Offset, const std::string& Text, int Method) {
    // Methods 0 to 2 search from the unit at Offset and follow FGreekResults; the others take no
    // unit, and only method 4 shows Greek results. Method 9 clamps to 7.
    const uint8_t method = static_cast<uint8_t>(std::clamp(Method, 0, 7));
    PTextUnit unit = nullptr;
    bool greek;
    if (method <= 2) {
        // Offset 0 names no unit, so nothing is searched.
        if (Offset == 0 || !TextModule) return;
        unit = TextModule->UnitAt(Offset);
        greek = FGreekResults;
    } else {
        greek = method == 4;
    }
    if (!OnSearchComplete || !TextModule) return;
    TSearchResult result;
    // A shared LastSearch is used when one is set; otherwise the view keeps its own.
    Search(*TextModule, Synodal(), LastSearch ? *LastSearch : FOwnLastSearch, unit, Text, greek, method, result);
    OnSearchComplete(result, false);
}

void TGreekView::SetGreekResults(bool Value) {
    FGreekResults = Value;
    // The menu tick follows the flag whether the change came from the menu or from the owner.
    FGreekResultsItem->setChecked(Value);
}

// ---------------------------------------------------------------- context menu

void TGreekView::BuildMenu() {
    FMenu = new QMenu(this);
    // The tag is stored in the action's data, and an image index is recorded for SetImages, which
    // applies the icons later.
    auto item = [this](QMenu* menu, const QString& caption, int image, int tag) {
        QAction* a = menu->addAction(caption);
        a->setData(tag);
        if (image >= 0) FImages.emplace_back(a, image);
        return a;
    };

    FWordItem = new QWidgetAction(FMenu);
    FWordWidget = new TWordItemWidget(FMenu);
    FWordItem->setDefaultWidget(FWordWidget);
    FMenu->addAction(FWordItem);
    connect(FWordItem, &QAction::triggered, this, [this] { OpenWordClick(); });
    // Clicking the embedded word widget does not close the menu on its own, so it is hidden before
    // the word opens.
    connect(FWordWidget, &TWordItemWidget::clicked, this, [this] {
        FMenu->hide();
        OpenWordClick();
    });
    FMenu->addSeparator();
    FOpenWordItem = item(FMenu, QStringLiteral("Открыть слово"), 22, 0);
    connect(FOpenWordItem, &QAction::triggered, this, [this] { OpenWordClick(); });
    FMenu->addSeparator();
    connect(item(FMenu, QStringLiteral("Выделить все"), -1, 0), &QAction::triggered, this, [this] { SelectAll(); });

    FCopyMenu = FMenu->addMenu(QStringLiteral("Копировать"));
    FCopyItem = FCopyMenu->menuAction();
    FImages.emplace_back(FCopyItem, 7);
    QAction* asOnScreen = item(FCopyMenu, QStringLiteral("Как на экране"), 7, 2);
    asOnScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut works while the focus is anywhere inside the view.
    asOnScreen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(asOnScreen);  // Ctrl+C works while the view has the focus
    QAction* greekText = item(FCopyMenu, QStringLiteral("Греческий текст"), 7, 0);
    QAction* gloss = item(FCopyMenu, QStringLiteral("Подстрочник"), 7, 1);
    for (QAction* a : {asOnScreen, greekText, gloss})
        connect(a, &QAction::triggered, this, [this, a] { CopyClick(a->data().toInt()); });
    FCopyMenu->addSeparator();
    connect(item(FCopyMenu, QStringLiteral("Экспорт в файл..."), 24, 3), &QAction::triggered, this,
            [this] { ExportClick(); });

    QMenu* search = FMenu->addMenu(QStringLiteral("Поиск"));
    FSearchItem = search->menuAction();
    FImages.emplace_back(FSearchItem, 21);
    const QString searches[] = {QStringLiteral("Всех морфологических форм"),
                                QStringLiteral("Полного морфологического соответствия"),
                                QStringLiteral("По номеру Стронга")};
    // Tags 0 to 2 go straight to Search as its method.
    for (int tag = 0; tag < 3; ++tag) {
        QAction* a = item(search, searches[tag], 23, tag);
        connect(a, &QAction::triggered, this, [this, tag] { SearchWordClick(tag); });
    }
    search->addSeparator();
    FGreekResultsItem = item(search, QStringLiteral("Результат показывать на греческом"), -1, 0);
    FGreekResultsItem->setCheckable(true);
    connect(FGreekResultsItem, &QAction::triggered, this, [this] { GreekResultsClick(); });
}

void TGreekView::SetImages(const std::function<QIcon(int)>& images) {
    for (const auto& [action, index] : FImages) action->setIcon(images(index));
}

void TGreekView::PopupMenuPopup() {
    // A null ClickedWord or a Strong number of -1 (a verse header) disables all word actions.
    const bool word = ClickedWord && ClickedWord->Strong != -1;
    QString caption;
    if (word && TextModule) caption = Cp1251ToQString(StripPunctuation(TextModule->GetWordText(ClickedWord, true)));
    FWordWidget->SetWord(caption, GreekFont.Font, ToQColor(GreekFont.Color), FLayout.FGreekTextMetrics.tmHeight);
    FWordItem->setEnabled(word);
    FWordWidget->setEnabled(word);
    FOpenWordItem->setEnabled(word);
    FSearchItem->setEnabled(word);
    // Copying needs a selection; export is reached through this submenu too.
    FCopyItem->setEnabled(FLayout.FSelCount > 0);
}

void TGreekView::contextMenuEvent(QContextMenuEvent* e) {
    if (!FInteractive) return;
    PopupMenuPopup();
    FMenu->exec(e->globalPos());
}

void TGreekView::OpenWordClick() {
    if (OnOpenWord) OnOpenWord(this);
}

void TGreekView::SearchWordClick(int Tag) {
    if (!OnSearchComplete || !ClickedWord || !TextModule) return;
    TSearchResult result;
    Search(*TextModule, Synodal(), LastSearch ? *LastSearch : FOwnLastSearch, ClickedWord, std::string(), FGreekResults,
           static_cast<uint8_t>(Tag), result);
    OnSearchComplete(result, true);
}

void TGreekView::GreekResultsClick() { SetGreekResults(!FGreekResults); }

void TGreekView::CopyClick(int Tag) {
    const TGreekLayout& L = FLayout;
    if (L.FSelCount <= 0 || Tag < 0 || Tag > 2) return;
    std::vector<TCopyUnit> units;
    // The selection is 1-based and clipped to the chain: FSelStart 5 with FSelCount 3 copies units
    // 5 to 7 from FChain[4] to FChain[6].
    const int end = std::min(L.FSelStart + L.FSelCount - 1, L.FUnitCount);
    for (int i = std::max(L.FSelStart, 1); i <= end; ++i) {
        const TWordBox& box = L.FChain[i - 1];
        TCopyUnit u;
        u.VerseHeader = box.Unit->Strong == -1;
        u.Greek = L.GreekText(box.Unit);
        u.Gloss = L.GlossText(box.Unit);
        u.BoxWidth = box.Width;
        // Metafiles are made only for the as-on-screen copy, and only when the hook is set.
        if (Tag == 2 && WordMetafile) u.Metafile = WordMetafile(box);
        units.push_back(std::move(u));
    }
    const int dpi = logicalDpiY();
    TCopySettings settings;
    // Greek bytes read as Latin-1 in the Nelko face show Greek; the glosses are code page 1251.
    settings.GreekFont.Rtf.FaceName = GreekFont.Font.family().toStdString();
    settings.GreekFont.Rtf.CharSet = 0;
    // Sizes in points, converted from pixels at the vertical dpi as PointsOf does for the font
    // dialog.
    settings.GreekFont.Size = PointsOf(GreekFont.Font, dpi);
    settings.GreekFont.Color = GreekFont.Color;
    settings.Font.Rtf.FaceName = Font.Font.family().toStdString();
    settings.Font.Rtf.CharSet = 204;
    settings.Font.Size = PointsOf(Font.Font, dpi);
    settings.Font.Color = Font.Color;
    settings.GreekNumberColor = GreekNumberColor;
    settings.LinesBreak = L.LinesBreak;
    settings.LineHeight = L.FLineHeight;
    const std::string document = BuildCopyDocument(static_cast<TCopyForm>(Tag), units, settings);
    // An empty document leaves the clipboard unchanged.
    if (document.empty()) return;
    const QByteArray bytes(document.data(), static_cast<qsizetype>(document.size()));
    auto* data = new QMimeData;
    // The same bytes are offered under both RTF MIME names; the clipboard takes ownership of the
    // QMimeData.
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TGreekView::ExportClick() {
    int maxWidth = 600;
    QString fileName;
    // The owner may change both the width and the file name, and both an OnExport handler and the
    // ExportSelection hook must be set for a file to be written.
    if (!OnExport || !OnExport(maxWidth, fileName)) return;
    if (ExportSelection) ExportSelection(*this, maxWidth, fileName);
}

}  // namespace tavrolex
