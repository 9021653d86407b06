/*
 * Turns drawing calls into the bytes of the two Windows metafile formats, kept in memory. Each
 * writer method packs its arguments little-endian and hands them to Record, which appends one
 * record to FRecords and keeps the totals the header needs: largest record and peak object slots
 * for TWmfWriter, record count and handle table size for TEmfWriter. Font calls claim slots
 * through TakeSlot and deletion frees them, so a later font reuses the lowest index, as readers
 * number objects. Finish must come last: it adds the end record, builds the header from those
 * totals, puts it in front and clears the records.
 */
#include "export/Metafile.h"

#include <algorithm>
#include <cstring>

#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Record functions of the 16-bit format.
constexpr uint16_t META_EOF = 0x0000;
constexpr uint16_t META_SETBKMODE = 0x0102;
constexpr uint16_t META_SETMAPMODE = 0x0103;
constexpr uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr uint16_t META_SETWINDOWEXT = 0x020C;
constexpr uint16_t META_SELECTOBJECT = 0x012D;
constexpr uint16_t META_DELETEOBJECT = 0x01F0;
constexpr uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr uint16_t META_EXTTEXTOUT = 0x0A32;

// Record types of the enhanced format.
constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_SETBKMODE = 18;
constexpr uint32_t EMR_SETTEXTCOLOR = 24;
constexpr uint32_t EMR_SELECTOBJECT = 37;
constexpr uint32_t EMR_DELETEOBJECT = 40;
constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr uint32_t EMR_EXTTEXTOUTW = 84;

constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kDesignVectorSignature = 0x08007664;
constexpr uint32_t kGraphicsModeCompatible = 1;
constexpr size_t kFaceChars = 32;  // the face field, terminating zero included

// The reference device: a 96-pixel-per-inch screen whose sides are whole millimetres.
constexpr int kDevicePixelsX = 1920, kDevicePixelsY = 1440;
// 1920 pixels over 508 mm and 1440 over 381 mm both give 1920 / 508 × 25.4 = 96 pixels per inch.
constexpr int kDeviceMillimetresX = 508, kDeviceMillimetresY = 381;

// Values are written lowest byte first: PutU16 of 0x0102 appends 0x02, then 0x01.
void PutU8(std::string& s, uint32_t v) { s += static_cast<char>(v & 0xFF); }
void PutU16(std::string& s, uint32_t v) {
    PutU8(s, v);
    PutU8(s, v >> 8);
}
void PutU32(std::string& s, uint32_t v) {
    PutU16(s, v);
    PutU16(s, v >> 16);
}
void PutI32(std::string& s, int32_t v) { PutU32(s, static_cast<uint32_t>(v)); }
// Out-of-range values are clamped, not wrapped: 40000 is written as 32767, -40000 as -32768.
void PutI16(std::string& s, int v) { PutU16(s, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767)))); }
// The float's bit pattern goes out as a 32-bit value.
void PutF32(std::string& s, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(s, bits);
}
// Overwrites four bytes already written at `at`; at + 3 must lie inside s.
void PatchU32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The top byte is cleared so that only the 0x00BBGGRR part reaches the record.
uint32_t ColorRef(TColor color) { return static_cast<uint32_t>(color) & 0x00FFFFFF; }

std::string_view FaceOf(const LogFont& font) {
    // At most 31 characters are kept, so the 32-character field always has room for its zero.
    return std::string_view(font.FaceName).substr(0, kFaceChars - 1);
}

// Finds or makes a free slot; the lowest free one is taken, as the format's readers expect.
size_t TakeSlot(std::vector<bool>& slots, size_t first) {
    // Scanning starts at `first` (1 skips the reserved handle 0); with slots {true, false, true}
    // and first 0 the result is 1, and with no free slot a new one is appended.
    size_t i = first;
    while (i < slots.size() && slots[i]) ++i;
    if (i == slots.size()) slots.push_back(false);
    slots[i] = true;
    return i;
}

}  // namespace

// ---------------------------------------------------------------- 16-bit format

void TWmfWriter::Record(uint16_t Function, const std::string& Params) {
    // Parameters are whole 16-bit words.
    const uint32_t words = 3 + static_cast<uint32_t>((Params.size() + 1) / 2);
    // The size counts the 3-word header (32-bit size and 16-bit function); 3 bytes of parameters
    // give 3 + 2 = 5 words, the odd byte padded below.
    PutU32(FRecords, words);
    PutU16(FRecords, Function);
    FRecords += Params;
    if (Params.size() % 2) FRecords += '\0';
    FMaxRecordWords = std::max(FMaxRecordWords, words);
}

void TWmfWriter::SetMapMode(int Mode) {
    std::string p;
    PutU16(p, static_cast<uint16_t>(Mode));
    Record(META_SETMAPMODE, p);
}

void TWmfWriter::SetWindowExt(int X, int Y) {
    std::string p;
    // The 16-bit format stores parameters last argument first, so Y precedes X.
    PutI16(p, Y);
    PutI16(p, X);
    Record(META_SETWINDOWEXT, p);
}

void TWmfWriter::SetBkMode(int Mode) {
    std::string p;
    PutU16(p, static_cast<uint16_t>(Mode));
    Record(META_SETBKMODE, p);
}

void TWmfWriter::SetTextColor(TColor Color) {
    std::string p;
    PutU32(p, ColorRef(Color));
    Record(META_SETTEXTCOLOR, p);
}

int TWmfWriter::CreateFontIndirect(const LogFont& Font) {
    std::string p;
    PutI16(p, Font.Height);
    PutI16(p, 0);  // width: the face's own
    PutI16(p, 0);  // escapement
    PutI16(p, 0);  // orientation
    PutI16(p, Font.Weight);
    PutU8(p, Font.Italic ? 1 : 0);
    PutU8(p, Font.Underline ? 1 : 0);
    PutU8(p, 0);  // strike-out
    PutU8(p, Font.CharSet);
    PutU8(p, 0);  // output precision: default
    PutU8(p, 0);  // clipping precision: default
    PutU8(p, Font.Quality);
    PutU8(p, 0);  // pitch and family: default
    std::string face(FaceOf(Font));
    face.resize(kFaceChars, '\0');
    p += face;
    Record(META_CREATEFONTINDIRECT, p);
    // The record is written before the slot is taken; the returned index matches what a reader
    // assigns, since both take the lowest free slot.
    const size_t slot = TakeSlot(FObjects, 0);
    FPeakObjects = std::max(FPeakObjects, FObjects.size());
    return static_cast<int>(slot);
}

void TWmfWriter::SelectObject(int Index) {
    std::string p;
    PutU16(p, static_cast<uint16_t>(Index));
    Record(META_SELECTOBJECT, p);
}

void TWmfWriter::DeleteObject(int Index) {
    std::string p;
    PutU16(p, static_cast<uint16_t>(Index));
    Record(META_DELETEOBJECT, p);
    // Freeing the slot lets the next CreateFontIndirect reuse this index.
    if (Index >= 0 && static_cast<size_t>(Index) < FObjects.size()) FObjects[Index] = false;
}

void TWmfWriter::ExtTextOut(int X, int Y, std::string_view Text, const std::vector<int>& Dx) {
    // The length must fit the signed 16-bit count field.
    Text = Text.substr(0, 32767);
    std::string p;
    PutI16(p, Y);
    PutI16(p, X);
    PutI16(p, static_cast<int>(Text.size()));
    PutU16(p, 0);  // no options, so no rectangle
    p += Text;
    // The string is padded to a whole word so that the Dx array starts word-aligned.
    if (p.size() % 2) p += '\0';
    if (!Dx.empty())
        for (size_t i = 0; i < Text.size(); ++i) PutI16(p, i < Dx.size() ? Dx[i] : 0);
    Record(META_EXTTEXTOUT, p);
}

std::string TWmfWriter::Finish() {
    // The end record: 3 words, function 0.
    PutU32(FRecords, 3);
    PutU16(FRecords, META_EOF);
    constexpr uint32_t kHeaderWords = 9;
    std::string out;
    PutU16(out, 1);  // a memory metafile
    PutU16(out, kHeaderWords);
    PutU16(out, 0x0300);
    // FRecords always holds whole words because Record pads, so halving its size is exact.
    PutU32(out, kHeaderWords + static_cast<uint32_t>(FRecords.size() / 2));
    PutU16(out, static_cast<uint32_t>(FPeakObjects));
    PutU32(out, FMaxRecordWords);
    PutU16(out, 0);  // no parameters
    out += FRecords;
    // Only the records are cleared; the object slots and peak stay as they were.
    FRecords.clear();
    return out;
}

// ---------------------------------------------------------------- enhanced format

TEmfWriter::TEmfWriter(int Width, int Height) : FWidth(std::max(Width, 0)), FHeight(std::max(Height, 0)) {}

void TEmfWriter::Record(uint32_t Type, const std::string& Params) {
    PutU32(FRecords, Type);
    // The size includes the 8-byte type and size header.
    PutU32(FRecords, 8 + static_cast<uint32_t>(Params.size()));
    FRecords += Params;
    ++FRecordCount;
}

void TEmfWriter::SetBkMode(int Mode) {
    std::string p;
    PutU32(p, static_cast<uint32_t>(Mode));
    Record(EMR_SETBKMODE, p);
}

void TEmfWriter::SetTextColor(TColor Color) {
    std::string p;
    PutU32(p, ColorRef(Color));
    Record(EMR_SETTEXTCOLOR, p);
}

uint32_t TEmfWriter::CreateFont(const LogFont& Font) {
    // FHandles starts with index 0 taken, so the first font gets handle 1.
    const auto handle = static_cast<uint32_t>(TakeSlot(FHandles, 1));
    std::string p;
    PutU32(p, handle);
    // LogFont
    PutI32(p, Font.Height);
    PutI32(p, 0);  // width
    PutI32(p, 0);  // escapement
    PutI32(p, 0);  // orientation
    PutI32(p, Font.Weight);
    PutU8(p, Font.Italic ? 1 : 0);
    PutU8(p, Font.Underline ? 1 : 0);
    PutU8(p, 0);
    PutU8(p, Font.CharSet);
    PutU8(p, 0);
    PutU8(p, 0);
    PutU8(p, Font.Quality);
    PutU8(p, 0);
    const std::string_view face = FaceOf(Font);
    for (size_t i = 0; i < kFaceChars; ++i)
        PutU16(p, i < face.size() ? Cp1251ToUnicode(static_cast<uint8_t>(face[i])) : 0);
    // The rest of LogFontExDv as the system writes it: empty full name, style and script, and a
    // design vector without axes.
    p.append(2 * (64 + 32 + 32), '\0');
    PutU32(p, kDesignVectorSignature);
    PutU32(p, 0);
    Record(EMR_EXTCREATEFONTINDIRECTW, p);
    return handle;
}

void TEmfWriter::SelectObject(uint32_t Handle) {
    std::string p;
    PutU32(p, Handle);
    Record(EMR_SELECTOBJECT, p);
}

void TEmfWriter::DeleteObject(uint32_t Handle) {
    std::string p;
    PutU32(p, Handle);
    Record(EMR_DELETEOBJECT, p);
    if (Handle > 0 && Handle < FHandles.size()) FHandles[Handle] = false;
}

void TEmfWriter::ExtTextOutW(int X, int Y, std::u16string_view Text, const std::vector<int>& Dx) {
    // 76 = 8 header + 16 bounds + 4 mode + 8 scales + 40 for the text object; offsets count from
    // the record's start.
    constexpr uint32_t kFixed = 76;  // record header, bounds, mode, scales and the text object
    const auto chars = static_cast<uint32_t>(Text.size());
    // Rounded up to 4 bytes: 3 characters take 6 bytes, stored as 8.
    const uint32_t stringBytes = (2 * chars + 3) / 4 * 4;
    std::string p;
    for (int i = 0; i < 4; ++i) PutI32(p, 0);  // bounds: ignored by readers
    PutU32(p, kGraphicsModeCompatible);
    // 2540 / 96 ≈ 26.46 hundredths of a millimetre per pixel.
    const float scale = 2540.0f / kPixelsPerInch;  // page units to hundredths of a millimetre
    PutF32(p, scale);
    PutF32(p, scale);
    // EmrText
    PutI32(p, X);
    PutI32(p, Y);
    PutU32(p, chars);
    PutU32(p, kFixed);
    PutU32(p, 0);                              // options: no clipping, no opaque box
    for (int i = 0; i < 4; ++i) PutI32(p, 0);  // rectangle, unused without options
    // Offset of the advances, right after the padded string; 0 says none follow.
    PutU32(p, Dx.empty() ? 0 : kFixed + stringBytes);
    for (char16_t c : Text) PutU16(p, c);
    // The padding unit matches the rounding in stringBytes.
    if (chars % 2) PutU16(p, 0);
    if (!Dx.empty())
        for (uint32_t i = 0; i < chars; ++i) PutI32(p, i < Dx.size() ? Dx[i] : 0);
    Record(EMR_EXTTEXTOUTW, p);
}

std::string TEmfWriter::Finish() {
    // The end record: no palette; its offset field points just past the counts.
    std::string eof;
    PutU32(eof, 0);
    PutU32(eof, 16);
    // 20 repeats the record's full size: 8 bytes of header and 12 of parameters.
    PutU32(eof, 20);
    Record(EMR_EOF, eof);

    constexpr uint32_t kHeaderBytes = 108;  // with both extensions
    const auto hundredths = [](int pixels) {
        // Rounded half up: 100 pixels give (254000 + 48) / 96 = 2646.
        return static_cast<int32_t>((static_cast<long long>(pixels) * 2540 + kPixelsPerInch / 2) / kPixelsPerInch);
    };
    std::string h;
    PutU32(h, EMR_HEADER);
    PutU32(h, kHeaderBytes);
    // Bounds in pixels and frame in hundredths of a millimetre, both inclusive.
    PutI32(h, 0);
    PutI32(h, 0);
    // Inclusive, so a 100-pixel width spans 0 .. 99.
    PutI32(h, FWidth - 1);
    PutI32(h, FHeight - 1);
    PutI32(h, 0);
    PutI32(h, 0);
    PutI32(h, hundredths(FWidth) - 1);
    PutI32(h, hundredths(FHeight) - 1);
    PutU32(h, kEmfSignature);
    PutU32(h, 0x00010000);
    const size_t bytesAt = h.size();
    PutU32(h, 0);  // total size, patched below
    // The header counts as a record; the end record is already in FRecordCount.
    PutU32(h, FRecordCount + 1);
    // The table size includes the reserved index 0.
    PutU16(h, static_cast<uint32_t>(FHandles.size()));
    PutU16(h, 0);
    PutU32(h, 0);  // no description
    PutU32(h, 0);
    PutU32(h, 0);  // no palette
    PutI32(h, kDevicePixelsX);
    PutI32(h, kDevicePixelsY);
    PutI32(h, kDeviceMillimetresX);
    PutI32(h, kDeviceMillimetresY);
    PutU32(h, 0);  // no pixel format
    PutU32(h, 0);
    PutU32(h, 0);  // not OpenGL
    // The same device size in micrometres.
    PutU32(h, kDeviceMillimetresX * 1000);
    PutU32(h, kDeviceMillimetresY * 1000);
    // The total is known only once the header is complete, so it is patched in at the offset kept
    // in bytesAt.
    PatchU32(h, bytesAt, kHeaderBytes + static_cast<uint32_t>(FRecords.size()));
    std::string out = h + FRecords;
    FRecords.clear();
    return out;
}

}  // namespace tavrolex
