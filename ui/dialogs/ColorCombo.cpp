/*
 * Holds the sixteen colour values shared by the colour combos and the fonts dialog, finds a
 * colour's position among them and packs a QColor into the 0x00BBGGRR form. TColorCombo draws
 * every item itself: TColorDelegate paints the drop-down rows and paintEvent paints the closed
 * box. Both go through DrawColorItem, which takes the item's background from the painter's current
 * brush, so each caller sets that brush first.
 */
#include "dialogs/ColorCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <iterator>

#include "common/QtConversions.h"

namespace tavrolex {

const TColor ColorChoices[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

int ColorChoiceIndex(TColor Color) {
    const auto* at = std::find(std::begin(ColorChoices), std::end(ColorChoices), Color);
    return at == std::end(ColorChoices) ? -1 : static_cast<int>(at - std::begin(ColorChoices));
}

// For example QColor(255, 128, 0) packs as 0xFF | 0x80 << 8 | 0x00 << 16 = 0x0080FF; alpha is
// dropped.
TColor FromQColor(const QColor& Color) { return Color.red() | (Color.green() << 8) | (Color.blue() << 16); }

namespace {

void DrawSwatch(QPainter& p, const QRect& rect, const QColor& color) {
    const QBrush background = p.brush();
    p.fillRect(rect, background);
    // For a 64 by 16 item at the origin the outline runs over x 2 to 60 and y 2 to 13, and the
    // colour fills x 3 to 59 and y 3 to 12 inside it.
    const QRect frame = rect.adjusted(2, 2, -3, -2);
    p.setPen(ToQColor(kSysWindowText));
    // A QPainter outline covers one pixel more to the right and below than the Windows rectangle.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.fillRect(frame.adjusted(1, 1, -1, -1), color);
    p.setBrush(background);
}

class TColorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QPalette& pal = option.palette;
        // Saving and restoring the painter keeps this item's background brush from carrying over
        // to the next row painted.
        p->save();
        p->setBrush(option.state & QStyle::State_Selected ? pal.highlight() : pal.base());
        DrawColorItem(*p, option.rect, index.row());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(16, TColorCombo::kItemHeight);
    }
};

}  // namespace

void DrawColorItem(QPainter& Canvas, const QRect& Rect, int Index) {
    // Out-of-range indices, including -1 for no selection, draw nothing, not even the background.
    if (Index < 0 || Index >= 16) return;
    DrawSwatch(Canvas, Rect, ToQColor(ColorChoices[Index]));
}

TColorCombo::TColorCombo(QWidget* Parent) : QComboBox(Parent) {
    setItemDelegate(new TColorDelegate(this));
    setMaxVisibleItems(16);
    // Items carry no text. A row number is the ColorChoices index, so only the first kComboColors
    // entries can be picked.
    for (int i = 0; i < kComboColors; ++i) addItem(QString());
    setCurrentIndex(-1);
    // The list is wider than the box so the swatches stay visible in the 38-pixel combos.
    view()->setMinimumWidth(64);
}

void TColorCombo::SelectColor(TColor Color) {
    const int index = ColorChoiceIndex(Color);
    // Index 15 is in ColorChoices but not in the list, so it selects nothing, just as a missing
    // colour does.
    setCurrentIndex(index < kComboColors ? index : -1);
}

void TColorCombo::ReadColor(TColor& Value) const {
    const int index = currentIndex();
    if (index >= 0 && index < kComboColors) Value = ColorChoices[index];
}

void TColorCombo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // With no selection the box stays an empty frame, because text and icon were cleared above.
    if (currentIndex() < 0) return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    p.setBrush(hasFocus() ? palette().highlight() : palette().base());
    DrawColorItem(p, field, currentIndex());
}

}  // namespace tavrolex
