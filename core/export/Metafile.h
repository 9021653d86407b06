#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/LogFont.h"
#include "markup/Color.h"

namespace tavrolex {

// Values of the drawing state records.
constexpr int kMapAnisotropic = 8;     // MM_ANISOTROPIC
constexpr int kBkTransparent = 1;      // TRANSPARENT
constexpr uint32_t kStockSystemFont = 0x8000000D;  // SYSTEM_FONT in the enhanced format's stock range

// A Windows metafile (the 16-bit format) kept in memory: the bits a picture group of an RTF
// document carries. Coordinates and counts are 16-bit in this format; larger values are clamped.
class TWmfWriter {
public:
    void SetMapMode(int Mode);
    // Window extent in logical units.
    void SetWindowExt(int X, int Y);
    void SetBkMode(int Mode);
    // 0x00BBGGRR; a system colour must be resolved by the caller.
    void SetTextColor(TColor Color);
    // Returns the object's index: the lowest free slot of the object table.
    int CreateFontIndirect(const LogFont& Font);
    void SelectObject(int Index);
    void DeleteObject(int Index);
    // Text as bytes in the selected font's character set, top-left at (X, Y). Dx holds the advance
    // of each byte; when empty the reader's own widths are used.
    void ExtTextOut(int X, int Y, std::string_view Text, const std::vector<int>& Dx);
    // The whole metafile: header, records, end record. The writer is spent afterwards.
    std::string Finish();

private:
    void Record(uint16_t Function, const std::string& Params);

    std::string FRecords;
    uint32_t FMaxRecordWords = 3;  // the end record
    std::vector<bool> FObjects;    // slots in use
    size_t FPeakObjects = 0;
};

// An enhanced metafile of Width x Height pixels, recorded against a reference device of 96 pixels
// per inch in the default mapping (one logical unit is one pixel).
class TEmfWriter {
public:
    TEmfWriter(int Width, int Height);

    void SetBkMode(int Mode);
    void SetTextColor(TColor Color);
    // Returns the object's handle index (1 and up; 0 stands for the metafile itself).
    uint32_t CreateFont(const LogFont& Font);
    // A handle index, or a stock object such as kStockSystemFont.
    void SelectObject(uint32_t Handle);
    void DeleteObject(uint32_t Handle);
    // UTF-16 text, top-left at (X, Y); Dx holds the advance of each code unit (empty: none given).
    void ExtTextOutW(int X, int Y, std::u16string_view Text, const std::vector<int>& Dx);
    std::string Finish();

    static constexpr int kPixelsPerInch = 96;

private:
    void Record(uint32_t Type, const std::string& Params);

    int FWidth, FHeight;
    std::string FRecords;
    uint32_t FRecordCount = 0;
    std::vector<bool> FHandles{true};  // index 0 is reserved
};

}  // namespace tavrolex
