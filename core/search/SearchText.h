#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// Query and list-entry matching of the searches, over 8-bit text (code page
// 1251 for Russian, the Nelko encoding for Greek).

// Drops the query punctuation and turns Cyrillic capitals (0xC0-0xDF) into
// small letters; Latin capitals stay, so they match only capitals in the data.
std::string NormalizeQuery(std::string_view Text);

// The Greek query folded to bare lower-case letters: accented vowels to their
// base letter, final sigma to "s", stand-alone breathings and accents removed.
std::string GreekToBase(std::string_view Text);

// The data-side fold of one Nelko byte: as GreekToBase, except that
// breathings and accents become "." so that the matcher skips them.
unsigned char GreekFold(unsigned char Byte);

// Whether a normalised query of a typed-text method holds a letter or digit that the text can
// contain (for Greek, after GreekToBase). Text pasted in a script that code page 1251 lacks
// arrives as "????", which is punctuation only; such a query finds nothing.
bool HasSearchLetter(std::string_view NormalizedQuery, bool Greek);

// The characters NormalizeQuery drops and both list matchers skip in the data.
bool IsQueryPunctuation(unsigned char Byte);

// Contains-tests of one query word against one zero-terminated list entry.
// Neither steps back after a partial match: "aab" is not found in "aaab".
bool GlossMatch(std::string_view Query, const char* Entry);
bool GreekWordMatch(std::string_view Query, const char* Entry);

// Removes from S everything up to and including the first Separator (all of S
// when there is none) and returns what came before it, trimmed of blanks and
// control characters.
std::string CutWord(std::string& S, std::string_view Separator);

// "N слов/слово/слова" and "N стихах/стихе" (code page 1251), the form chosen
// from N modulo 100 so that 111 takes the plural and 121 the singular.
std::string WordsText(int N);
std::string VersesText(int N);

}  // namespace tavrolex
