#pragma once
#include <string_view>

namespace tavrolex {

// Screen-free rules of the program's own hint window: which kind a hint text is, how big its
// window is and where it may stand on the desktop.

// The hint text the interlinear view sets over the Greek letters of a word.
constexpr std::string_view kWordHint = "#hint";

enum class THintKind { Word, Markup, Plain };

// Exactly "#hint" is a word hint; any other text holding '<' is markup; the rest is plain.
THintKind HintKind(std::string_view Hint);

struct THintRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const THintRect&) const = default;
};

// The virtual desktop: origin and extent.
struct TDesktopArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

constexpr int kPlainHintPadding = 5;     // added right and down to a measured plain text
constexpr int kHintFrameAllowance = 2;   // added right and down for the window frame
constexpr int kHintEdgeGap = 20;         // kept free at the desktop's edges
constexpr int kPlainHintInset = 2;       // plain text starts this far in from the client's top left

// A markup hint is as wide as the hidden view's client area and as tall as its scroll range
// (the laid-out text plus its margins).
THintRect MarkupHintRect(int ViewClientWidth, int ViewScrollRange);

// A plain hint: the measured text plus the padding.
THintRect PlainHintRect(int TextWidth, int TextHeight);

// The window bounds for a sized hint already moved to the pointer: enlarged for the frame, then
// kept kHintEdgeGap off the desktop's edges. The bottom and right edges are taken as the extent
// alone, not origin plus extent, as the platform's hint placement has always done.
THintRect PlaceHint(THintRect Rect, const TDesktopArea& Desktop);

}  // namespace tavrolex
