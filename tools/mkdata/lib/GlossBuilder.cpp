#include "GlossBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "GlossFunctionWords.h"
#include "GlossRussian.h"

namespace tavrolex {
namespace {

class Vocabulary {
public:
    int Id(const std::string& word) { return ids_.emplace(word, static_cast<int>(ids_.size())).first->second; }

private:
    std::unordered_map<std::string, int> ids_;
};

// How often each rendering (a sequence of Russian stems) was aligned to a lemma, or to a lemma
// with one morphology code, and in which spellings.
class RenderingCounts {
public:
    void Add(const std::string& key, const std::string& stems, const std::string& display, double strength) {
        Entry& entry = byKey_[key][stems];
        ++entry.count;
        entry.strength += strength;
        ++entry.displays[display];
    }

    // The most frequent rendering in its most frequent spelling. Among equally frequent ones the
    // one with the stronger links wins: a lemma seen twice with two renderings should not get
    // the one that sorts first.
    const std::string* Best(const std::string& key) const {
        auto found = byKey_.find(key);
        if (found == byKey_.end()) return nullptr;
        const Entry* best = nullptr;
        for (const auto& [stems, entry] : found->second) {
            if (!best || entry.count > best->count || (entry.count == best->count && entry.strength > best->strength)) {
                best = &entry;
            }
        }
        const std::string* display = nullptr;
        int count = 0;
        for (const auto& [text, n] : best->displays) {
            if (n > count) {
                display = &text;
                count = n;
            }
        }
        return display;
    }

    // Whether the key was seen at all, and the share of its renderings that were these stems.
    bool Has(const std::string& key) const { return byKey_.count(key) != 0; }
    double Share(const std::string& key, const std::string& stems) const {
        auto found = byKey_.find(key);
        if (found == byKey_.end()) return 0;
        int total = 0, count = 0;
        for (const auto& [rendering, entry] : found->second) {
            total += entry.count;
            if (rendering == stems) count = entry.count;
        }
        return total ? static_cast<double>(count) / total : 0;
    }

private:
    struct Entry {
        int count = 0;
        double strength = 0;
        std::map<std::string, int> displays;
    };
    std::unordered_map<std::string, std::map<std::string, Entry>> byKey_;
};

struct VerseTokens {
    std::vector<RussianToken> russian;
    std::vector<std::string> display;
    std::vector<std::string> stems;
    std::vector<int> wordOfSource;  // model position -> index of the Greek word
};

double Strength(const AlignLink& link) { return std::max(link.forward, link.backward); }

struct PhraseRules {
    double minLink = 0;
    double minPhraseLink = 0;
    size_t maxWords = 1;
};

// The Russian words of one Greek word: its strongest link, grown by the links next to it, so that
// a phrase (себя самих) stays whole and a stray link elsewhere in the verse is dropped. A phrase
// does not reach across punctuation.
std::vector<int> CoreRun(const std::vector<AlignLink>& links, const std::vector<RussianToken>& russian,
                         const PhraseRules& rules, double* strength) {
    const AlignLink* strongest = nullptr;
    for (const auto& link : links) {
        if (Strength(link) >= rules.minLink && (!strongest || Strength(link) > Strength(*strongest))) {
            strongest = &link;
        }
    }
    if (!strongest) return {};
    *strength = Strength(*strongest);
    std::vector<int> run{strongest->target};
    for (bool grown = true; grown && run.size() < rules.maxWords;) {
        grown = false;
        for (const auto& link : links) {
            if (run.size() == rules.maxWords || std::sqrt(link.forward * link.backward) < rules.minPhraseLink) continue;
            if (link.target == run.front() - 1 && !russian[run.front()].afterPunctuation) {
                run.insert(run.begin(), link.target);
                grown = true;
            } else if (link.target == run.back() + 1 && !russian[link.target].afterPunctuation) {
                run.push_back(link.target);
                grown = true;
            }
        }
    }
    return run;
}

// Nouns, verbs and adjectives, which a Russian preposition or particle alone never renders.
bool IsContentWord(const std::string& morph) {
    return morph.compare(0, 2, "N-") == 0 || morph.compare(0, 2, "V-") == 0 || morph.compare(0, 2, "A-") == 0;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

class Glosser {
public:
    Glosser(const std::vector<GlossVerseInput>& verses, const GlossOptions& options)
        : verses_(verses), options_(options), tokens_(verses.size()), corpus_(verses.size()),
          aligned_(verses.size()) {}

    std::vector<std::vector<GlossResult>> Run() {
        Tokenize();
        AlignWords();
        CountRenderings();
        std::vector<std::vector<GlossResult>> results(verses_.size());
        for (size_t v = 0; v < verses_.size(); ++v) results[v] = GlossVerse(v);
        return results;
    }

private:
    const FunctionWord* Entry(const GlossWordInput& word) const { return FindFunctionWord(word.lemma, word.morph); }

    void Tokenize() {
        RussianStemmer stemmer;
        RussianCasing casing(stemmer);
        for (size_t v = 0; v < verses_.size(); ++v) {
            tokens_[v].russian = TokenizeRussian(verses_[v].synodal);
            for (const auto& token : tokens_[v].russian) casing.Count(token);
        }
        Vocabulary stems;
        for (size_t v = 0; v < verses_.size(); ++v) {
            VerseTokens& verse = tokens_[v];
            for (const auto& token : verse.russian) {
                verse.display.push_back(casing.Display(token));
                verse.stems.push_back(stemmer.Stem(token.lower));
                corpus_[v].target.push_back(stems.Id(verse.stems.back()));
            }
            // The article has no Russian counterpart; left in, it would only draw links.
            const auto& words = verses_[v].words;
            for (size_t w = 0; w < words.size(); ++w) {
                if (IsArticle(words[w].morph)) continue;
                verse.wordOfSource.push_back(static_cast<int>(w));
                corpus_[v].source.push_back(lemmas_.Id(words[w].lemma));
            }
        }
    }

    // The Russian words each Greek word renders in its verse. A function word keeps only the
    // renderings its table entry accepts, and those may form a phrase (так что) however weakly
    // the second word is linked; a noun, verb or adjective never takes a Russian preposition or
    // particle.
    void AlignWords() {
        aligner_.emplace(corpus_, options_.aligner);
        aligner_->Train();
        strength_.resize(verses_.size());
        for (size_t v = 0; v < verses_.size(); ++v) {
            const auto& words = verses_[v].words;
            const auto& russian = tokens_[v].russian;
            std::vector<std::vector<AlignLink>> byWord(words.size());
            for (const auto& link : aligner_->Links(v)) {
                const auto& word = words[tokens_[v].wordOfSource[link.source]];
                const std::string& lower = russian[link.target].lower;
                const FunctionWord* entry = Entry(word);
                if (entry ? IsAcceptedRendering(*entry, lower)
                          : !IsContentWord(word.morph) || !IsRussianFunctionWord(lower)) {
                    byWord[tokens_[v].wordOfSource[link.source]].push_back(link);
                }
            }
            KeepStrongestClaim(&byWord, words, russian.size());
            aligned_[v].resize(words.size());
            strength_[v].assign(words.size(), 0.0);
            for (size_t w = 0; w < words.size(); ++w) {
                const PhraseRules rules{options_.minLink, Entry(words[w]) ? 0.0 : options_.minPhraseLink,
                                        options_.maxWords};
                aligned_[v][w] = CoreRun(byWord[w], russian, rules, &strength_[v][w]);
            }
        }
    }

    // A Russian word linked to several Greek words that are not function words renders the one
    // it is most strongly linked to; the others lose it (σκοτία keeps "тьма", and κατέλαβεν
    // does not take it too).
    void KeepStrongestClaim(std::vector<std::vector<AlignLink>>* byWord, const std::vector<GlossWordInput>& words,
                            size_t russianCount) const {
        std::vector<double> strongest(russianCount, 0.0);
        auto claims = [&](size_t w) { return !Entry(words[w]); };
        for (size_t w = 0; w < words.size(); ++w) {
            if (!claims(w)) continue;
            for (const auto& link : (*byWord)[w]) strongest[link.target] = std::max(strongest[link.target], Strength(link));
        }
        for (size_t w = 0; w < words.size(); ++w) {
            if (!claims(w)) continue;
            auto& links = (*byWord)[w];
            links.erase(std::remove_if(links.begin(), links.end(),
                                       [&](const AlignLink& link) { return Strength(link) < strongest[link.target]; }),
                        links.end());
        }
    }

    std::string Rendering(size_t v, const std::vector<int>& positions, std::string* stemKey) const {
        std::vector<std::string> shown, keys;
        for (int p : positions) {
            shown.push_back(tokens_[v].display[p]);
            keys.push_back(tokens_[v].stems[p]);
        }
        if (stemKey) *stemKey = Join(keys);
        return Join(shown);
    }

    void CountRenderings() {
        for (size_t v = 0; v < verses_.size(); ++v) {
            for (size_t w = 0; w < verses_[v].words.size(); ++w) {
                if (aligned_[v][w].empty()) continue;
                const auto& word = verses_[v].words[w];
                std::string key;
                const std::string shown = Rendering(v, aligned_[v][w], &key);
                counts_.Add(word.lemma + '\t' + word.morph, key, shown, strength_[v][w]);
                counts_.Add(word.lemma, key, shown, strength_[v][w]);
            }
        }
    }

    // A word the aligner left alone may still have in its verse, on a word nothing else took, a
    // rendering that both word tables favour: that word, as the verse has it, fits best. When the
    // same form (lemma and morphology) was aligned elsewhere, only its usual renderings there
    // count, so that a pronoun does not take the wrong case (μου is not "я").
    static constexpr double kMinFormShare = 0.05;
    int FindKnownRendering(size_t v, const GlossWordInput& word, const std::vector<char>& taken) {
        const int lemma = lemmas_.Id(word.lemma);
        const std::string form = word.lemma + '\t' + word.morph;
        const bool formSeen = counts_.Has(form);
        int best = -1;
        double bestScore = options_.minPhraseLink;
        for (size_t p = 0; p < taken.size(); ++p) {
            if (taken[p] || (formSeen && counts_.Share(form, tokens_[v].stems[p]) < kMinFormShare)) continue;
            if (IsContentWord(word.morph) && IsRussianFunctionWord(tokens_[v].russian[p].lower)) continue;
            const int stem = corpus_[v].target[p];
            const double score = std::sqrt(aligner_->Forward(lemma, stem) * aligner_->Backward(lemma, stem));
            if (score >= bestScore) {
                best = static_cast<int>(p);
                bestScore = score;
            }
        }
        return best;
    }

    std::vector<GlossResult> GlossVerse(size_t v) {
        const auto& words = verses_[v].words;
        std::vector<char> taken(tokens_[v].russian.size(), 0);
        for (const auto& positions : aligned_[v]) {
            for (int p : positions) taken[p] = 1;
        }
        std::vector<GlossResult> results;
        for (size_t w = 0; w < words.size(); ++w) {
            const auto& word = words[w];
            const FunctionWord* entry = Entry(word);
            const std::string* usual = counts_.Best(word.lemma + '\t' + word.morph);
            GlossResult result;
            int found = -1;
            if (IsArticle(word.morph)) {
                result.source = GlossSource::Article;
            } else if (!aligned_[v][w].empty()) {
                result = {Rendering(v, aligned_[v][w], nullptr), GlossSource::Aligned};
            } else if (entry) {
                result = {usual ? *usual : std::string(entry->usual), GlossSource::FunctionWord};
            } else if ((found = FindKnownRendering(v, word, taken)) >= 0) {
                taken[found] = 1;
                result = {tokens_[v].display[found], GlossSource::LemmaInVerse};
            } else if (usual || (usual = counts_.Best(word.lemma))) {
                result = {*usual, GlossSource::LemmaDefault};
            } else {
                result = {word.english, GlossSource::English};
            }
            results.push_back(std::move(result));
        }
        return results;
    }

    const std::vector<GlossVerseInput>& verses_;
    const GlossOptions& options_;
    std::vector<VerseTokens> tokens_;
    std::vector<SentencePair> corpus_;
    Vocabulary lemmas_;
    std::optional<WordAligner> aligner_;  // made once the corpus is complete
    std::vector<std::vector<std::vector<int>>> aligned_;  // [verse][word] -> Russian positions
    std::vector<std::vector<double>> strength_;           // [verse][word] -> its strongest link
    RenderingCounts counts_;
};

}  // namespace

std::vector<std::vector<GlossResult>> BuildGlosses(const std::vector<GlossVerseInput>& verses,
                                                   const GlossOptions& options) {
    return Glosser(verses, options).Run();
}

}  // namespace tavrolex
