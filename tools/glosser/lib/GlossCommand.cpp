/*
 * Turns the word table into a glossed copy of itself. GlossTableFiles reads the Greek word lines
 * and the Synodal verses, and groups consecutive word lines with one book-chapter-verse key into
 * GlossVerseInput. It loads the optional dictionary and morphology, then runs BuildGlosses. It
 * writes each gloss back into its own line, then writes a per-word sources table, a review sheet
 * and a report, all built from one list of pointers into the verses and results. RunGlosser turns
 * option-value pairs into GlossRunOptions and maps the outcome to an exit code.
 */
#include "GlossCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "TableNames.h"
#include "TableReader.h"
#include "TableWriter.h"

namespace tavrolex {
namespace {

// Fields 0, 1 and 2 make the key: "Tit", "3", "12" give "Tit 3:12". The caller must supply at
// least three fields.
std::string VerseKey(const std::vector<std::string>& fields) {
    return fields[0] + ' ' + fields[1] + ':' + fields[2];
}

// A word line of greek.tsv: one with a FORM.
struct WordLine {
    // The index into the file's lines, so that the glossed line replaces the original in place and
    // every other line keeps its position.
    size_t line = 0;
    std::vector<std::string> raw;  // at least 7 fields
    std::string form;
};

}  // namespace

// Stops at the first failure with a message in *error. Outputs are written in a fixed order, so a
// failure leaves the later files unwritten.
bool GlossTableFiles(const std::string& tablesDir, const std::string& outDir, const GlossRunOptions& options,
                     std::string* error) {
    std::error_code made;
    std::filesystem::create_directories(outDir, made);
    if (made) {
        *error = "cannot make " + outDir + ": " + made.message();
        return false;
    }
    std::vector<std::string> lines;
    if (!ReadTableLines(tablesDir + "/" + kGreekTableName, &lines, error)) return false;
    std::vector<TableRow> synodalRows;
    if (!ReadTable(tablesDir + "/" + kSynodalTableName, &synodalRows, error)) return false;
    std::map<std::string, std::string> synodal;
    for (const auto& row : synodalRows) {
        // Rows with fewer than four fields are dropped; for a repeated key, emplace keeps the
        // first text.
        if (row.fields.size() >= 4) synodal.emplace(VerseKey(row.fields), row.fields[3]);
    }

    // Words grouped into verses: a verse is a run of word lines with one key.
    std::vector<GlossVerseInput> verses;
    std::vector<std::string> references;
    std::vector<std::vector<WordLine>> verseWords;
    // Only the previous key is compared, so a key that comes back after another verse starts a new
    // verse of its own.
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty() || lines[n][0] == '#') continue;
        auto raw = SplitRawTableLine(lines[n]);
        // A skipped line is never replaced, so it reaches the output unchanged.
        if (raw.size() < 4 || raw[3].empty()) continue;  // a verse header without words
        // Pads to eight fields so that fields 0 to 7 can be written back even when the line was
        // shorter.
        raw.resize(std::max<size_t>(raw.size(), 8));
        const auto fields = SplitTableLine(lines[n]);
        auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        const std::string key = VerseKey(raw);
        if (references.empty() || references.back() != key) {
            references.push_back(key);
            verses.emplace_back();
            auto found = synodal.find(key);
            if (found != synodal.end()) verses.back().synodal = found->second;
            // Book and chapter only, so adjacent verses of one chapter share the key that
            // BuildGlosses uses to pass edge clauses between them.
            verses.back().chapter = raw[0] + ' ' + raw[1];
            verseWords.emplace_back();
        }
        // Fields go in struct order: lemma from field 6, morph from 5, English from 7, form from
        // 3.
        verses.back().words.push_back({field(6), field(5), field(7), field(3)});
        verseWords.back().push_back({n, std::move(raw), field(3)});
    }

    GlossOptions glossOptions = options.gloss;
    // These locals must outlive BuildGlosses, since glossOptions holds only pointers to them.
    EnglishRussianWords dictionary;
    if (!options.dictionaryPath.empty()) {
        if (!dictionary.Load(options.dictionaryPath, error)) return false;
        glossOptions.dictionary = &dictionary;
    }
    RussianMorphology morphology;
    if (!options.morphologyDir.empty()) {
        if (!morphology.Load(options.morphologyDir, error)) return false;
        glossOptions.morphology = &morphology;
    }
    std::vector<std::string> alignedTexts;
    const auto results = BuildGlosses(verses, glossOptions, &alignedTexts);

    // Holds pointers into verses, results and alignedTexts, so none of them may be resized while
    // the report is in use.
    std::vector<GlossedWord> report;
    for (size_t v = 0; v < verses.size(); ++v) {
        for (size_t w = 0; w < verseWords[v].size(); ++w) {
            WordLine& word = verseWords[v][w];
            std::string line;
            // Fields 0 to 6 are copied, the gloss takes field 7 (the column read as the English
            // gloss), and fields from 8 on follow. A line padded to eight fields therefore gains
            // empty trailing fields.
            for (size_t f = 0; f < 7; ++f) line += word.raw[f] + '\t';
            line += EscapeTableField(results[v][w].gloss);
            for (size_t f = 8; f < word.raw.size(); ++f) line += '\t' + word.raw[f];
            lines[word.line] = std::move(line);
            report.push_back({references[v], &verses[v].words[w], &results[v][w], &alignedTexts[v]});
        }
    }

    const std::string greekOut = outDir + "/" + kGreekTableName;
    // A stream that failed to open also fails the flush below, so one check covers both opening
    // and writing.
    std::ofstream out(greekOut, std::ios::binary);
    for (const auto& line : lines) out << line << '\n';
    if (!out.flush()) {
        *error = "cannot write " + greekOut;
        return false;
    }
    const std::string sourcesOut = outDir + "/" + kGlossSourcesName;
    std::ofstream sources(sourcesOut, std::ios::binary);
    // One line per word, in the same verse-then-word order as the word lines of the Greek output.
    sources << "# SOURCE FROM_VERSE SURE\n";
    for (const auto& word : report) {
        sources << GlossSourceKey(word.result->source) << '\t' << (GlossFromVerse(word.result->source) ? 1 : 0) << '\t'
                << (word.result->sure ? 1 : 0) << '\n';
    }
    if (!sources.flush()) {
        *error = "cannot write " + sourcesOut;
        return false;
    }
    GlossReview review;
    GlossReportOptions reportOptions = options.report;
    std::vector<std::string> reviewPaths = options.reviewPaths;
    // With no --review given, it uses the review file in the output directory, then every
    // "gloss-review-*.tsv" except the sheet this run writes. The sheets are sorted by name so they
    // are read in a stable order.
    if (reviewPaths.empty()) {
        if (std::filesystem::exists(outDir + "/" + kGlossReviewName)) reviewPaths.push_back(outDir + "/" + kGlossReviewName);
        std::vector<std::string> sheets;
        for (const auto& entry : std::filesystem::directory_iterator(outDir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("gloss-review-", 0) == 0 && name != kGlossReviewSheetName && entry.path().extension() == ".tsv") {
                sheets.push_back(entry.path().string());
            }
        }
        std::sort(sheets.begin(), sheets.end());
        reviewPaths.insert(reviewPaths.end(), sheets.begin(), sheets.end());
    }
    // All files accumulate into one review; with no files, reportOptions keeps the review it came
    // with.
    for (const std::string& path : reviewPaths) {
        if (!ReadGlossReview(path, &review, error)) return false;
        reportOptions.review = &review;
    }
    const std::string sheetOut = outDir + "/" + kGlossReviewSheetName;
    std::ofstream sheet(sheetOut, std::ios::binary);
    WriteReviewSheet(sheet, report, DrawSamples(report, reportOptions));
    if (!sheet.flush()) {
        *error = "cannot write " + sheetOut;
        return false;
    }
    const std::string reportOut = outDir + "/" + kGlossReportName;
    std::ofstream reportFile(reportOut, std::ios::binary);
    WriteGlossReport(reportFile, report, reportOptions);
    if (!reportFile.flush()) {
        *error = "cannot write " + reportOut;
        return false;
    }
    return true;
}

// Returns 2 for a usage error, 1 when GlossTableFiles fails, and 0 on success.
int RunGlosser(int argc, char** argv) {
    static const char* const kUsage =
        "usage: tavrolex-glosser --tables DIR --out DIR [--sample N] [--rare-sample N] [--seed N] [--rare-seed N]\n"
        "                        [--review FILE]... [--en-ru DICTIONARY] [--morphology DIR]\n";
    std::string tables, out;
    GlossRunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Every option takes a value, so a lone last argument is reported as missing its value.
        if (i + 1 >= argc) {
            std::cerr << "tavrolex-glosser: missing value of " << option << '\n' << kUsage;
            return 2;
        }
        const std::string value = argv[++i];
        // std::stoul and std::stoull throw invalid_argument or out_of_range, and both are reported
        // as "not a number".
        try {
            if (option == "--tables") tables = value;
            else if (option == "--out") out = value;
            else if (option == "--sample") options.report.randomSample = std::stoul(value);
            else if (option == "--rare-sample") options.report.rareSample = std::stoul(value);
            else if (option == "--seed") options.report.seed = std::stoull(value);
            else if (option == "--rare-seed") options.report.rareSeed = std::stoull(value);
            else if (option == "--review") options.reviewPaths.push_back(value);
            else if (option == "--en-ru") options.dictionaryPath = value;
            else if (option == "--morphology") options.morphologyDir = value;
            else {
                std::cerr << "tavrolex-glosser: unknown option " << option << '\n' << kUsage;
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "tavrolex-glosser: not a number: " << value << '\n' << kUsage;
            return 2;
        }
    }
    if (tables.empty() || out.empty()) {
        std::cerr << "tavrolex-glosser: --tables and --out are needed\n" << kUsage;
        return 2;
    }
    std::string error;
    if (!GlossTableFiles(tables, out, options, &error)) {
        std::cerr << "tavrolex-glosser: " << error << '\n';
        return 1;
    }
    std::cout << "tavrolex-glosser: wrote " << out << "/" << kGreekTableName << ", " << kGlossSourcesName << " and "
              << kGlossReportName << '\n';
    return 0;
}

}  // namespace tavrolex
