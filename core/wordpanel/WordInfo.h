#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/StringList.h"
#include "markup/Color.h"

namespace tavrolex {

// What the word panel's markup is made from: the interlinear module (forms, lemmas, codes), the
// Strong's entries, the dictionary articles indexed like the lemmas, and the two word colours.
struct TWordSources {
    const TTextModule* Module = nullptr;
    const TStrList* Strongs = nullptr;
    const TStrList* Dictionary = nullptr;
    TColor GreekColor = clBlue;  // WordGreekColor
    TColor MnemColor = clGreen;  // WordMnemColor
};

// Every occurrence of From replaced by To in one left-to-right pass, so text put in by the
// replacement is not searched again. Letter case matters.
std::string ReplaceAll(std::string_view Text, std::string_view From, std::string_view To);

// "<FG>" opens Greek text in the Nelko face (in GreekColor when Colored), "<F>" closes it.
std::string ReplaceGreekTags(std::string_view Text, bool Colored, TColor GreekColor);
// Cross references of the stored texts drawn blue and underlined.
std::string StyleLinks(std::string_view Text);
// Abbreviation tokens ("#", a code, a double quote) of the dictionary articles: explained ones
// become green "*" links, the others their replacement text.
std::string ExpandAbbreviations(std::string_view Text);

struct TAbbreviation {
    std::string Token;        // "#", the code and a double quote
    std::string Replacement;
    std::string Explanation;  // empty: the token is replaced without a link
};
// The 102 rows in the order they are applied; code page 1251.
const std::vector<TAbbreviation>& DictionaryAbbreviations();

// The explanation for a hovered "*" link target ("*#Aesch"), or nothing when the target is not
// an abbreviation of the table.
std::optional<std::string> AbbreviationHint(std::string_view Link);

// The description of a word record: form, lemma, code and its meaning, Strong's number and entry,
// and the lemma's dictionary article (Brief: form, lemma and Strong's entry only). Empty for null.
std::string GetWordInfo(const TWordSources& Sources, PTextUnit Ref, bool Brief);

// A Strong's entry alone, as a "$" link shows it. Empty when Number is outside the list.
std::string StrongEntryText(const TWordSources& Sources, int Number);
// A dictionary article with its heading, as a "%" link shows it; empty when the article is
// empty or Index is outside the list.
std::string DictionaryArticleText(const TWordSources& Sources, int Index);

// Whether a click on a unit explains it: a word (not a verse header) hit on its Greek row or
// left of its line (Line 0 or 1).
bool IsExplainableClick(PTextUnit Ref, int Line);

}  // namespace tavrolex
