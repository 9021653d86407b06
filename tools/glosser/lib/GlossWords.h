#pragma once
#include <string>
#include <vector>

#include "GlossBuilder.h"

namespace tavrolex {

// What the glosser and its report ask of a Greek word's code and of a Russian gloss.

// Nouns, verbs and adjectives, which a Russian preposition or particle alone never renders.
bool IsContentWord(const std::string& morph);
bool IsParticiple(const std::string& morph);

// A participle with its article and no noun after it (ὁ σπείρων) is a noun in all but name;
// τῶν προγεγονότων ἁμαρτημάτων is not.
bool IsSubstantive(const std::vector<GlossWordInput>& words, size_t w);

// The case (N, G, D, A, V) of a declined word's code; 0 for a word without one.
char GreekCase(const std::string& morph);

// A preposition's code with the case it governs here, taken from the first declined word after
// it (PREP-A for διὰ τὴν φωνήν): διά with the genitive is "через", with the accusative "ради".
// Any other code stays as it is.
std::string PrepositionWithCase(const std::vector<GlossWordInput>& words, size_t w);

std::string Join(const std::vector<std::string>& parts);

// The words of a gloss, lower case.
std::vector<std::string> Words(const std::string& text);

// Whether some word of a rendering may render a Greek word of this code.
bool RenderingAgrees(const std::string& morph, bool substantive, const std::string& display);

// A rendering a Greek participle is better without: a finite verb and nothing that could be a
// participle, a gerund, an adjective or a noun (λέγων "сказал").
bool IsFiniteOnly(const std::string& display);

// A reflexive verb form (вознесся, поднялась), the Russian middle and passive.
bool IsReflexive(const std::string& display);

bool HasParticipleOrGerund(const std::string& display);

}  // namespace tavrolex
