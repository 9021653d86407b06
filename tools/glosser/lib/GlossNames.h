#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// Greek proper names and the Russian words that render them. The Synodal spells names by the
// old Greek-to-Russian transliteration (β в, η и, θ ф, αι е), so a name is recognised by
// comparing the two words letter by letter, not by the word tables.

// Whether the lemma starts with a capital: a name, or a word made from one (Ἰουδαῖος).
bool IsCapitalisedLemma(std::string_view lemma);

// The lemma in Russian letters, lower case: Ἰησοῦς "иисус", Ἅβελ "авел", Βηθλεέμ "вифлеем".
std::string TransliterateGreek(std::string_view lemma);

// The transliteration as a last-resort gloss: capitalised, with the Greek nominative ending
// made Russian (Ἀρίσταρχος "Аристарх", Ἡρῴδης "Ирод").
std::string NameGlossFromGreek(std::string_view lemma);

// How well a Russian word (lower case) matches the transliteration of a name, compared by
// sounds (vowels as one, like consonants as one: Капернаум and Καφαρναούμ agree); 0 when it is not
// the name. A short match counts only for a word the verse capitalises. Higher is better.
int NameMatch(std::string_view transliteration, std::string_view russianLower, bool capitalised);

// How many consonants a Russian word (lower case) shares, from the start and letter for letter,
// with the transliteration of a Greek word: a loanword (ὑπόστασις, "ипостаси") shares four or
// more. Vowels are left out, as the two spellings place them differently.
int LoanwordMatch(std::string_view transliteration, std::string_view russianLower);

}  // namespace tavrolex
