#pragma once
#include <QComboBox>

namespace tavrolex {

// A drop-down list drawn by the program: each item is the plain text at the top of its row,
// 3 pixels in from the chosen side, in the box's own font and text colour.
class TOwnerDrawCombo : public QComboBox {
    Q_OBJECT
public:
    TOwnerDrawCombo(Qt::Alignment Side, const QColor& TextColor, QWidget* Parent = nullptr);

    static constexpr int kItemHeight = 15;
    static constexpr int kMargin = 3;

    // The text rectangle of an item row: the row less the margin on the aligned side.
    QRect TextRect(const QRect& Row) const;
    Qt::Alignment Side() const { return FSide; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    Qt::Alignment FSide;
};

}  // namespace tavrolex
