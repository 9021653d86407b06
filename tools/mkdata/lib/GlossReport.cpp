/*
 * Turns glossed words into a plain-text review report, and names each gloss source both for people
 * and for files. WriteGlossReport counts words by source, lists the lemmas left in English by
 * frequency, then prints a reproducible sample picked by SampleIndices. Each GlossedWord's result
 * must point at a live GlossResult, while its Synodal text may be null.
 */
#include "GlossReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

namespace tavrolex {
namespace {

std::string Percent(size_t part, size_t total) {
    char buffer[32];
    // A zero total prints "0.0 %" rather than dividing by zero; 3 of 8 prints "37.5 %".
    std::snprintf(buffer, sizeof buffer, "%.1f %%", total ? 100.0 * part / total : 0.0);
    return buffer;
}

}  // namespace

const char* GlossSourceName(GlossSource source) {
    switch (source) {
        case GlossSource::Article: return "article (empty)";
        case GlossSource::Aligned: return "aligned in the verse";
        case GlossSource::FunctionWord: return "usual rendering of a function word";
        case GlossSource::LemmaInVerse: return "lemma's rendering found in the verse";
        case GlossSource::LemmaDefault: return "lemma's usual rendering";
        case GlossSource::English: return "English (no Russian rendering known)";
    }
    // Reached only for a value outside the enum's listed members.
    return "?";
}

const char* GlossSourceKey(GlossSource source) {
    switch (source) {
        case GlossSource::Article: return "article";
        case GlossSource::Aligned: return "aligned";
        case GlossSource::FunctionWord: return "function-word";
        case GlossSource::LemmaInVerse: return "lemma-in-verse";
        case GlossSource::LemmaDefault: return "lemma-default";
        case GlossSource::English: return "english";
    }
    return "?";
}

bool GlossFromVerse(GlossSource source) {
    return source == GlossSource::Aligned || source == GlossSource::LemmaInVerse;
}

std::vector<size_t> SampleIndices(size_t total, size_t count, uint64_t seed) {
    count = std::min(count, total);
    // mt19937_64's output is fixed by the standard; the distributions are not, so no distribution.
    std::mt19937_64 random(seed);
    // A duplicate draw falls into the set and the loop draws again, so the loop ends because count
    // never exceeds total. When total is 0, count is 0 too and the modulo is never reached. The
    // set hands the indices back sorted.
    std::set<size_t> picked;
    while (picked.size() < count) picked.insert(static_cast<size_t>(random() % total));
    return {picked.begin(), picked.end()};
}

void WriteGlossReport(std::ostream& out, const std::vector<GlossedWord>& words, size_t sampleSize, uint64_t seed) {
    std::map<GlossSource, size_t> bySource;
    std::map<std::string, size_t> englishLemmas;
    for (const auto& word : words) {
        ++bySource[word.result->source];
        if (word.result->source == GlossSource::English) ++englishLemmas[word.lemma];
    }
    const size_t total = words.size();
    out << "Russian glosses from the Synodal by word alignment\n\nwords: " << total << "\n";
    // A source never seen reads as 0 through operator[], so all six rows always print, in this
    // fixed order.
    for (GlossSource source : {GlossSource::Aligned, GlossSource::LemmaInVerse, GlossSource::LemmaDefault, GlossSource::FunctionWord,
                               GlossSource::Article, GlossSource::English}) {
        out << "  " << GlossSourceName(source) << ": " << bySource[source] << " (" << Percent(bySource[source], total)
            << ")\n";
    }
    // Articles count as Russian here, since only English glosses are subtracted.
    const size_t russian = total - bySource[GlossSource::English];
    out << "Russian gloss (all but English): " << russian << " (" << Percent(russian, total) << ")\n";

    std::vector<std::pair<std::string, size_t>> english(englishLemmas.begin(), englishLemmas.end());
    // The map already sorted lemmas alphabetically, and the stable sort keeps that order among
    // equal counts.
    std::stable_sort(english.begin(), english.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\nLemmas glossed in English: " << english.size() << "\n";
    for (const auto& [lemma, count] : english) out << "  " << lemma << " " << count << "\n";

    // Capped at the word count; the same seed over the same words gives the same sample.
    const auto sample = SampleIndices(total, sampleSize, seed);
    out << "\nSample of " << sample.size() << " words (seed " << seed << "), for review\n";
    for (size_t index : sample) {
        const auto& word = words[index];
        out << "\n" << word.reference << "  " << word.form << "  [" << word.lemma << "]  = \"" << word.result->gloss
            << "\"  (" << GlossSourceName(word.result->source) << ")\n    " << (word.synodal ? *word.synodal : "")
            << "\n";
    }
}

}  // namespace tavrolex
