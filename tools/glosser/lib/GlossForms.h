#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GlossBuilder.h"
#include "RussianMorphology.h"

namespace tavrolex {

// Forms of a rendering from another verse (GlossForms.cpp gives the rules): the Russian form a
// Greek word asks for, and a rendering put into it by the Russian dictionary's paradigm.

// The Russian grammemes that say word w's form: a case and number (and a gender in the singular)
// for a declined word, by the preposition that governs it; a tense, person, number or mood for a
// verb. 0 where the Greek form says nothing Russian can follow (a subjunctive, a vocative, an
// indeclinable word, a personal pronoun).
uint64_t RussianFormFor(const std::vector<GlossWordInput>& words, size_t w);

// A one-word rendering from another verse in the form word w asks for: the rendering's lexeme in
// that form, keeping its part of speech (a gerund stays a gerund, a participle its tense and
// voice) and the capital of its first letter. The rendering as it is when it is no single word the
// dictionary knows, or its paradigm lacks the form.
std::string InflectRendering(const RussianMorphology& morphology, const std::vector<GlossWordInput>& words, size_t w,
                             const std::string& rendering);

}  // namespace tavrolex
