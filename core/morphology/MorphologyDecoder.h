#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// A morphology code ("V-2AAI-3S", "N-GSF", "PRT-N") as Russian grammatical terms in code page
// 1251, joined by separator. Empty when the part of speech is missing or unknown.
std::string DecodeMorphology(std::string_view code, std::string_view separator);

// The two ways of taking the next piece of a code; both shrink rest.
// The text before the first "-" (all of rest when there is none); the dash is dropped.
std::string_view CutDash(std::string_view& rest);
// The first character, or the first two when it is "1", "2" or "3" ("2A" is one tense).
std::string_view CutCode(std::string_view& rest);

}  // namespace tavrolex
