#include "GlossReport.h"

#include <algorithm>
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

namespace tavrolex {
namespace {

std::string Percent(size_t part, size_t total, int decimals = 1) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f %%", decimals, total ? 100.0 * part / total : 0.0);
    return buffer;
}

// Runs of words with one reference: the verses.
std::vector<std::pair<size_t, size_t>> Verses(const std::vector<GlossedWord>& words) {
    std::vector<std::pair<size_t, size_t>> verses;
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
    for (const auto& word : Words(text)) count += IsRussianNegation(word);
    return count;
}

void WriteWord(std::ostream& out, const std::vector<GlossedWord>& words, size_t index) {
    const auto& w = words[index];
    out << "  [w" << index + 1 << "] " << w.reference << "  " << w.word->form << "  " << w.word->morph << "  ["
        << w.word->lemma << "]  en \"" << w.word->english << "\"  = \"" << w.result->gloss << "\"  ("
        << GlossSourceKey(w.result->source) << ")\n";
}

void WriteList(std::ostream& out, const std::vector<GlossedWord>& words, const std::vector<size_t>& list,
               size_t limit) {
    for (size_t i = 0; i < list.size() && i < limit; ++i) WriteWord(out, words, list[i]);
    if (list.size() > limit) out << "  ... and " << list.size() - limit << " more\n";
}

void WriteSample(std::ostream& out, const std::vector<GlossedWord>& words, const std::vector<size_t>& sample,
                 const GlossReview* review) {
    size_t judged = 0, acceptable = 0;
    for (size_t index : sample) {
        if (!review) continue;
        auto found = review->find(index + 1);
        if (found == review->end()) continue;
        ++judged;
        acceptable += found->second.acceptable;
    }
    if (review) {
        double low = 0, high = 0;
        WilsonInterval(acceptable, judged, &low, &high);
        char interval[64];
        std::snprintf(interval, sizeof interval, "Wilson 95 %% %.1f-%.1f %%", 100 * low, 100 * high);
        out << "judged " << judged << " of " << sample.size() << "; acceptable " << acceptable << " ("
            << Percent(acceptable, judged) << ", " << interval << ")\n";
    }
    for (size_t index : sample) {
        out << "\n";
        WriteWord(out, words, index);
        out << "      " << (words[index].synodal ? *words[index].synodal : "") << "\n";
        if (!review) continue;
        auto found = review->find(index + 1);
        if (found == review->end()) {
            out << "      verdict: not judged\n";
        } else {
            out << "      verdict: " << (found->second.acceptable ? "acceptable" : "NOT acceptable")
                << (found->second.note.empty() ? "" : " - " + found->second.note) << "\n";
        }
    }
}

}  // namespace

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

bool GlossFromVerse(GlossSource source) {
    return source == GlossSource::Aligned || source == GlossSource::LemmaInVerse || source == GlossSource::VerseGap;
}

std::vector<size_t> SampleIndices(size_t total, size_t count, uint64_t seed) {
    count = std::min(count, total);
    // mt19937_64's output is fixed by the standard; the distributions are not, so no distribution.
    std::mt19937_64 random(seed);
    std::set<size_t> picked;
    while (picked.size() < count) picked.insert(static_cast<size_t>(random() % total));
    return {picked.begin(), picked.end()};
}

void WilsonInterval(size_t part, size_t total, double* low, double* high) {
    if (total == 0) {
        *low = 0;
        *high = 1;
        return;
    }
    const double z = 1.959964, n = static_cast<double>(total), p = part / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    *low = std::max(0.0, centre - half);
    *high = std::min(1.0, centre + half);
}

GlossChecks CheckGlosses(const std::vector<GlossedWord>& words) {
    GlossChecks checks;
    for (const auto& [begin, end] : Verses(words)) {
        std::vector<GlossWordInput> verse;
        size_t usedNegations = 0;
        for (size_t i = begin; i < end; ++i) {
            verse.push_back(*words[i].word);
            if (GlossFromVerse(words[i].result->source)) usedNegations += Negations(words[i].result->gloss);
        }
        const std::string synodal = words[begin].synodal ? *words[begin].synodal : std::string();
        const size_t verseNegations = Negations(synodal);
        const auto tokens = TokenizeRussian(synodal);
        for (size_t i = begin; i < end; ++i) {
            const GlossWordInput& word = *words[i].word;
            const GlossResult& result = *words[i].result;
            if (IsArticle(word.morph)) continue;
            ++checks.nonArticle;
            const bool english = result.source == GlossSource::English;
            checks.english += english;
            if (!english && !result.gloss.empty()) ++checks.covered;
            if (english || result.gloss.empty()) continue;
            const std::vector<std::string> glossWords = Words(result.gloss);
            if (IsNegativeCode(word.morph) && !GlossHasNegation(result.gloss) && verseNegations > usedNegations) {
                checks.negationLost.push_back(i);
            }
            const bool substantive = IsSubstantive(verse, i - begin);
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
            if (NameMatch(TransliterateGreek(word.lemma), first, true) == 0 &&
                NameMatch(TransliterateGreek(word.form), first, true) == 0) {
                checks.nameUnlike.push_back(i);
            }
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string word, verdict;
        fields >> word >> verdict;
        size_t index = 0;
        try {
            size_t used = 0;
            if (word.size() < 2 || word[0] != 'w') throw std::invalid_argument(word);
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
        std::getline(fields >> std::ws, note);
        (*review)[index] = {verdict == "ok", note};
    }
    return true;
}

void WriteGlossReport(std::ostream& out, const std::vector<GlossedWord>& words, const GlossReportOptions& options) {
    std::map<GlossSource, size_t> bySource;
    std::map<std::string, size_t> englishLemmas, lemmaCounts;
    for (const auto& word : words) {
        ++bySource[word.result->source];
        if (word.result->source == GlossSource::English) ++englishLemmas[word.word->lemma];
        if (!IsArticle(word.word->morph)) ++lemmaCounts[word.word->lemma];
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
    const size_t russian = total - bySource[GlossSource::English];
    out << "Russian gloss (all but English): " << russian << " (" << Percent(russian, total) << ")\n";

    const GlossChecks checks = CheckGlosses(words);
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
    std::stable_sort(english.begin(), english.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\nLemmas glossed in English: " << english.size() << "\n";
    for (const auto& [lemma, count] : english) out << "  " << lemma << " " << count << "\n";

    std::vector<size_t> plain, rare;
    for (size_t i = 0; i < total; ++i) {
        if (IsArticle(words[i].word->morph)) continue;
        plain.push_back(i);
        if (lemmaCounts[words[i].word->lemma] < options.rareBelow) rare.push_back(i);
    }
    std::vector<size_t> randomSample, rareSample;
    for (size_t k : SampleIndices(plain.size(), options.randomSample, options.seed)) randomSample.push_back(plain[k]);
    for (size_t k : SampleIndices(rare.size(), options.rareSample, options.seed + 1)) rareSample.push_back(rare[k]);
    out << "\nReview sample 1: " << randomSample.size() << " words drawn uniformly among the " << plain.size()
        << " words that are not articles (seed " << options.seed << ")\n";
    WriteSample(out, words, randomSample, options.review);
    out << "\nReview sample 2: " << rareSample.size() << " words drawn uniformly among the " << rare.size()
        << " words of lemmas seen fewer than " << options.rareBelow << " times (seed " << options.seed + 1 << ")\n";
    WriteSample(out, words, rareSample, options.review);
}

}  // namespace tavrolex
