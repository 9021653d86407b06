/*
 * Lays out one chapter of the interlinear view: each unit becomes a word box with a Greek row and
 * optional gloss and code rows, the boxes are packed into justified lines, and the Synodal verse
 * texts are stacked in a right-hand margin column beside them. GoToVerse counts the chapter's
 * units, then runs BuildParallel before BuildLines, because BuildLines places the items that
 * BuildParallel created. Option setters, font changes and Resize rebuild the lines, most of them
 * keeping the top verse in view. The geometry and selection methods read FChain, FLines and
 * FLineHeight to turn points into 1-based unit indexes, with negatives meaning a gap, and unit
 * runs into rectangles.
 */
#include "interlinear/GreekLayout.h"

#include <algorithm>
#include <cstdlib>

#include "interlinear/TextWrap.h"
#include "text/RoundHalfEven.h"

namespace tavrolex {

namespace {

constexpr int kLeftMargin = 5;      // x of a line's first box
constexpr int kRowTop = 3;          // Greek row below a line's top; also the hit test's offset
constexpr int kLinesCapacityStep = 64;

// Strong -1 marks a verse header; IsNonWord also takes Strong 0, so some non-word units are not
// headers.
bool IsHeader(PTextUnit u) { return u->Strong == -1; }
bool IsNonWord(PTextUnit u) { return u->Strong <= 0; }

// Builds "<verse> <text>" and records where the verse text begins: verse 12 gives the prefix "12 "
// and TextStart 3.
void SetParallelText(TParallelItem& Item, int Verse, std::string_view Text) {
    const std::string number = std::to_string(Verse) + " ";
    Item.Text = number;
    Item.Text += Text;
    Item.Verse = Verse;
    Item.TextStart = static_cast<int>(number.size());
}

}  // namespace

// ---------------------------------------------------------------- fonts and measuring

void TGreekLayout::MeasureFonts(const TViewFontFigures& fonts) {
    FMarginFigures = fonts.Margin;
    const TFontFigures &greek = fonts.Greek, &trans = fonts.Trans, &mnem = fonts.Mnem;
    FGreekWidths = greek.Widths;
    FTransWidths = trans.Widths;
    FMnemWidths = mnem.Widths;
    FGreekTextMetrics = {greek.Height, greek.Ascent};
    FTransTextMetrics = {trans.Height, trans.Ascent};
    FMnemTextMetrics = {mnem.Height, mnem.Ascent};
    FLineGap = greek.Height;
    UpdateLineHeight();
}

void TGreekLayout::UpdateLineHeight() {
    // Interval is a percentage of the Greek height, rounded half to even: an 18-pixel font at
    // Interval 125 gives 2250 / 100 = 22.5, which becomes 22.
    int height = RoundHalfEven(static_cast<long long>(FGreekTextMetrics.tmHeight) * Interval, 100);
    if (ShowTranslation) height += FTransTextMetrics.tmHeight;
    if (CodeRowShown()) height += FMnemTextMetrics.tmHeight;
    if (ShowTranslation || CodeRowShown()) height += FLineGap;
    // Every position is divided by the line height: a zero Interval with all rows off must not
    // divide by zero.
    FLineHeight = std::max(height, 1);
}

// Sums the advance of each byte and never returns less than minimum; MeasureWord passes each row
// the width so far, so the result is the widest row.
int TGreekLayout::TextWidthOf(std::string_view text, const std::array<int, 256>& widths, int minimum) {
    int sum = 0;
    for (char c : text) sum += widths[static_cast<unsigned char>(c)];
    return std::max(sum, minimum);
}

std::string TGreekLayout::MnemText(PTextUnit unit) const {
    // Headers and other non-word units get no code-row text. With both switches on the text is
    // "1234. " followed by the mnemonic; with Tense alone it is the mnemonic only.
    if (!unit || unit->Strong <= 0) return {};
    std::string text;
    if (StrongNumbers) text = std::to_string(unit->Strong);
    if (Tense) {
        if (StrongNumbers) text += ". ";
        if (TextModule) text += TextModule->Mnemonics.Get(unit->Mnem);
    }
    return text;
}

std::string_view TGreekLayout::GreekText(PTextUnit unit) const {
    if (!unit || !TextModule) return {};
    // The view points into the module's word store and carries its own length, so the text needs
    // no terminator.
    return {TextModule->GreekWords.Get(unit->GreekWord), TextModule->GreekWords.Length(unit->GreekWord)};
}

std::string_view TGreekLayout::GlossText(PTextUnit unit) const {
    if (!unit || !TextModule) return {};
    return {TextModule->Glosses.Get(unit->Gloss), TextModule->Glosses.Length(unit->Gloss)};
}

TWordBox TGreekLayout::MeasureWord(PTextUnit unit) const {
    TWordBox box;
    box.Unit = unit;
    const int greek = TextWidthOf(GreekText(unit), FGreekWidths, 0);
    int width = greek;
    if (ShowTranslation) width = TextWidthOf(GlossText(unit), FTransWidths, width);
    if (CodeRowShown()) width = TextWidthOf(MnemText(unit), FMnemWidths, width);
    box.GreekWidth = static_cast<uint16_t>(greek);
    box.Width = static_cast<uint16_t>(width);
    return box;
}

// ---------------------------------------------------------------- building

void TGreekLayout::BuildParallel() {
    // The column gets one slot per non-word unit or per Synodal verse, whichever count is larger,
    // so the fill loop below never runs past the end.
    FParallel.clear();
    if (!FChapter) return;
    const PTextUnit units = FChapter;
    const int count = FChapterUnits;
    int headers = 0;
    for (int i = 0; i < count; ++i)
        if (IsNonWord(&units[i])) ++headers;
    const auto book = static_cast<uint16_t>(CurrentBook), chapter = static_cast<uint16_t>(CurrentChapter);
    const int synodal = SynodalModule ? SynodalModule->VerseCount(book, chapter) : 0;
    FParallel.assign(std::max(headers, synodal), TParallelItem{});

    auto verseText = [&](int verse) -> const char* {
        const char* text = SynodalModule ? SynodalModule->GetVerse(book, chapter, static_cast<uint16_t>(verse)) : nullptr;
        return text ? text : "";
    };
    size_t next = 0;
    int lastVerse = 0;
    for (int i = 0; i < count; ++i) {
        const PTextUnit u = &units[i];
        if (!IsNonWord(u)) continue;
        TParallelItem& item = FParallel[next++];  // headers <= item count
        const char* text = verseText(u->Mnem);
        // A verse the Synodal module lacks leaves the slot's text as default-constructed.
        if (*text) SetParallelText(item, u->Mnem, text);
        // The chapter's end marker is not a record: only units inside the run are looked at.
        item.Empty = !(i + 1 < count && units[i + 1].Strong > 0 && units[i + 1].GreekWord != 0);
        lastVerse = u->Mnem;
    }
    // Headers out of order may leave fewer slots than verses above the last one.
    for (int v = lastVerse + 1; v <= ParallelCount() && next < FParallel.size(); ++v) {
        TParallelItem& item = FParallel[next++];
        SetParallelText(item, v, verseText(v));
        item.Empty = true;
    }
}

// An item is placed no higher than the previous verse's bottom and no higher than the top of the
// 1-based line given. Its height comes from wrapping its text to the column width; for example 3
// wrapped lines of a 16-pixel margin font give 48 + 2. The bottom of top + 5000 is only
// provisional.
void TGreekLayout::PlaceParallel(int verse, int line) {
    if (verse < 1 || verse > ParallelCount()) return;
    TParallelItem& item = FParallel[verse - 1];
    int top = verse == 1 ? 0 : FParallel[verse - 2].Rect.Bottom;
    top = std::max(top, (line - 1) * FLineHeight);
    item.Rect = {ClientWidth - RightMargin + 20, top + 4, ClientWidth - 4, top + 5000};
    const int lines =
        static_cast<int>(WrapText(item.Text, FMarginFigures.Widths, item.Rect.Right - item.Rect.Left).size());
    const int height = lines * FMarginFigures.Height;
    item.Rect.Bottom = item.Rect.Top + height + 2;
}

// Spreads the extra pixels over the gaps of the newest line: box k moves by k * extra / (n - 1),
// rounded half to even. For 3 boxes and extra 5 the shifts are 0, 2 (2.5 rounds down) and 5, so
// the last box ends exactly at the available width.
void TGreekLayout::PositionLine(int extra) {
    const TLineSpan& line = FLines.back();
    const int n = line.Count;
    const int space = FGreekWidths[' '];
    int x = kLeftMargin;
    for (int k = 0; k < n; ++k) {
        TWordBox& box = FChain[line.First + k];
        const int shift = extra != 0 && n >= 2 ? RoundHalfEven(static_cast<long long>(k) * extra, n - 1) : 0;
        box.X = static_cast<uint16_t>(x + shift);
        x += space + box.Width;
    }
}

void TGreekLayout::BuildLines(bool keepPosition) {
    if (!FChapter) {
        FLines.clear();
        FLineCount = 0;
        FChain.clear();
        FUnitCount = 0;
        return;
    }
    // The top verse must be read before FChain and FLines are rebuilt, because TopVerse reads
    // them.
    const int position = keepPosition ? TopVerse() : 0;
    const int count = FChapterUnits;
    FChain.assign(count, TWordBox{});
    UpdateLineHeight();
    // Cleared so that PlaceParallel's read of the previous verse's bottom sees only items placed
    // in this pass.
    for (TParallelItem& item : FParallel) item.Rect = {};

    FLines.clear();
    FLines.reserve(kLinesCapacityStep);
    const int avail = ClientWidth - RightMargin;
    const int space = FGreekWidths[' '];
    // x and n are the width and box count of the open line. pending holds a header's verse until
    // the next unit is reached, so its margin text is placed on the line that finally holds the
    // header.
    FLines.push_back({0, 0});
    FLineCount = 1;
    int x = 0, n = 0, pending = 0, lastPlaced = 0;

    // Ends the open line, justified by extra, and starts a new one whose first box is unit i with
    // width w.
    auto closeLine = [&](int i, int extra, int w) {
        FLines.back().Count = static_cast<uint16_t>(n);
        PositionLine(extra);
        if (FLines.size() == FLines.capacity()) FLines.reserve(FLines.capacity() + kLinesCapacityStep);
        FLines.push_back({i, 0});
        ++FLineCount;
        x = w;
        n = 1;
    };

    for (int i = 0; i < count; ++i) {
        const PTextUnit u = &FChapter[i];
        FChain[i] = MeasureWord(u);
        // w includes one trailing space, so x is the open line's width with a space after every
        // box.
        const int w = FChain[i].Width + space;
        if (pending) {
            PlaceParallel(pending, FLineCount);
            lastPlaced = pending;
            pending = 0;
        }
        if (IsHeader(u)) pending = u->Mnem;

        // Example: avail 600, x 560 and w 60 close the line with its 40 leftover pixels spread
        // over the gaps.
        if (x + w > avail) {
            closeLine(i, avail - x, w);
        } else if (LinesBreak && IsHeader(u) && x > 0) {
            closeLine(i, 0, w);
        } else if (IsHeader(u) && (i + 1 < count ? MeasureWord(&FChapter[i + 1]).Width : 0) + x + w + space > avail) {
            // A verse number never ends a line without its first word. A header that ends the
            // chapter has no next unit: the end marker is shorter than a record.
            closeLine(i, avail - x, w);
        } else {
            x += w;
            ++n;
        }
    }
    // Verses beyond the last header placed, which the Synodal text has but the Greek does not,
    // stack below one another from the last line.
    for (int v = lastPlaced + 1; v <= ParallelCount(); ++v) PlaceParallel(v, FLineCount);
    FLines.back().Count = static_cast<uint16_t>(n);
    // The chapter's last line is left-aligned, not justified.
    PositionLine(0);
    FLines.shrink_to_fit();
    FUnitCount = count;

    // The scroll range covers whichever is taller, the lines or the margin column, plus 6 pixels.
    int contentBottom = FLineCount * FLineHeight;
    if (!FParallel.empty()) contentBottom = std::max(contentBottom, FParallel.back().Rect.Bottom);
    ScrollRange = contentBottom + 6;
    // The old position is clamped to the new range first; with keepPosition the view then moves to
    // the saved verse.
    ScrollTo(ScrollPos);
    if (keepPosition) ScrollToVerse(position);
}

// ---------------------------------------------------------------- opening and reading position

void TGreekLayout::GoToVerse(const TPlace& Place) {
    // Clears the selection, then loads the chapter, lays it out and marks and scrolls to the
    // requested verse.
    FSelCount = 0;
    CurrentBook = Place.Book;
    // A chapter from outside (typed, a link, the settings file) is clamped to the book's range, so
    // the Synodal column, the selectors and the history name the chapter shown.
    FChapter = TextModule ? TextModule->GetChapter(Place) : nullptr;
    CurrentChapter = FChapter ? TextModule->ClampChapter(Place).Chapter : Place.Chapter;
    FChapterUnits = 0;
    if (FChapter) {
        // The module checked on opening that every chapter ends with a marker inside the unit area.
        const auto* end = reinterpret_cast<const uint8_t*>(TextModule->Units) + TextModule->UnitsSize;
        // Counts units up to the end marker (GreekWord 0), and also stops when fewer than two
        // bytes remain before the end of the unit area.
        for (PTextUnit u = FChapter; reinterpret_cast<const uint8_t*>(u) + sizeof(uint16_t) <= end && u->GreekWord != 0;
             ++u)
            ++FChapterUnits;
    }
    // Forces MarkVerse to recompute even when the new chapter's verse number equals the one marked
    // before.
    FMarkedRangeStale = true;
    BuildParallel();
    BuildLines(false);
    CurrentVerse = Place.Verse;
    MarkVerse(Place.Verse);
    ScrollToVerse(Place.Verse);
}

// ScrollToVerse(0) finds no line unless a header is numbered 0, so the view returns to the top.
void TGreekLayout::FontsChanged(const TViewFontFigures& fonts) {
    MeasureFonts(fonts);
    BuildLines(false);
    ScrollToVerse(0);
}

void TGreekLayout::Resize(int width, int height) {
    ClientWidth = width;
    ClientHeight = height;
    BuildLines(true);
    ScrollTo(ScrollPos);
}

int TGreekLayout::TopVerse() const {
    const int top = ScrollPos / FLineHeight;
    if (top >= FLineCount || FChain.empty()) return 1;
    // The last verse header on the top line or before it. Starting one box later would take the
    // next line's header and move the reading position down a line at every re-layout.
    const int start = FLines[top].First + FLines[top].Count - 1;
    // The scan stops at index 1, and when it finds no header the result is verse 1.
    for (int i = start; i >= 1; --i)
        if (IsHeader(FChain[i].Unit)) return FChain[i].Unit->Mnem;
    return 1;
}

// Takes the last line holding that verse's header; a verse with no header leaves found at 0, the
// top.
void TGreekLayout::ScrollToVerse(int verse) {
    int found = 0;
    for (int line = 0; line < FLineCount; ++line) {
        const TLineSpan& span = FLines[line];
        for (int i = span.First; i < span.First + span.Count; ++i) {
            const PTextUnit u = FChain[i].Unit;
            if (IsHeader(u) && u->Mnem == verse) found = line;
        }
    }
    ScrollTo(found * FLineHeight);
}

// start becomes the 1-based index of the verse's header, and count is that header plus the word
// units after it, up to the header of verse + 1. For example, header 3 at index 10 with four words
// before header 4 gives start 10 and count 5. A verse that is not found keeps start 0, which
// RangeRects treats as covering nothing.
void TGreekLayout::MarkVerse(int verse) {
    if (verse > 0 && (verse != FMarkedVerse || FMarkedRangeStale)) {
        int start = 0, count = 1;
        for (int i = 1; i <= static_cast<int>(FChain.size()); ++i) {
            const PTextUnit u = FChain[i - 1].Unit;
            if (IsNonWord(u)) {
                if (u->Mnem == verse)
                    start = i;
                else if (u->Mnem == verse + 1)
                    break;
            } else if (start > 0) {
                ++count;
            }
        }
        FMarkedStart = start;
        FMarkedCount = count;
        FMarkedRangeStale = false;
    }
    // Stored even when verse is 0 or less; MarkedVerseBounds then reports no mark.
    FMarkedVerse = verse;
}

int TGreekLayout::MaxScroll() const { return std::max(0, ScrollRange - ClientHeight); }

void TGreekLayout::ScrollTo(int position) { ScrollPos = std::clamp(position, 0, MaxScroll()); }

// ---------------------------------------------------------------- option changes

bool TGreekLayout::SetShowTranslation(bool value) {
    // Each setter returns true only when its value changed, telling the caller to repaint.
    if (value == ShowTranslation) return false;
    const int verse = TopVerse();
    ShowTranslation = value;
    UpdateLineHeight();
    BuildLines(false);
    ScrollToVerse(verse);
    return true;
}

bool TGreekLayout::SetLinesBreak(bool value) {
    if (value == LinesBreak) return false;
    LinesBreak = value;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetStrongNumbers(bool value) {
    if (value == StrongNumbers) return false;
    StrongNumbers = value;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetTense(bool value) {
    if (value == Tense) return false;
    Tense = value;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetSpareSwitch1(bool value) {
    if (value == SpareSwitch1) return false;
    SpareSwitch1 = value;
    // At least one of the two switches stays on: clearing the last one sets SpareSwitch1 again,
    // yet the call still returns true and rebuilds.
    if (!SpareSwitch1 && !SpareSwitch2) SpareSwitch1 = true;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetSpareSwitch2(bool value) {
    if (value == SpareSwitch2) return false;
    SpareSwitch2 = value;
    if (!SpareSwitch1 && !SpareSwitch2) SpareSwitch1 = true;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetRightMargin(int value) {
    if (value == RightMargin) return false;
    RightMargin = value;
    BuildLines(true);
    return true;
}

bool TGreekLayout::SetTextAlign(TAlignment value) {
    // The divisor splits a box's spare width. With box X 100, width 80 and text 50, TextX gives
    // 130 for 1 (right), 115 for 2 (centre) and 100 for 1000, since 30 / 1000 is 0.
    const int divisor = value == taRightJustify ? 1 : value == taCenter ? 2 : 1000;
    if (divisor == FAlignDivisor) return false;
    FAlignDivisor = divisor;
    return ShowTranslation || CodeRowShown();  // the Greek row alone fills its box
}

TAlignment TGreekLayout::TextAlign() const {
    return FAlignDivisor == 1 ? taRightJustify : FAlignDivisor == 2 ? taCenter : taLeftJustify;
}

// ---------------------------------------------------------------- geometry

int TGreekLayout::TextX(const TWordBox& box, int textWidth) const {
    return box.X + (box.Width - textWidth) / FAlignDivisor;
}

// Turns a client y range into line indexes: negative ends count as 0, the last index is capped at
// the last line, and the result is false when there are no lines.
bool TGreekLayout::VisibleLines(int top, int bottom, int& first, int& last) const {
    if (FLineCount == 0) return false;
    first = std::max(0, (std::max(top, 0) + ScrollPos) / FLineHeight);
    last = std::min((std::max(bottom, 0) + ScrollPos) / FLineHeight, FLineCount - 1);
    return first <= last;
}

// Returns i + 1 for a box hit, with part 1 for the Greek row and 2 for the rows below. A negative
// -k means the point lies after box k, in a gap, past the line's end or below every line. It
// returns 0 above the first row or when there are no lines.
int TGreekLayout::HitTest(int x, int y, int& part) const {
    part = 0;
    if (FLineCount == 0 || y < kRowTop) return 0;
    const int line = (y + kRowTop + ScrollPos) / FLineHeight;
    if (line >= FLineCount) return -FUnitCount;
    const TLineSpan& span = FLines[line];
    for (int i = span.First; i < span.First + span.Count; ++i) {
        const TWordBox& box = FChain[i];
        if (box.X + box.Width < x) continue;
        if (box.X <= x) {
            // Lower means at or below the Greek row's bottom (the line top plus the Greek height
            // plus kRowTop) in client coordinates.
            const bool lower = y >= line * FLineHeight + FGreekTextMetrics.tmHeight + kRowTop - ScrollPos;
            part = lower ? 2 : 1;
            return i + 1;
        }
        if (i != span.First) return -i;  // the gap belongs to the box before it
        return i + 1;                    // left of the line's first box
    }
    return -(span.First + span.Count);
}

// True when x lies within the Greek text as aligned in its box, both edges included.
bool TGreekLayout::OnGreekText(int index, int x) const {
    if (index < 1 || index > static_cast<int>(FChain.size())) return false;
    const TWordBox& box = FChain[index - 1];
    const int left = TextX(box, box.GreekWidth);
    return x >= left && x <= left + box.GreekWidth;
}

// Covers units start through start + count - 1 with up to three rectangles: the first line's part,
// a block for the whole lines between, and the last line's part. Rectangles wholly outside the
// client height are dropped.
int TGreekLayout::RangeRects(int start, int count, TRect rects[3]) const {
    // A run starting at 0 (no verse header found) has no box to begin at: it covers nothing.
    if (count <= 0 || start < 1 || FLineCount == 0 || FChain.empty()) return 0;
    const int s = start - 1;
    const int e = std::min(s + count - 1, static_cast<int>(FChain.size()) - 1);
    if (s > e) return 0;
    int lastLine = FLineCount - 1;
    while (lastLine > 0 && FLines[lastLine].First > e) --lastLine;
    int firstLine = lastLine;
    while (firstLine > 0 && FLines[firstLine].First > s) --firstLine;

    int left = FChain[s].X;
    if (s != FLines[firstLine].First) {
        const int gap = FChain[s].X - (FChain[s - 1].X + FChain[s - 1].Width);
        // The run takes the larger half of the gap before it, and the right edge below takes the
        // smaller half of the gap after. With a 7-pixel gap, left moves 4 and a neighbouring run's
        // right edge moves 3, so adjacent runs meet without overlap.
        left -= gap - gap / 2;
    }
    int right = FChain[e].X + FChain[e].Width;
    if (e != FLines[lastLine].First + FLines[lastLine].Count - 1) right += (FChain[e + 1].X - right) / 2;

    auto top = [&](int line) { return line * FLineHeight - ScrollPos; };
    TRect all[3];
    int n = 0;
    if (firstLine == lastLine) {
        all[n++] = {left, top(firstLine), right, top(firstLine) + FLineHeight};
    } else {
        all[n++] = {left, top(firstLine), FullRight(), top(firstLine) + FLineHeight};
        // The middle block spans the whole lines between the first and the last, from the left
        // margin to FullRight.
        if (lastLine - firstLine > 1) all[n++] = {kLeftMargin, top(firstLine + 1), FullRight(), top(lastLine)};
        all[n++] = {kLeftMargin, top(lastLine), right, top(lastLine) + FLineHeight};
    }
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        TRect r = all[k];
        // Kept rectangles are clipped to 0 through ClientHeight.
        if (r.Bottom < 0 || r.Top > ClientHeight) continue;
        r.Top = std::max(r.Top, 0);
        r.Bottom = std::min(r.Bottom, ClientHeight);
        rects[kept++] = r;
    }
    return kept;
}

bool TGreekLayout::MarkedVerseBounds(TRect& bounds) const {
    // The bounds are the union of the marked verse's visible rectangles; false when nothing is
    // marked or nothing is visible.
    if (FMarkedVerse <= 0) return false;
    TRect rects[3];
    const int n = RangeRects(FMarkedStart, FMarkedCount, rects);
    if (n == 0) return false;
    bounds = rects[0];
    for (int k = 1; k < n; ++k) {
        bounds.Left = std::min(bounds.Left, rects[k].Left);
        bounds.Top = std::min(bounds.Top, rects[k].Top);
        bounds.Right = std::max(bounds.Right, rects[k].Right);
        bounds.Bottom = std::max(bounds.Bottom, rects[k].Bottom);
    }
    return true;
}

// ---------------------------------------------------------------- selection

int TGreekLayout::SelectionUnit(int x, int y) const {
    if (FUnitCount == 0) return 0;
    int part;
    // Raising y to kRowTop keeps HitTest from returning 0 above the first row. The absolute value
    // turns "after box k" into box k, and the clamp keeps the result within 1..FUnitCount.
    const int h = HitTest(x, std::max(y, kRowTop), part);
    return std::clamp(std::abs(h), 1, FUnitCount);
}

void TGreekLayout::BeginSelection() {
    // Collapses the selection to an empty run at the current anchor.
    FSelStart = FSelAnchor;
    FSelCount = 0;
}

// The new selection runs from the anchor to r inclusive. The two runs returned are the changed
// stretches at the start and the end. Example: old start 5, count 3, anchor 5, r 9 gives start 5,
// count 5 and runs {5, 0} and {8, 2}, so units 8 and 9 changed.
std::array<TRun, 2> TGreekLayout::ExtendSelection(int r) {
    const int newCount = std::abs(FSelAnchor - r) + 1;
    const int newStart = std::min(r, FSelAnchor);
    const int oldEnd = FSelStart + FSelCount, newEnd = newStart + newCount;
    std::array<TRun, 2> runs{TRun{std::min(FSelStart, newStart), std::abs(FSelStart - newStart)},
                             TRun{std::min(oldEnd, newEnd), std::abs(oldEnd - newEnd)}};
    FSelStart = newStart;
    FSelCount = newCount;
    return runs;
}

void TGreekLayout::SelectAll() {
    FSelStart = 1;
    FSelCount = FUnitCount;
}

int TGreekLayout::VerseOfUnit(PTextUnit unit) const {
    // The verse is that of the nearest non-word unit at or before the unit: 0 when none comes
    // before it, -1 when the unit is not in the chain.
    int verse = 0;
    for (const TWordBox& box : FChain) {
        if (IsNonWord(box.Unit)) verse = box.Unit->Mnem;
        if (box.Unit == unit) return verse;
    }
    return -1;
}

}  // namespace tavrolex
