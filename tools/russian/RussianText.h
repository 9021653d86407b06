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
    size_t offset = 0;              // where it starts in the verse, in bytes
};

// Words of a verse: runs of letters and digits, a hyphen between letters kept inside the word;
// punctuation dropped.
std::vector<RussianToken> TokenizeRussian(std::string_view verse);

// Prepositions, conjunctions and particles: alone they never render a Greek noun, verb or
// adjective. Takes a lower-case word.
bool IsRussianFunctionWord(std::string_view lower);

// Personal pronouns, which render pronouns and never a noun, verb or adjective.
bool IsPersonalPronoun(std::string_view lower);
// Whether a Russian personal pronoun may render a Greek personal pronoun of this code (P-1NS,
// P-APM): the same person and number, for a Greek nominative a nominative, and a possessive only
// for a genitive (αὐτούς is not "они", ὑμᾶς not "нас", σε not "Твою"). Other cases pass: an accusative may be the subject of an infinitive ("когда
// он был"), a genitive absolute a clause. Any other pair of words agrees.
bool PronounAgrees(std::string_view greekMorph, std::string_view russianLower);

// Words that only carry a phrase's tense, mood or comparison (будьте почтительны, стал бить,
// более нежели): a Greek content word is never said by one of them alone. Takes a lower-case word.
bool IsRussianAuxiliary(std::string_view lower);

// Words that say "not": не, ни, нет, никто, никогда, нельзя... Takes a lower-case word.
bool IsRussianNegation(std::string_view lower);

// Whether a word carries a negation in itself: a negation word, or a word made with не-, ни- or
// без- (неверующий, бесплодный), so that "не" before it would say the opposite.
bool IsNegatedRussianWord(std::string_view lower);

// Whether any word of a gloss is a negation word, or a word by which the Synodal renders a
// negation without one: разве, неужели (a question expecting "no"), иначе ("if not").
bool GlossHasNegation(std::string_view gloss);

// The number of letters two words share at their start, and the letters of a word.
size_t SharedLetters(std::string_view a, std::string_view b);
size_t LetterCount(std::string_view word);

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

// Whether two lower-case words are forms of one word, as far as letters tell: the same Snowball
// stem, or the same first five letters, or four once a verbal prefix is set aside on one of them
// (задремали, дремлет), which catches what the stemmer keeps apart (увидел, увидев).
bool SharesRussianStem(const std::string& a, const std::string& b, RussianStemmer& stemmer);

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
