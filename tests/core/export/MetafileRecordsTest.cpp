// Record bytes of both metafile writers against the layouts of the two Windows formats.
#include <gtest/gtest.h>

#include <functional>

#include "MetafileReader.h"
#include "export/Metafile.h"

namespace tavrolex {
namespace {

using namespace metafile_test;

// One font that sets height, weight, italic, character set, quality and face, so the WMF and EMF
// font tests can find each value at its offset; its height -16 shows as F0FF in the WMF record and
// F0FFFFFF in the EMF one.
LogFont BoldItalicNelko() {
    LogFont f;
    f.Height = -16;
    f.Weight = kFontWeightBold;
    f.Italic = true;
    f.CharSet = 204;
    f.Quality = kClearTypeQuality;
    f.FaceName = "Nelko";
    return f;
}

// One parameterised WMF case: a name used as the test's suffix, the calls to make on a fresh
// writer, and the expected record bytes.
struct WmfCase {
    const char* name;
    std::function<void(TWmfWriter&)> draw;
    const char* records;  // hex of the records between the header and the end record
};

class WmfRecordBytes : public testing::TestWithParam<WmfCase> {};

// Splits Finish's output by hex offset: the 18-byte header is 36 hex digits and the 6-byte end
// record 12, so whatever lies between must be exactly the case's records.
TEST_P(WmfRecordBytes, Bytes) {
    TWmfWriter w;
    GetParam().draw(w);
    const std::string wmf = w.Finish();
    const std::string hex = Hex(wmf);
    const std::string expected = Packed(GetParam().records);
    // Guards the substr calls below: a file shorter than header, expected records and end record
    // together would make the middle length wrap around.
    ASSERT_GE(hex.size(), 36u + expected.size() + 12u);
    EXPECT_EQ(hex.substr(36, hex.size() - 36 - 12), expected);
    EXPECT_EQ(hex.substr(hex.size() - 12), "030000000000");  // META_EOF
}

// The 32-byte face field of the font records: the five bytes of the face name followed by 27 zero
// bytes, 64 hex digits in all.
const std::string kNelkoFace = "4E656C6B6F" + std::string(2 * 27, '0');

// Each WMF record starts with its size in 16-bit words as four little-endian bytes, then its
// function number; parameters are stored last first, so SetWindowExt(120, 40) writes 2800 before
// 7800 and ExtTextOut writes y before x; an odd text is padded to an even length, "abc" becoming
// 61626300, and 40000 and -40000 saturate to 0x7FFF and 0x8000.
INSTANTIATE_TEST_SUITE_P(
    Metafile, WmfRecordBytes,
    testing::Values(
        WmfCase{"MapMode", [](TWmfWriter& w) { w.SetMapMode(kMapAnisotropic); }, "04000000 0301 0800"},
        WmfCase{"WindowExtIsYThenX", [](TWmfWriter& w) { w.SetWindowExt(120, 40); }, "05000000 0C02 2800 7800"},
        WmfCase{"BkMode", [](TWmfWriter& w) { w.SetBkMode(kBkTransparent); }, "04000000 0201 0100"},
        WmfCase{"TextColorRgb", [](TWmfWriter& w) { w.SetTextColor(0x00112233); }, "05000000 0902 33221100"},
        WmfCase{"TextColorDropsTopByte", [](TWmfWriter& w) { w.SetTextColor(static_cast<TColor>(0xFF000005)); },
                "05000000 0902 05000000"},
        WmfCase{"SelectAndDelete",
                [](TWmfWriter& w) {
                    // Select then delete, to check that both records keep the call order and carry
                    // the index as their only parameter.
                    w.SelectObject(2);
                    w.DeleteObject(1);
                },
                "04000000 2D01 0200  04000000 F001 0100"},
        WmfCase{"TextWithAdvances", [](TWmfWriter& w) { w.ExtTextOut(5, 7, "abc", {10, 11, 12}); },
                "0C000000 320A 0700 0500 0300 0000 61626300 0A00 0B00 0C00"},
        WmfCase{"TextWithoutAdvances", [](TWmfWriter& w) { w.ExtTextOut(5, 7, "ab", {}); },
                "08000000 320A 0700 0500 0200 0000 6162"},
        WmfCase{"CoordinatesClampTo16Bits", [](TWmfWriter& w) { w.ExtTextOut(40000, -40000, "a", {}); },
                "08000000 320A 0080 FF7F 0100 0000 6100"}),
    [](const testing::TestParamInfo<WmfCase>& info) { return std::string(info.param.name); });

// Object indices come from a table of slots: the first two fonts take 0 and 1, and once slot 0 is
// freed the third font reuses it, so the header's object count stays at 2.
TEST(WmfWriter, FontRecordAndObjectTable) {
    TWmfWriter w;
    EXPECT_EQ(w.CreateFontIndirect(BoldItalicNelko()), 0);
    EXPECT_EQ(w.CreateFontIndirect(BoldItalicNelko()), 1);
    w.DeleteObject(0);
    EXPECT_EQ(w.CreateFontIndirect(BoldItalicNelko()), 0);  // the lowest free slot again
    const std::string wmf = w.Finish();
    const std::vector<Record> records = WmfRecords(wmf);
    // Five records: the three font records, the delete and the end record.
    ASSERT_EQ(records.size(), 5u);
    // The font record is 28 words, 56 bytes: 6 bytes of size and function, 18 bytes of LOGFONT
    // fields and the 32-byte face.
    EXPECT_EQ(Hex(records[0].Bytes),
              Packed("1C000000 FB02 F0FF 0000 0000 0000 BC02 01 00 00 CC 00 00 05 00") + kNelkoFace);
    // Header: memory metafile, 9 words, version 3.0, size in words, 2 objects at most, the
    // largest record (the font, 28 words), no parameters.
    const uint32_t words = static_cast<uint32_t>(wmf.size() / 2);
    // 18 header bytes, three 56-byte font records, the 8-byte delete record and the 6-byte end
    // record: 200 bytes, or 100 words.
    EXPECT_EQ(wmf.size(), 18u + 3 * 56u + 8u + 6u);
    // The size in words is four little-endian bytes; only its low two bytes are taken from words,
    // enough for this 100-word file.
    EXPECT_EQ(Hex(wmf.substr(0, 18)), Packed("0100 0900 0003") + Hex(std::string{char(words), char(words >> 8), 0, 0}) +
                                          Packed("0200 1C000000 0000"));
}

// A 40-character face must be cut so that the 32-byte face field still ends in a zero byte.
TEST(WmfWriter, LongFaceNamesKeepTheirTerminator) {
    LogFont f;
    f.FaceName = std::string(40, 'x');
    TWmfWriter w;
    w.CreateFontIndirect(f);
    const std::vector<Record> records = WmfRecords(w.Finish());
    ASSERT_EQ(records.size(), 2u);
    // The face field starts 24 bytes into the record, after the 6-byte record head and 18 bytes of
    // font fields; 31 of the 40 characters fit before the terminator.
    EXPECT_EQ(records[0].Bytes.substr(24), std::string(31, 'x') + '\0');
}

// Same shape as WmfCase, but records holds every record between the EMF header and EMR_EOF.
struct EmfCase {
    const char* name;
    std::function<void(TEmfWriter&)> draw;
    const char* records;
};

class EmfRecordBytes : public testing::TestWithParam<EmfCase> {};

// EMF records carry their own sizes, so the output is split with EmfRecords rather than by offset:
// the first record is the header, the last is EMR_EOF, and those in between are joined and
// compared.
TEST_P(EmfRecordBytes, Bytes) {
    TEmfWriter w(10, 10);
    GetParam().draw(w);
    const std::vector<Record> records = EmfRecords(w.Finish());
    ASSERT_GE(records.size(), 2u);
    std::string hex;
    for (size_t i = 1; i + 1 < records.size(); ++i) hex += Hex(records[i].Bytes);
    EXPECT_EQ(hex, Packed(GetParam().records));
    // EMR_EOF: type 14, 20 bytes, no palette entries, the palette offset 16, and the size 20
    // repeated at its end.
    EXPECT_EQ(Hex(records.back().Bytes), Packed("0E000000 14000000 00000000 10000000 14000000"));
}

// Text records are type 0x54: 36 bytes of head, bounds, mode and scales plus a 40-byte EMRTEXT put
// the string at 76 (0x4C); "ab" ends at 80, where the advances start, for 88 (0x58) bytes; three
// characters take 6 bytes padded to 8, so the advances start at 84 (0x54) and the record is 96
// (0x60); with no advances their offset is 0, and one character padded to 4 ends the record at 80
// (0x50).
INSTANTIATE_TEST_SUITE_P(
    Metafile, EmfRecordBytes,
    testing::Values(
        EmfCase{"BkMode", [](TEmfWriter& w) { w.SetBkMode(kBkTransparent); }, "12000000 0C000000 01000000"},
        EmfCase{"TextColor", [](TEmfWriter& w) { w.SetTextColor(0x00112233); }, "18000000 0C000000 33221100"},
        EmfCase{"SelectStockFont", [](TEmfWriter& w) { w.SelectObject(kStockSystemFont); },
                "25000000 0C000000 0D000080"},
        EmfCase{"DeleteObject", [](TEmfWriter& w) { w.DeleteObject(1); }, "28000000 0C000000 01000000"},
        // Bounds ignored, compatible mode with 2540/96 hundredths of a millimetre per unit, the
        // reference point, the count, the string at 76, no options or rectangle, the advances
        // after the string padded to four bytes.
        EmfCase{"TextEvenLength", [](TEmfWriter& w) { w.ExtTextOutW(5, 7, u"ab", {10, 11}); },
                "54000000 58000000 00000000 00000000 00000000 00000000 01000000 ABAAD341 ABAAD341"
                " 05000000 07000000 02000000 4C000000 00000000"
                " 00000000 00000000 00000000 00000000 50000000"
                " 61006200 0A000000 0B000000"},
        EmfCase{"TextOddLengthIsPadded", [](TEmfWriter& w) { w.ExtTextOutW(-3, 0, u"\u03b1bc", {1, 2, 3}); },
                "54000000 60000000 00000000 00000000 00000000 00000000 01000000 ABAAD341 ABAAD341"
                " FDFFFFFF 00000000 03000000 4C000000 00000000"
                " 00000000 00000000 00000000 00000000 54000000"
                " B1036200 63000000 01000000 02000000 03000000"},
        EmfCase{"TextWithoutAdvances", [](TEmfWriter& w) { w.ExtTextOutW(1, 2, u"a", {}); },
                "54000000 50000000 00000000 00000000 00000000 00000000 01000000 ABAAD341 ABAAD341"
                " 01000000 02000000 01000000 4C000000 00000000"
                " 00000000 00000000 00000000 00000000 00000000"
                " 61000000"}),
    [](const testing::TestParamInfo<EmfCase>& info) { return std::string(info.param.name); });

// EMF indices start at 1 because the handle table keeps 0 for the file; the freed slot 1 is reused
// as in the WMF test.
TEST(EmfWriter, FontRecordIsLogFontExDv) {
    TEmfWriter w(10, 10);
    LogFont f = BoldItalicNelko();
    f.FaceName = "\xD2\xE0";  // "Та" in code page 1251
    EXPECT_EQ(w.CreateFont(f), 1u);
    EXPECT_EQ(w.CreateFont(f), 2u);
    w.DeleteObject(1);
    EXPECT_EQ(w.CreateFont(f), 1u);
    const std::vector<Record> records = EmfRecords(w.Finish());
    // Six records: the header, three fonts, the delete and EMR_EOF.
    ASSERT_EQ(records.size(), 6u);
    // A font record of 368 (0x170) bytes: the 8-byte head, the object index, 28 bytes of LOGFONT
    // fields, the 64-byte UTF-16 face in which the code page 1251 bytes D2 E0 become 0422 0430,
    // then 256 zero bytes of full name, style and script, and a design vector signature with no
    // axes.
    const std::string expected = Packed("52000000 70010000 01000000 F0FFFFFF 00000000 00000000 00000000 BC020000"
                                        " 01 00 00 CC 00 00 05 00 2204 3004") +
                                 std::string(4 * 30, '0') + std::string(4 * 128, '0') + Packed("64760008 00000000");
    EXPECT_EQ(Hex(records[1].Bytes), expected);
    // Handles: index 0 and the two fonts.
    EXPECT_EQ(Hex(records[0].Bytes.substr(56, 2)), "0300");
}

TEST(EmfWriter, HeaderDescribesA96DpiPicture) {
    TEmfWriter w(600, 90);
    w.SetBkMode(kBkTransparent);
    const std::string emf = w.Finish();
    // 108 header bytes, the 12-byte SetBkMode record and the 20-byte EMR_EOF give the 140 (0x8C)
    // bytes and three records the header declares.
    ASSERT_EQ(emf.size(), 108u + 12u + 20u);
    const std::string h = Hex(emf.substr(0, 108));
    EXPECT_EQ(h, Packed("01000000 6C000000"
                        " 00000000 00000000 57020000 59000000"    // bounds 0, 0, 599, 89
                        " 00000000 00000000 023E0000 4C090000"    // frame in 0.01 mm: 15875 - 1, 2381 - 1
                        " 20454D46 00000100 8C000000 03000000"    // signature, version, bytes, records
                        " 0100 0000 00000000 00000000 00000000"   // handles, no description, no palette
                        " 80070000 A0050000 FC010000 7D010000"    // 1920 x 1440 pixels, 508 x 381 mm
                        " 00000000 00000000 00000000"             // no pixel format, not OpenGL
                        " 60C00700 48D00500"));                   // micrometres
}

}  // namespace
}  // namespace tavrolex
