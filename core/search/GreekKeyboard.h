#pragma once
#include <string>
#include <string_view>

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

// A Unicode character typed or pasted into the Greek text box: a Greek letter, small or capital,
// with or without accents and breathings, gives the code of its letter button; any other character is
// read from code page 1251 and replaced as GreekKeyFor replaces it. 0 when it is discarded.
char GreekKeyForUnicode(char32_t Typed);

// UTF-8 text put into the Greek text box from outside (pasted, dropped), composed or decomposed: the
// codes that typing it character by character gives, the discarded characters left out. "Λόγος" gives
// "logos", the search text of the letter buttons.
std::string UnicodeToSearchLetters(std::string_view Utf8);

}  // namespace tavrolex
