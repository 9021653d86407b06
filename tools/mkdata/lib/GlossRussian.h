#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sb_stemmer;

namespace tavrolex {

// One word of a Synodal verse (UTF-8).
struct RussianToken {
    std::string surface;         // as printed
    std::string lower;           // lower case, ё as е
    bool sentenceStart = false;  // first in the verse or after . ! ? : ; “ (
    bool afterPunctuation = false;  // punctuation stands between it and the word before
};

// Words of a verse: runs of letters and digits, a hyphen between letters kept inside the word;
// punctuation dropped.
std::vector<RussianToken> TokenizeRussian(std::string_view verse);

// Prepositions, conjunctions and particles: alone they never render a Greek noun, verb or
// adjective. Takes a lower-case word.
bool IsRussianFunctionWord(std::string_view lower);

// Cyrillic and Latin lower case; ё becomes е so that both spellings meet.
std::string LowerRussian(std::string_view word);

// Snowball's Russian stemmer over UTF-8 lower-case words, with a cache (a verse repeats words).
class RussianStemmer {
public:
    RussianStemmer();
    ~RussianStemmer();
    RussianStemmer(const RussianStemmer&) = delete;
    RussianStemmer& operator=(const RussianStemmer&) = delete;

    const std::string& Stem(const std::string& lower);

private:
    sb_stemmer* stemmer_ = nullptr;
    std::unordered_map<std::string, std::string> cache_;
};

// Decides how a word is shown in a gloss: a capital that only starts a sentence is dropped,
// a capital the text keeps inside sentences too (Бог, Господь, names) stays. Words count by
// stem, so that "Бога" inside a sentence keeps the capital of "Бог" at its start.
class RussianCasing {
public:
    explicit RussianCasing(RussianStemmer& stemmer) : stemmer_(stemmer) {}

    void Count(const RussianToken& token);
    std::string Display(const RussianToken& token);

private:
    struct Seen {
        int capital = 0;
        int small = 0;
    };
    RussianStemmer& stemmer_;
    std::unordered_map<std::string, Seen> inside_;  // by stem, mid-sentence only
};

}  // namespace tavrolex
