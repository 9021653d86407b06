/*
 * Draws a word caption on the tooltip-base colour and turns a press followed by a release inside
 * the widget into clicked, only while enabled. SetWord stores caption, font, colour and height,
 * then asks for new geometry and a repaint. FPressed links a press to its release and is cleared
 * on every release and on hide, so a release with no press of its own does nothing.
 */
#include "interlinear/WordItemWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace tavrolex {

TWordItemWidget::TWordItemWidget(QWidget* parent) : QWidget(parent) {}

void TWordItemWidget::SetWord(const QString& caption, const QFont& font, const QColor& color, int textHeight) {
    FCaption = caption;
    FFont = font;
    FColor = color;
    FTextHeight = textHeight;
    updateGeometry();
    update();
}

QSize TWordItemWidget::sizeHint() const {
    // Width is the caption's advance plus 20 pixels of margin; height is the text height plus the
    // one-pixel downward shift that paintEvent uses.
    return {QFontMetrics(FFont).horizontalAdvance(FCaption) + 20, FTextHeight + 1};
}

void TWordItemWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setFont(FFont);
    p.setPen(isEnabled() ? FColor : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(rect().translated(0, 1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, FCaption);
}

void TWordItemWidget::mousePressEvent(QMouseEvent* e) {
    FPressed = isEnabled();
    e->accept();
}

void TWordItemWidget::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = FPressed && isEnabled() && rect().contains(e->position().toPoint());
    FPressed = false;
    e->accept();  // a release whose press opened the menu does nothing
    if (click) emit clicked();
}

void TWordItemWidget::hideEvent(QHideEvent* e) {
    FPressed = false;
    QWidget::hideEvent(e);
}

}  // namespace tavrolex
