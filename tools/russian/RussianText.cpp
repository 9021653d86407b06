/*
 * Russian word helpers for matching a Synodal verse against Greek morphology codes. A verse is
 * split into tokens that carry a lower-cased form with ё folded to е, plus flags for sentence
 * starts and punctuation. Fixed word lists say whether a lower-case word is a function word,
 * pronoun, auxiliary or negation. A cached Snowball stemmer backs the stem comparisons and the
 * casing counts. RussianCasing needs Count called over the tokens before Display, since Display
 * reads the mid-sentence capital and small counts that Count gathers by stem.
 */
#include "RussianText.h"

#include <libstemmer.h>

#include <algorithm>
#include <stdexcept>

#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

bool IsLetter(char32_t c) {
    // Latin letters and any code point of the Cyrillic block U+0400..U+04FF count as letters.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x4FF);
}

bool IsWordChar(char32_t c) { return IsLetter(c) || (c >= U'0' && c <= U'9'); }

// Capitals are Latin A-Z and U+0400..U+042F, that is Ѐ-Џ followed by А-Я.
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x42F); }

// Each capital range maps by a fixed offset: А (U+0410) + 32 gives а (U+0430), and Ё (U+0401) + 80
// gives ё (U+0451). Anything else, lower case included, is returned as it is.
char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;  // А-Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;  // Ѐ-Џ, Ё among them
    return c;
}

bool EndsSentence(char32_t c) {
    // Sets the tokenizer's sentence-start flag, so the word after an opening quote or an opening
    // parenthesis is treated like the first word of a sentence.
    return c == U'.' || c == U'!' || c == U'?' || c == U':' || c == U';' || c == U'“' || c == U'(';
}

}  // namespace

std::string LowerRussian(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    size_t pos = 0;
    while (pos < word.size()) {
        char32_t c = ToLower(NextUtf8(word, pos));
        // ToLower has already run, so Ё and ё both end here as е. The word lists below are written
        // in this spelling.
        if (c == 0x451) c = 0x435;  // ё -> е
        AppendUtf8(out, c);
    }
    return out;
}

bool IsRussianFunctionWord(std::string_view lower) {
    // Linear scan over a small fixed list. The argument matches only if it is already lower case
    // with ё folded.
    static constexpr std::string_view kWords[] = {
        "а",   "без", "бы",  "в",    "во",  "да",  "для", "до",  "же",    "за",  "и",     "из",
        "изо", "к",   "ко",  "ли",   "между", "на", "над", "не", "ни",    "но",  "о",     "об",
        "обо", "от",  "ото", "перед", "по", "под", "пред", "при", "про", "с",  "со",    "у",
        "через", "чрез", "что", "чтобы", "как", "то", "ибо", "или",
    };
    for (std::string_view word : kWords) {
        if (word == lower) return true;
    }
    return false;
}

size_t SharedLetters(std::string_view a, std::string_view b) {
    size_t pa = 0, pb = 0, shared = 0;
    while (pa < a.size() && pb < b.size() && NextUtf8(a, pa) == NextUtf8(b, pb)) ++shared;
    return shared;
}

size_t LetterCount(std::string_view word) {
    size_t pos = 0, count = 0;
    while (pos < word.size()) {
        // The decoded value is discarded; only the number of characters matters, so "дом" is 6
        // bytes but 3 letters.
        NextUtf8(word, pos);
        ++count;
    }
    return count;
}

bool IsPersonalPronoun(std::string_view lower) {
    static constexpr std::string_view kWords[] = {
        "я", "меня", "мне", "мной", "мною", "ты", "тебя", "тебе", "тобой", "тобою", "он", "его", "ему", "им", "нем",
        "него", "нему", "ним", "она", "ее", "ей", "ею", "нее", "ней", "нею", "оно", "мы", "нас", "нам", "нами",
        "вы", "вас", "вам", "вами", "они", "их", "ими", "них", "ними", "себя", "себе", "собой", "собою",
    };
    for (std::string_view word : kWords) {
        if (word == lower) return true;
    }
    return false;
}

namespace {

bool IsPossessive(std::string_view lower) {
    static constexpr std::string_view kStems[] = {"мо", "тво", "сво"};
    // Endings after мо-, тво- and сво-: "й" makes мой, "его" makes моего. There is no empty
    // ending, so a bare "мо" does not match.
    static constexpr std::string_view kSoftEndings[] = {"й", "я", "е", "и", "его", "ей", "ему", "им", "их", "ими", "ею", "ю", "ем"};
    static constexpr std::string_view kHardStems[] = {"наш", "ваш"};
    // The empty ending lets the bare наш and ваш match.
    static constexpr std::string_view kHardEndings[] = {"", "а", "е", "и", "его", "ей", "ему", "им", "их", "ими", "ею", "у", "ем"};
    for (std::string_view stem : kStems) {
        // substr clamps to the word's size, so a word shorter than the stem just fails the
        // comparison.
        if (lower.substr(0, stem.size()) != stem) continue;
        const std::string_view ending = lower.substr(stem.size());
        for (std::string_view e : kSoftEndings) {
            if (ending == e) return true;
        }
    }
    for (std::string_view stem : kHardStems) {
        if (lower.substr(0, stem.size()) != stem) continue;
        const std::string_view ending = lower.substr(stem.size());
        for (std::string_view e : kHardEndings) {
            if (ending == e) return true;
        }
    }
    return false;
}

}  // namespace

bool PronounAgrees(std::string_view greekMorph, std::string_view russianLower) {
    struct Pronoun {
        std::string_view words;
        int person;
        char number;  // S, P, or ? for both
        bool nominative;
    };
    // Each entry lists space-separated forms that share one person, number and nominative flag. им
    // and ним serve both numbers, so their number is '?'.
    static constexpr Pronoun kPronouns[] = {
        {"я", 1, 'S', true},     {"меня мне мной мною", 1, 'S', false},
        {"мы", 1, 'P', true},    {"нас нам нами", 1, 'P', false},
        {"ты", 2, 'S', true},    {"тебя тебе тобой тобою", 2, 'S', false},
        {"вы", 2, 'P', true},    {"вас вам вами", 2, 'P', false},
        {"он она оно", 3, 'S', true}, {"его ему нем него нему ее ей ею нее ней нею", 3, 'S', false},
        {"они", 3, 'P', true},   {"их них ими ними", 3, 'P', false},
        {"им ним", 3, '?', false},
    };
    // Only pronoun codes are checked; every other morphology agrees.
    if (greekMorph.substr(0, 2) != "P-") return true;
    // Takes the part between the first and second hyphen, so P-1NS gives "1NS" and P-APM gives
    // "APM". With no second hyphen, find returns npos and substr takes the rest.
    std::string_view code = greekMorph.substr(2, greekMorph.find('-', 2) - 2);
    int person = 3;
    // A leading 1 or 2 sets the person; otherwise person 3 is assumed. For "1NS" the person is 1
    // and the code becomes "NS".
    if (!code.empty() && (code[0] == '1' || code[0] == '2')) {
        person = code[0] - '0';
        code.remove_prefix(1);
    }
    // A code too short to hold both a case and a number has nothing to check.
    if (code.size() < 2) return true;
    const char greekCase = code[0], number = code[1];
    // Only a genitive is said by a possessive (σου "твою"; σε is "тебя").
    if (greekCase != 'G' && IsPossessive(russianLower)) return false;
    for (const auto& pronoun : kPronouns) {
        std::string_view rest = pronoun.words;
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            // Walks the list at its spaces; a substr with npos takes the last word.
            if (rest.substr(0, space) == russianLower) {
                // The first matching form decides. A wrong person rejects, and so does a wrong
                // number when both numbers are known. A Greek nominative also needs a nominative
                // form. For P-2NP and "нас" the person 1 ≠ 2 rejects. For P-NSM and "его" person
                // and number match, but его is not nominative, so it rejects.
                if (pronoun.person != person) return false;
                if (pronoun.number != '?' && (number == 'S' || number == 'P') && pronoun.number != number) return false;
                return !(greekCase == 'N' && !pronoun.nominative);
            }
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
    }
    // A word found in no list, such as a noun, agrees.
    return true;
}

bool IsRussianAuxiliary(std::string_view lower) {
    // "есть" is left out: it is "to eat" as often.
    static constexpr std::string_view kWords[] = {
        "быть", "будь",  "будьте", "был",   "была",  "было",   "были",   "буду",  "будешь", "будет",
        "будем", "будете", "будут", "бы",   "бывает", "стал",  "стала",  "стало", "стали",  "станет",
        "станут", "стать", "нежели", "чем",
    };
    for (std::string_view word : kWords) {
        if (word == lower) return true;
    }
    return false;
}

bool IsRussianNegation(std::string_view lower) {
    static constexpr std::string_view kWords[] = {
        "не", "ни", "нет", "нельзя", "отнюдь", "никак", "никто", "никого", "никому", "никем", "ничто", "ничего",
        "ничему", "ничем", "никогда", "нигде", "никуда", "ниоткуда", "нисколько", "ничуть", "некого", "нечего",
        "негде", "некуда", "незачем", "никакой", "никакая", "никакое", "никакие", "никакого", "никакому",
        "никаким", "никаких", "никакую", "никакими", "никаком", "никоим", "нимало",
    };
    for (std::string_view word : kWords) {
        if (word == lower) return true;
    }
    return false;
}

bool IsNegatedRussianWord(std::string_view lower) {
    if (IsRussianNegation(lower)) return true;
    // A word starting with a prefix counts only when it is more than four bytes longer than that
    // prefix, which means at least three more Cyrillic letters. "небо" is 8 bytes, not over 4 + 4,
    // so it is left out; "неверный" is in.
    for (std::string_view prefix : {std::string_view("не"), std::string_view("ни"), std::string_view("без")}) {
        if (lower.size() > prefix.size() + 4 && lower.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

bool GlossHasNegation(std::string_view gloss) {
    // The whole gloss is lower-cased first and then split at single spaces. Punctuation attached
    // to a word stays part of that word.
    const std::string lower = LowerRussian(gloss);
    std::string_view rest = lower;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (IsRussianNegation(word) || word == "разве" || word == "неужели" || word == "иначе") return true;
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

std::vector<RussianToken> TokenizeRussian(std::string_view verse) {
    std::vector<RussianToken> tokens;
    // The first word of a verse starts a sentence. Punctuation before the first word is never
    // reported, because afterPunctuation also needs an earlier token.
    bool sentenceStart = true;
    bool punctuation = false;
    size_t pos = 0;
    while (pos < verse.size()) {
        const size_t start = pos;
        const char32_t c = NextUtf8(verse, pos);
        if (!IsWordChar(c)) {
            if (EndsSentence(c)) sentenceStart = true;
            // Any character that is neither a space nor a word character marks punctuation before
            // the next word; a dash on its own is one of these.
            if (c != U' ') punctuation = true;
            continue;
        }
        size_t end = pos;
        char32_t last = c;
        // Extends the word one character at a time. It reads ahead with a copy of the position, so
        // a rejected character is left for the outer loop.
        while (end < verse.size()) {
            size_t next = end;
            const char32_t d = NextUtf8(verse, next);
            if (IsWordChar(d)) {
                end = next;
                last = d;
                continue;
            }
            // A hyphen joins letters (кто-нибудь, из-за); elsewhere it is a dash.
            if (d == U'-' && IsLetter(last) && next < verse.size()) {
                // The hyphen is taken only when a letter follows it, so "кто-нибудь" stays one
                // word. In "слово - другое" the space after the hyphen ends the word. A hyphen
                // that ends the verse fails the bounds check before this.
                size_t after = next;
                if (IsLetter(NextUtf8(verse, after))) {
                    end = next;
                    last = d;
                    continue;
                }
            }
            break;
        }
        RussianToken token;
        // surface keeps the original bytes, any inner hyphen included; offset is a byte index into
        // the verse.
        token.surface = std::string(verse.substr(start, end - start));
        token.lower = LowerRussian(token.surface);
        token.sentenceStart = sentenceStart;
        token.afterPunctuation = punctuation && !tokens.empty();
        token.offset = start;
        tokens.push_back(std::move(token));
        sentenceStart = false;
        punctuation = false;
        // Resumes right after the word, so the character that ended it is read again as
        // punctuation or a space.
        pos = end;
    }
    return tokens;
}

// The handle is for Russian over UTF-8. If sb_stemmer_new returns null, construction fails with an
// exception, so a constructed object always holds a handle.
RussianStemmer::RussianStemmer() : stemmer_(sb_stemmer_new("russian", "UTF_8")) {
    if (!stemmer_) throw std::runtime_error("the Snowball Russian stemmer is not available");
}

RussianStemmer::~RussianStemmer() { sb_stemmer_delete(stemmer_); }

// Repeated words skip the stemmer. The returned reference points into the unordered_map, and map
// nodes keep their addresses when later insertions rehash.
const std::string& RussianStemmer::Stem(const std::string& lower) {
    auto found = cache_.find(lower);
    if (found != cache_.end()) return found->second;
    const sb_symbol* stem = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(lower.data()),
                                            static_cast<int>(lower.size()));
    // The stem is copied out of the stemmer's buffer with the length sb_stemmer_length reports. A
    // null or empty stem falls back to the word itself, so a non-empty word never caches an empty
    // stem.
    std::string value = stem ? std::string(reinterpret_cast<const char*>(stem), sb_stemmer_length(stemmer_))
                             : lower;
    if (value.empty()) value = lower;
    return cache_.emplace(lower, std::move(value)).first->second;
}

namespace {

std::string_view WithoutVerbalPrefix(std::string_view word) {
    // Longer prefixes come before their shorter forms (обо before об, вз before в), and the first
    // one that fits is removed. A word equal to a prefix is kept whole.
    static constexpr std::string_view kPrefixes[] = {
        "пере", "пред", "воз", "вос", "над", "низ", "нис", "обо", "ото", "под", "пре", "при", "про", "раз", "рас",
        "вз", "вс", "вы", "до", "за", "из", "ис", "на", "об", "от", "по", "со", "во", "с", "у", "в",
    };
    for (std::string_view prefix : kPrefixes) {
        if (word.size() > prefix.size() && word.substr(0, prefix.size()) == prefix) return word.substr(prefix.size());
    }
    return word;
}

}  // namespace

namespace {

// щ written ст, the alternation of очищать and очистить, which letters alone keep apart.
std::string WithoutAlternation(const std::string& word) {
    static const std::string kShch = "щ", kSt = "ст";
    std::string out;
    // Works on bytes: each two-byte щ becomes ст and every other byte is copied. "очищать" becomes
    // "очистать", which shares five letters with "очистить".
    for (size_t at = 0; at < word.size();) {
        if (word.compare(at, kShch.size(), kShch) == 0) {
            out += kSt;
            at += kShch.size();
        } else {
            out += word[at++];
        }
    }
    return out;
}

bool SharesStem(const std::string& a, const std::string& b, RussianStemmer& stemmer) {
    if (stemmer.Stem(a) == stemmer.Stem(b)) return true;
    // Second test: the first five letters must agree, or four when the shorter word has exactly
    // five, since min(5, shorter - 1) gives 4 there. "увидел" and "увидев" share "увиде", which is
    // 5.
    const size_t shorter = std::min(LetterCount(a), LetterCount(b));
    if (shorter >= 5 && SharedLetters(a, b) >= std::min<size_t>(5, shorter - 1)) return true;
    // The prefix comes off one word only: сказал and показал share "казал" but are not one word.
    auto sharedBare = [](std::string_view prefixed, std::string_view other) {
        // Applies only when a prefix actually came off and both remaining words have five letters
        // or more; then four shared letters suffice. "задремали" loses "за" and becomes "дремали",
        // which shares "дрем" with "дремлет".
        const std::string_view bare = WithoutVerbalPrefix(prefixed);
        return bare.size() < prefixed.size() && std::min(LetterCount(bare), LetterCount(other)) >= 5 &&
               SharedLetters(bare, other) >= 4;
    };
    return sharedBare(a, b) || sharedBare(b, a);
}

}  // namespace

bool SharesRussianStem(const std::string& a, const std::string& b, RussianStemmer& stemmer) {
    if (SharesStem(a, b, stemmer)) return true;
    const std::string plainA = WithoutAlternation(a), plainB = WithoutAlternation(b);
    // The second pass runs only when the щ→ст rewrite changed one of the words.
    return (plainA != a || plainB != b) && SharesStem(plainA, plainB, stemmer);
}

void RussianCasing::Count(const RussianToken& token) {
    // Sentence-initial tokens are skipped, since a capital there says nothing about the word
    // itself.
    if (token.sentenceStart || token.surface.empty()) return;
    size_t pos = 0;
    // Keyed by stem, so "Бог" and "Бога" pool their counts. operator[] creates a zeroed entry the
    // first time a stem is seen.
    Seen& seen = inside_[stemmer_.Stem(token.lower)];
    if (IsUpper(NextUtf8(token.surface, pos))) {
        ++seen.capital;
    } else {
        ++seen.small;
    }
}

std::string RussianCasing::Display(const RussianToken& token) {
    size_t pos = 0;
    const char32_t first = token.surface.empty() ? 0 : NextUtf8(token.surface, pos);
    // Only a capital at a sentence start can be lowered; every other token is shown as printed.
    if (!token.sentenceStart || !IsUpper(first)) return token.surface;
    auto found = inside_.find(stemmer_.Stem(token.lower));
    // The capital stays only when the stem was seen capitalised more often than not mid-sentence.
    // With 3 capital and 1 small it stays; a 1:1 tie or an unseen stem lowers it.
    if (found != inside_.end() && found->second.capital > found->second.small) return token.surface;
    std::string out;
    // Only the first character is lowered. pos already points past it, so the rest is appended
    // byte for byte.
    AppendUtf8(out, ToLower(first));
    out.append(token.surface, pos, std::string::npos);
    return out;
}

}  // namespace tavrolex
