#pragma once
#include <array>
#include <string>
#include <vector>

#include "BuildReport.h"
#include "TableNames.h"
#include "TableReader.h"
#include "data/Books.h"

namespace tavrolex {

// The source tables as read, still UTF-8; data/SOURCE-TABLES.md describes them.
struct GreekWordRow {
    int line = 0;
    std::string form;
    int strong = 0;
    std::string morph;
    std::string lemma;
    std::string gloss;
};

struct GreekVerse {
    int number = 0;
    int line = 0;
    std::vector<GreekWordRow> words;
};

struct GreekChapter {
    std::vector<GreekVerse> verses;  // in the order of the table
};

struct SynodalVerse {
    std::string text;
    int line = 0;  // 0 for a verse the table skipped
};

struct StrongsRow {
    int line = 0;
    int number = 0;
    std::string entry;
};

struct DictRow {
    int line = 0;
    std::string lemma;
    std::string article;
};

struct SourceTables {
    // Index 0 is book 1; a book's chapter c is chapters[c - 1], a Synodal verse v is [c - 1][v - 1].
    std::array<std::vector<GreekChapter>, kBookCount> greek;
    std::array<std::vector<std::vector<SynodalVerse>>, kBookCount> synodal;
    std::vector<StrongsRow> strongs;
    std::vector<DictRow> dict;
    std::string caption;  // empty: the module carries no caption
    int captionLine = 0;
};

// The parsers check structure (books, numbers, order, duplicates) and report with file and line.
void ParseGreekTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                     BuildReport* report);
void ParseSynodalTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report);
void ParseStrongsTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report);
void ParseDictTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                    BuildReport* report);
void ParseCaptionTable(const std::vector<TableRow>& rows, const std::string& file, SourceTables* tables,
                       BuildReport* report);

// All tables of a folder; "greek.tsv" and "synodal.tsv" must exist, "strongs.tsv" and "dict.tsv"
// are reported when missing, "caption.tsv" is optional.
void ReadSourceTables(const std::string& dir, SourceTables* tables, BuildReport* report);

}  // namespace tavrolex
