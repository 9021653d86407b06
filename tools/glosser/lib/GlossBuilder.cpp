#include "GlossBuilder.h"

#include <algorithm>

#include "GlossChoosing.h"
#include "GlossFallbacks.h"
#include "GlossState.h"
#include "GlossTraining.h"
#include "GlossWords.h"

namespace tavrolex {
namespace {

// A preposition's renderings are counted and chosen by the case it governs.
std::vector<GlossVerseInput> WithPrepositionCases(std::vector<GlossVerseInput> verses) {
    for (auto& verse : verses) {
        std::vector<std::string> codes;
        for (size_t w = 0; w < verse.words.size(); ++w) codes.push_back(PrepositionWithCase(verse.words, w));
        for (size_t w = 0; w < verse.words.size(); ++w) verse.words[w].morph = std::move(codes[w]);
    }
    return verses;
}

}  // namespace

std::vector<std::vector<GlossResult>> BuildGlosses(const std::vector<GlossVerseInput>& verses,
                                                   const GlossOptions& options, std::vector<std::string>* alignedTexts) {
    GlossState s(WithPrepositionCases(verses), options);
    TrainAligner(s);
    for (size_t v = 0; v < s.verses.size(); ++v) ChooseWords(s, v);
    // A rare lemma's choices in its other verses tell which word of this one renders it
    // (παραχειμάσαι is "перезимовать" where Tit 3:12 has "перезимовать" too): a second round.
    CollectRareRenderings(s);
    for (size_t v = 0; v < s.verses.size(); ++v) {
        const auto& rare = s.tokens[v].rare;
        if (std::find(rare.begin(), rare.end(), 1) != rare.end()) ChooseWords(s, v);
    }
    CountRenderings(s);
    std::vector<std::vector<GlossResult>> results(s.verses.size());
    for (size_t v = 0; v < s.verses.size(); ++v) results[v] = GlossVerse(s, v);
    if (alignedTexts) *alignedTexts = AlignedTexts(s);
    return results;
}

}  // namespace tavrolex
