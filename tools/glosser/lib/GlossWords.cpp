#include "GlossWords.h"

#include <cctype>
#include <cstring>

#include "GlossFunctionWords.h"
#include "RussianText.h"
#include "RussianWordClass.h"

namespace tavrolex {

bool IsContentWord(const std::string& morph) {
    return morph.compare(0, 2, "N-") == 0 || morph.compare(0, 2, "V-") == 0 || morph.compare(0, 2, "A-") == 0;
}

bool IsParticiple(const std::string& morph) {
    if (morph.compare(0, 2, "V-") != 0) return false;
    const size_t end = morph.find('-', 2);
    return morph[(end == std::string::npos ? morph.size() : end) - 1] == 'P';
}

bool IsSubstantive(const std::vector<GlossWordInput>& words, size_t w) {
    if (!IsParticiple(words[w].morph)) return false;
    // A noun after it in the same case, number and gender is what it describes (τῶν προγεγονότων
    // ἁμαρτημάτων); in another it is its object (ὁ δεχόμενος προφήτην).
    auto ending = [](const std::string& morph) { return morph.substr(morph.rfind('-') + 1); };
    if (w + 1 < words.size() && words[w + 1].morph.compare(0, 2, "N-") == 0 &&
        ending(words[w + 1].morph) == ending(words[w].morph)) {
        return false;
    }
    auto is = [&](size_t x, const char* prefix) { return words[x].morph.compare(0, std::strlen(prefix), prefix) == 0; };
    // Back to the article over what may stand between it and the participle: particles,
    // pronouns, adverbs, a prepositional phrase (ὁ ἐμὲ δεχόμενος, τῶν κατὰ πόλιν ἐπιπορευομένων).
    size_t x = w;
    while (x > 0 && w - x < 5) {
        --x;
        if (IsArticle(words[x].morph)) return true;
        if (is(x, "CONJ") || is(x, "PRT") || is(x, "P-") || is(x, "ADV")) continue;
        if (is(x, "N-") || is(x, "A-")) {
            // A noun is passed over only inside a prepositional phrase, with its own article.
            size_t before = x;
            if (before > 0 && IsArticle(words[before - 1].morph)) --before;
            if (before == 0 || !is(before - 1, "PREP")) return false;
            x = before - 1;
            continue;
        }
        return false;
    }
    return false;
}

char GreekCase(const std::string& morph) {
    if (morph.size() < 3 || morph[1] != '-') return 0;
    size_t at = 2;
    switch (morph[0]) {
    case 'N': case 'A': case 'T': case 'D': case 'R': case 'X': case 'I': case 'K': case 'C': case 'Q': case 'F':
        break;
    case 'P':  // P-1DS, P-GSM
        if (std::isdigit(static_cast<unsigned char>(morph[at]))) ++at;
        break;
    case 'S':  // S-1SNSF: person and the possessor's number first
        at += 2;
        break;
    default:
        return 0;
    }
    // A number after the case: indeclinables (A-NUI, N-PRI) have none.
    if (at + 1 >= morph.size() || (morph[at + 1] != 'S' && morph[at + 1] != 'P')) return 0;
    const char c = morph[at];
    return std::strchr("NGDAV", c) ? c : 0;
}

std::string PrepositionWithCase(const std::vector<GlossWordInput>& words, size_t w) {
    const std::string& morph = words[w].morph;
    if (morph != "PREP") return morph;
    // A few words on: an adverb or particle may stand between (διὰ παντὸς, ἐκ τότε).
    for (size_t x = w + 1; x < words.size() && x <= w + 3; ++x) {
        if (const char c = GreekCase(words[x].morph)) return morph + '-' + c;
        if (words[x].morph == "PREP") break;
    }
    return morph;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (const auto& token : TokenizeRussian(text)) words.push_back(token.lower);
    return words;
}

bool RenderingAgrees(const std::string& morph, bool substantive, const std::string& display) {
    for (const auto& word : Words(display)) {
        if (ClassesAgree(morph, substantive, GuessRussianClasses(word))) return true;
    }
    return false;
}

bool IsFiniteOnly(const std::string& display) {
    bool finite = false;
    for (const auto& word : Words(display)) {
        const unsigned classes = GuessRussianClasses(word);
        if (classes & (kRuParticiple | kRuGerund | kRuShort)) return false;
        // A past form a gerund can be made of (услышала) is taken for the verb it most likely is.
        if ((classes & (kRuAdjective | kRuNoun)) && (LetterCount(word) < 6 || GerundOf(word, true).empty())) return false;
        if (classes & kRuVerb) finite = true;
    }
    return finite;
}

bool IsReflexive(const std::string& display) {
    for (const auto& word : Words(display)) {
        const size_t size = word.size();
        if (size > 4 && (word.compare(size - 4, 4, "ся") == 0 || word.compare(size - 4, 4, "сь") == 0) &&
            (GuessRussianClasses(word) & (kRuVerb | kRuInfinitive | kRuGerund | kRuParticiple))) {
            return true;
        }
    }
    return false;
}

bool HasParticipleOrGerund(const std::string& display) {
    for (const auto& word : Words(display)) {
        if (GuessRussianClasses(word) & (kRuParticiple | kRuGerund)) return true;
    }
    return false;
}


}  // namespace tavrolex
