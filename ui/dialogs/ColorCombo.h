#pragma once
#include <QComboBox>

#include "markup/Color.h"

class QPainter;

namespace tavrolex {

// The colours every colour combo offers (the last, white, is in no combo's list).
extern const TColor ColorChoices[16];
constexpr int kComboColors = 15;

// The index of Color in ColorChoices, or -1 when it is not there.
int ColorChoiceIndex(TColor Color);

// QColor as a TColor (0x00BBGGRR).
TColor FromQColor(const QColor& Color);

// An owner-drawn list of the first 15 ColorChoices: swatches, no texts. No selection stands for a
// colour the list does not have.
class TColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TColorCombo(QWidget* Parent = nullptr);

    static constexpr int kItemHeight = 16;

    // Selects Color, or nothing when the list does not have it.
    void SelectColor(TColor Color);
    // Writes the selected colour into Value; without a selection Value stays as it was.
    void ReadColor(TColor& Value) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Draws colour item Index into Rect on a painter whose brush is the item's background (selected or
// normal): background, a window-text frame inset 2 pixels (3 on the right), the colour inside it.
// Every colour combo draws its items so (cbGreekTxtDrawItem in the design).
void DrawColorItem(QPainter& Canvas, const QRect& Rect, int Index);

}  // namespace tavrolex
