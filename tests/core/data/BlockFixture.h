/*
 * Builds GTX2 interlinear blocks and GXTM Synodal blocks in memory, with every number stored
 * little-endian. MainBlock turns a MainBlockSpec of books, chapters, verses and words into
 * verse-header and word records. It lays out the per-book chapter tables and the four string
 * lists, and patches their offsets into a 48-byte header. SmallMainSpec gives the shape the tests
 * rely on, and SynodalBlock writes the book, chapter and verse-text tables of a Synodal block.
 */
#pragma once
// Small interlinear and Synodal blocks written byte by byte, so that the readers can be tested
// without the data builder.
#include <cstdint>
#include <string>
#include <vector>

namespace tavrolex::test {

// Writes the low byte first and keeps only 16 bits, so -1 is stored as FF FF.
inline void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<int>(v & 0xFFFF));
    Put16(out, static_cast<int>(v >> 16));
}
// Overwrites four bytes that must already exist, from at to at+3.
inline void Set32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline uint32_t Get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // Walks from the high byte down, so Get32 reads back exactly what Put32 and Set32 wrote.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

inline std::string StringList(const std::vector<std::string>& strings) {
    std::string block;
    // The stored count is one less than the number of strings: {"", "logos"} becomes 1 followed by
    // "\0logos\0".
    Put32(block, static_cast<uint32_t>(strings.size()) - 1);
    for (const std::string& s : strings) block += s + '\0';
    return block;
}

struct Word {
    // Each field is an index into the spec's lists (or a Strong's number) and is written as one
    // 16-bit value, in this order.
    int greek, gloss, strong, mnem, lemma;
};
struct Verse {
    int number;
    std::vector<Word> words;
};
using Chapter = std::vector<Verse>;

// A GTX2 block: books of chapters of verses; verse labels are Greek word 1 with gloss 0.
struct MainBlockSpec {
    std::vector<std::vector<Chapter>> books;
    std::vector<std::string> lemmas{"", "logos"};
    std::vector<std::string> mnemonics{"", "N-NSM"};
    std::vector<std::string> greekWords{"", "1", "lo/gos,"};
    std::vector<std::string> glosses{"", "slovo"};
};

// Chapter starts are recorded relative to the units area while the units are written. Only after
// the header and tables are sized do they become offsets from the block start.
inline std::string MainBlock(const MainBlockSpec& spec) {
    std::string units;
    std::vector<std::vector<uint32_t>> starts;
    for (size_t b = 0; b < spec.books.size(); ++b) {
        starts.emplace_back();
        for (size_t c = 0; c < spec.books[b].size(); ++c) {
            starts.back().push_back(static_cast<uint32_t>(units.size()));
            for (const Verse& v : spec.books[b][c]) {
                // A verse header is the record 1, 0, FFFF, the verse number, and the book in the
                // low byte with the chapter in the high byte. For book index 0 and chapter index 1
                // that last field is 1 | 2<<8 = 0x0201.
                Put16(units, 1);
                Put16(units, 0);
                Put16(units, -1);
                Put16(units, v.number);
                Put16(units, static_cast<int>((b + 1) | ((c + 1) << 8)));
                for (const Word& w : v.words) {
                    for (int field : {w.greek, w.gloss, w.strong, w.mnem, w.lemma}) Put16(units, field);
                }
            }
            // Four zero bytes close each chapter. A record whose first field is 0 is the end
            // marker.
            Put32(units, 0);
        }
    }
    std::string block = "GTX2";
    Put32(block, static_cast<uint32_t>(spec.books.size()));
    // The header is 48 bytes, followed by one 4-byte table offset per book. Two books give 56
    // bytes.
    block.resize(48 + 4 * spec.books.size(), '\0');
    uint32_t unitsOffset = static_cast<uint32_t>(block.size());
    // The units start after every book's count and chapter offsets. For SmallMainSpec that is 56 +
    // (4+8) + (4+4) = 76.
    for (const auto& s : starts) unitsOffset += 4 + 4 * static_cast<uint32_t>(s.size());
    for (size_t b = 0; b < starts.size(); ++b) {
        // Each book's slot points at where its table is about to be appended.
        Set32(block, 48 + 4 * b, static_cast<uint32_t>(block.size()));
        Put32(block, static_cast<uint32_t>(starts[b].size()));
        for (uint32_t s : starts[b]) Put32(block, unitsOffset + s);
    }
    // Offset 8 holds the units' offset and offset 12 holds their size.
    Set32(block, 8, unitsOffset);
    Set32(block, 12, static_cast<uint32_t>(units.size()));
    block += units;
    const std::vector<std::string>* lists[] = {&spec.lemmas, &spec.mnemonics, &spec.greekWords, &spec.glosses};
    for (int i = 0; i < 4; ++i) {
        const std::string list = StringList(*lists[i]);
        // The lists follow the units in the order lemmas, mnemonics, Greek words, glosses. List i
        // has its offset at 16+8i and its size at 20+8i.
        Set32(block, 16 + 8 * i, static_cast<uint32_t>(block.size()));
        Set32(block, 20 + 8 * i, static_cast<uint32_t>(list.size()));
        block += list;
    }
    return block;
}

// Book 1: chapter 1 with verses 1 (two words) and 2 (none), chapter 2 with verse 1 (one word);
// book 2: one chapter with verse 1 (one word).
inline MainBlockSpec SmallMainSpec() {
    // Greek word 2 ("lo/gos,"), gloss 1, Strong's 3056, mnemonic 1 and lemma 1.
    const Word w{2, 1, 3056, 1, 1};
    MainBlockSpec spec;
    spec.books = {{{{1, {w, w}}, {2, {}}}, {{1, {w}}}}, {{{1, {w}}}}};
    return spec;
}

// A GXTM block: books of chapters of verse texts.
inline std::string SynodalBlock(const std::vector<std::vector<std::vector<std::string>>>& books) {
    std::string bookTable, chapterTable, text;
    int chapters = 0, verses = 0;
    for (const auto& book : books) {
        // Each book row holds the index of its first chapter and its chapter count. Each chapter
        // row holds the index of its first verse and its verse count.
        Put16(bookTable, chapters);
        Put16(bookTable, static_cast<int>(book.size()));
        for (const auto& chapter : book) {
            Put16(chapterTable, verses);
            Put16(chapterTable, static_cast<int>(chapter.size()));
            for (const std::string& v : chapter) text += v + '\0';
            verses += static_cast<int>(chapter.size());
            ++chapters;
        }
    }
    std::string block = "GXTM";
    Put32(block, static_cast<uint32_t>(books.size()));
    Put32(block, static_cast<uint32_t>(verses));
    // The 24-byte header ends with the book table, so the chapter table starts at 24 plus the book
    // table's size, and the texts follow the chapter table.
    Put32(block, static_cast<uint32_t>(24 + bookTable.size()));
    Put32(block, static_cast<uint32_t>(24 + bookTable.size() + chapterTable.size()));
    Put32(block, static_cast<uint32_t>(text.size()));
    return block + bookTable + chapterTable + text;
}

}  // namespace tavrolex::test
