/*
 * Reads a GTX2 block in place once ValidateMainBlock has accepted it. Open keeps pointers into the
 * block, the chapter starts the check collected, and the four string lists. Chapter lookups go
 * from the book index to the book's chapter table to the first record. UnitAt maps an offset back
 * to a record by searching those chapter starts. The block must stay valid while the module is
 * open, since Data, Units and BookIndex point into it.
 */
#include "data/InterlinearModule.h"

#include <algorithm>
#include <bit>

#include "data/LittleEndian.h"
#include "data/ModuleValidator.h"

namespace tavrolex {

// Records are read in place through TTextUnit.
static_assert(std::endian::native == std::endian::little, "blocks are little-endian");

void TTextModule::Close() {
    // Every pointer and count goes back to its empty state, so nothing from an earlier block
    // survives a failed Open.
    BookIndex = Data = Units = nullptr;
    BookCount = 0;
    Size = UnitsSize = 0;
    FChapterStarts.clear();
    Lemmas.Clear();
    Mnemonics.Clear();
    GreekWords.Clear();
    Glosses.Clear();
}

bool TTextModule::Open(const void* block, uint32_t size) {
    // Closing first means a block that fails the check leaves the module unopened, even if it held
    // a good block before.
    Close();
    Error.clear();
    const auto* bytes = static_cast<const uint8_t*>(block);
    MainBlockInfo info;
    if (!ValidateMainBlock(bytes, size, &info, &Error)) return false;
    Data = bytes;
    Size = size;
    Units = bytes + info.unitsOffset;
    UnitsSize = info.unitsSize;
    BookCount = info.bookCount;
    BookIndex = bytes + gtx2::kBookIndex;
    FChapterStarts = std::move(info.chapterStarts);
    Lemmas.Load(bytes + ReadU32(bytes + gtx2::kLemmas), ReadU32(bytes + gtx2::kLemmas + 4));
    Mnemonics.Load(bytes + ReadU32(bytes + gtx2::kMnemonics), ReadU32(bytes + gtx2::kMnemonics + 4));
    GreekWords.Load(bytes + ReadU32(bytes + gtx2::kGreekWords), ReadU32(bytes + gtx2::kGreekWords + 4));
    Glosses.Load(bytes + ReadU32(bytes + gtx2::kGlosses), ReadU32(bytes + gtx2::kGlosses + 4));
    return true;
}

int TTextModule::ChapterCount(int book) const {
    if (book < 1 || book > BookCount) return 0;
    // A book's chapter table begins with its chapter count, which the check on open held to
    // 1..kMaxChapters.
    return ReadI32(Data + ReadU32(BookIndex + 4 * (book - 1)));
}

TPlace TTextModule::ClampChapter(TPlace Place) const {
    if (Place.Book < 1 || Place.Book > BookCount) return Place;
    // Chapters below 1 become 1, and those past the end become the last; with 21 chapters, 30
    // gives 21 and 0 gives 1.
    Place.Chapter = std::min(std::max(Place.Chapter, 1), ChapterCount(Place.Book));
    return Place;
}

PTextUnit TTextModule::GetChapter(const TPlace& Place) const {
    if (Place.Book < 1 || Place.Book > BookCount) return nullptr;
    const uint8_t* table = Data + ReadU32(BookIndex + 4 * (Place.Book - 1));
    // Entry n of the chapter table, from n = 1, holds the offset of chapter n's first record;
    // entry 0 is the count, which the clamp keeps out of reach.
    return reinterpret_cast<PTextUnit>(Data + ReadU32(table + 4 * ClampChapter(Place).Chapter));
}

PTextUnit TTextModule::UnitAt(int offset) const {
    if (!Data || offset < 0) return nullptr;
    const uint32_t target = static_cast<uint32_t>(offset);
    // upper_bound finds the first chapter starting after the offset, and only the one before it
    // can hold it. With starts {100, 500} and offset 520, the walk begins at 500.
    auto next = std::upper_bound(FChapterStarts.begin(), FChapterStarts.end(), target);
    // An offset before the first chapter lies in no chapter.
    if (next == FChapterStarts.begin()) return nullptr;
    // The chapter's records lie before its end marker, which the check on open found.
    for (uint32_t pos = *(next - 1); ReadU16(Data + pos) != 0; pos += kUnitSize)
        if (pos == target) return reinterpret_cast<PTextUnit>(Data + pos);
    // Reached when the offset falls on an end marker, inside a record, or past the chapter, that
    // is, on no record boundary.
    return nullptr;
}

int TTextModule::UnitOffset(PTextUnit ref) const {
    if (!ref || !Data) return 0;
    return static_cast<int>(reinterpret_cast<const uint8_t*>(ref) - Data);
}

std::string TTextModule::GetWordText(PTextUnit ref, bool greek) const {
    if (!ref) return {};
    return greek ? GreekWords.Get(ref->GreekWord) : Glosses.Get(ref->Gloss);
}

std::string StripPunctuation(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (std::string_view(",-.:;?[]").find(c) == std::string_view::npos) out += c;
    // Compared as unsigned, so the space and control bytes count as blank, while the code page's
    // letters above 0x7F are kept.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0, last = out.size();
    while (first < last && blank(out[first])) ++first;
    while (last > first && blank(out[last - 1])) --last;
    return out.substr(first, last - first);
}

}  // namespace tavrolex
