/*
 * Holds the working state of glossing: the verses, their Russian tokens, per-verse corpus data
 * and, for each word of each verse, the chosen token positions with a strength. Take and Release
 * keep each choice in step with an owner vector that maps a token position to the word holding it,
 * -1 when free. Free functions classify Greek words and codes: auxiliary-rendered lemmas, negative
 * lemmas, finite or infinitive verb codes, and the relative distance between a word and a token.
 */
#include "GlossState.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "GlossNames.h"
#include "GlossWords.h"

namespace tavrolex {

GlossState::GlossState(std::vector<GlossVerseInput> verses, const GlossOptions& options)
    : verses(std::move(verses)), options(options), tokens(this->verses.size()), corpus(this->verses.size()),
      choices(this->verses.size()) {}

bool GlossState::SaysSomething(const GlossWordInput& word) const {
    // Only words without an Entry that are content words or adverbs qualify.
    return !Entry(word) && (IsContentWord(word.morph) || word.morph == "ADV");
}

bool GlossState::AuxiliaryOnly(const GlossWordInput& word, const std::string& display) const {
    if (!SaysSomething(word) || SaidByAuxiliary(word.lemma)) return false;
    const auto words = Words(display);
    // An empty display is never auxiliary-only; the word must say something and must not be a
    // lemma rendered by an auxiliary itself.
    return !words.empty() && std::all_of(words.begin(), words.end(), [](const std::string& x) { return IsRussianAuxiliary(x); });
}

const std::vector<std::string>& GlossState::DictionaryWords(const GlossWordInput& word) {
    auto found = dictionaryWords.find(word.english);
    if (found != dictionaryWords.end()) return found->second;
    std::vector<std::string> words;
    if (options.dictionary) words = options.dictionary->ForGloss(word.english);
    // Results are cached by English gloss, empty ones included, so each gloss is looked up once;
    // without a dictionary an empty list is cached. References into an unordered_map stay valid
    // across later insertions.
    return dictionaryWords.emplace(word.english, std::move(words)).first->second;
}

bool GlossState::InDictionary(size_t v, size_t w, size_t p) {
    const std::string& lower = tokens[v].russian[p].lower;
    for (const auto& russian : DictionaryWords(verses[v].words[w])) {
        if (SharesRussianStem(russian, lower, stemmer)) return true;
    }
    return false;
}

std::string GlossState::Rendering(size_t v, const std::vector<int>& positions, bool asPrinted,
                                  std::string* stemKey) const {
    // Stems and shown words follow the order of `positions`; printed surfaces replace display
    // forms when asPrinted.
    std::vector<std::string> shown, keys;
    for (int p : positions) {
        shown.push_back(asPrinted ? tokens[v].russian[p].surface : tokens[v].display[p]);
        keys.push_back(tokens[v].stems[p]);
    }
    if (stemKey) *stemKey = Join(keys);
    return Join(shown);
}

void GlossState::Take(size_t v, size_t w, const std::vector<int>& positions, double strength, std::vector<int>* owner) {
    Choice& choice = choices[v][w];
    for (int p : positions) {
        choice.positions.push_back(p);
        (*owner)[p] = static_cast<int>(w);
    }
    // Positions are kept sorted, and the strength keeps the strongest link taken so far.
    std::sort(choice.positions.begin(), choice.positions.end());
    choice.strength = std::max(choice.strength, strength);
}

void GlossState::Release(size_t v, size_t w, std::vector<int>* owner) {
    for (int p : choices[v][w].positions) (*owner)[p] = -1;
    // Resetting the choice clears its strength as well as its positions.
    choices[v][w] = {};
}

bool SaidByAuxiliary(const std::string& lemma) {
    static constexpr std::string_view kLemmas[] = {"εἰμί", "γίνομαι", "ὑπάρχω", "μέλλω", "ἔχω"};
    if (std::find(std::begin(kLemmas), std::end(kLemmas), lemma) != std::end(kLemmas)) return true;
    constexpr std::string_view kStand = "στημι";  // ἵστημι and its compounds
    // The suffix match covers ἵστημι and every compound ending in the same UTF-8 bytes.
    return lemma.size() >= kStand.size() && lemma.compare(lemma.size() - kStand.size(), kStand.size(), kStand) == 0;
}

bool IsNegativeLemma(const GlossWordInput& word) {
    std::string english = word.english;
    for (char& c : english) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t start = english.find_first_not_of("[(' ");
    if (start == std::string::npos) return false;
    const std::string_view gloss = std::string_view(english).substr(start);
    // The first matching English prefix decides, and then only a transliterated lemma starting
    // with Cyrillic "а" (two bytes) makes it negative, as for "unclean" with such a lemma.
    for (std::string_view prefix : {"un", "in", "im", "ir", "il", "dis", "non", "not ", "without", "less "}) {
        if (gloss.substr(0, prefix.size()) == prefix) return TransliterateGreek(word.lemma).compare(0, 2, "а") == 0;
    }
    return false;
}

bool AsPrinted(const GlossWordInput& word) { return IsCapitalisedLemma(word.lemma); }

bool IsFiniteOrInfinitive(const std::string& morph) {
    if (morph.compare(0, 2, "V-") != 0) return false;
    // For "V-2AAI-3S" the code is "2AAI", and dropping the digit leaves "AAI" with mood 'I',
    // giving true; "V-PAP-NSM" has 'P' and gives false.
    std::string_view code = std::string_view(morph).substr(2, morph.find('-', 2) - 2);
    if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
    return code.size() >= 3 && code[2] != 'P' && code[2] != 'R';
}

double Distance(size_t w, size_t words, size_t p, size_t tokens) {
    // Compares centred relative positions: word 0 of 4 (0.125) against token 1 of 8 (0.1875) gives
    // 0.0625. Both counts must be nonzero.
    return std::fabs((w + 0.5) / words - (p + 0.5) / tokens);
}

}  // namespace tavrolex
