#pragma once
#include <cstdint>
#include <string>

#include "GlossBuilder.h"
#include "GlossReport.h"

namespace tavrolex {

constexpr const char* kGlossReportName = "gloss-report.txt";
// A reader's verdicts on the report's samples; read from the output folder when no other is named.
constexpr const char* kGlossReviewName = "gloss-review.txt";

struct GlossRunOptions {
    GlossOptions gloss;
    GlossReportOptions report;
    std::string reviewPath;  // "" for the output folder's gloss-review.txt, when there is one
    std::string dictionaryPath;  // an English-Russian dictionary (dict format); "" for none
    std::string morphologyDir;   // the exported Russian morphological dictionary; "" for none
};

// Reads greek.tsv and synodal.tsv from tablesDir and writes to outDir (made when missing) a
// greek.tsv whose GLOSS column is Russian (every other byte of the table as it was),
// gloss-sources.tsv (where each word line's gloss came from, in the same order) and
// gloss-report.txt.
bool GlossTableFiles(const std::string& tablesDir, const std::string& outDir, const GlossRunOptions& options,
                     std::string* error);

// The command line of tavrolex-glosser. Returns the exit status.
int RunGlosser(int argc, char** argv);

}  // namespace tavrolex
