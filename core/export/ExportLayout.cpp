#include "export/ExportLayout.h"

#include <algorithm>
#include <map>

#include "export/Metafile.h"
#include "text/CodePage1251.h"
#include "text/RoundHalfEven.h"

namespace tavrolex {
namespace {

constexpr int kExportLeft = 1;  // left margin of every export line

int WidthOf(std::string_view text, const TExportFont& font) { return TGreekLayout::TextWidthOf(text, font.Widths, 0); }

// The few drawing calls both pictures make, over either metafile format. Fonts are made on first
// use and kept until the end, colours and selections are recorded only when they change.
class TTextCanvas {
public:
    virtual ~TTextCanvas() = default;

    void UseFont(const TExportFont& font) {
        auto it = fonts_.find(&font);
        if (it == fonts_.end()) it = fonts_.emplace(&font, CreateFont(font.Font)).first;
        if (selected_ != &font) {
            Select(it->second);
            selected_ = &font;
        }
    }
    void UseColor(TColor color) {
        if (colorSet_ && color == color_) return;
        SetColor(color);
        color_ = color;
        colorSet_ = true;
    }
    // Text in the current font, placed by the font's width table.
    void Text(int x, int y, std::string_view bytes, const TExportFont& font) {
        if (bytes.empty()) return;
        std::vector<int> dx;
        dx.reserve(bytes.size());
        for (char c : bytes) dx.push_back(font.Widths[static_cast<unsigned char>(c)]);
        Draw(x, y, bytes, dx);
    }
    void ReleaseFonts() {
        if (selected_) Deselect();
        for (const auto& [font, handle] : fonts_) Delete(handle);
        fonts_.clear();
        selected_ = nullptr;
    }

protected:
    virtual uint32_t CreateFont(const LogFont& font) = 0;
    virtual void Select(uint32_t handle) = 0;
    virtual void Deselect() {}
    virtual void Delete(uint32_t handle) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void Draw(int x, int y, std::string_view bytes, const std::vector<int>& dx) = 0;

private:
    std::map<const TExportFont*, uint32_t> fonts_;
    const TExportFont* selected_ = nullptr;
    TColor color_ = 0;
    bool colorSet_ = false;
};

class TWmfCanvas : public TTextCanvas {
public:
    TWmfWriter Writer;

protected:
    uint32_t CreateFont(const LogFont& font) override { return static_cast<uint32_t>(Writer.CreateFontIndirect(font)); }
    void Select(uint32_t handle) override { Writer.SelectObject(static_cast<int>(handle)); }
    void Delete(uint32_t handle) override { Writer.DeleteObject(static_cast<int>(handle)); }
    void SetColor(TColor color) override { Writer.SetTextColor(color); }
    // Bytes as stored: the fonts carry the code-page-1251 character set.
    void Draw(int x, int y, std::string_view bytes, const std::vector<int>& dx) override {
        Writer.ExtTextOut(x, y, bytes, dx);
    }
};

class TEmfCanvas : public TTextCanvas {
public:
    TEmfCanvas(int width, int height) : Writer(width, height) {}
    TEmfWriter Writer;

protected:
    uint32_t CreateFont(const LogFont& font) override { return Writer.CreateFont(font); }
    void Select(uint32_t handle) override { Writer.SelectObject(handle); }
    // A font is not deleted while selected: the stock font takes its place first.
    void Deselect() override { Writer.SelectObject(kStockSystemFont); }
    void Delete(uint32_t handle) override { Writer.DeleteObject(handle); }
    void SetColor(TColor color) override { Writer.SetTextColor(color); }
    // The enhanced format's text is UTF-16: bytes decode as code page 1251, the code points the
    // Greek face draws as Greek.
    void Draw(int x, int y, std::string_view bytes, const std::vector<int>& dx) override {
        std::u16string text;
        text.reserve(bytes.size());
        for (char c : bytes) text += static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(c)));
        Writer.ExtTextOutW(x, y, text, dx);
    }
};

// Left edge of a row's text inside a box.
int AlignedX(int left, int boxWidth, int textWidth, const TExportStyle& style) {
    return left + (boxWidth - textWidth) / std::max(style.AlignDivisor, 1);
}

// Boxes First .. Last at height y, each at its left edge.
void DrawLine(TTextCanvas& canvas, const std::vector<TExportBox>& boxes, const TExportLine& line,
              const std::vector<int>& lefts, int y, const TExportStyle& style) {
    auto each = [&](auto&& draw) {
        for (int k = line.First; k <= line.Last; ++k) draw(boxes[k], lefts[k - line.First]);
    };
    canvas.UseFont(style.GreekFont);
    each([&](const TExportBox& box, int left) {
        canvas.UseColor(box.Word ? style.GreekFont.Color : style.GreekNumberColor);
        canvas.Text(AlignedX(left, box.Width, box.GreekWidth, style), y, box.Greek, style.GreekFont);
    });
    int y2 = y + style.GreekFont.Height;
    if (style.CodeRow) {
        canvas.UseFont(style.MnemFont);
        canvas.UseColor(style.MnemFont.Color);
        each([&](const TExportBox& box, int left) {
            canvas.Text(AlignedX(left, box.Width, WidthOf(box.Mnem, style.MnemFont), style), y2, box.Mnem,
                        style.MnemFont);
        });
        y2 += style.MnemFont.Height;
    }
    if (style.ShowTranslation) {
        canvas.UseFont(style.Font);
        canvas.UseColor(style.Font.Color);
        each([&](const TExportBox& box, int left) {
            canvas.Text(AlignedX(left, box.Width, WidthOf(box.Gloss, style.Font), style), y2, box.Gloss, style.Font);
        });
    }
}

}  // namespace

void StyleFromLayout(const TGreekLayout& Layout, TExportStyle& Style) {
    Style.GreekFont.Widths = Layout.FGreekWidths;
    Style.GreekFont.Height = Layout.FGreekTextMetrics.tmHeight;
    Style.MnemFont.Widths = Layout.FMnemWidths;
    Style.MnemFont.Height = Layout.FMnemTextMetrics.tmHeight;
    Style.Font.Widths = Layout.FTransWidths;
    Style.Font.Height = Layout.FTransTextMetrics.tmHeight;
    Style.ShowTranslation = Layout.ShowTranslation;
    Style.CodeRow = Layout.CodeRowShown();
    Style.LinesBreak = Layout.LinesBreak;
    Style.LineHeight = Layout.FLineHeight;
    Style.LineGap = Layout.FLineGap;
    Style.AlignDivisor = Layout.FAlignDivisor;
}

TExportBox ExportBoxOf(const TGreekLayout& Layout, const TWordBox& Box) {
    TExportBox b;
    b.Width = Box.Width;
    b.GreekWidth = Box.GreekWidth;
    if (Box.Unit) {
        b.VerseHeader = Box.Unit->Strong == -1;
        b.Word = Box.Unit->Strong > 0;
    }
    b.Greek = Layout.GreekText(Box.Unit);
    b.Mnem = Layout.MnemText(Box.Unit);
    b.Gloss = Layout.GlossText(Box.Unit);
    return b;
}

std::vector<TExportBox> SelectedBoxes(const TGreekLayout& Layout, int& NextWidth) {
    std::vector<TExportBox> boxes;
    NextWidth = 0;
    const int chain = static_cast<int>(Layout.FChain.size());
    const int first = std::max(Layout.FSelStart, 1);
    const int last = std::min({Layout.FSelStart + Layout.FSelCount - 1, Layout.FUnitCount, chain});
    if (Layout.FSelCount <= 0 || first > last) return boxes;
    for (int i = first; i <= last; ++i) boxes.push_back(ExportBoxOf(Layout, Layout.FChain[i - 1]));
    // The chapter's last unit has no successor: the header rule then reads a width of 0.
    if (last < chain) NextWidth = Layout.FChain[last].Width;
    return boxes;
}

TExportPlan PlanExport(const std::vector<TExportBox>& Boxes, int NextWidth, const TExportStyle& Style,
                       int MaxWidth) {
    TExportPlan plan;
    if (Boxes.empty()) return plan;
    MaxWidth = std::max(MaxWidth, 1);
    const int space = Style.GreekFont.Widths[' '];
    const int count = static_cast<int>(Boxes.size());
    plan.Lines.push_back({0, -1, 0});
    int x = 0, onLine = 0, widest = 0;
    for (int i = 0; i < count; ++i) {
        const TExportBox& box = Boxes[i];
        const int w = box.Width + space;
        const int next = i + 1 < count ? Boxes[i + 1].Width : NextWidth;
        // A line that holds nothing yet is never broken: a box wider than the image would
        // otherwise leave an empty line above it.
        bool breaks = false;
        int extra = 0;
        if (onLine > 0) {
            if (x + w > MaxWidth) {
                breaks = true;
                extra = MaxWidth - x;
            } else if (Style.LinesBreak && box.VerseHeader) {
                breaks = true;
            } else if (box.VerseHeader && x + w + space + next > MaxWidth) {
                // A verse number is not left at a line's end without its first word.
                breaks = true;
                extra = MaxWidth - x;
            }
        }
        if (breaks) {
            widest = std::max(widest, x);
            plan.Lines.back().Last = i - 1;
            plan.Lines.back().Extra = std::max(extra, 0);  // a lone over-wide box is not squeezed
            plan.Lines.push_back({i, -1, 0});
            x = w;
            onLine = 1;
        } else {
            x += w;
            ++onLine;
        }
    }
    plan.Lines.back().Last = count - 1;
    // A box wider than the image widens it rather than being cut off.
    plan.Width = plan.Lines.size() == 1 ? x : std::max(MaxWidth, std::max(widest, x));
    plan.Height = Style.LineHeight * static_cast<int>(plan.Lines.size());
    return plan;
}

std::string DrawExport(const std::vector<TExportBox>& Boxes, const TExportPlan& Plan, const TExportStyle& Style) {
    TEmfCanvas canvas(Plan.Width, Plan.Height);
    canvas.Writer.SetBkMode(kBkTransparent);
    const int space = Style.GreekFont.Widths[' '];
    int y = Style.LineGap / 2;
    std::vector<int> lefts;
    for (const TExportLine& line : Plan.Lines) {
        if (line.First < 0 || line.Last >= static_cast<int>(Boxes.size())) break;
        // A line broken for lack of room is justified to the image width; the others keep single
        // spaces.
        const int gaps = line.Last - line.First;
        lefts.clear();
        int x = kExportLeft;
        for (int k = line.First; k <= line.Last; ++k) {
            const int shift = line.Extra != 0 && gaps > 0
                                  ? RoundHalfEven(static_cast<long long>(k - line.First) * line.Extra, gaps)
                                  : 0;
            lefts.push_back(x + shift);
            x += space + Boxes[k].Width;
        }
        if (!lefts.empty()) DrawLine(canvas, Boxes, line, lefts, y, Style);
        y += Style.LineHeight;
    }
    canvas.ReleaseFonts();
    return canvas.Writer.Finish();
}

std::string BoxMetafile(const TExportBox& Box, const TExportStyle& Style) {
    TWmfCanvas canvas;
    TWmfWriter& w = canvas.Writer;
    w.SetMapMode(kMapAnisotropic);
    // A zero extent would make readers divide by zero.
    w.SetWindowExt(std::max(Box.Width, 1), std::max(Style.LineHeight, 1));
    w.SetBkMode(kBkTransparent);
    int y = Style.LineGap / 2;
    canvas.UseFont(Style.GreekFont);
    canvas.UseColor(Box.Word ? Style.GreekFont.Color : Style.GreekNumberColor);
    canvas.Text(AlignedX(0, Box.Width, Box.GreekWidth, Style), y, Box.Greek, Style.GreekFont);
    y += Style.GreekFont.Height;
    if (Style.CodeRow) {
        if (!Box.Mnem.empty()) {
            canvas.UseFont(Style.MnemFont);
            canvas.UseColor(Style.MnemFont.Color);
            canvas.Text(AlignedX(0, Box.Width, WidthOf(Box.Mnem, Style.MnemFont), Style), y, Box.Mnem, Style.MnemFont);
        }
        y += Style.MnemFont.Height;
    }
    if (Style.ShowTranslation) {
        const int width = WidthOf(Box.Gloss, Style.Font);
        if (width > 0) {
            canvas.UseFont(Style.Font);
            canvas.UseColor(Style.Font.Color);
            canvas.Text(AlignedX(0, Box.Width, width, Style), y, Box.Gloss, Style.Font);
        }
    }
    canvas.ReleaseFonts();
    return w.Finish();
}

}  // namespace tavrolex
