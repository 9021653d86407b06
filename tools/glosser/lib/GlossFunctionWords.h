#pragma once
#include <string_view>

#include "GlossBuilder.h"

namespace tavrolex {

// Particles, conjunctions and prepositions whose Synodal rendering often is absent, or is a case
// ending rather than a word. The aligner's pick for them is kept only when it is one of the
// accepted renderings; otherwise the word gets its usual gloss.
struct FunctionWord {
    std::string_view lemma;
    std::string_view morph;     // the start of the morphology codes it covers; "" for all
    std::string_view usual;     // the gloss when the verse shows no accepted rendering ("" for none)
    std::string_view accepted;  // lower-case Russian words, separated by spaces
};

// The first entry for the lemma whose morphology prefix the code starts with; null for none.
const FunctionWord* FindFunctionWord(std::string_view lemma, std::string_view morph);

// Whether a word of the "accepted" list of the entry.
bool IsAcceptedRendering(const FunctionWord& entry, std::string_view lowerWord);

// ὅτι before direct speech (the source glosses it "-") only marks that speech follows, as the
// Synodal's colon does: ":". A causal one ("because", "for") is "потому что", never the "что" of a
// content clause nor half of "потому что". Returns the better gloss, or "" to keep `gloss`.
std::string_view SenseOfConjunction(std::string_view lemma, std::string_view english, std::string_view gloss);

// ἐγένετο "it came to pass" is impersonal: a gloss that names no neuter past (был, стал) says
// something else; it is "было". Returns the better gloss, or "" to keep `gloss`.
std::string_view ImpersonalHappening(std::string_view lemma, std::string_view morph, std::string_view english,
                                     std::string_view gloss);

// A preposition the verse shows no word for, glossed as the phrase it begins says it in Russian:
// ἐκ δεξιῶν "по (правую сторону)", ἐπὶ τῷ ὀνόματι "во (имя)"; "" when no phrase is known.
std::string_view PrepositionIdiom(std::string_view preposition, std::string_view nextLemma);

// The article (morphology code "T-..."): no Russian counterpart, its gloss stays empty.
bool IsArticle(std::string_view morph);

// οὐ and οὐχί, which in a question (PRT-I) expect the answer "yes": Russian asks "не ... ли".
bool IsQuestionNegation(const GlossWordInput& word);

// A negative word: its morphology code ends in -N (οὐ PRT-N, οὐδείς A-NSM-N, μηκέτι ADV-N).
bool IsNegativeCode(std::string_view morph);

}  // namespace tavrolex
