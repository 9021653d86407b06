/*
 * Draws a horizontal bar chart of search hits per book and turns clicks on bars into page
 * requests. SetBars replaces the data and resizes to sizeHint. Geometry derives every measure from
 * the font and the bars, and paintEvent, RowRect and sizeHint each recompute it, so the layout
 * follows the current font and data. FHot tracks the bar under the pointer, and a bar whose Page
 * is negative never becomes hot or clickable; FHot colours the hot bar, sets the cursor and feeds
 * the tooltip. Picture renders the chart without that highlight for the clipboard.
 */
#include "search/HitsByBookChart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

#include "common/QtConversions.h"

namespace tavrolex {
namespace {

const QColor kBar(70, 110, 180), kHotBar(30, 80, 200), kNone(150, 150, 150);
constexpr int kBarAreaChars = 36;  // room for the longest bar, in average characters

}  // namespace

THitsByBookChart::THitsByBookChart(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Найденное по книгам"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and hovering
    // would not work.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void THitsByBookChart::SetBars(std::vector<TBookBar> Bars, int Found) {
    FBars = std::move(Bars);
    FFound = Found;
    // The old hot index may not exist among the new bars.
    FHot = -1;
    resize(sizeHint());
    update();
}

THitsByBookChart::TGeometry THitsByBookChart::Geometry() const {
    const QFontMetrics fm(font());
    TGeometry g;
    // Example: a font height of 15 gives Margin 11, Top 41 and Row 19.
    g.Margin = fm.height() / 2 + 4;
    g.Top = g.Margin + fm.height() * 2;  // the count line and a gap
    g.Row = fm.height() + 4;
    g.NameWidth = 0;
    int most = 0;
    for (const TBookBar& bar : FBars) {
        g.NameWidth = std::max(g.NameWidth, fm.horizontalAdvance(Cp1251ToQString(bar.Name)));
        most = std::max(most, bar.Count);
    }
    g.NameWidth += fm.averageCharWidth();
    // Sized for the digits of the largest count, so every count fits after its bar.
    g.CountWidth = fm.horizontalAdvance(QString::number(most)) + fm.averageCharWidth();
    return g;
}

QSize THitsByBookChart::sizeHint() const {
    const TGeometry g = Geometry();
    const int width = 2 * g.Margin + g.NameWidth + g.CountWidth + kBarAreaChars * QFontMetrics(font()).averageCharWidth();
    // Example: with Margin 11, Top 41, Row 19 and 27 bars the height is 41 + 27 * 19 + 11 = 565.
    return {width, g.Top + static_cast<int>(FBars.size()) * g.Row + g.Margin};
}

QRect THitsByBookChart::RowRect(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(FBars.size())) return {};
    const TGeometry g = Geometry();
    return {g.Margin, g.Top + Index * g.Row, width() - 2 * g.Margin, g.Row};
}

int THitsByBookChart::BarAt(const QPoint& Pos) const {
    for (int i = 0; i < static_cast<int>(FBars.size()); ++i)
        if (RowRect(i).contains(Pos)) return i;
    return -1;
}

void THitsByBookChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TGeometry g = Geometry();
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(g.Margin, g.Margin + fm.ascent(), QStringLiteral("Найдено стихов: %1").arg(FFound));
    p.setFont(font());

    // Starting at 1 keeps the division below defined when every count is 0.
    int most = 1;
    for (const TBookBar& bar : FBars) most = std::max(most, bar.Count);
    const int barLeft = g.Margin + g.NameWidth;
    // Bars scale to this width. Example: an area of 200 and a top count of 50 give a count of 10 a
    // bar of 40 pixels, while a count of 1 against 500 computes 0.4 and is raised to 2.
    const int area = std::max(1, width() - barLeft - g.CountWidth - g.Margin);
    for (int i = 0; i < static_cast<int>(FBars.size()); ++i) {
        const TBookBar& bar = FBars[i];
        const int top = g.Top + i * g.Row;
        const int baseline = top + (g.Row - fm.height()) / 2 + fm.ascent();
        p.setPen(bar.Count > 0 ? palette().color(QPalette::WindowText) : kNone);
        p.drawText(g.Margin, baseline, Cp1251ToQString(bar.Name));
        // Any hit at all shows as a sliver, so that a book with one verse is not taken for none.
        const double length = bar.Count > 0 ? std::max(2.0, static_cast<double>(area) * bar.Count / most) : 0.0;
        if (length > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(i == FHot ? kHotBar : kBar);
            p.drawRoundedRect(QRectF(barLeft, top + 2, length, g.Row - 4), 2, 2);
        }
        p.setPen(bar.Count > 0 ? palette().color(QPalette::WindowText) : kNone);
        // The count starts half a character past the bar's end; for a book with no hits it sits at
        // barLeft, in grey.
        p.drawText(QPointF(barLeft + length + fm.averageCharWidth() / 2.0, baseline), QString::number(bar.Count));
    }
}

void THitsByBookChart::SetHot(int Index) {
    // A bar without a page cannot be clicked, so it is treated like empty space.
    if (Index >= 0 && FBars[Index].Page < 0) Index = -1;
    // An unchanged hover returns here, so moving within one row neither repaints nor resets the
    // cursor.
    if (Index == FHot) return;
    FHot = Index;
    setCursor(Index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void THitsByBookChart::mouseMoveEvent(QMouseEvent* event) {
    const int index = BarAt(event->position().toPoint());
    SetHot(index);
    // Page is zero-based; the tooltip counts it from 1.
    if (FHot >= 0)
        QToolTip::showText(event->globalPosition().toPoint(),
                           QStringLiteral("Страница %1").arg(FBars[FHot].Page + 1), this);
    else
        QToolTip::hideText();
}

void THitsByBookChart::leaveEvent(QEvent*) { SetHot(-1); }

void THitsByBookChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = BarAt(event->position().toPoint());
    // Acts on release, and only over a bar that has a page and only when a handler is set.
    if (index < 0 || FBars[index].Page < 0 || !OnPageClick) return;
    OnPageClick(FBars[index].Page);
}

void THitsByBookChart::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyPicture();
        return;
    }
    // Other keys keep the dialog's own handling, such as Escape closing it.
    QDialog::keyPressEvent(event);
}

QImage THitsByBookChart::Picture() {
    const int hot = FHot;
    FHot = -1;  // the picture shows no hover
    // grab paints the widget at once, so the cleared FHot shows in the image; the hover is
    // restored right after.
    const QImage image = grab().toImage();
    FHot = hot;
    return image;
}

void THitsByBookChart::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

}  // namespace tavrolex
