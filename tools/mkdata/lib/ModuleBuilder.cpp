/*
 * Turns the source tables into the module's byte blocks and writes them as a resource DLL.
 * BuildMainBlock must run first: it fills the shared TextLists (lemma, form, gloss and morphology
 * pools, the lemma-by-source map, the highest Strong's number), which the Strong's and dictionary
 * blocks later use to size their lists and resolve %lemma links. FieldEncoder does all Greek and
 * 1251 encoding and caps unencodable-character warnings per source file. BuildModuleFile loads the
 * encoding, reads the tables, builds the blocks and passes them to ValidateModule. It packs and
 * writes the file only when no errors were reported.
 */
#include "ModuleBuilder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <unordered_map>

#include "BlockWriter.h"
#include "LemmaLinks.h"
#include "PeWriter.h"
#include "text/CodePage1251.h"
#include "text/NelkoEncoding.h"
#include "text/NelkoUnicode.h"
#include "data/ModuleValidator.h"
#include "data/TextUnit.h"

namespace tavrolex {

namespace {

constexpr int kMaxListEntries = 65536;  // records index the lists with 16 bits
// The per-file warning cap. Characters past it are counted, and Finish reports the surplus in one
// line.
constexpr int kMaxReportsPerFile = 50;

// EncodeField with the unencodable characters reported by file and line.
class FieldEncoder {
public:
    FieldEncoder(const NelkoEncoding& encoding, BuildReport* report) : encoding_(encoding), report_(report) {}

    // The counter grows for suppressed characters as well. With 53 bad characters in one file, 50
    // warnings are issued here and Finish adds "3 more".
    std::string operator()(std::string_view utf8, const char* file, int line) {
        std::vector<char32_t> bad;
        std::string bytes = encoding_.EncodeField(utf8, &bad);
        for (char32_t cp : bad) {
            if (++reported_[file] > kMaxReportsPerFile) continue;
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            std::string shown;
            AppendUtf8(shown, cp);
            report_->Warning(file, line, std::string("cannot encode ") + code + " '" + shown + "', written as '?'");
        }
        return bytes;
    }

    // Call this once, after the last field is encoded, so the surplus counts cover every block.
    void Finish() {
        for (const auto& [file, count] : reported_)
            if (count > kMaxReportsPerFile)
                report_->Warning(file, 0, std::to_string(count - kMaxReportsPerFile) + " more unencodable characters");
    }

private:
    const NelkoEncoding& encoding_;
    BuildReport* report_;
    // Keyed by file name as a string, so identical names given through different pointers share
    // one count.
    std::map<std::string, int> reported_;
};

struct TextLists {
    StringPool lemmas, mnemonics, greekWords, glosses;
    std::unordered_map<std::string, int> lemmaBySource;  // UTF-8 lemma of the table -> index
    // The highest Strong's number among the Greek words. It sizes the Strong's list so that every
    // word's number has an entry.
    int maxStrong = 0;
};

// %lemma link targets to lemma indices, reporting the ones the text does not use.
std::string ResolveLinks(const std::string& markup, const char* file, int line, const TextLists& lists,
                         BuildReport* report) {
    std::vector<std::string> unknown;
    // Targets are looked up by the UTF-8 lemma of the Greek table, before encoding. Each unknown
    // target is warned about at the row's line.
    std::string out = ResolveLemmaLinks(
        markup,
        [&](std::string_view lemma) {
            auto found = lists.lemmaBySource.find(std::string(lemma));
            return found == lists.lemmaBySource.end() ? -1 : found->second;
        },
        &unknown);
    for (const std::string& lemma : unknown)
        report->Warning(file, line, "link to lemma \"" + lemma + "\", which the text does not use; left as it stands");
    return out;
}

// A record is five 16-bit fields, 10 bytes. Each int is cut to 16 bits, so a Strong's number of -1
// is stored as 0xFFFF.
void PutRecord(std::string& out, int greekWord, int gloss, int strong, int mnem, int lemma) {
    PutU16(out, static_cast<uint16_t>(greekWord));
    PutU16(out, static_cast<uint16_t>(gloss));
    PutU16(out, static_cast<uint16_t>(strong));
    PutU16(out, static_cast<uint16_t>(mnem));
    PutU16(out, static_cast<uint16_t>(lemma));
}

// Lays out the GTX2 block: a header with list offsets and sizes, a book index, one chapter table
// per book, the record area, then the four string lists. Unit records are built first, because the
// header size depends on every chapter count.
std::string BuildMainBlock(const SourceTables& tables, FieldEncoder& encode, TextLists& lists, BuildReport* report) {
    std::string units;
    // These offsets are relative to the record area. They become block offsets once unitsOffset is
    // known.
    std::vector<std::vector<uint32_t>> chapterStarts(kBookCount);  // offsets inside the unit area
    std::string empty;
    for (int b = 1; b <= kBookCount; ++b) {
        const std::vector<GreekChapter>& chapters = tables.greek[b - 1];
        if (chapters.empty()) empty += std::string(empty.empty() ? "" : " ") + BookCodes[b];
        // A chapter table needs at least one chapter: a book without text gets one empty chapter.
        const size_t count = std::max<size_t>(chapters.size(), 1);
        for (size_t c = 1; c <= count; ++c) {
            // Each chapter's start is recorded before its records, so an empty chapter points
            // straight at its end marker.
            chapterStarts[b - 1].push_back(static_cast<uint32_t>(units.size()));
            if (c <= chapters.size()) {
                for (const GreekVerse& verse : chapters[c - 1].verses) {
                    // The verse header record: the verse number as a string, a gloss of 0, a
                    // Strong's number of -1, the verse number in the morphology field, and book
                    // and chapter packed into the lemma field. For book 4, chapter 1, that is 4 |
                    // (1 << 8) = 260.
                    const int label = lists.greekWords.Add(std::to_string(verse.number));
                    PutRecord(units, label, 0, -1, verse.number, b | static_cast<int>(c << 8));
                    for (const GreekWordRow& w : verse.words) {
                        const int lemma = lists.lemmas.Add(encode(w.lemma, kGreekTableName, w.line));
                        // emplace keeps the first index stored for a source lemma, and later links
                        // and articles resolve to it.
                        lists.lemmaBySource.emplace(w.lemma, lemma);
                        PutRecord(units, lists.greekWords.Add(encode(w.form, kGreekTableName, w.line)),
                                  lists.glosses.Add(encode(w.gloss, kGreekTableName, w.line)), w.strong,
                                  lists.mnemonics.Add(encode(w.morph, kGreekTableName, w.line)), lemma);
                        lists.maxStrong = std::max(lists.maxStrong, w.strong);
                    }
                }
            }
            PutU16(units, 0);  // chapter end marker
            PutU16(units, 0);
        }
    }
    if (!empty.empty()) report->Note("books without Greek text, given one empty chapter: " + empty);

    // The pool sizes are checked only after all records are written. An overflow is recorded as an
    // error, layout continues, and BuildModuleBlocks then returns false.
    const std::pair<const char*, const StringPool*> pools[] = {
        {"lemmas", &lists.lemmas}, {"morphology codes", &lists.mnemonics},
        {"Greek forms", &lists.greekWords}, {"glosses", &lists.glosses}};
    for (const auto& [name, pool] : pools)
        if (pool->Size() > kMaxListEntries)
            report->Error(kGreekTableName, 0, std::to_string(pool->Size()) + " distinct " + name + ", at most " +
                                                  std::to_string(kMaxListEntries) + " fit");

    uint32_t tablesSize = 0;
    // Each book's chapter table is a 4-byte count plus 4 bytes per chapter. A book of 28 chapters
    // takes 116 bytes.
    for (const std::vector<uint32_t>& starts : chapterStarts) tablesSize += 4 + 4 * static_cast<uint32_t>(starts.size());
    // The record area starts after the fixed header fields up to gtx2::kBookIndex, the book index
    // of 4 bytes per book, and all chapter tables.
    const uint32_t unitsOffset = gtx2::kBookIndex + 4 * kBookCount + tablesSize;
    std::string block = "GTX2";
    PutU32(block, kBookCount);
    // Zero-fills the header fields and the book index. SetU32 fills them in below.
    block.resize(gtx2::kBookIndex + 4 * kBookCount, '\0');
    for (int b = 1; b <= kBookCount; ++b) {
        // The book's index entry takes the current block size, which is the offset where its
        // chapter table begins.
        SetU32(block, gtx2::kBookIndex + 4 * (b - 1), static_cast<uint32_t>(block.size()));
        PutU32(block, static_cast<uint32_t>(chapterStarts[b - 1].size()));
        for (uint32_t start : chapterStarts[b - 1]) PutU32(block, unitsOffset + start);
    }
    SetU32(block, gtx2::kUnitsOffset, unitsOffset);
    SetU32(block, gtx2::kUnitsSize, static_cast<uint32_t>(units.size()));
    block += units;
    // Each list is appended after the records. Its field holds the list's offset, and field + 4
    // holds its size.
    const std::pair<uint32_t, const StringPool*> placed[] = {
        {gtx2::kLemmas, &lists.lemmas}, {gtx2::kMnemonics, &lists.mnemonics},
        {gtx2::kGreekWords, &lists.greekWords}, {gtx2::kGlosses, &lists.glosses}};
    for (const auto& [field, pool] : placed) {
        const std::string list = StringListBlock(pool->Strings());
        SetU32(block, field, static_cast<uint32_t>(block.size()));
        SetU32(block, field + 4, static_cast<uint32_t>(list.size()));
        block += list;
    }
    return block;
}

// Strong's entries by number; numbers without an entry (and 0) are empty.
std::string BuildStrongsBlock(const SourceTables& tables, FieldEncoder& encode, const TextLists& lists,
                              BuildReport* report) {
    // The highest number is taken from both the Greek words and the table. With a word maximum of
    // 5624 and a row 5625, the list has 5626 entries.
    int highest = lists.maxStrong;
    for (const StrongsRow& row : tables.strongs) highest = std::max(highest, row.number);
    std::vector<std::string> entries(highest + 1);
    // A number that appears in two rows keeps the later row's entry.
    for (const StrongsRow& row : tables.strongs)
        entries[row.number] = encode(ResolveLinks(row.entry, kStrongsTableName, row.line, lists, report),
                                     kStrongsTableName, row.line);
    return StringListBlock(entries);
}

// Articles by lemma index, so that a word's lemma index finds its article.
std::string BuildDictBlock(const SourceTables& tables, FieldEncoder& encode, const TextLists& lists,
                           BuildReport* report) {
    // Sized to the lemma pool, so every lemma index has an entry. Lemmas without an article get an
    // empty one.
    std::vector<std::string> entries(lists.lemmas.Size());
    for (const DictRow& row : tables.dict) {
        // Rows are matched on the UTF-8 lemma of the Greek table. A second row for the same lemma
        // replaces the first one's article.
        auto found = lists.lemmaBySource.find(row.lemma);
        if (found == lists.lemmaBySource.end()) {
            report->Warning(kDictTableName, row.line, "lemma \"" + row.lemma + "\" does not occur in the text; article left out");
            continue;
        }
        entries[found->second] = encode(ResolveLinks(row.article, kDictTableName, row.line, lists, report),
                                        kDictTableName, row.line);
    }
    return StringListBlock(entries);
}

// Lays out the GXTM block. The book table holds one pair per book (first chapter index, chapter
// count). The chapter table holds one pair per chapter (first verse index, verse count). Then come
// the verse texts, each ending in a zero byte. On overflow it reports an error and returns an
// empty block.
std::string BuildRstBlock(const SourceTables& tables, FieldEncoder& encode, BuildReport* report) {
    std::string bookTable, chapterTable, text;
    uint32_t chapterCount = 0, verseCount = 0;
    for (int b = 1; b <= kBookCount; ++b) {
        const auto& chapters = tables.synodal[b - 1];
        // Chapter indices and counts must fit the 16-bit fields of the book table.
        if (chapterCount + chapters.size() > 0xFFFF || chapters.size() > 0xFFFF) {
            report->Error(kSynodalTableName, 0, "too many chapters for the chapter table");
            return {};
        }
        PutU16(bookTable, static_cast<uint16_t>(chapterCount));
        PutU16(bookTable, static_cast<uint16_t>(chapters.size()));
        for (const std::vector<SynodalVerse>& verses : chapters) {
            if (verseCount + verses.size() > 0x10000) {
                report->Error(kSynodalTableName, 0, "more than 65536 verses");
                return {};
            }
            // Up to 65536 verses in total pass the check above. After exactly 65536, only an empty
            // chapter can follow, and its first index would be 65536. The clamp stores 0xFFFF
            // instead.
            PutU16(chapterTable, static_cast<uint16_t>(std::min<uint32_t>(verseCount, 0xFFFF)));
            PutU16(chapterTable, static_cast<uint16_t>(verses.size()));
            for (const SynodalVerse& verse : verses) {
                text += encode(verse.text, kSynodalTableName, verse.line);
                text += '\0';
            }
            verseCount += static_cast<uint32_t>(verses.size());
            ++chapterCount;
        }
    }
    // Header: the magic, the book count, the verse count, the chapter table offset, the text
    // offset and the text size. The offsets take the book table to begin at gxtm::kBookTable.
    std::string block = "GXTM";
    PutU32(block, kBookCount);
    PutU32(block, verseCount);
    const uint32_t chaptersAt = gxtm::kBookTable + static_cast<uint32_t>(bookTable.size());
    PutU32(block, chaptersAt);
    PutU32(block, chaptersAt + static_cast<uint32_t>(chapterTable.size()));
    PutU32(block, static_cast<uint32_t>(text.size()));
    return block + bookTable + chapterTable + text;
}

// The caption is drawn in the window's own font, never in the Greek one: code page 1251 only.
std::string EncodeCaption(const std::string& utf8, int line, BuildReport* report) {
    std::string bytes;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextUtf8(utf8, pos);
        const int byte = UnicodeToCp1251(cp);
        if (byte >= 0) {
            bytes += static_cast<char>(byte);
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        report->Warning(kCaptionTableName, line, std::string("cannot encode ") + code + " in code page 1251, written as '?'");
        bytes += '?';
    }
    return bytes;
}

}  // namespace

// The order matters. The main block fills the lists that the Strong's and dictionary blocks read.
// Finish runs after all encoding. The result counts every error in the report, including ones
// recorded before this call.
bool BuildModuleBlocks(const SourceTables& tables, const NelkoEncoding& encoding, ModuleBlockBytes* blocks,
                       BuildReport* report) {
    FieldEncoder encode(encoding, report);
    TextLists lists;
    blocks->main = BuildMainBlock(tables, encode, lists, report);
    blocks->strongs = BuildStrongsBlock(tables, encode, lists, report);
    blocks->dict = BuildDictBlock(tables, encode, lists, report);
    blocks->rst = BuildRstBlock(tables, encode, report);
    blocks->caption = EncodeCaption(tables.caption, tables.captionLine, report);
    encode.Finish();
    return report->ErrorCount() == 0;
}

std::string PackModule(const ModuleBlockBytes& blocks) {
    std::vector<RcDataResource> resources{
        {"MIRTOSA", blocks.main}, {"STRONGS", blocks.strongs}, {"RST", blocks.rst}, {"DICT", blocks.dict}};
    // A caption resource is added only when there is caption text, so a module without one carries
    // four resources.
    if (!blocks.caption.empty()) resources.push_back({kCaptionResourceName, blocks.caption});
    return WriteResourceDll(resources);
}

bool BuildModuleFile(const std::string& tablesDir, const std::string& nelkoTable, const std::string& outFile,
                     BuildReport* report, const std::string& caption) {
    // Starts from the compiled-in table. A table path given on the command line replaces it, or
    // ends the build with the load error.
    NelkoEncoding encoding = NelkoTable();
    std::string error;
    if (!nelkoTable.empty() && !encoding.Load(nelkoTable, &error)) {
        report->Error(nelkoTable, 0, error);
        return false;
    }
    SourceTables tables;
    // Table errors go into the report and are checked at the next step, before any block is built.
    ReadSourceTables(tablesDir, &tables, report);
    if (!caption.empty()) {
        tables.caption = caption;
        tables.captionLine = 0;
    }
    ModuleBlockBytes blocks;
    if (report->ErrorCount() || !BuildModuleBlocks(tables, encoding, &blocks, report)) return false;

    // What the program would refuse must never be written.
    ModuleBlocks check{reinterpret_cast<const uint8_t*>(blocks.main.data()), blocks.main.size(),
                       reinterpret_cast<const uint8_t*>(blocks.strongs.data()), blocks.strongs.size(),
                       reinterpret_cast<const uint8_t*>(blocks.rst.data()), blocks.rst.size(),
                       reinterpret_cast<const uint8_t*>(blocks.dict.data()), blocks.dict.size(),
                       blocks.caption.empty() ? nullptr : reinterpret_cast<const uint8_t*>(blocks.caption.data()),
                       blocks.caption.size()};
    ModuleInfo info;
    // The same check the program applies. Its figures fill the closing note.
    if (!ValidateModule(check, &info, &error)) {
        report->Error(outFile, 0, "the blocks built do not pass the module check: " + error);
        return false;
    }
    const std::string image = PackModule(blocks);
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    out.close();
    // The stream state is checked after close, so a failure during writing or during closing is
    // reported.
    if (!out) {
        report->Error(outFile, 0, "cannot write the module");
        return false;
    }
    int chapters = 0;
    for (const BookFigures& book : info.main.books) chapters += book.chapters;
    report->Note(outFile + ": " + std::to_string(image.size()) + " bytes; " + std::to_string(chapters) +
                 " chapters, " + std::to_string(info.main.verses) + " verses, " + std::to_string(info.main.words) +
                 " words; lists: " + std::to_string(info.main.lemmaCount) + " lemmas, " +
                 std::to_string(info.main.mnemonicCount) + " morphology codes, " +
                 std::to_string(info.main.greekWordCount) + " forms, " + std::to_string(info.main.glossCount) +
                 " glosses; " + std::to_string(info.strongsCount) + " Strong's entries, " +
                 std::to_string(info.synodal.verseCount) + " Synodal verses");
    return true;
}

}  // namespace tavrolex
