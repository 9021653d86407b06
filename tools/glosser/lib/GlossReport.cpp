/*
 * Builds a quality report over glossed Greek words: how many glosses came from each source,
 * automatic checks of each gloss against its Synodal verse, the lemmas left in English, and two
 * reproducible review samples with readers' verdicts. WriteGlossReport drives the rest: it tallies
 * sources, runs CheckGlosses, draws the samples with DrawSamples and prints each with WriteSample.
 * Words are numbered w<index+1> everywhere, so the sheet from WriteReviewSheet, the verdicts read
 * by ReadGlossReview and the report's lists all name the same word. Verses are runs of adjacent
 * words sharing a reference, so the words must come in text order.
 */
#include "GlossReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "GlossFunctionWords.h"
#include "GlossNames.h"
#include "RussianText.h"
#include "GlossWords.h"
#include "TableReader.h"
#include "TableWriter.h"

namespace tavrolex {
namespace {

// A rareSeed of 0 means seed + 1, so by default the rare sample is drawn from a different random
// stream than the uniform one.
uint64_t RareSeed(const GlossReportOptions& options) { return options.rareSeed ? options.rareSeed : options.seed + 1; }

// A zero total prints 0 rather than dividing by zero; for example Percent(1, 3) gives "33.3 %" and
// Percent(1, 3, 2) gives "33.33 %".
std::string Percent(size_t part, size_t total, int decimals = 1) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f %%", decimals, total ? 100.0 * part / total : 0.0);
    return buffer;
}

// Runs of words with one reference: the verses.
std::vector<std::pair<size_t, size_t>> Verses(const std::vector<GlossedWord>& words) {
    std::vector<std::pair<size_t, size_t>> verses;
    // Each verse is a half-open range [begin, end); equal references that are not adjacent form
    // separate runs, so references A A B A give {0,2}, {2,3}, {3,4}.
    for (size_t i = 0; i < words.size();) {
        size_t end = i;
        while (end < words.size() && words[end].reference == words[i].reference) ++end;
        verses.push_back({i, end});
        i = end;
    }
    return verses;
}

size_t Negations(const std::string& text) {
    size_t count = 0;
    // The bool result adds 0 or 1 for each word that counts as a Russian negation.
    for (const auto& word : Words(text)) count += IsRussianNegation(word);
    return count;
}

// Dereferences both word and result, so neither may be null; the printed number is the 1-based one
// that review files use.
void WriteWord(std::ostream& out, const std::vector<GlossedWord>& words, size_t index) {
    const auto& w = words[index];
    out << "  [w" << index + 1 << "] " << w.reference << "  " << w.word->form << "  " << w.word->morph << "  ["
        << w.word->lemma << "]  en \"" << w.word->english << "\"  = \"" << w.result->gloss << "\"  ("
        << GlossSourceKey(w.result->source) << ")\n";
}

void WriteList(std::ostream& out, const std::vector<GlossedWord>& words, const std::vector<size_t>& list,
               size_t limit) {
    // Prints at most `limit` entries and then only the count of the rest.
    for (size_t i = 0; i < list.size() && i < limit; ++i) WriteWord(out, words, list[i]);
    if (list.size() > limit) out << "  ... and " << list.size() - limit << " more\n";
}

// For example Share(9, 10) gives "9 of 10 (90.0 %, Wilson 95 % 59.6-98.2 %)"; a zero total gives
// 0.0 % and the full 0-100 % interval.
std::string Share(size_t part, size_t total) {
    double low = 0, high = 0;
    WilsonInterval(part, total, &low, &high);
    char text[96];
    std::snprintf(text, sizeof text, "%zu of %zu (%s, Wilson 95 %% %.1f-%.1f %%)", part, total, Percent(part, total).c_str(),
                  100 * low, 100 * high);
    return text;
}

// The shares acceptable under both standards, the bad ones by kind, and both by the gloss's source.
void WriteVerdictShares(std::ostream& out, const std::vector<GlossedWord>& words, const std::vector<size_t>& sample,
                        const GlossReview& review) {
    size_t judged = 0, strict = 0, reader = 0;
    std::map<std::string, size_t> kinds;
    std::map<std::string, std::array<size_t, 3>> bySource;  // judged, strict, reader
    // Only sampled words that have a verdict count, so `judged` can be below the sample's size;
    // the review is keyed by the 1-based word number.
    for (size_t index : sample) {
        auto found = review.find(index + 1);
        if (found == review.end()) continue;
        const ReviewVerdict& v = found->second;
        ++judged;
        strict += v.acceptable;
        reader += v.reader;
        // Kinds are tallied only for glosses bad under STRICT; verdicts without a kind are grouped
        // together.
        if (!v.acceptable) ++kinds[v.kind.empty() ? "(no kind given)" : v.kind];
        auto& source = bySource[GlossSourceKey(words[index].result->source)];
        ++source[0];
        source[1] += v.acceptable;
        source[2] += v.reader;
    }
    double low = 0, high = 0;
    WilsonInterval(strict, judged, &low, &high);
    char interval[48];
    std::snprintf(interval, sizeof interval, "Wilson 95 %% %.1f-%.1f %%", 100 * low, 100 * high);
    out << "judged " << judged << " of " << sample.size() << "; acceptable " << strict << " (" << Percent(strict, judged)
        << ", " << interval << ")\n";
    out << "  STRICT acceptable: " << Share(strict, judged) << "\n  READER acceptable: " << Share(reader, judged) << "\n";
    out << "  bad under STRICT by kind:";
    for (const auto& [kind, count] : kinds) out << " " << kind << " " << count << ";";
    out << "\n  by source:\n";
    for (const auto& [source, counts] : bySource) {
        out << "    " << source << ": STRICT " << Share(counts[1], counts[0]) << "; READER " << Share(counts[2], counts[0])
            << "\n";
    }
}

void WriteSample(std::ostream& out, const std::vector<GlossedWord>& words, const std::vector<size_t>& sample,
                 const GlossReview* review) {
    // The summary of verdicts comes before the words; without a review only the words and their
    // verse texts are printed.
    if (review) WriteVerdictShares(out, words, sample, *review);
    for (size_t index : sample) {
        out << "\n";
        WriteWord(out, words, index);
        out << "      " << (words[index].synodal ? *words[index].synodal : "") << "\n";
        if (!review) continue;
        auto found = review->find(index + 1);
        if (found == review->end()) {
            out << "      verdict: not judged\n";
        } else {
            const ReviewVerdict& v = found->second;
            out << "      verdict: " << (v.acceptable ? "acceptable" : "NOT acceptable")
                << (v.reader == v.acceptable ? "" : v.reader ? " (READER: acceptable)" : " (READER: NOT acceptable)")
                << (v.kind.empty() ? "" : " [" + v.kind + "]") << (v.note.empty() ? "" : " - " + v.note) << "\n";
        }
    }
}

// A filled review sheet: columns by the header's names.
bool ReadReviewSheet(std::istream& in, const std::string& path, const std::string& header, GlossReview* review,
                     std::string* error) {
    const std::vector<std::string> names = SplitTableLine(header);
    // Columns are found by name, so their order in the header is free; a missing KIND or NOTE
    // gives npos, which `field` turns into an empty string.
    auto column = [&](const char* name) {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? std::string::npos : static_cast<size_t>(found - names.begin());
    };
    const size_t id = column("ID"), strict = column("STRICT"), reader = column("READER"), kind = column("KIND"),
                 note = column("NOTE");
    if (id == std::string::npos || strict == std::string::npos || reader == std::string::npos) {
        *error = path + ":1: a review sheet needs the columns ID, STRICT and READER";
        return false;
    }
    std::string line;
    for (size_t number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SplitTableLine(line);
        auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        // A row with both verdicts empty is skipped, while a row with only one filled fails the
        // check below.
        if (field(strict).empty() && field(reader).empty()) continue;  // not judged
        const std::string word = field(id);
        size_t index = 0;
        // Parsing starts after the leading 'w' and must consume the rest, so "w12" gives 12 while
        // "w12x", "w" and "w0" are rejected.
        const char* first = word.data() + std::min<size_t>(1, word.size());
        const auto [end, ec] = std::from_chars(first, word.data() + word.size(), index);
        auto verdict = [](const std::string& text) { return text == "ok" || text == "bad"; };
        if (word.size() < 2 || word[0] != 'w' || ec != std::errc() || end != word.data() + word.size() || index == 0 ||
            !verdict(field(strict)) || !verdict(field(reader))) {
            *error = path + ":" + std::to_string(number) + ": expected w<number> with STRICT and READER ok or bad";
            return false;
        }
        const ReviewVerdict read{field(strict) == "ok", field(reader) == "ok", field(kind), field(note)};
        // The first row for a word stores its verdict; a later row for the same word (a second
        // reader, or the same word in both samples) is merged: a standard stays acceptable only if
        // both say ok, the first non-empty kind is kept, and notes are joined with "; ".
        auto [entry, added] = review->try_emplace(index, read);
        if (added) continue;
        // A second reader: bad when either says so.
        entry->second.acceptable = entry->second.acceptable && read.acceptable;
        entry->second.reader = entry->second.reader && read.reader;
        if (entry->second.kind.empty()) entry->second.kind = read.kind;
        if (!read.note.empty()) entry->second.note += (entry->second.note.empty() ? "" : "; ") + read.note;
    }
    return true;
}

}  // namespace

// The long description used in the report's coverage lines; "?" for a value outside the
// enumeration.
const char* GlossSourceName(GlossSource source) {
    switch (source) {
        case GlossSource::Article: return "article (empty)";
        case GlossSource::Aligned: return "aligned in the verse";
        case GlossSource::FunctionWord: return "usual rendering of a function word";
        case GlossSource::LemmaInVerse: return "lemma's rendering found in the verse";
        case GlossSource::LemmaDefault: return "lemma's usual rendering";
        case GlossSource::VerseGap: return "unclaimed word of the verse in its place";
        case GlossSource::GerundForm: return "gerund of the verb that renders a participle";
        case GlossSource::Transliteration: return "name in Russian letters";
        case GlossSource::Dictionary: return "dictionary word for the English gloss";
        case GlossSource::English: return "English (no Russian rendering known)";
    }
    return "?";
}

// The short key printed after each word and in the sheet's SOURCE column, and used to group
// verdicts by source.
const char* GlossSourceKey(GlossSource source) {
    switch (source) {
        case GlossSource::Article: return "article";
        case GlossSource::Aligned: return "aligned";
        case GlossSource::FunctionWord: return "function-word";
        case GlossSource::LemmaInVerse: return "lemma-in-verse";
        case GlossSource::LemmaDefault: return "lemma-default";
        case GlossSource::VerseGap: return "verse-gap";
        case GlossSource::GerundForm: return "gerund-form";
        case GlossSource::Transliteration: return "transliteration";
        case GlossSource::Dictionary: return "dictionary";
        case GlossSource::English: return "english";
    }
    return "?";
}

// CheckGlosses uses this to count the negations that glosses have already taken from the verse.
bool GlossFromVerse(GlossSource source) {
    return source == GlossSource::Aligned || source == GlossSource::LemmaInVerse || source == GlossSource::VerseGap;
}

std::vector<size_t> SampleIndices(size_t total, size_t count, uint64_t seed) {
    // Clamping ends the loop below; a total of 0 makes the count 0, so the modulo never divides by
    // zero.
    count = std::min(count, total);
    // mt19937_64's output is fixed by the standard; the distributions are not, so no distribution.
    std::mt19937_64 random(seed);
    std::set<size_t> picked;
    while (picked.size() < count) picked.insert(static_cast<size_t>(random() % total));
    return {picked.begin(), picked.end()};
}

void WilsonInterval(size_t part, size_t total, double* low, double* high) {
    // With no observations the interval is the whole range.
    if (total == 0) {
        *low = 0;
        *high = 1;
        return;
    }
    // z is the two-sided 95 % normal quantile; for 9 of 10, p = 0.9, the centre is about 0.789 and
    // the half width about 0.193, giving 0.596-0.982.
    const double z = 1.959964, n = static_cast<double>(total), p = part / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    *low = std::max(0.0, centre - half);
    *high = std::min(1.0, centre + half);
}

GlossChecks CheckGlosses(const std::vector<GlossedWord>& words) {
    GlossChecks checks;
    // The first pass over each verse collects its words for IsSubstantive and counts the negations
    // in glosses drawn from the verse, so a lost negation is reported only when the verse has more
    // negations than those glosses used.
    for (const auto& [begin, end] : Verses(words)) {
        std::vector<GlossWordInput> verse;
        size_t usedNegations = 0;
        for (size_t i = begin; i < end; ++i) {
            verse.push_back(*words[i].word);
            if (GlossFromVerse(words[i].result->source)) usedNegations += Negations(words[i].result->gloss);
        }
        // A word without a verse gets an empty text with no negations and no tokens, so neither
        // negationLost nor capitalLowered can flag it.
        const std::string synodal = words[begin].synodal ? *words[begin].synodal : std::string();
        const size_t verseNegations = Negations(synodal);
        const auto tokens = TokenizeRussian(synodal);
        for (size_t i = begin; i < end; ++i) {
            const GlossWordInput& word = *words[i].word;
            const GlossResult& result = *words[i].result;
            // Articles are neither counted nor checked.
            if (IsArticle(word.morph)) continue;
            ++checks.nonArticle;
            const bool english = result.source == GlossSource::English;
            checks.english += english;
            if (!english && !result.gloss.empty()) ++checks.covered;
            // English and empty glosses count against coverage and get no further checks.
            if (english || result.gloss.empty()) continue;
            const std::vector<std::string> glossWords = Words(result.gloss);
            if (IsNegativeCode(word.morph) && !GlossHasNegation(result.gloss) && verseNegations > usedNegations) {
                checks.negationLost.push_back(i);
            }
            const bool substantive = IsSubstantive(verse, i - begin);
            // Participles used as nouns are left out of both the count and the finite-verb check.
            if (IsParticiple(word.morph) && !substantive) {
                ++checks.participles;
                if (IsFiniteOnly(result.gloss)) checks.participleFinite.push_back(i);
            }
            if (IsContentWord(word.morph) && !FindFunctionWord(word.lemma, word.morph) && !IsCapitalisedLemma(word.lemma) &&
                !RenderingAgrees(word.morph, substantive, result.gloss)) {
                checks.classMismatch.push_back(i);
            }
            if (!IsCapitalisedLemma(word.lemma) || FindFunctionWord(word.lemma, word.morph)) continue;
            ++checks.names;
            const std::string first = glossWords.empty() ? std::string() : glossWords.front();
            // Flagged only when neither the lemma nor the form, both transliterated, matches the
            // gloss's first word.
            if (NameMatch(TransliterateGreek(word.lemma), first, true) == 0 &&
                NameMatch(TransliterateGreek(word.form), first, true) == 0) {
                checks.nameUnlike.push_back(i);
            }
            // The first two bytes are the first letter of a Cyrillic gloss in UTF-8; if lowering
            // leaves them unchanged, the gloss starts in lower case, and it is flagged when the
            // verse has that word with a capital.
            if (result.gloss.size() >= 2 && LowerRussian(result.gloss.substr(0, 2)) == result.gloss.substr(0, 2)) {
                for (const auto& token : tokens) {
                    if (token.lower == first && token.surface != token.lower) {
                        checks.capitalLowered.push_back(i);
                        break;
                    }
                }
            }
        }
    }
    return checks;
}

bool ReadGlossReview(const std::string& path, GlossReview* review, std::string* error) {
    // Read in binary mode, with a trailing carriage return stripped from each line by hand, so
    // files with either line ending read alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A first line starting with "ID" and a tab switches to the sheet format, which reads the
        // rest of the stream.
        if (number == 1 && line.compare(0, 3, "ID\t") == 0) return ReadReviewSheet(in, path, line, review, error);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string word, verdict;
        fields >> word >> verdict;
        size_t index = 0;
        try {
            size_t used = 0;
            if (word.size() < 2 || word[0] != 'w') throw std::invalid_argument(word);
            // stoul's invalid_argument and out_of_range are both caught below; the `used` check
            // rejects trailing characters, as in "w12x".
            index = std::stoul(word.substr(1), &used);
            if (used + 1 != word.size() || index == 0) throw std::invalid_argument(word);
        } catch (const std::exception&) {
            *error = path + ":" + std::to_string(number) + ": expected w<number>, not \"" + word + "\"";
            return false;
        }
        if (verdict != "ok" && verdict != "bad") {
            *error = path + ":" + std::to_string(number) + ": expected ok or bad, not \"" + verdict + "\"";
            return false;
        }
        std::string note;
        // The rest of the line after the verdict, leading whitespace skipped, becomes the note.
        std::getline(fields >> std::ws, note);
        (*review)[index] = {verdict == "ok", verdict == "ok", "", note};
    }
    return true;
}

void WriteGlossReport(std::ostream& out, const std::vector<GlossedWord>& words, const GlossReportOptions& options) {
    std::map<GlossSource, size_t> bySource;
    std::map<std::string, size_t> englishLemmas;
    for (const auto& word : words) {
        // Sources that never occur are created with 0 by operator[] in the loop below and are
        // still printed.
        ++bySource[word.result->source];
        if (word.result->source == GlossSource::English) ++englishLemmas[word.word->lemma];
    }
    const size_t total = words.size();
    out << "Russian glosses from the Synodal by word alignment\n\nwords: " << total << "\n";
    for (GlossSource source : {GlossSource::Aligned, GlossSource::LemmaInVerse, GlossSource::VerseGap,
                               GlossSource::LemmaDefault, GlossSource::FunctionWord, GlossSource::GerundForm,
                               GlossSource::Transliteration, GlossSource::Dictionary,
                               GlossSource::Article, GlossSource::English}) {
        out << "  " << GlossSourceName(source) << ": " << bySource[source] << " (" << Percent(bySource[source], total)
            << ")\n";
    }
    // Only English glosses are subtracted, so articles with their empty glosses count here as
    // Russian.
    const size_t russian = total - bySource[GlossSource::English];
    out << "Russian gloss (all but English): " << russian << " (" << Percent(russian, total) << ")\n";

    const GlossChecks checks = CheckGlosses(words);
    // Coverage is over words that are not articles, but the English share is over all words.
    out << "\nChecks over the whole output\n"
        << "  coverage: a Russian gloss for " << checks.covered << " of " << checks.nonArticle
        << " words that are not articles (" << Percent(checks.covered, checks.nonArticle, 2) << "; target at least 99.8 %)\n"
        << "  English glosses: " << checks.english << " of " << total << " words (" << Percent(checks.english, total, 3)
        << "; target at most 0.05 %)\n"
        << "  capitalised lemma glossed in lower case where its verse writes the word with a capital: "
        << checks.capitalLowered.size() << " (target 0)\n";
    WriteList(out, words, checks.capitalLowered, 50);
    out << "  negative word whose gloss lacks the negation its verse has: " << checks.negationLost.size()
        << " (target 0)\n";
    WriteList(out, words, checks.negationLost, 50);
    out << "  participles (not used as nouns) glossed by a finite verb alone: " << checks.participleFinite.size()
        << " of " << checks.participles << " (" << Percent(checks.participleFinite.size(), checks.participles) << ")\n";
    WriteList(out, words, checks.participleFinite, 20);
    out << "  nouns, verbs and adjectives glossed by a word of no class their code allows: "
        << checks.classMismatch.size() << "\n";
    WriteList(out, words, checks.classMismatch, 20);
    out << "  capitalised lemmas glossed by a word that does not spell them: " << checks.nameUnlike.size() << " of "
        << checks.names << "\n";
    WriteList(out, words, checks.nameUnlike, 40);

    std::vector<std::pair<std::string, size_t>> english(englishLemmas.begin(), englishLemmas.end());
    // Most frequent first; the sort is stable, so lemmas with equal counts stay in the map's
    // alphabetical order.
    std::stable_sort(english.begin(), english.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\nLemmas glossed in English: " << english.size() << "\n";
    for (const auto& [lemma, count] : english) out << "  " << lemma << " " << count << "\n";

    const GlossSamples samples = DrawSamples(words, options);
    out << "\nReview sample 1: " << samples.random.size() << " words drawn uniformly among the " << samples.randomFrom
        << " words that are not articles (seed " << options.seed << ")\n";
    WriteSample(out, words, samples.random, options.review);
    out << "\nReview sample 2: " << samples.rare.size() << " words drawn uniformly among the " << samples.rareFrom
        << " words of lemmas seen fewer than " << options.rareBelow << " times (seed " << RareSeed(options) << ")\n";
    WriteSample(out, words, samples.rare, options.review);
}

GlossSamples DrawSamples(const std::vector<GlossedWord>& words, const GlossReportOptions& options) {
    // Lemma frequencies leave articles out, both for rarity and for the sampled population.
    std::map<std::string, size_t> lemmaCounts;
    for (const auto& word : words) {
        if (!IsArticle(word.word->morph)) ++lemmaCounts[word.word->lemma];
    }
    std::vector<size_t> plain, rare;
    for (size_t i = 0; i < words.size(); ++i) {
        if (IsArticle(words[i].word->morph)) continue;
        plain.push_back(i);
        // A lemma is rare when seen fewer than rareBelow times, so a rareBelow of 0 leaves the
        // rare sample empty.
        if (lemmaCounts[words[i].word->lemma] < options.rareBelow) rare.push_back(i);
    }
    GlossSamples samples;
    samples.randomFrom = plain.size();
    samples.rareFrom = rare.size();
    // Sample positions map back to word indices; as the positions increase, both samples stay in
    // text order.
    for (size_t k : SampleIndices(plain.size(), options.randomSample, options.seed)) samples.random.push_back(plain[k]);
    for (size_t k : SampleIndices(rare.size(), options.rareSample, RareSeed(options))) samples.rare.push_back(rare[k]);
    return samples;
}

void WriteReviewSheet(std::ostream& out, const std::vector<GlossedWord>& words, const GlossSamples& samples) {
    // ReadReviewSheet finds the ID, STRICT, READER, KIND and NOTE columns by these names, so they
    // must stay in step.
    out << "ID\tSAMPLE\tREFERENCE\tGREEK\tCODE\tLEMMA\tENGLISH\tGLOSS\tSOURCE\tSYNODAL\tSTRICT\tREADER\tKIND\tNOTE\n";
    const std::pair<const char*, const std::vector<size_t>*> parts[] = {{"random", &samples.random}, {"rare", &samples.rare}};
    // A word drawn into both samples is written twice under one ID; reading the sheet back merges
    // the two rows as two readers.
    for (const auto& [name, sample] : parts) {
        for (size_t index : *sample) {
            const GlossedWord& w = words[index];
            out << 'w' << index + 1 << '\t' << name << '\t' << w.reference << '\t' << EscapeTableField(w.word->form) << '\t'
                << w.word->morph << '\t' << EscapeTableField(w.word->lemma) << '\t' << EscapeTableField(w.word->english)
                << '\t' << EscapeTableField(w.result->gloss) << '\t' << GlossSourceKey(w.result->source) << '\t'
                << EscapeTableField(w.synodal ? *w.synodal : "") << "\t\t\t\t\n";
        }
    }
}

}  // namespace tavrolex
