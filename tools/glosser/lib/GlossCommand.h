#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GlossBuilder.h"
#include "GlossReport.h"

namespace tavrolex {

constexpr const char* kGlossReportName = "gloss-report.txt";
// Readers' verdicts on the report's samples, read from the output folder when none is named: this
// file (lines "w<number> ok|bad"), and filled copies of the review sheet named gloss-review-*.tsv.
constexpr const char* kGlossReviewName = "gloss-review.txt";
// The samples as a sheet for readers to fill in.
constexpr const char* kGlossReviewSheetName = "gloss-review-sheet.tsv";

struct GlossRunOptions {
    GlossOptions gloss;
    GlossReportOptions report;
    std::vector<std::string> reviewPaths;  // none: the output folder's review files, when there are any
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
