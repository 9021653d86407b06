#include "interlinear/WordItemWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace tavrolex {

TWordItemWidget::TWordItemWidget(QWidget* parent) : QWidget(parent) {}

void TWordItemWidget::SetWord(const QString& caption, const QFont& font, const QColor& color, int textHeight) {
    caption_ = caption;
    font_ = font;
    color_ = color;
    textHeight_ = textHeight;
    updateGeometry();
    update();
}

QSize TWordItemWidget::sizeHint() const {
    return {QFontMetrics(font_).horizontalAdvance(caption_) + 20, textHeight_ + 1};
}

void TWordItemWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setFont(font_);
    p.setPen(isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(rect().translated(0, 1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void TWordItemWidget::mousePressEvent(QMouseEvent* e) {
    pressed_ = isEnabled();
    e->accept();
}

void TWordItemWidget::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && isEnabled() && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();  // a release whose press opened the menu does nothing
    if (click) emit clicked();
}

void TWordItemWidget::hideEvent(QHideEvent* e) {
    pressed_ = false;
    QWidget::hideEvent(e);
}

}  // namespace tavrolex
