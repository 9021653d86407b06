#include "export/RTF.h"

#include <cstdio>

#include "text/CodePage1251.h"
#include "text/NelkoUnicode.h"

namespace tavrolex {
namespace {

// Pixels to hundredths of a millimetre: 26.46875 = 847 / 32. Rounded halves
// to even, in integers so that no half is lost to floating point.
int PixelsToRtfUnits(int pixels) {
    long long scaled = static_cast<long long>(pixels) * 847;
    long long quotient = scaled / 32;
    long long remainder = scaled % 32;
    if (remainder < 0) {
        remainder += 32;
        --quotient;
    }
    if (remainder > 16 || (remainder == 16 && (quotient & 1))) ++quotient;
    return static_cast<int>(quotient);
}

const char* FamilyWord(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case 0x00: return "fdontcare";
        case 0x10: return "froman";
        case 0x20: return "fswiss";
        case 0x30: return "fmodern";
        case 0x40: return "fscript";
        case 0x50: return "fdecorative";
        default: return "froman";
    }
}

const char* CharSetWord(uint8_t charSet) {
    switch (charSet) {
        case 0: return "fcharset0";
        case 1: return "fcharset1";
        case 2: return "fcharset2";
        case 128: return "fcharset128";
        case 204: return "fcharset204";
        case 255: return "fcharset255";
        default: return "";
    }
}

// Module text goes in byte for byte; only the three bytes that RTF reserves
// are escaped, since a gloss holding one would otherwise break the document.
std::string RtfText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

// The Nelko face answers to each byte's code page 1251 and Latin-1 code points with that byte's
// glyph. A character whose code point names another byte there (’ is 0x92 in code page 1251, · is
// 0xB7) would show that byte's letter, so it is written in the document's other font.
bool NelkoShowsAnotherByte(char32_t cp, uint8_t byte) {
    const int windows = UnicodeToCp1251(cp);
    return (windows >= 0 && windows != byte) || (cp < 0x100 && cp != byte);
}

// Nelko bytes for RTF readers: every Greek character as \uN for readers that know Unicode, with its
// bytes after it for those that do not (\uc1 is in force; a mark and capital read as one character
// skip two). Bytes that read as themselves stay as they are.
std::string RtfGreekText(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 8);
    for (const NelkoChar& c : NelkoTable().Decode(text)) {
        const std::string_view bytes = text.substr(c.Pos, c.Len);
        const auto first = static_cast<uint8_t>(bytes[0]);
        if (c.Len == 1 && c.Cp == first) {
            out += RtfText(bytes);
            continue;
        }
        const int value = c.Cp <= 0x7FFF ? static_cast<int>(c.Cp) : static_cast<int>(c.Cp) - 0x10000;
        std::string character = "\\u" + std::to_string(value) + " " + RtfText(bytes);
        if (c.Len > 1)
            character = "{\\uc" + std::to_string(c.Len) + character + "}";
        else if (NelkoShowsAnotherByte(c.Cp, first))
            character = "{\\f1" + character + "}";
        out += character;
    }
    return out;
}

std::string_view TrimControls(std::string_view s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string TextBody(TCopyForm form, const std::vector<TCopyUnit>& units, bool linesBreak,
                     const std::string& colour) {
    const bool greek = form == TCopyForm::GreekText;
    const auto rtf = [greek](std::string_view text) { return greek ? RtfGreekText(text) : RtfText(text); };
    std::string body;
    for (const TCopyUnit& unit : units) {
        if (unit.VerseHeader) {
            std::string piece = "\\cf1 " + rtf(unit.Greek) + colour;
            body += linesBreak ? "\\par " + piece + "\\~" : piece + " ";
        } else {
            const std::string& text = greek ? unit.Greek : unit.Gloss;
            if (!text.empty()) body += rtf(text) + " ";
        }
    }
    return body;
}

std::string PictureBody(const std::vector<TCopyUnit>& units, bool linesBreak, int lineHeight) {
    std::string body;
    for (const TCopyUnit& unit : units) {
        if (linesBreak && unit.VerseHeader) body += "\\par ";
        body += MetafileToRtf(unit.Metafile, unit.BoxWidth, lineHeight);
        body += ' ';
    }
    return body;
}

}  // namespace

std::string RtfColorEntry(TColor Color) {
    auto value = static_cast<uint32_t>(Color);
    char buf[64];
    std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", value & 0xFF, (value >> 8) & 0xFF,
                  (value >> 16) & 0xFF);
    return buf;
}

std::string RtfColorTable(const std::vector<TColor>& Colors) {
    std::string table = "{\\colortbl";
    for (TColor c : Colors) table += RtfColorEntry(c);
    return table + "}\r\n";
}

std::string RtfFontEntry(const TRtfFont& Font, int Index) {
    return "{\\f" + std::to_string(Index) + "\\" + FamilyWord(Font.PitchAndFamily) + "\\" +
           CharSetWord(Font.CharSet) + " " + Font.FaceName + ";}";
}

std::string RtfFontTable(const std::vector<TRtfFont>& Fonts) {
    std::string table = "{\\fonttbl";
    for (size_t i = 0; i < Fonts.size(); ++i) table += RtfFontEntry(Fonts[i], static_cast<int>(i));
    return table + "}\r\n";
}

std::string MetafileToRtf(std::string_view Metafile, int Width, int Height) {
    std::string group = "{\\pict\\picw" + std::to_string(PixelsToRtfUnits(Width)) + "\\pich" +
                        std::to_string(PixelsToRtfUnits(Height)) + "\\wmetafile8 \\bin" +
                        std::to_string(Metafile.size()) + " ";
    group.append(Metafile.data(), Metafile.size());
    return group + "}";
}

std::string BuildCopyDocument(TCopyForm Form, const std::vector<TCopyUnit>& Units,
                              const TCopySettings& Settings) {
    if (Units.empty()) return {};
    const std::string header =
        "{\\rtf1\\ansi\\ansicpg1252\r\n" +
        RtfFontTable({Settings.GreekFont.Rtf, Settings.Font.Rtf}) +
        RtfColorTable({Settings.GreekFont.Color, Settings.GreekNumberColor, Settings.Font.Color});
    const std::string colour = Form == TCopyForm::GreekText ? "\\cf0 " : "\\cf2 ";
    const bool greek = Form == TCopyForm::GreekText;
    std::string body = Form == TCopyForm::AsOnScreen
                           ? PictureBody(Units, Settings.LinesBreak, Settings.LineHeight)
                           : TextBody(Form, Units, Settings.LinesBreak, colour);
    std::string document = header + "\\pard\\plain\\qj\\f" + (greek ? "0" : "1") + "\\fs" +
                           std::to_string((greek ? Settings.GreekFont.Size : Settings.Font.Size) * 2) +
                           (greek ? "\\uc1" : "") + colour;
    document += TrimControls(body);
    return document + "\\par\\~}";
}

}  // namespace tavrolex
