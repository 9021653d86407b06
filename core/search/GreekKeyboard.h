#pragma once
#include <string>

namespace tavrolex {

// The Greek keyboard of the search dialog. Greek is typed as the Latin codes that stand for the
// Greek letters in the Nelko encoding; Russian keys give the code of the Latin key they share.

constexpr int kGreekLetterCount = 24;

// Letter string of each letter button, by its Tag 1..24 (entry 0 is empty): the capital, the small
// letter and, for sigma, the final form. The glyph shows the whole string in the Greek font.
extern const char* const GreekLetterStrings[kGreekLetterCount + 1];

// The code a letter button types: the second character of its string; 0 for a bad Tag.
char GreekLetterCode(int Tag);

// "Клавиша " and the capital Latin letter, code page 1251; empty for a bad Tag.
std::string GreekLetterHint(int Tag);

// A typed code page 1251 character replaced as the Greek text box takes it: the small Latin code
// of its key, backspace and blank unchanged, and 0 when the key press is to be discarded.
char GreekKeyFor(char Typed);

}  // namespace tavrolex
