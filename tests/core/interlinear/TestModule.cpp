/*
 * Builds in memory, from chapters written as text, the two binary blocks the module readers
 * expect, then opens them with those readers. The interlinear block is a header, a book index, a
 * chapter offset table, records of five 16-bit fields per unit and four string lists that the
 * records index into. The Synodal block is a header, a book entry, a first-verse and count pair
 * per chapter, and NUL-terminated verse texts. All numbers are written little-endian, and
 * construction throws if either reader refuses its block.
 */
#include "TestModule.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace tavrolex::fixture {

namespace {

// Writes low byte first; at + 1 must already lie inside b.
void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
// The append helpers grow the buffer first, then write into the new tail.
void AddU16(std::vector<uint8_t>& b, uint16_t v) {
    b.resize(b.size() + 2);
    PutU16(b, b.size() - 2, v);
}
void AddU32(std::vector<uint8_t>& b, uint32_t v) {
    b.resize(b.size() + 4);
    PutU32(b, b.size() - 4, v);
}

// A string list that hands out indices; entry 0 is "".
struct Strings {
    // items and index stay in step: a string's index is its position in items, with 0 for "".
    std::vector<std::string> items{""};
    std::map<std::string, uint16_t> index{{"", 0}};
    uint16_t Add(const std::string& s) {
        // emplace inserts only a new string, taking items.size() before the push as its index;
        // adding "aa" twice returns 1 both times.
        auto [it, fresh] = index.emplace(s, static_cast<uint16_t>(items.size()));
        if (fresh) items.push_back(s);
        return it->second;
    }
    std::vector<uint8_t> Block() const {
        std::vector<uint8_t> b;
        // The count excludes the leading "", but the "" is still written as one NUL byte.
        AddU32(b, static_cast<uint32_t>(items.size() - 1));
        for (const std::string& s : items) {
            b.insert(b.end(), s.begin(), s.end());
            b.push_back(0);
        }
        return b;
    }
};

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline drops a final empty field, so it is added back: "aa/" gives {"aa", ""}.
    if (!s.empty() && s.back() == sep) parts.push_back("");
    return parts;
}

}  // namespace

TestModule::TestModule(const std::vector<ChapterText>& chapters) {
    Strings lemmas, mnems, greek, glosses;
    lemmas.Add("lemma");
    std::vector<uint8_t> units;
    std::vector<uint32_t> chapterStarts;  // relative to the unit area
    for (size_t c = 0; c < chapters.size(); ++c) {
        chapterStarts.push_back(static_cast<uint32_t>(units.size()));
        std::istringstream in(chapters[c].units);
        std::string token;
        // position counts headers too, so in "1: aa bb" aa gets Strong's number 101 and bb 102.
        int position = 0;
        while (in >> token) {
            if (token.back() == ':') {
                // stoi throws on a header that is not a number.
                const int verse = std::stoi(token.substr(0, token.size() - 1));
                AddU16(units, greek.Add(std::to_string(verse)));
                AddU16(units, 0);
                AddU16(units, 0xFFFF);
                AddU16(units, static_cast<uint16_t>(verse));
                // The last field holds 1 in its low byte and the 1-based chapter number in its
                // high byte.
                AddU16(units, static_cast<uint16_t>(1 | ((c + 1) << 8)));
            } else {
                const std::vector<std::string> f = Split(token, '/');
                AddU16(units, greek.Add(f[0]));
                // A missing gloss or code maps to index 0, the empty string.
                AddU16(units, glosses.Add(f.size() > 1 ? f[1] : ""));
                AddU16(units, static_cast<uint16_t>(100 + position));
                AddU16(units, mnems.Add(f.size() > 2 ? f[2] : ""));
                AddU16(units, 1);
            }
            ++position;
        }
        AddU32(units, 0);  // chapter end marker
    }

    // The list order fixes their header slots at 16 + 8 * l: lemmas at 16, codes at 24, Greek at
    // 32, glosses at 40.
    const std::vector<std::vector<uint8_t>> lists{lemmas.Block(), mnems.Block(), greek.Block(), glosses.Block()};
    const uint32_t bookIndex = 48, chapterTable = bookIndex + 4;
    // With two chapters the table holds a count and two offsets from 52, so units start at 52 + 12
    // = 64.
    const uint32_t unitArea = chapterTable + 4 * static_cast<uint32_t>(chapters.size() + 1);
    main_.assign(unitArea, 0);
    std::memcpy(main_.data(), "GTX2", 4);
    PutU32(main_, 4, 1);
    PutU32(main_, 8, unitArea);
    PutU32(main_, 12, static_cast<uint32_t>(units.size()));
    PutU32(main_, bookIndex, chapterTable);
    PutU32(main_, chapterTable, static_cast<uint32_t>(chapters.size()));
    // Chapter offsets are absolute, the unit area offset plus each chapter's start.
    for (size_t c = 0; c < chapters.size(); ++c) PutU32(main_, chapterTable + 4 * (c + 1), unitArea + chapterStarts[c]);
    main_.insert(main_.end(), units.begin(), units.end());
    for (size_t l = 0; l < lists.size(); ++l) {
        // Each list's offset is the block size before it is appended, so lists follow the units in
        // order.
        PutU32(main_, 16 + 8 * l, static_cast<uint32_t>(main_.size()));
        PutU32(main_, 20 + 8 * l, static_cast<uint32_t>(lists[l].size()));
        main_.insert(main_.end(), lists[l].begin(), lists[l].end());
    }
    if (!Text.Open(main_.data(), static_cast<uint32_t>(main_.size())))
        throw std::runtime_error("test interlinear block: " + Text.Error);

    // Synodal: one book, the chapters in order.
    uint32_t verseCount = 0;
    for (const ChapterText& c : chapters) verseCount += static_cast<uint32_t>(c.synodal.size());
    // The Synodal header is 24 bytes; two chapters put the text at 28 + 8 = 36.
    const uint32_t bookTable = 24, synChapters = bookTable + 4;
    const uint32_t text = synChapters + 4 * static_cast<uint32_t>(chapters.size());
    rst_.assign(text, 0);
    std::memcpy(rst_.data(), "GXTM", 4);
    PutU32(rst_, 4, 1);
    PutU32(rst_, 8, verseCount);
    PutU32(rst_, 12, synChapters);
    PutU32(rst_, 16, text);
    PutU16(rst_, bookTable, 0);
    PutU16(rst_, bookTable + 2, static_cast<uint16_t>(chapters.size()));
    // first runs across the book: chapters of 2 and 3 verses start at 0 and 2.
    uint16_t first = 0;
    for (size_t c = 0; c < chapters.size(); ++c) {
        PutU16(rst_, synChapters + 4 * c, first);
        PutU16(rst_, synChapters + 4 * c + 2, static_cast<uint16_t>(chapters[c].synodal.size()));
        first += static_cast<uint16_t>(chapters[c].synodal.size());
        for (const std::string& v : chapters[c].synodal) {
            rst_.insert(rst_.end(), v.begin(), v.end());
            rst_.push_back(0);
        }
    }
    // The text size can only be written once every verse text is appended.
    PutU32(rst_, 20, static_cast<uint32_t>(rst_.size() - text));
    if (!Synodal.Open(rst_.data(), static_cast<uint32_t>(rst_.size())))
        throw std::runtime_error("test Synodal block: " + Synodal.Error);
}

}  // namespace tavrolex::fixture
