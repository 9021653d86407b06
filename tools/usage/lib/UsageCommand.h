#pragma once
#include <string>

#include "LemmaUsage.h"

namespace tavrolex {

constexpr const char* kUsageReportName = "usage-report.txt";

// Reads the glossed greek.tsv and gloss-sources.tsv from glossedDir and the English articles from
// dictFile; writes to outDir (made when missing) dict.tsv, every lemma of the text with its usage
// section at the head of its article, and usage-report.txt.
bool WriteUsageTables(const std::string& glossedDir, const std::string& dictFile, const std::string& outDir,
                      const UsageOptions& options, std::string* error);

// The command line of tavrolex-usage. Returns the exit status.
int RunUsage(int argc, char** argv);

}  // namespace tavrolex
