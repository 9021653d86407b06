/*
 * Decides whether a word record matches a search query. The lemma, morphology and Strong's methods
 * compare the record with the query's start word. The typed-text methods look up the record's list
 * index in bit sets that BuildMaps computes once per query word over the whole list. IsMatch marks
 * the set it hits, AllMapsFound checks that every word was met, and ClearFound resets the marks,
 * which otherwise stay set.
 */
#include "search/WordMatch.h"

#include <string>

#include "search/SearchText.h"

namespace tavrolex {

std::unique_ptr<TBitsMap> BuildMaps(const TTextModule& Module, uint8_t Method, std::string_view NormalizedText) {
    if (Method != kMethodGloss && Method != kMethodGreekText) return nullptr;
    const bool greek = Method == kMethodGreekText;
    const TStrList& list = greek ? Module.GreekWords : Module.Glosses;
    std::string text = greek ? GreekToBase(NormalizedText) : std::string(NormalizedText);
    std::unique_ptr<TBitsMap> head;
    // Words are taken one by one; each new set is pushed at the front, so the last word ends up
    // first in the chain.
    while (true) {
        const std::string word = CutWord(text, " ");
        if (word.empty()) break;
        auto map = std::make_unique<TBitsMap>(list.Count);
        for (int32_t i = 0; i < list.Count; ++i)
            if (greek ? GreekWordMatch(word, list.Get(i)) : GlossMatch(word, list.Get(i))) map->SetBit(i, true);
        map->Next = std::move(head);
        head = std::move(map);
    }
    return head;
}

bool IsMatch(TDataStruct& Query, PTextUnit Record) {
    const PTextUnit start = Query.Word;
    switch (Query.Method) {
        case kMethodAllForms:
            // Without a start word these methods match nothing.
            return start && Record->Lemma == start->Lemma;
        case kMethodExactForm:
            return start && Record->Lemma == start->Lemma && Record->Mnem == start->Mnem;
        case kMethodStrong:
            return start && Record->Strong == start->Strong;
        case kMethodGloss:
        case kMethodGreekText: {
            const int index = Query.Method == kMethodGloss ? Record->Gloss : Record->GreekWord;
            // Only the first set holding the index is marked, even when that set is already Found.
            for (TBitsMap* map = Query.Maps.get(); map; map = map->Next.get()) {
                if (map->GetBit(index)) {
                    map->Found = true;
                    return true;
                }
            }
            return false;
        }
        default:
            return false;
    }
}

bool AllMapsFound(const TDataStruct& Query) {
    for (const TBitsMap* map = Query.Maps.get(); map; map = map->Next.get())
        if (!map->Found) return false;
    return true;
}

void ClearFound(TDataStruct& Query) {
    for (TBitsMap* map = Query.Maps.get(); map; map = map->Next.get()) map->Found = false;
}

bool HasNoLetters(uint8_t Method, std::string_view NormalizedText) {
    const bool typedText = Method == kMethodGloss || Method == kMethodGreekText || Method == kMethodSynodalText;
    return typedText && !HasSearchLetter(NormalizedText, Method == kMethodGreekText);
}

}  // namespace tavrolex
