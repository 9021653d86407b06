/*
 * Checks and files the rows of the source tables of one folder into a SourceTables.
 * ReadSourceTables reads each table with ReadTable and hands its rows to the matching Parse
 * function, which validates structure, reports each bad row with file and line, and skips that
 * row. The helpers in the anonymous namespace are shared by the parsers: ParseNumber and
 * ParsePlace turn fields into numbers, where 0 always means invalid, and Field gives an empty
 * string for an absent field. The Greek parser keeps order state across rows, so the rows must
 * arrive in table order.
 */
#include "SourceTables.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace tavrolex {

namespace {

// A decimal number in [low, high], or 0.
int ParseNumber(const std::string& text, int low, int high) {
    // More than nine digits could overflow int, so such text is rejected outright; nine digits
    // stay below 2^31.
    if (text.empty() || text.size() > 9) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    // Every caller passes low >= 1, so 0 can never be a valid result and doubles as the failure
    // value.
    return value >= low && value <= high ? value : 0;
}

// Book, chapter and verse of a row, reported when wrong; false when the row is unusable.
bool ParsePlace(const TableRow& row, const std::string& file, int maxChapter, BuildReport* report, int* book,
                int* chapter, int* verse) {
    if (row.fields.size() < 3) {
        report->Error(file, row.line, "expected BOOK, CHAPTER and VERSE");
        return false;
    }
    *book = BookFromCode(row.fields[0]);
    *chapter = ParseNumber(row.fields[1], 1, maxChapter);
    *verse = ParseNumber(row.fields[2], 1, 65535);
    // Only the first wrong field of the row is reported, in the order book, chapter, verse.
    if (!*book) report->Error(file, row.line, "unknown book \"" + row.fields[0] + "\"");
    else if (!*chapter) report->Error(file, row.line, "chapter \"" + row.fields[1] + "\" is not a number from 1 to " + std::to_string(maxChapter));
    else if (!*verse) report->Error(file, row.line, "verse \"" + row.fields[2] + "\" is not a number from 1 to 65535");
    return *book && *chapter && *verse;
}

const std::string& Field(const TableRow& row, size_t i) {
    // A function-local static lets a reference be returned for a missing field, so short rows read
    // as empty fields.
    static const std::string empty;
    return i < row.fields.size() ? row.fields[i] : empty;
}

}  // namespace

void ParseGreekTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                     BuildReport* report) {
    // The book of the last accepted row; 0 before the first, so any book may start the table.
    int currentBook = 0;
    for (const TableRow& row : rows) {
        int book, chapter, verse;
        if (!ParsePlace(row, file, 255, report, &book, &chapter, &verse)) continue;
        if (row.fields.size() > 8) {
            report->Error(file, row.line, "more than 8 fields");
            continue;
        }
        // A row whose fields after the verse are all empty, or that has only three, declares the
        // verse without adding a word.
        const bool declaration = std::all_of(row.fields.begin() + 3, row.fields.end(),
                                             [](const std::string& f) { return f.empty(); });
        std::vector<GreekChapter>& chapters = tables->greek[book - 1];
        // Books may repeat (several rows per book) but never go back: after book 5, book 3 is
        // rejected.
        if (book < currentBook) {
            report->Error(file, row.line, std::string("book ") + BookCodes[book] + " after " + BookCodes[currentBook] +
                                              ": books must come in order");
            continue;
        }
        // For a new book the expected chapter restarts, so its first row must be chapter 1; for
        // the same book with 3 chapters, only chapter 3 or 4 is accepted.
        const int currentChapter = book == currentBook ? static_cast<int>(chapters.size()) : 0;
        if (chapter < currentChapter || chapter > currentChapter + 1) {
            report->Error(file, row.line, "chapter " + std::to_string(chapter) + " after chapter " +
                                              std::to_string(currentChapter) + ": chapters must run 1, 2, ... in order");
            continue;
        }
        currentBook = book;
        if (chapter > currentChapter) chapters.emplace_back();
        std::vector<GreekVerse>& verses = chapters.back().verses;
        // A row continuing the last verse adds to it; a different number opens a new verse unless
        // it appeared earlier in the chapter. Verse numbers need not ascend, only each verse's
        // lines must be adjacent.
        if (verses.empty() || verses.back().number != verse) {
            if (std::any_of(verses.begin(), verses.end(), [&](const GreekVerse& v) { return v.number == verse; })) {
                report->Error(file, row.line, "verse " + std::to_string(verse) +
                                                  " again: the lines of a verse must be consecutive");
                continue;
            }
            // The verse is recorded before its word is checked, so a verse exists even when its
            // only word row is then rejected.
            verses.push_back({verse, row.line, {}});
        }
        if (declaration) continue;

        GreekWordRow word;
        word.line = row.line;
        word.form = Field(row, 3);
        word.strong = ParseNumber(Field(row, 4), 1, 32767);
        word.morph = Field(row, 5);
        word.lemma = Field(row, 6);
        word.gloss = Field(row, 7);
        if (word.form.empty()) {
            report->Error(file, row.line, "a word needs its FORM");
            continue;
        }
        if (!word.strong) {
            report->Error(file, row.line, "Strong's number \"" + Field(row, 4) + "\" is not a number from 1 to 32767");
            continue;
        }
        verses.back().words.push_back(std::move(word));
    }
}

void ParseSynodalTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report) {
    for (const TableRow& row : rows) {
        int book, chapter, verse;
        // Synodal chapters allow up to 65535, against 255 for Greek, and rows may come in any
        // order.
        if (!ParsePlace(row, file, 65535, report, &book, &chapter, &verse)) continue;
        if (row.fields.size() > 4) {
            report->Error(file, row.line, "more than 4 fields");
            continue;
        }
        auto& chapters = tables->synodal[book - 1];
        if (chapters.size() < size_t(chapter)) chapters.resize(chapter);
        auto& verses = chapters[chapter - 1];
        if (verses.size() < size_t(verse)) verses.resize(verse);
        SynodalVerse& slot = verses[verse - 1];
        // A slot already filled has a nonzero line, which is how a repeated verse is caught.
        if (slot.line) {
            report->Error(file, row.line, "verse given again (first on line " + std::to_string(slot.line) + ")");
            continue;
        }
        // With only three fields the verse text is empty but still counts as given.
        slot = {Field(row, 3), row.line};
    }
}

void ParseStrongsTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report) {
    std::set<int> seen;
    for (const TableRow& row : rows) {
        // The number is checked before the field count, so a row with both faults reports only the
        // number.
        const int number = ParseNumber(Field(row, 0), 1, 32767);
        if (!number) {
            report->Error(file, row.line, "Strong's number \"" + Field(row, 0) + "\" is not a number from 1 to 32767");
            continue;
        }
        if (row.fields.size() > 2) {
            report->Error(file, row.line, "more than 2 fields");
            continue;
        }
        // The set only detects repeats; accepted rows keep table order in tables->strongs.
        if (!seen.insert(number).second) {
            report->Error(file, row.line, "Strong's number " + std::to_string(number) + " again");
            continue;
        }
        tables->strongs.push_back({row.line, number, Field(row, 1)});
    }
}

void ParseDictTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                    BuildReport* report) {
    std::set<std::string> seen;
    for (const TableRow& row : rows) {
        const std::string& lemma = Field(row, 0);
        if (lemma.empty()) {
            report->Error(file, row.line, "an article needs its LEMMA");
            continue;
        }
        if (row.fields.size() > 2) {
            report->Error(file, row.line, "more than 2 fields");
            continue;
        }
        // Lemmas are compared byte for byte, so spellings differing in case or Unicode form count
        // as distinct.
        if (!seen.insert(lemma).second) {
            report->Error(file, row.line, "lemma \"" + lemma + "\" again");
            continue;
        }
        tables->dict.push_back({row.line, lemma, Field(row, 1)});
    }
}

void ParseCaptionTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report) {
    for (const TableRow& row : rows) {
        // Once a caption is set, every later row is reported; a malformed row before it does not
        // block a later valid one.
        if (!tables->caption.empty()) {
            report->Error(file, row.line, "a second caption");
            continue;
        }
        if (row.fields.size() != 1 || row.fields[0].empty()) {
            report->Error(file, row.line, "expected one field, the caption");
            continue;
        }
        tables->caption = row.fields[0];
        tables->captionLine = row.line;
    }
}

void ReadSourceTables(const std::string& dir, SourceTables* tables, BuildReport* report) {
    enum Need { Required, Reported, Optional };
    struct Table {
        const char* name;
        Need need;
        void (*parse)(const std::vector<TableRow>&, const std::string&, SourceTables*, BuildReport*);
    };
    const Table all[] = {
        {kGreekTableName, Required, ParseGreekTable},
        {kSynodalTableName, Required, ParseSynodalTable},
        {kStrongsTableName, Reported, ParseStrongsTable},
        {kDictTableName, Reported, ParseDictTable},
        {kCaptionTableName, Optional, ParseCaptionTable},
    };
    for (const Table& table : all) {
        const std::string path = dir + "/" + table.name;
        std::vector<TableRow> rows;
        std::string error;
        // An optional file that exists but cannot be read still falls through to the warning
        // below.
        if (table.need == Optional && !std::filesystem::exists(path)) continue;
        if (!ReadTable(path, &rows, &error)) {
            if (table.need == Required) report->Error(table.name, 0, error);
            else report->Warning(table.name, 0, error + "; its block stays empty");
            continue;
        }
        // Each parser adds to the same SourceTables, in the order of the list.
        table.parse(rows, table.name, tables, report);
    }
}

}  // namespace tavrolex
