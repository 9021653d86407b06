/*
 * Builds the lexicon's dictionary table and a usage report from a glossed text. ReadWords pairs
 * each word line of the Greek table with the next line of the gloss sources table, checking the
 * book, chapter, verse and 0/1 flags on the way. WriteUsageTables hands those words to
 * CountLemmaUsage. It then writes each dictionary lemma, followed by each lemma that only the text
 * has, with the usage markup at the head of the article, and then the report from WriteReport.
 * RunUsage reads the command line, loads the optional Russian morphology into the options, and
 * turns bad arguments into exit status 2 and read or write failures into 1.
 */
#include "UsageCommand.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "TableNames.h"
#include "TableReader.h"
#include "TableWriter.h"
#include "data/Books.h"

namespace tavrolex {
namespace {

// Succeeds only when the whole text is an int in range: "12" gives 12, while "", "12a" or a number
// past int's range fail, because from_chars reports an error or stops before the end. For "12a",
// *value is already set to 12 even though false is returned.
bool ToInt(const std::string& text, int* value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The word lines of greek.tsv (those with a FORM), paired in order with the lines of
// gloss-sources.tsv.
bool ReadWords(const std::string& glossedDir, std::vector<UsageWord>* words, std::string* error) {
    std::vector<TableRow> greek, sources;
    const std::string greekPath = glossedDir + "/" + kGreekTableName;
    const std::string sourcesPath = glossedDir + "/" + kGlossSourcesName;
    // The second table is not read when the first fails, so *error holds the first failure's
    // message.
    if (!ReadTable(greekPath, &greek, error) || !ReadTable(sourcesPath, &sources, error)) return false;
    // Index of the next gloss-sources row. It advances only on word lines, so the k-th sources
    // line belongs to the k-th word line of greek.tsv.
    size_t next = 0;
    for (const TableRow& row : greek) {
        const auto& f = row.fields;
        // A row with fewer than four fields or an empty FORM is not a word and uses up no sources
        // line.
        if (f.size() < 4 || f[3].empty()) continue;
        UsageWord word;
        word.book = BookFromCode(f[0]);
        // A book code BookFromCode gives no book for, or a chapter or verse that is not a whole
        // int, stops the whole read; words pushed so far stay in *words.
        if (!word.book || !ToInt(f[1], &word.chapter) || !ToInt(f[2], &word.verse)) {
            *error = greekPath + ":" + std::to_string(row.line) + ": no book, chapter and verse";
            return false;
        }
        // Reached when greek.tsv has more word lines than gloss-sources.tsv has lines.
        if (next >= sources.size()) {
            *error = sourcesPath + ": fewer lines than the word lines of " + greekPath;
            return false;
        }
        const auto& source = sources[next++].fields;
        // Only the exact texts "0" and "1" pass, so "true" or " 1" is rejected; next - 1 is the
        // row just taken, because next has already advanced.
        if (source.size() < 2 || (source[1] != "0" && source[1] != "1")) {
            *error = sourcesPath + ":" + std::to_string(sources[next - 1].line) + ": FROM_VERSE is not 0 or 1";
            return false;
        }
        // SURE, when given (older files have two columns).
        if (source.size() >= 3 && source[2] != "0" && source[2] != "1") {
            *error = sourcesPath + ":" + std::to_string(sources[next - 1].line) + ": SURE is not 0 or 1";
            return false;
        }
        // A two-column row counts as sure; a three-column row is sure only with "1".
        word.sure = source.size() < 3 || source[2] == "1";
        // Missing trailing columns give empty morphology, lemma and gloss instead of an error.
        word.morph = f.size() > 5 ? f[5] : "";
        word.lemma = f.size() > 6 ? f[6] : "";
        word.gloss = f.size() > 7 ? f[7] : "";
        word.fromVerse = source[1] == "1";
        words->push_back(std::move(word));
    }
    // Leftover sources lines mean the tables disagree: 10 word lines against 11 sources lines fail
    // here.
    if (next != sources.size()) {
        *error = sourcesPath + ": more lines than the word lines of " + greekPath;
        return false;
    }
    return true;
}

// Writes totals over all lemmas, then one tab-separated line per lemma in the order of usages.
void WriteReport(std::ostream& out, const std::vector<LemmaUsage>& usages) {
    int words = 0, counted = 0, leftOut = 0, content = 0, function = 0, article = 0, unmatched = 0;
    for (const LemmaUsage& u : usages) {
        words += u.total;
        counted += u.counted;
        leftOut += u.leftOut;
        // Each lemma falls in exactly one class, tested in this order, so an Article or Function
        // lemma that has renderings is not counted as content.
        if (u.kind == UsageKind::Article) ++article;
        else if (u.kind == UsageKind::Function) ++function;
        else if (u.renderings.empty()) ++unmatched;
        else ++content;
    }
    out << "Renderings in the Synodal, the head of the lexicon articles\n\n"
        << "words: " << words << "\n  glossed from their own verse (counted): " << counted << "\n"
        << "  left out as unsure (the aligner's doubtful links, lone renderings against agreeing uses): " << leftOut
        << "\n"
        << "lemmas: " << usages.size() << "\n  with a list of renderings: " << content
        << "\n  function words and pronouns (one-line note): " << function << "\n  article: " << article
        << "\n  no rendering from a verse: " << unmatched << "\n\n"
        << "LEMMA\tOCCURRENCES\tCOUNTED\tRENDERINGS\n";
    // Renderings print as forms joined by "/", a space and the count, separated by "; ": forms {a,
    // b} with 3 and {c} with 1 give "a/b 3; c 1".
    for (const LemmaUsage& u : usages) {
        out << u.lemma << '\t' << u.total << '\t' << u.counted << '\t';
        for (size_t i = 0; i < u.renderings.size(); ++i) {
            std::string forms;
            for (const auto& form : u.renderings[i].forms) forms += (forms.empty() ? "" : "/") + form;
            out << (i ? "; " : "") << forms << ' ' << u.renderings[i].count;
        }
        out << '\n';
    }
}

}  // namespace

bool WriteUsageTables(const std::string& glossedDir, const std::string& dictFile, const std::string& outDir,
                      const UsageOptions& options, std::string* error) {
    std::vector<UsageWord> words;
    // Every input is read before outDir is made, so a bad input leaves no directory behind.
    if (!ReadWords(glossedDir, &words, error)) return false;
    std::vector<TableRow> dict;
    if (!ReadTable(dictFile, &dict, error)) return false;
    std::error_code made;
    // An existing directory is not an error; only a failure to make it sets made.
    std::filesystem::create_directories(outDir, made);
    if (made) {
        *error = "cannot make " + outDir + ": " + made.message();
        return false;
    }

    // byLemma points into usages, which is const and never resized afterwards, so its pointers
    // stay valid until the function returns.
    const std::vector<LemmaUsage> usages = CountLemmaUsage(words, options);
    std::map<std::string, const LemmaUsage*> byLemma;
    // emplace keeps the first usage when two share a lemma.
    for (const LemmaUsage& u : usages) byLemma.emplace(u.lemma, &u);

    const std::string dictOut = outDir + "/" + kDictTableName;
    // Binary mode keeps '\n' as written, with no CRLF translation.
    std::ofstream out(dictOut, std::ios::binary);
    out << "# LEMMA ARTICLE (renderings in the Synodal; Dodson; Abbott-Smith)\n";
    // Lemmas already written. A dictionary lemma that repeats keeps only its first row, and a
    // lemma found in both the dictionary and the text is not written again by the second loop.
    std::set<std::string> written;
    // Heading, "<br>" and usage markup when the text uses the lemma, then "<br>" and the English
    // text when there is one. A used lemma with English E gives "H<br>U<br>E", an unused one gives
    // just "E", and a text-only lemma gives "H<br>U".
    auto write = [&](const std::string& lemma, const std::string& english) {
        std::string article;
        if (const auto found = byLemma.find(lemma); found != byLemma.end())
            article = LemmaHeading(lemma) + "<br>" + UsageMarkup(*found->second, options);
        if (!english.empty()) article += (article.empty() ? "" : "<br>") + english;
        out << EscapeTableField(lemma) << '\t' << EscapeTableField(article) << '\n';
        written.insert(lemma);
    };
    // Articles of lemmas the text does not use stay, for the builder to report.
    for (const TableRow& row : dict) {
        // Rows with fewer than two fields are skipped.
        if (row.fields.size() >= 2 && !written.count(row.fields[0])) write(row.fields[0], row.fields[1]);
    }
    for (const LemmaUsage& u : usages) {
        // Usages with an empty lemma get no row.
        if (!u.lemma.empty() && !written.count(u.lemma)) write(u.lemma, "");
    }
    // A file that failed to open or any failed write leaves the stream failed, so this one check
    // catches both.
    if (!out.flush()) {
        *error = "cannot write " + dictOut;
        return false;
    }
    const std::string reportOut = outDir + "/" + kUsageReportName;
    std::ofstream report(reportOut, std::ios::binary);
    // The report is written only after dict.tsv succeeded; if the report then fails, dict.tsv
    // stays on disk.
    WriteReport(report, usages);
    if (!report.flush()) {
        *error = "cannot write " + reportOut;
        return false;
    }
    return true;
}

int RunUsage(int argc, char** argv) {
    static const char* const kUsage = "usage: tavrolex-usage --glossed DIR --dict FILE --out DIR [--morphology DIR]\n";
    std::string glossed, dict, out, morphologyDir;
    // Every option takes a value, so arguments are read in pairs; when an option is repeated, its
    // last value wins.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option as the last argument has no value after it.
        if (i + 1 >= argc) {
            std::cerr << "tavrolex-usage: missing value of " << option << '\n' << kUsage;
            return 2;
        }
        const std::string value = argv[++i];
        if (option == "--glossed") glossed = value;
        else if (option == "--dict") dict = value;
        else if (option == "--out") out = value;
        else if (option == "--morphology") morphologyDir = value;
        else {
            std::cerr << "tavrolex-usage: unknown option " << option << '\n' << kUsage;
            return 2;
        }
    }
    if (glossed.empty() || dict.empty() || out.empty()) {
        std::cerr << "tavrolex-usage: --glossed, --dict and --out are needed\n" << kUsage;
        return 2;
    }
    std::string error;
    // Lives on this stack frame through WriteUsageTables, which reaches it through
    // options.morphology; that pointer stays unset when no --morphology is given.
    RussianMorphology morphology;
    UsageOptions options;
    if (!morphologyDir.empty()) {
        if (!morphology.Load(morphologyDir, &error)) {
            std::cerr << "tavrolex-usage: " << error << '\n';
            return 1;
        }
        options.morphology = &morphology;
    }
    if (!WriteUsageTables(glossed, dict, out, options, &error)) {
        std::cerr << "tavrolex-usage: " << error << '\n';
        return 1;
    }
    std::cout << "tavrolex-usage: wrote " << out << "/" << kDictTableName << " and " << out << "/" << kUsageReportName
              << '\n';
    return 0;
}

}  // namespace tavrolex
