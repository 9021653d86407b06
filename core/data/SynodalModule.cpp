/*
 * Indexes a Synodal text block in place. Once ValidateSynodalBlock accepts the block, Open keeps
 * pointers to its book and chapter tables and one pointer per verse string, without copying the
 * block. A lookup goes from book record to chapter record to verse pointer.
 */
#include "data/SynodalModule.h"

#include <cstring>

#include "data/LittleEndian.h"
#include "data/ModuleValidator.h"

namespace tavrolex {

bool TSimpleTextModule::Open(const void* block, uint32_t size) {
    // Every field is reset first, so after a failed Open the lookups return null or 0.
    Data = Chapters = Books = nullptr;
    Verses.clear();
    BookCount = 0;
    Size = 0;
    Error.clear();
    const auto* bytes = static_cast<const uint8_t*>(block);
    SynodalBlockInfo info;
    if (!ValidateSynodalBlock(bytes, size, &info, &Error)) return false;
    Data = bytes;
    Size = size;
    BookCount = info.bookCount;
    Books = bytes + gxtm::kBookTable;
    Chapters = bytes + ReadU32(bytes + gxtm::kChapterTable);
    Verses.reserve(info.verseCount);
    const char* p = reinterpret_cast<const char*>(bytes + info.textOffset);
    for (int32_t v = 0; v < info.verseCount; ++v) {
        Verses.push_back(p);
        p += std::strlen(p) + 1;  // the check found every terminator
    }
    return true;
}

const uint8_t* TSimpleTextModule::ChapterEntry(uint16_t book, uint16_t chapter) const {
    if (!Data || book < 1 || book > BookCount || chapter < 1) return nullptr;
    // Book records are 4 bytes: the first chapter index (16 bits), then the chapter count.
    // Example: book 2 with record (50, 16) and chapter 3 leads to chapter record 52.
    const uint8_t* entry = Books + 4 * (book - 1);
    if (chapter > ReadU16(entry + 2)) return nullptr;
    return Chapters + 4 * (ReadU16(entry) + chapter - 1);
}

const char* TSimpleTextModule::GetVerse(uint16_t book, uint16_t chapter, uint16_t verse) const {
    const uint8_t* entry = ChapterEntry(book, chapter);
    if (!entry || verse < 1 || verse > ReadU16(entry + 2)) return nullptr;
    // Chapter records hold the first verse index and the verse count in the same way; the index
    // into Verses is not checked again here and relies on the block check done in Open.
    return Verses[ReadU16(entry) + verse - 1];
}

uint16_t TSimpleTextModule::VerseCount(uint16_t book, uint16_t chapter) const {
    const uint8_t* entry = ChapterEntry(book, chapter);
    return entry ? ReadU16(entry + 2) : 0;
}

}  // namespace tavrolex
