#pragma once
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "TestModule.h"
#include "interlinear/GreekLayout.h"

namespace tavrolex {
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}
}  // namespace tavrolex

namespace tavrolex::fixture {

// Every byte equally wide in each font.
struct FakeFonts {
    int greekWidth = 10, greekHeight = 20;
    int transWidth = 6, transHeight = 16;
    int mnemWidth = 5, mnemHeight = 12;
    int marginWidth = 7, marginHeight = 14;

    static TFontFigures Make(int width, int height) {
        TFontFigures f;
        f.Widths.fill(width);
        f.Height = height;
        f.Ascent = height - height / 5;
        return f;
    }
    TViewFontFigures Figures() const {
        return {Make(greekWidth, greekHeight), Make(transWidth, transHeight), Make(mnemWidth, mnemHeight),
                Make(marginWidth, marginHeight)};
    }
};

struct LayoutOptions {
    bool greekOnly = true;  // gloss and code rows off
    bool linesBreak = false;
    int avail = 150;        // Greek column width
    int rightMargin = 100;
    int clientHeight = 400;
};

// A layout over a test module, opened at chapter 1 verse 1.
struct Laid {
    TestModule module;
    FakeFonts fonts;
    TGreekLayout view;

    explicit Laid(const std::vector<ChapterText>& chapters, const LayoutOptions& o, int verse = 1)
        : module(chapters) {
        view.TextModule = &module.Text;
        view.SynodalModule = &module.Synodal;
        view.ShowTranslation = !o.greekOnly;
        view.Tense = !o.greekOnly;
        view.LinesBreak = o.linesBreak;
        view.RightMargin = o.rightMargin;
        view.MeasureFonts(fonts.Figures());
        view.ClientWidth = o.avail + o.rightMargin;
        view.ClientHeight = o.clientHeight;
        view.GoToVerse({1, 1, verse});
    }
};

// Box X positions line by line: "5 50 125 | 5 90"; an empty line is "-".
inline std::string DescribeLines(const TGreekLayout& v) {
    std::string out;
    for (int l = 0; l < v.FLineCount; ++l) {
        if (l) out += " | ";
        const TLineSpan& s = v.FLines[l];
        if (s.Count == 0) out += "-";
        for (int i = s.First; i < s.First + s.Count; ++i) {
            if (i != s.First) out += " ";
            out += std::to_string(v.FChain[i].X);
        }
    }
    return out;
}

// The line that holds the header of a verse, -1 when none.
inline int LineOfVerse(const TGreekLayout& v, int verse) {
    for (int l = 0; l < v.FLineCount; ++l)
        for (int i = v.FLines[l].First; i < v.FLines[l].First + v.FLines[l].Count; ++i)
            if (v.FChain[i].Unit->Strong == -1 && v.FChain[i].Unit->Mnem == verse) return l;
    return -1;
}

}  // namespace tavrolex::fixture
