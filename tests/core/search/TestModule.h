/*
 * Collects verses through Verse and Synodal, then Open turns them into two byte images and opens
 * Main and Rst on them. BuildMain interns Greek forms, glosses, mnemonics and lemmas into string
 * lists. It writes each verse as a header record followed by one five-field record per word, ends
 * each chapter with a zero 32-bit word, and lays out a header, per-book chapter tables, the record
 * area and four string blocks. BuildSynodal lays out per-book chapter ranges, a chapter table and
 * zero-terminated verse texts. Word walks the opened records to find a verse.
 */
#pragma once
// A tiny interlinear block and Synodal block built in memory, opened with the
// real readers, so that every rule of the searches can be shown on a few verses.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"

namespace tavrolex::test {

struct TestWord {
    std::string Greek;  // Nelko bytes
    std::string Gloss;  // code page 1251
    int Strong = 1;
    std::string Mnem = "N-NSM";
    std::string Lemma;  // defaults to the Greek form
};

class TestModule {
public:
    // Verses must come in text order; a new chapter or book closes the last one.
    void Verse(int Book, int Chapter, int Verse, std::vector<TestWord> Words = {}) {
        // A chapter record starts on the first verse or when book or chapter differ from the last
        // one, so a chapter's verses must be given together.
        if (chapters_.empty() || chapters_.back().book != Book || chapters_.back().chapter != Chapter)
            chapters_.push_back({Book, Chapter, {}});
        chapters_.back().verses.push_back({Verse, std::move(Words)});
    }
    // Keyed by book, chapter and verse; giving the same verse twice keeps the last text.
    void Synodal(int Book, int Chapter, int Verse, std::string Text) { synodal_[{Book, Chapter, Verse}] = std::move(Text); }

    void Open() {
        BuildMain();
        BuildSynodal();
        // A failed ASSERT here ends only Open, not the calling test. Both readers are given the
        // members' own buffers, which live as long as the TestModule.
        ASSERT_TRUE(Main.Open(main_.data(), static_cast<uint32_t>(main_.size()))) << Main.Error;
        ASSERT_TRUE(Rst.Open(rst_.data(), static_cast<uint32_t>(rst_.size()))) << Rst.Error;
    }

    // Word record Index (from 0) of a verse, or its header for Index -1.
    PTextUnit Word(int Book, int Chapter, int Verse, int Index) const {
        // Records are 10 bytes, five 16-bit fields. The scan stops once fewer than 10 bytes
        // remain.
        for (size_t pos = 0; pos + 10 <= Main.UnitsSize;) {
            auto u = reinterpret_cast<PTextUnit>(Main.Units + pos);
            // Only a chapter's closing zero 32-bit word has form 0, since BuildMain reserves form
            // index 0 for the empty string. Such a word is skipped 4 bytes at a time.
            if (u->GreekWord == 0) { pos += 4; continue; }
            // BuildMain writes the verse number into the fourth field, which this record type
            // names Mnem. Index 0 is the first word after the header, and -1 is the header itself.
            if (IsVerseHeader(u) && HeaderBook(u) == Book && HeaderChapter(u) == Chapter && u->Mnem == Verse)
                return u + Index + 1;
            pos += 10;
        }
        return nullptr;
    }

    TTextModule Main;
    TSimpleTextModule Rst;

private:
    struct VerseRec { int verse; std::vector<TestWord> words; };
    struct ChapterRec { int book, chapter; std::vector<VerseRec> verses; };

    // Interns strings in order of first use. For example, Of("a"), Of("b"), Of("a") return 0, 1,
    // 0, and Block then gives the 32-bit value 1 (count minus one), then a, 0, b, 0.
    struct List {
        std::vector<std::string> items;
        std::map<std::string, int> index;
        int Of(const std::string& s) {
            auto [it, added] = index.try_emplace(s, static_cast<int>(items.size()));
            if (added) items.push_back(s);
            return it->second;
        }
        std::vector<uint8_t> Block() const {
            std::vector<uint8_t> b;
            // Needs at least one item, because the count is stored minus one; BuildMain ensures
            // this for every list.
            Put32(b, static_cast<uint32_t>(items.size() - 1));
            for (const auto& s : items) { b.insert(b.end(), s.begin(), s.end()); b.push_back(0); }
            return b;
        }
    };

    // Little-endian, the low byte first; values above 16 bits are cut to their low half.
    static void Put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
    static void Put32(std::vector<uint8_t>& b, uint32_t v) { Put16(b, v & 0xFFFF); Put16(b, v >> 16); }
    // Overwrites four bytes already present, so b must already reach at + 4.
    static void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
    }

    void BuildMain() {
        List lemmas, mnems, greek, glosses;
        // Also takes glosses index 0, so each verse header gets form text and an empty gloss from
        // the same lists as the words.
        greek.Of("");  // form 0 would read as a chapter end marker
        glosses.Of("");
        // Book numbers run from 1 up to the last chapter's book, so at least one Verse call is
        // needed. A book with no chapters gets a table holding 0.
        const int books = chapters_.back().book;
        std::vector<uint8_t> area;
        std::vector<std::vector<uint32_t>> starts(books);  // area offsets per book
        for (const auto& ch : chapters_) {
            starts[ch.book - 1].push_back(static_cast<uint32_t>(area.size()));
            for (const auto& v : ch.verses) {
                // A header record holds the verse number as text, an empty gloss, 0xFFFF, the
                // verse, and the book in the low byte with the chapter in the high byte. For
                // example, book 1 chapter 2 gives 0x0201, so both must fit in 8 bits.
                Put16(area, greek.Of(std::to_string(v.verse)));
                Put16(area, glosses.Of(""));
                Put16(area, 0xFFFF);
                Put16(area, v.verse);
                Put16(area, ch.book | (ch.chapter << 8));
                for (const auto& w : v.words) {
                    Put16(area, greek.Of(w.Greek));
                    Put16(area, glosses.Of(w.Gloss));
                    Put16(area, w.Strong);
                    Put16(area, mnems.Of(w.Mnem));
                    Put16(area, lemmas.Of(w.Lemma.empty() ? w.Greek : w.Lemma));
                }
            }
            Put32(area, 0);
        }
        if (lemmas.items.empty()) lemmas.Of("");
        if (mnems.items.empty()) mnems.Of("");
        std::vector<uint8_t>& b = main_;
        // The header is 48 bytes: magic, book count, record area offset and size, four offset and
        // size pairs for the string blocks, then one table offset per book.
        b.assign(48 + 4 * books, 0);
        b[0] = 'G'; b[1] = 'T'; b[2] = 'X'; b[3] = '2';
        Set32(b, 4, books);
        std::vector<uint32_t> tables(books);
        for (int i = 0; i < books; ++i) {
            tables[i] = static_cast<uint32_t>(b.size());
            Set32(b, 48 + 4 * i, tables[i]);
            // Each table reserves a count plus one offset per chapter. The record area starts only
            // after all tables, so chapter offsets are filled in by the next loop, once that start
            // is known.
            b.resize(b.size() + 4 * (starts[i].size() + 1));
            Set32(b, tables[i], static_cast<uint32_t>(starts[i].size()));
        }
        const auto units = static_cast<uint32_t>(b.size());
        for (int i = 0; i < books; ++i)
            for (size_t c = 0; c < starts[i].size(); ++c) Set32(b, tables[i] + 4 * (c + 1), units + starts[i][c]);
        Set32(b, 8, units);
        Set32(b, 12, static_cast<uint32_t>(area.size()));
        b.insert(b.end(), area.begin(), area.end());
        // This order matches the pairs at 16, 24, 32 and 40 in the header.
        const List* lists[] = {&lemmas, &mnems, &greek, &glosses};
        for (int i = 0; i < 4; ++i) {
            const auto block = lists[i]->Block();
            Set32(b, 16 + 8 * i, static_cast<uint32_t>(b.size()));
            Set32(b, 20 + 8 * i, static_cast<uint32_t>(block.size()));
            b.insert(b.end(), block.begin(), block.end());
        }
    }

    void BuildSynodal() {
        // Chapter verse counts are the highest verse given; gaps are empty verses.
        std::map<std::pair<int, int>, int> counts;
        int books = 0;
        for (const auto& [key, text] : synodal_) {
            auto [b, c, v] = key;
            counts[{b, c}] = std::max(counts[{b, c}], v);
            books = std::max(books, b);
        }
        std::vector<uint8_t> chapterTable, text;
        std::vector<uint8_t>& b = rst_;
        // The header is 24 bytes, followed by 4 bytes per book: a 16-bit first chapter index, an
        // 8-bit chapter count, and a zero byte.
        b.assign(24 + 4 * books, 0);
        b[0] = 'G'; b[1] = 'X'; b[2] = 'T'; b[3] = 'M';
        int chapterIndex = 0, verseIndex = 0;
        for (int book = 1; book <= books; ++book) {
            int chapters = 0;
            // A book's chapter count is its highest chapter given; missing chapters get 0 verses.
            for (const auto& [key, n] : counts) if (key.first == book) chapters = std::max(chapters, key.second);
            b[24 + 4 * (book - 1)] = chapterIndex & 0xFF;
            b[25 + 4 * (book - 1)] = chapterIndex >> 8;
            b[26 + 4 * (book - 1)] = chapters & 0xFF;
            for (int c = 1; c <= chapters; ++c, ++chapterIndex) {
                const int verses = counts.count({book, c}) ? counts[{book, c}] : 0;
                // Each chapter entry holds its first global verse index and its verse count. For
                // TwoChapters these are (0, 5) and (5, 2), leaving verseIndex at 7.
                Put16(chapterTable, verseIndex);
                Put16(chapterTable, verses);
                for (int v = 1; v <= verses; ++v, ++verseIndex) {
                    auto it = synodal_.find({book, c, v});
                    if (it != synodal_.end()) text.insert(text.end(), it->second.begin(), it->second.end());
                    text.push_back(0);
                }
            }
        }
        Set32(b, 4, books);
        Set32(b, 8, verseIndex);
        // Taken before the inserts below, while b still ends at the per-book entries. So the
        // chapter table follows directly, and the text follows the table.
        Set32(b, 12, static_cast<uint32_t>(b.size()));
        Set32(b, 16, static_cast<uint32_t>(b.size() + chapterTable.size()));
        Set32(b, 20, static_cast<uint32_t>(text.size()));
        b.insert(b.end(), chapterTable.begin(), chapterTable.end());
        b.insert(b.end(), text.begin(), text.end());
    }

    std::vector<ChapterRec> chapters_;
    // The ordered map makes iteration run in book, chapter and verse order.
    std::map<std::tuple<int, int, int>, std::string> synodal_;
    std::vector<uint8_t> main_, rst_;
};

}  // namespace tavrolex::test
