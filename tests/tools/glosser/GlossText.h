#pragma once
// Small parallel texts for the glosser's tests: common words are taught by repeated verses, then
// the verse under test shows the pattern.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex::test {

// "lemma:CODE lemma:CODE:english_gloss | Русский текст"; the form is the lemma, the English
// gloss "(lemma)" unless given (an underscore for a space).
inline GlossVerseInput Verse(const std::string& line) {
    GlossVerseInput verse;
    const size_t bar = line.find(" | ");
    std::istringstream greek(line.substr(0, bar));
    std::string token;
    while (greek >> token) {
        const size_t colon = token.find(':'), second = token.find(':', colon + 1);
        const std::string lemma = token.substr(0, colon);
        std::string english = second == std::string::npos ? "(" + lemma + ")" : token.substr(second + 1);
        std::replace(english.begin(), english.end(), '_', ' ');
        verse.words.push_back({lemma, token.substr(colon + 1, second - colon - 1), english, lemma});
    }
    verse.synodal = bar == std::string::npos ? "" : line.substr(bar + 3);
    return verse;
}

class Text {
public:
    // A verse repeated to teach the aligner.
    Text& Teach(const std::string& line, int times = 12) {
        for (int i = 0; i < times; ++i) verses_.push_back(Verse(line));
        return *this;
    }
    // The verse under test; returns its index.
    size_t Add(const std::string& line, const std::string& chapter = "") {
        verses_.push_back(Verse(line));
        verses_.back().chapter = chapter;
        return verses_.size() - 1;
    }
    std::vector<std::vector<GlossResult>> Gloss(const GlossOptions& options = {},
                                                std::vector<std::string>* alignedTexts = nullptr) const {
        return BuildGlosses(verses_, options, alignedTexts);
    }

private:
    std::vector<GlossVerseInput> verses_;
};

// The filler every text shares, so that each Russian word has Greek words to be told apart from.
inline Text Base() {
    Text text;
    text.Teach("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S | Бог говорит")
        .Teach("ὁ:T-NSM ἄνθρωπος:N-NSM λέγω:V-2AAI-3S | человек сказал")
        .Teach("καί:CONJ ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | и человек пришел")
        .Teach("ὁ:T-NSM θεός:N-NSM ἔρχομαι:V-2AAI-3S καί:CONJ λέγω:V-2AAI-3S | Бог пришел и сказал");
    return text;
}

}  // namespace tavrolex::test
