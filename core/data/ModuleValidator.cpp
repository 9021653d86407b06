/*
 * Checks each block of the data module before anything reads it. ValidateMainBlock walks the whole
 * GTX2 unit area chapter by chapter. ValidateSynodalBlock checks the GXTM tables and verse text,
 * and ValidateCaptionBlock the caption bytes. ValidateModule runs these with the string-list
 * checks, then matches the highest Strong's number and lemma the text uses against the Strongs and
 * DICT list sizes. Each function fills its info only on success and writes the first problem it
 * meets to why; offsets and sums are kept in 64 bits so 32-bit fields cannot wrap.
 */
#include "data/ModuleValidator.h"

#include <cstring>

#include "data/LittleEndian.h"
#include "data/StringList.h"
#include "data/TextUnit.h"

namespace tavrolex {

namespace {

// It returns false, so a check and its message fit in one return; a null why just drops the text.
bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

std::string Num(int64_t n) { return std::to_string(n); }

// A range [offset, offset + length) inside a block of the given size.
bool Inside(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

// Ties a list's header field to its name and to the MainBlockInfo member that receives its entry
// count, so one loop checks all four lists.
struct ListField {
    uint32_t header;
    const char* name;
    int32_t MainBlockInfo::*count;
};

constexpr ListField kLists[] = {
    {gtx2::kLemmas, "lemma list", &MainBlockInfo::lemmaCount},
    {gtx2::kMnemonics, "morphology list", &MainBlockInfo::mnemonicCount},
    {gtx2::kGreekWords, "Greek word list", &MainBlockInfo::greekWordCount},
    {gtx2::kGlosses, "gloss list", &MainBlockInfo::glossCount},
};

std::string Where(uint64_t offset, int book, int chapter) {
    return "record at offset " + Num(offset) + " (book " + Num(book) + ", chapter " + Num(chapter) + "): ";
}

std::string IndexError(const char* field, int value, const char* list, int count) {
    return std::string(field) + " " + Num(value) + " outside the " + list + " (" + Num(count) + " entries)";
}

// One chapter of the unit area from pos; leaves pos just past its end marker.
bool WalkChapter(const uint8_t* block, uint64_t areaEnd, int book, int chapter, uint64_t& pos,
                 MainBlockInfo& info, std::string* why) {
    // books was sized to bookCount before the walk, and book is 1-based here.
    BookFigures& figures = info.books[book - 1];
    // Starts false in each chapter, so every chapter must open with a verse header before its
    // first word.
    bool inVerse = false;
    for (;;) {
        // Two bytes are enough to tell an end marker from a record.
        if (!Inside(pos, 2, areaEnd))
            return Fail(why, "chapter " + Num(chapter) + " of book " + Num(book) + " runs past the unit area");
        const uint8_t* at = block + pos;
        // A zero first field ends the chapter, so no record can carry form index 0: it would be
        // read as the marker.
        if (ReadU16(at) == 0) {
            // The whole marker must fit before it is skipped.
            if (!Inside(pos, kChapterEndSize, areaEnd))
                return Fail(why, "chapter end marker at offset " + Num(pos) + " cut short");
            pos += kChapterEndSize;
            return true;
        }
        if (!Inside(pos, kUnitSize, areaEnd)) return Fail(why, Where(pos, book, chapter) + "cut short");
        const int greekWord = ReadU16(at);
        const int gloss = ReadU16(at + 2);
        // Read signed: -1 marks a verse header and 1 or more a word; 0 and other negatives fail
        // below.
        const int strong = ReadI16(at + 4);
        const int mnem = ReadU16(at + 6);
        const int lemma = ReadU16(at + 8);
        if (greekWord >= info.greekWordCount)
            return Fail(why, Where(pos, book, chapter) + IndexError("form", greekWord, "Greek word list", info.greekWordCount));
        if (gloss >= info.glossCount)
            return Fail(why, Where(pos, book, chapter) + IndexError("gloss", gloss, "gloss list", info.glossCount));
        if (strong == -1) {
            // A header's lemma field packs the book in its low byte and the chapter in its high
            // byte; 0x0304 names book 4, chapter 3, and must match the place being walked.
            if ((lemma & 0xFF) != book || (lemma >> 8) != chapter)
                return Fail(why, Where(pos, book, chapter) + "verse header names book " + Num(lemma & 0xFF) +
                                     ", chapter " + Num(lemma >> 8));
            inVerse = true;
            ++figures.verses;
            ++info.verses;
        } else {
            if (strong < 1) return Fail(why, Where(pos, book, chapter) + "Strong's number " + Num(strong));
            if (!inVerse) return Fail(why, Where(pos, book, chapter) + "word before the first verse header");
            if (mnem >= info.mnemonicCount)
                return Fail(why, Where(pos, book, chapter) + IndexError("morphology", mnem, "morphology list", info.mnemonicCount));
            if (lemma >= info.lemmaCount)
                return Fail(why, Where(pos, book, chapter) + IndexError("lemma", lemma, "lemma list", info.lemmaCount));
            // These maxima are matched against the Strongs and DICT list sizes in ValidateModule.
            if (strong > info.maxStrong) info.maxStrong = strong;
            if (lemma > info.maxLemma) info.maxLemma = lemma;
            ++figures.words;
            ++info.words;
        }
        pos += kUnitSize;
    }
}

}  // namespace

bool ValidateMainBlock(const uint8_t* block, uint64_t size, MainBlockInfo* out, std::string* why) {
    MainBlockInfo info;
    // The fixed header ends where the book index begins, so a shorter block cannot hold it.
    if (!block || size < gtx2::kBookIndex) return Fail(why, "shorter than its header");
    if (std::memcmp(block, "GTX2", 4) != 0) return Fail(why, "no \"GTX2\" magic");
    info.bookCount = ReadI32(block + gtx2::kBookCount);
    if (info.bookCount < 1 || info.bookCount > gtx2::kMaxBooks)
        return Fail(why, "book count " + Num(info.bookCount) + " outside 1.." + Num(gtx2::kMaxBooks));
    if (!Inside(gtx2::kBookIndex, 4ull * info.bookCount, size)) return Fail(why, "book index past the end");
    info.unitsOffset = ReadU32(block + gtx2::kUnitsOffset);
    info.unitsSize = ReadU32(block + gtx2::kUnitsSize);
    // Inside compares the length with the room left rather than adding, so offset plus size cannot
    // overflow.
    if (!Inside(info.unitsOffset, info.unitsSize, size)) return Fail(why, "unit area past the end");

    // Each list has an offset and a length in its header entry; Check counts its entries into
    // info.
    for (const ListField& list : kLists) {
        const uint32_t offset = ReadU32(block + list.header);
        const uint32_t length = ReadU32(block + list.header + 4);
        std::string problem;
        if (!Inside(offset, length, size)) return Fail(why, std::string(list.name) + " past the end");
        if (!TStrList::Check(block + offset, length, &(info.*list.count), &problem))
            return Fail(why, std::string(list.name) + ": " + problem);
    }

    info.books.resize(info.bookCount);
    // Chapters must follow one another in the unit area in book and chapter order with no gap, and
    // pos is where the next must start. If book 1 chapter 1 starts at unitsOffset and its marker
    // ends at 1000, chapter 2 must start at exactly 1000.
    uint64_t pos = info.unitsOffset;
    const uint64_t areaEnd = uint64_t(info.unitsOffset) + info.unitsSize;
    for (int book = 1; book <= info.bookCount; ++book) {
        const uint32_t table = ReadU32(block + gtx2::kBookIndex + 4 * (book - 1));
        // Only the count word is checked here; the whole table is checked once the count is known.
        if (!Inside(table, 4, size)) return Fail(why, "chapter table of book " + Num(book) + " past the end");
        const int32_t chapters = ReadI32(block + table);
        if (chapters < 1 || chapters > gtx2::kMaxChapters)
            return Fail(why, "book " + Num(book) + " has chapter count " + Num(chapters));
        // chapters + 1 words: the count, then one offset per chapter.
        if (!Inside(table, 4ull * (chapters + 1), size))
            return Fail(why, "chapter table of book " + Num(book) + " past the end");
        info.books[book - 1].chapters = chapters;
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            const uint32_t start = ReadU32(block + table + 4 * chapter);
            if (start != pos)
                return Fail(why, "book " + Num(book) + ", chapter " + Num(chapter) + " starts at offset " +
                                     Num(start) + ", the unit area has it at " + Num(pos));
            // Collected in ascending order, as the binary search in TTextModule::UnitAt needs.
            info.chapterStarts.push_back(start);
            if (!WalkChapter(block, areaEnd, book, chapter, pos, info, why)) return false;
        }
    }
    // Bytes left after the last chapter fail, so the unit area holds the chapters and nothing
    // else.
    if (pos != areaEnd)
        return Fail(why, "unit area holds " + Num(areaEnd - pos) + " bytes after the last chapter");
    // *out is written only on success and is untouched on failure.
    if (out) *out = std::move(info);
    return true;
}

bool ValidateSynodalBlock(const uint8_t* block, uint64_t size, SynodalBlockInfo* out, std::string* why) {
    SynodalBlockInfo info;
    if (!block || size < gxtm::kBookTable) return Fail(why, "shorter than its header");
    if (std::memcmp(block, "GXTM", 4) != 0) return Fail(why, "no \"GXTM\" magic");
    info.bookCount = ReadI32(block + gxtm::kBookCount);
    info.verseCount = ReadI32(block + gxtm::kVerseCount);
    const uint32_t chapterTable = ReadU32(block + gxtm::kChapterTable);
    info.textOffset = ReadU32(block + gxtm::kVerseText);
    // Zero books pass; the upper limit keeps book numbers within 16 bits.
    if (info.bookCount < 0 || info.bookCount > 0xFFFF) return Fail(why, "book count " + Num(info.bookCount));
    if (info.verseCount < 0) return Fail(why, "verse count " + Num(info.verseCount));
    // Each book entry is 4 bytes: its first chapter entry and its chapter count, 16 bits each.
    const uint64_t bookTableEnd = gxtm::kBookTable + 4ull * info.bookCount;
    if (bookTableEnd > size) return Fail(why, "book table past the end");
    // The book table, chapter table and verse text must lie in that order, each starting no
    // earlier than the one before ends.
    if (chapterTable < bookTableEnd || chapterTable > size) return Fail(why, "chapter table outside the block");
    if (info.textOffset < chapterTable || info.textOffset > size) return Fail(why, "verse text outside the block");
    // Whole 4-byte entries between the chapter table and the verse text; the division drops a
    // remainder of 1 to 3 bytes.
    const uint64_t chapterEntries = (info.textOffset - chapterTable) / 4;

    info.chapters.resize(info.bookCount);
    uint64_t chaptersUsed = 0;  // books may share entries; each entry is checked once below
    for (int book = 0; book < info.bookCount; ++book) {
        const uint8_t* entry = block + gxtm::kBookTable + 4 * book;
        // A book that starts at entry 28 with 16 chapters ends at entry 44, which must not exceed
        // chapterEntries.
        const uint64_t end = uint64_t(ReadU16(entry)) + ReadU16(entry + 2);
        if (end > chapterEntries) return Fail(why, "book " + Num(book + 1) + " has chapters outside the chapter table");
        if (end > chaptersUsed) chaptersUsed = end;
        info.chapters[book] = ReadU16(entry + 2);
    }
    // Entries past the highest end any book uses are never read, so they are not checked.
    for (uint64_t c = 0; c < chaptersUsed; ++c) {
        const uint8_t* chapter = block + chapterTable + 4 * c;
        // A chapter entry holds its first verse and its verse count, 16 bits each; together they
        // must stay within verseCount.
        if (uint64_t(ReadU16(chapter)) + ReadU16(chapter + 2) > uint64_t(info.verseCount))
            return Fail(why, "chapter entry " + Num(c) + " has verses outside the verse list");
    }

    // Each verse needs at least its zero byte; then every one must end inside the block.
    if (uint64_t(info.verseCount) > size - info.textOffset)
        return Fail(why, "verse count " + Num(info.verseCount) + " larger than the verse text");
    // The verses are zero-terminated strings in a row; memchr is bounded by the bytes left in the
    // block.
    const uint8_t* p = block + info.textOffset;
    const uint8_t* end = block + size;
    for (int32_t v = 0; v < info.verseCount; ++v) {
        const void* zero = std::memchr(p, 0, static_cast<size_t>(end - p));
        if (!zero) return Fail(why, "verse text holds " + Num(v) + " of " + Num(info.verseCount) + " verses");
        p = static_cast<const uint8_t*>(zero) + 1;
    }
    if (out) *out = std::move(info);
    return true;
}

// A caption is one line of code page 1251 text, so bytes below 0x20, 0x7F and 0x98, which that
// code page leaves unassigned, all fail.
bool ValidateCaptionBlock(const uint8_t* block, uint64_t size, std::string* why) {
    if (size == 0) return Fail(why, "empty");
    if (size > kMaxCaptionSize) return Fail(why, Num(size) + " bytes, more than " + Num(kMaxCaptionSize));
    for (uint64_t i = 0; i < size; ++i)
        if (block[i] < 0x20 || block[i] == 0x7F || block[i] == 0x98)
            return Fail(why, "byte " + Num(block[i]) + " at offset " + Num(i) + " is no text of one line");
    return true;
}

// The blocks are checked in a fixed order, and the first failure is reported, prefixed with its
// block's name.
bool ValidateModule(const ModuleBlocks& blocks, ModuleInfo* out, std::string* why) {
    ModuleInfo info;
    std::string problem;
    if (!ValidateMainBlock(blocks.main, blocks.mainSize, &info.main, &problem))
        return Fail(why, "\"Mirtosa\" block: " + problem);
    if (!TStrList::Check(blocks.strongs, blocks.strongsSize, &info.strongsCount, &problem))
        return Fail(why, "\"Strongs\" block: " + problem);
    if (!ValidateSynodalBlock(blocks.rst, blocks.rstSize, &info.synodal, &problem))
        return Fail(why, "\"RST\" block: " + problem);
    if (!TStrList::Check(blocks.dict, blocks.dictSize, &info.dictCount, &problem))
        return Fail(why, "\"DICT\" block: " + problem);
    // Checked only when a caption pointer is given, so a module without one passes.
    if (blocks.caption && !ValidateCaptionBlock(blocks.caption, blocks.captionSize, &problem))
        return Fail(why, "\"CAPTION\" block: " + problem);
    // Strong's numbers index the Strongs list directly, so the largest in use must lie below its
    // count; 5624 needs at least 5625 entries.
    if (info.main.maxStrong >= info.strongsCount)
        return Fail(why, "\"Strongs\" block: " + Num(info.strongsCount) + " entries, the text uses Strong's number " +
                             Num(info.main.maxStrong));
    // Lemma indices index the DICT list in the same way.
    if (info.main.maxLemma >= info.dictCount)
        return Fail(why, "\"DICT\" block: " + Num(info.dictCount) + " entries, the text uses lemma " +
                             Num(info.main.maxLemma));
    if (out) *out = std::move(info);
    return true;
}

}  // namespace tavrolex
