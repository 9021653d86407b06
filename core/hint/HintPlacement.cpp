/*
 * Decides which kind a hint text is, sizes its window and keeps it on the desktop, all as plain
 * arithmetic without touching the screen.
 */
#include "hint/HintPlacement.h"

namespace tavrolex {

THintKind HintKind(std::string_view Hint) {
    if (Hint == kWordHint) return THintKind::Word;
    if (Hint.find('<') != std::string_view::npos) return THintKind::Markup;
    return THintKind::Plain;
}

THintRect MarkupHintRect(int ViewClientWidth, int ViewScrollRange) {
    return {0, 0, ViewClientWidth, ViewScrollRange};
}

THintRect PlainHintRect(int TextWidth, int TextHeight) {
    return {0, 0, TextWidth + kPlainHintPadding, TextHeight + kPlainHintPadding};
}

THintRect PlaceHint(THintRect Rect, const TDesktopArea& Desktop) {
    Rect.Right += kHintFrameAllowance;
    Rect.Bottom += kHintFrameAllowance;
    const int width = Rect.Width();
    const int height = Rect.Height();
    // Example: desktop height 1080, Top 1070, height 52; 1070 + 52 + 20 > 1080, so Top becomes
    // 1080 - 52 - 20 = 1008. The left and top clamps run after the right and bottom ones, so a
    // hint larger than the desktop keeps its top-left gap.
    if (Rect.Top + height + kHintEdgeGap > Desktop.Height) Rect.Top = Desktop.Height - height - kHintEdgeGap;
    if (Rect.Left + width + kHintEdgeGap > Desktop.Width) Rect.Left = Desktop.Width - width - kHintEdgeGap;
    if (Rect.Left - kHintEdgeGap < Desktop.Left) Rect.Left = Desktop.Left + kHintEdgeGap;
    if (Rect.Top - kHintEdgeGap < Desktop.Top) Rect.Top = Desktop.Top + kHintEdgeGap;
    // Right and Bottom come from the saved size, so moving Left or Top never changes the window's
    // size.
    Rect.Right = Rect.Left + width;
    Rect.Bottom = Rect.Top + height;
    return Rect;
}

}  // namespace tavrolex
