/*
 * Provides the mkdata tests with one fixed set of source tables, a helper that writes them to
 * disk, and a helper that builds them into module blocks straight from memory. BuildBlocks splits
 * each table into rows, numbering lines from 1 and skipping empty and '#' lines. It then runs the
 * five table parsers in turn and builds blocks only when none of them reported an error. Tests and
 * builder share one encoding, so Greek that a test encodes itself matches what the builder wrote.
 */
#pragma once
// Tiny source tables and module files for the builder and loader tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "BuildReport.h"
#include "ToolFiles.h"
#include "ModuleBuilder.h"
#include "text/NelkoUnicode.h"
#include "SourceTables.h"

namespace tavrolex::test {

// Matthew 1:1-2 (verse 2 declared without words) and 2:1, John 1:1; Synodal with a gap in Mt 1.
inline std::map<std::string, std::string> TinyTables() {
    return {
        {kGreekTableName,
         "# book chapter verse form strong morph lemma gloss\n"
         "MAT\t1\t1\tΒίβλος\t976\tN-NSF\tβίβλος\tкнига\n"
         "MAT\t1\t1\tγενέσεως,\t1078\tN-GSF\tγένεσις\tпроисхождения\n"
         "MAT\t1\t1\tβίβλος\t976\tN-NSF\tβίβλος\t\n"
         "MAT\t1\t2\n"
         "MAT\t2\t1\tἸησοῦ\t2424\tN-GSM\tἸησοῦς\tИисуса\n"
         "JHN\t1\t1\tἘν\t1722\tPREP\tἐν\tв\n"},
        {kSynodalTableName,
         "MAT\t1\t1\tРодословие Иисуса Христа\n"
         "MAT\t1\t3\tИуда родил\n"
         "MAT\t2\t1\tКогда же\n"},
        {kStrongsTableName, "976\t<FG>βίβλος<F> a book; see <a href=%γένεσις>2</a>\n"},
        {kDictTableName, "βίβλος\tкнига, <a href=\"%ἐν\">ἐν</a>\nἐν\tв\n"},
    };
}

inline void WriteTables(const std::string& dir, const std::map<std::string, std::string>& tables) {
    for (const auto& [name, text] : tables) WriteFile(dir + "/" + name, text);
}

inline const NelkoEncoding& Encoding() { return NelkoTable(); }

// The tables parsed and built into blocks; the report collects what the build said.
inline bool BuildBlocks(const std::map<std::string, std::string>& tables, ModuleBlockBytes* blocks,
                        BuildReport* report) {
    SourceTables parsed;
    auto rows = [&](const char* name) {
        std::vector<TableRow> out;
        auto it = tables.find(name);
        // A table missing from the map parses as having no rows, as happens with the caption table
        // in TinyTables.
        if (it == tables.end()) return out;
        std::istringstream in(it->second);
        std::string line;
        // n counts every line, skipped ones too, so each row keeps its real line number for
        // messages.
        for (int n = 1; std::getline(in, line); ++n)
            if (!line.empty() && line[0] != '#') out.push_back({n, SplitTableLine(line)});
        return out;
    };
    ParseGreekTable(rows(kGreekTableName), kGreekTableName, &parsed, report);
    ParseSynodalTable(rows(kSynodalTableName), kSynodalTableName, &parsed, report);
    ParseStrongsTable(rows(kStrongsTableName), kStrongsTableName, &parsed, report);
    ParseDictTable(rows(kDictTableName), kDictTableName, &parsed, report);
    ParseCaptionTable(rows(kCaptionTableName), kCaptionTableName, &parsed, report);
    // Parse errors stop here, so BuildModuleBlocks never runs on a table that failed; the report
    // keeps the messages.
    if (report->ErrorCount()) return false;
    return BuildModuleBlocks(parsed, Encoding(), blocks, report);
}

// Joins all lines with newlines, so a test can search every message with a single find.
inline std::string Joined(const BuildReport& report) {
    std::string all;
    for (const std::string& line : report.Lines()) all += line + "\n";
    return all;
}

}  // namespace tavrolex::test
