/*
 * Draws a combo box and its drop-down rows as single-line plain text, inset by a fixed margin from
 * the configured side. The delegate paints each list row and fixes its height, while paintEvent
 * lets the style draw the frame and arrow, then draws the current text itself. Both use TextRect,
 * Side and the box's font.
 */
#include "mainwindow/OwnerDrawCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace tavrolex {

namespace {

class TItemDelegate : public QStyledItemDelegate {
public:
    explicit TItemDelegate(TOwnerDrawCombo* Box) : QStyledItemDelegate(Box), FBox(Box) {}

    // Selected rows use the palette's highlight colours. Other rows use the base fill and the
    // box's own Text colour, set in the constructor.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        p->fillRect(option.rect, selected ? pal.highlight() : pal.base());
        p->setFont(FBox->font());
        p->setPen(selected ? pal.highlightedText().color() : FBox->palette().color(QPalette::Text));
        p->drawText(FBox->TextRect(option.rect), FBox->Side() | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }
    // Every row is kItemHeight pixels tall whatever the font; only the width comes from the
    // default hint.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TOwnerDrawCombo::kItemHeight);
    }

private:
    TOwnerDrawCombo* FBox;
};

}  // namespace

// One colour goes to the Text, ButtonText and WindowText roles, so list rows, the closed box and
// any style-drawn text share it.
TOwnerDrawCombo::TOwnerDrawCombo(Qt::Alignment Side, const QColor& TextColor, QWidget* Parent)
    : QComboBox(Parent), FSide(Side) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, TextColor);
    pal.setColor(QPalette::ButtonText, TextColor);
    pal.setColor(QPalette::WindowText, TextColor);
    setPalette(pal);
    setItemDelegate(new TItemDelegate(this));
}

QRect TOwnerDrawCombo::TextRect(const QRect& Row) const {
    // Right-aligned boxes lose the margin on the right, all others on the left: a 100-wide row at
    // x = 0 gives text from x = 3 when left-aligned.
    return FSide & Qt::AlignRight ? Row.adjusted(0, 0, -kMargin, 0) : Row.adjusted(kMargin, 0, 0, 0);
}

void TOwnerDrawCombo::paintEvent(QPaintEvent*) {
    // The frame and arrow from the style; the text drawn like the items of the list.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString text = opt.currentText;
    // Clearing the text and icon makes the style draw only the frame and arrow, so the text is not
    // drawn twice.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(TextRect(field), FSide | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace tavrolex
