#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tavrolex {

// Offsets of the interlinear ("GTX2") block header.
namespace gtx2 {
constexpr uint32_t kBookCount = 4, kUnitsOffset = 8, kUnitsSize = 12;
constexpr uint32_t kLemmas = 16, kMnemonics = 24, kGreekWords = 32, kGlosses = 40;  // offset, then size
constexpr uint32_t kBookIndex = 48;
constexpr int kMaxBooks = 255, kMaxChapters = 255;  // header records hold them in a byte
}  // namespace gtx2

// Offsets of the Synodal ("GXTM") block header.
namespace gxtm {
constexpr uint32_t kBookCount = 4, kVerseCount = 8, kChapterTable = 12, kVerseText = 16, kTextSize = 20;
constexpr uint32_t kBookTable = 24;
}  // namespace gxtm

struct BookFigures {
    int chapters = 0;
    int verses = 0;
    int words = 0;
};

// What a well-formed interlinear block holds, found while checking it.
struct MainBlockInfo {
    int32_t bookCount = 0;
    uint32_t unitsOffset = 0;
    uint32_t unitsSize = 0;
    int32_t lemmaCount = 0, mnemonicCount = 0, greekWordCount = 0, glossCount = 0;
    std::vector<BookFigures> books;       // books[0] is book 1
    std::vector<uint32_t> chapterStarts;  // first record of every chapter, in area order
    int maxStrong = 0;                    // largest Strong's number in a word record
    int maxLemma = -1;                    // largest lemma index in a word record
    int64_t verses = 0;
    int64_t words = 0;
};

struct SynodalBlockInfo {
    int32_t bookCount = 0;
    int32_t verseCount = 0;
    std::vector<int> chapters;  // per book
    uint32_t textOffset = 0;
};

// The whole interlinear block: header, the four lists, every chapter table, and a walk over the
// unit area record by record (headers, indices, chapter end markers, exact end).
bool ValidateMainBlock(const uint8_t* block, uint64_t size, MainBlockInfo* info, std::string* why);

// Header, book and chapter tables inside their counts, and all verse strings inside the block.
bool ValidateSynodalBlock(const uint8_t* block, uint64_t size, SynodalBlockInfo* info, std::string* why);

// The optional "CAPTION" block: the caption over the interlinear column, code page 1251 text of
// one line, without terminator. Readers that do not know it pass it by.
constexpr const char* kCaptionResourceName = "CAPTION";
constexpr uint64_t kMaxCaptionSize = 255;

// One line of 1 to kMaxCaptionSize bytes: no control characters, no byte code page 1251 leaves
// undefined.
bool ValidateCaptionBlock(const uint8_t* block, uint64_t size, std::string* why);

struct ModuleBlocks {
    const uint8_t* main = nullptr;
    uint64_t mainSize = 0;
    const uint8_t* strongs = nullptr;
    uint64_t strongsSize = 0;
    const uint8_t* rst = nullptr;
    uint64_t rstSize = 0;
    const uint8_t* dict = nullptr;
    uint64_t dictSize = 0;
    const uint8_t* caption = nullptr;  // null when the module has no caption
    uint64_t captionSize = 0;
};

struct ModuleInfo {
    MainBlockInfo main;
    SynodalBlockInfo synodal;
    int32_t strongsCount = 0;
    int32_t dictCount = 0;
};

// Every block on its own (the caption too, when there is one), then what links them: each word's
// Strong's number has a "Strongs" entry and each word's lemma index a "DICT" entry. *why names the
// block at fault.
bool ValidateModule(const ModuleBlocks& blocks, ModuleInfo* info, std::string* why);

}  // namespace tavrolex
