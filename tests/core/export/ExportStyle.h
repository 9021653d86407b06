#pragma once
// A fixed style and boxes for the export tests: every byte 10 pixels wide in the Greek row (the
// space too), 4 in the code row, 6 in the gloss row.
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportLayout.h"

namespace tavrolex::metafile_test {

inline TExportFont MakeFont(const char* face, int width, int height, TColor color) {
    TExportFont f;
    f.Font.FaceName = face;
    f.Font.Height = -height;
    f.Font.Weight = kFontWeightNormal;
    f.Font.CharSet = 204;
    f.Widths.fill(width);
    f.Height = height;
    f.Color = color;
    return f;
}

inline TExportStyle MakeStyle() {
    TExportStyle s;
    s.GreekFont = MakeFont("Nelko", 10, 20, 0xFF0000);
    s.MnemFont = MakeFont("Tahoma", 4, 12, 0x008000);
    s.Font = MakeFont("Verdana", 6, 16, 0x000080);
    s.GreekNumberColor = 0x0000FF;
    s.ShowTranslation = true;
    s.CodeRow = true;
    s.LineHeight = 60;
    s.LineGap = 20;
    s.AlignDivisor = 2;
    return s;
}

// Boxes from "50 50 H10 60": a width each, "H" for a verse header. Words carry the Greek "abc"
// (30 pixels), headers the number "1".
inline std::vector<TExportBox> MakeBoxes(const std::string& widths) {
    std::vector<TExportBox> boxes;
    std::istringstream in(widths);
    std::string item;
    while (in >> item) {
        TExportBox b;
        b.VerseHeader = item[0] == 'H';
        b.Word = !b.VerseHeader;
        b.Width = std::stoi(b.VerseHeader ? item.substr(1) : item);
        b.Greek = b.VerseHeader ? "1" : "abc";
        b.GreekWidth = b.VerseHeader ? 10 : 30;
        if (b.Word) {
            b.Mnem = "V";
            b.Gloss = "gl";
        }
        boxes.push_back(b);
    }
    return boxes;
}

// "0-1/30 2-3/0": each line's first and last box and its extra pixels.
inline std::string DescribePlan(const TExportPlan& plan) {
    std::string out;
    for (const TExportLine& l : plan.Lines) {
        if (!out.empty()) out += ' ';
        out += std::to_string(l.First) + "-" + std::to_string(l.Last) + "/" + std::to_string(l.Extra);
    }
    return out;
}

}  // namespace tavrolex::metafile_test
