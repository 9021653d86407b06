/*
 * Reads pictures in two metafile formats from byte strings: a 16-bit format with an 18-byte header
 * whose record sizes count 16-bit words, and an enhanced format whose sizes count bytes.
 * WmfRecords and EmfRecords split a picture into records and return nothing when the sizes do not
 * cover the data exactly. WmfTexts and EmfTexts walk those records in order, tracking font
 * definitions, the selected font and the text colour. Each text record they meet becomes a TextRun
 * carrying that state.
 */
#pragma once
// A small reader of the two metafile formats for the tests: splits records and replays the text
// output with the font and colour in force.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/LittleEndian.h"
#include "text/CodePage1251.h"

namespace tavrolex::metafile_test {

// Writes two uppercase hex digits per byte in memory order, so the bytes 3C 00 give "3C00".
inline std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[3];
    for (char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(c));
        out += buf;
    }
    return out;
}

// Removes blanks so that expected bytes can be grouped by field.
inline std::string Packed(std::string_view hex) {
    std::string out;
    for (char c : hex)
        if (c != ' ') out += c;
    return out;
}

inline const uint8_t* Bytes(const std::string& s, size_t at) { return reinterpret_cast<const uint8_t*>(s.data()) + at; }

struct Record {
    uint32_t Type = 0;
    std::string Bytes;  // the whole record, size and type included
};

// Records after the 18-byte header of a 16-bit metafile; empty when a size is inconsistent.
inline std::vector<Record> WmfRecords(const std::string& wmf) {
    std::vector<Record> out;
    size_t at = 18;
    while (at + 6 <= wmf.size()) {
        // The size at the record's start counts 16-bit words, so it is doubled, and the type is
        // the 16-bit word at offset 4: a size field of 5 means a 10-byte record.
        const size_t size = 2 * static_cast<size_t>(ReadU32(Bytes(wmf, at)));
        // A record must at least hold its size and type; without this test a zero size would never
        // advance at and the loop would not end.
        if (size < 6 || at + size > wmf.size()) return {};
        out.push_back({ReadU16(Bytes(wmf, at + 4)), wmf.substr(at, size)});
        at += size;
    }
    // Leftover bytes too few for a record make the whole picture unreadable.
    if (at != wmf.size()) return {};
    return out;
}

// Every record of an enhanced metafile, the header first; empty when a size is inconsistent.
inline std::vector<Record> EmfRecords(const std::string& emf) {
    std::vector<Record> out;
    size_t at = 0;
    while (at + 8 <= emf.size()) {
        // Here the type is the word at 0 and the size, in bytes, is the word at 4; it must be at
        // least 8 and a multiple of 4.
        const size_t size = ReadU32(Bytes(emf, at + 4));
        if (size < 8 || size % 4 || at + size > emf.size()) return {};
        out.push_back({ReadU32(Bytes(emf, at)), emf.substr(at, size)});
        at += size;
    }
    if (at != emf.size()) return {};
    return out;
}

// One text output as a reader sees it.
struct TextRun {
    int X = 0, Y = 0;
    std::string Text;  // code page 1251 bytes
    std::string Face;  // code page 1251 bytes
    int FontHeight = 0;
    uint32_t Color = 0;
    // Per-character advances, empty when the record carries none.
    std::vector<int> Dx;
};

inline std::vector<TextRun> EmfTexts(const std::string& emf) {
    struct Font {
        uint32_t Handle;
        std::string Face;
        int Height;
    };
    std::vector<Font> fonts;
    const Font* selected = nullptr;
    uint32_t color = 0;
    std::vector<TextRun> out;
    for (const Record& r : EmfRecords(emf)) {
        const std::string& b = r.Bytes;
        // Type 82 is read as a font definition: handle at 8, height at 12, and a face of up to 32
        // UTF-16 units from offset 40, ending at a zero and mapped to code page 1251.
        if (r.Type == 82) {
            Font f{ReadU32(Bytes(b, 8)), "", ReadI32(Bytes(b, 12))};
            for (size_t i = 0; i < 32; ++i) {
                const uint16_t c = ReadU16(Bytes(b, 40 + 2 * i));
                if (!c) break;
                f.Face += static_cast<char>(UnicodeToCp1251(c));
            }
            fonts.push_back(f);
            selected = nullptr;  // the vector may have moved
        } else if (r.Type == 37) {
            // Selecting a handle no font has leaves no font in force; if a handle appears twice,
            // the later definition wins.
            selected = nullptr;
            for (const Font& f : fonts)
                if (f.Handle == ReadU32(Bytes(b, 8))) selected = &f;
        } else if (r.Type == 24) {
            color = ReadU32(Bytes(b, 8));
        } else if (r.Type == 84) {
            TextRun t;
            // Offsets are relative to the record's start: the point at 36 and 40, the character
            // count at 44, the string's offset at 48, and the advances' offset at 72, where 0
            // means no advances.
            t.X = ReadI32(Bytes(b, 36));
            t.Y = ReadI32(Bytes(b, 40));
            const uint32_t chars = ReadU32(Bytes(b, 44)), offString = ReadU32(Bytes(b, 48));
            const uint32_t offDx = ReadU32(Bytes(b, 72));
            for (uint32_t i = 0; i < chars; ++i)
                t.Text += static_cast<char>(UnicodeToCp1251(ReadU16(Bytes(b, offString + 2 * i))));
            if (offDx)
                for (uint32_t i = 0; i < chars; ++i) t.Dx.push_back(ReadI32(Bytes(b, offDx + 4 * i)));
            // With no font in force the run keeps an empty face and height 0.
            if (selected) {
                t.Face = selected->Face;
                t.FontHeight = selected->Height;
            }
            t.Color = color;
            out.push_back(t);
        }
    }
    return out;
}

inline std::vector<TextRun> WmfTexts(const std::string& wmf) {
    struct Font {
        std::string Face;
        int Height;
    };
    // A new font takes the first slot with an empty face, so a slot freed by deletion is reused
    // before the table grows.
    std::vector<Font> objects;  // by slot
    int selected = -1;
    uint32_t color = 0;
    std::vector<TextRun> out;
    for (const Record& r : WmfRecords(wmf)) {
        const std::string& b = r.Bytes;
        if (r.Type == 0x02FB) {
            // The font record keeps its height at 6 and its face as bytes from 24, up to a zero or
            // 32 bytes.
            Font f{"", ReadI16(Bytes(b, 6))};
            for (size_t i = 0; i < 32 && b[24 + i]; ++i) f.Face += b[24 + i];
            size_t slot = 0;
            while (slot < objects.size() && !objects[slot].Face.empty()) ++slot;
            if (slot == objects.size()) objects.emplace_back();
            objects[slot] = f;
        } else if (r.Type == 0x012D) {
            selected = ReadU16(Bytes(b, 6));
        } else if (r.Type == 0x01F0) {
            objects[ReadU16(Bytes(b, 6))] = {};
        } else if (r.Type == 0x0209) {
            color = ReadU32(Bytes(b, 6));
        } else if (r.Type == 0x0A32) {
            TextRun t;
            // The record stores y before x, then the 16-bit length at 10 and the string at 14.
            t.Y = ReadI16(Bytes(b, 6));
            t.X = ReadI16(Bytes(b, 8));
            const int length = ReadI16(Bytes(b, 10));
            t.Text = b.substr(14, length);
            // The string is padded to an even length, so the advances start at 14 plus the length
            // rounded up: a 3-byte string puts them at 18.
            const size_t dxAt = 14 + (length + 1) / 2 * 2;
            // Only advances that fit inside the record are read, and at most one per character.
            for (size_t i = 0; dxAt + 2 * i + 2 <= b.size() && i < static_cast<size_t>(length); ++i)
                t.Dx.push_back(ReadI16(Bytes(b, dxAt + 2 * i)));
            // A selected slot outside the table leaves the face empty; a deleted slot yields an
            // empty face and height 0.
            if (selected >= 0 && static_cast<size_t>(selected) < objects.size()) {
                t.Face = objects[selected].Face;
                t.FontHeight = objects[selected].Height;
            }
            t.Color = color;
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace tavrolex::metafile_test
