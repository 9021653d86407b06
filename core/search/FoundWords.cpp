/*
 * Matches a stored search request against one chapter at a time and says which interlinear records
 * and which translation byte ranges to light. The constructor normalizes the request and builds
 * its maps once. Chapter sizes a TChapterLight from the chapter's records and the translation's
 * verse count, then hands it to a lighting routine chosen by the search method. Chapter is not
 * const because matching updates the query's per-verse Found state.
 */
#include "search/FoundWords.h"

#include <cstring>

#include "search/SearchText.h"
#include "search/WordMatch.h"

namespace tavrolex {
namespace {

const uint8_t* Bytes(PTextUnit u) { return reinterpret_cast<const uint8_t*>(u); }

// Units of the chapter before its end marker; a record must lie whole inside the unit area.
int ChapterUnits(const TTextModule& Module, PTextUnit First) {
    const uint8_t* end = Module.Units + Module.UnitsSize;
    int n = 0;
    // Counts records up to the first one with GreekWord 0, the end marker; the bound check stops
    // at the end of the unit area if no marker comes first.
    for (PTextUnit u = First; Bytes(u + 1) <= end && u->GreekWord != 0; ++u) ++n;
    return n;
}

// The record after the chapter's end marker, or null at the end of the text.
PTextUnit NextChapterStart(const TTextModule& Module, PTextUnit First, int Count) {
    const uint8_t* end = Module.Units + Module.UnitsSize;
    // Skips the end marker, which is kChapterEndSize bytes rather than one record. Null when no
    // whole record fits after it or the record there has GreekWord 0.
    const uint8_t* next = Bytes(First + Count) + kChapterEndSize;
    if (next + kUnitSize > end) return nullptr;
    const auto u = reinterpret_cast<PTextUnit>(next);
    return u->GreekWord != 0 ? u : nullptr;
}

}  // namespace

bool TChapterLight::Empty() const {
    for (bool lit : Units)
        if (lit) return false;
    for (const auto& spans : Verses)
        if (!spans.empty()) return false;
    return true;
}

const std::vector<TTextSpan>& TChapterLight::VerseSpans(int Verse) const {
    // A static empty vector lets a bad verse number return a reference just as a good one does.
    static const std::vector<TTextSpan> none;
    return Verse >= 1 && static_cast<size_t>(Verse) <= Verses.size() ? Verses[Verse - 1] : none;
}

TFoundWords::TFoundWords(const TTextModule& Module, const TSimpleTextModule& Synodal, const TLastSearch& Request)
    : module_(Module), synodal_(Synodal) {
    query_.Method = Request.Method;
    query_.Text = NormalizeQuery(Request.Text);
    if (Request.WordOffset != 0) query_.Word = Module.UnitAt(Request.WordOffset);
    nothing_ = HasNoLetters(query_.Method, query_.Text);
    // A query without letters skips building maps; Chapter then returns the sized light with
    // nothing lit.
    if (nothing_) return;
    query_.Maps = BuildMaps(Module, query_.Method, query_.Text);
    // Only the Synodal search splits the text into query items; the other methods match through
    // the maps.
    if (query_.Method == kMethodSynodalText) items_ = MakeQueryItems(query_.Text);
}

TChapterLight TFoundWords::Chapter(int Book, int Chapter) {
    TChapterLight light;
    const PTextUnit first = module_.GetChapter({Book, Chapter});
    if (!first) return light;
    // The chapter number comes from ClampChapter, so the translation lookups use the clamped
    // chapter, as the view does.
    const int book = Book, chapter = module_.ClampChapter({Book, Chapter}).Chapter;
    const int count = ChapterUnits(module_, first);
    // Both vectors are sized before the early return, so callers can index them even when nothing
    // is lit.
    light.Units.assign(count, false);
    light.Verses.resize(synodal_.VerseCount(static_cast<uint16_t>(book), static_cast<uint16_t>(chapter)));
    if (nothing_) return light;
    switch (query_.Method) {
        case kMethodSynodalText: LightSynodal(book, chapter, light); break;
        case kMethodMissingInGreek: LightMissingInGreek(first, count, book, chapter, light); break;
        case kMethodMissingInTranslation: LightMissingInTranslation(first, count, light); break;
        default: LightWords(first, count, light); break;
    }
    return light;
}

void TFoundWords::LightWords(PTextUnit First, int Count, TChapterLight& Light) {
    // A verse is found when a record matched and, for typed text, every query word did; then each
    // matching record of it is lit, as the result line highlights it.
    std::vector<int> matched;
    // Ends a verse: its matched records are lit only if all of the query's maps were found within
    // it, then the Found flags are reset for the next verse.
    auto closeVerse = [&] {
        if (!matched.empty() && AllMapsFound(query_))
            for (int i : matched) Light.Units[i] = true;
        matched.clear();
        ClearFound(query_);
    };
    bool inVerse = false;
    for (int i = 0; i < Count; ++i) {
        const PTextUnit u = First + i;
        // Records before the chapter's first verse header are never matched.
        if (IsVerseHeader(u)) {
            closeVerse();
            inVerse = true;
        } else if (inVerse && IsMatch(query_, u)) {
            matched.push_back(i);
        }
    }
    // Closes the chapter's last verse, which no following header ends.
    closeVerse();
}

void TFoundWords::LightSynodal(int Book, int Chapter, TChapterLight& Light) {
    for (size_t v = 1; v <= Light.Verses.size(); ++v) {
        const char* text = synodal_.GetVerse(static_cast<uint16_t>(Book), static_cast<uint16_t>(Chapter),
                                             static_cast<uint16_t>(v));
        std::vector<TTextSpan> spans;
        if (text && MatchVerse(text, items_, nullptr, nullptr, &spans)) Light.Verses[v - 1] = std::move(spans);
    }
}

void TFoundWords::LightWholeVerse(int Book, int Chapter, int Verse, TChapterLight& Light) const {
    if (Verse < 1 || static_cast<size_t>(Verse) > Light.Verses.size()) return;
    const char* text =
        synodal_.GetVerse(static_cast<uint16_t>(Book), static_cast<uint16_t>(Chapter), static_cast<uint16_t>(Verse));
    // The whole verse becomes one range from byte 0 to its length; an empty or absent verse gets
    // none.
    if (text && *text) Light.Verses[Verse - 1] = {{0, static_cast<int>(std::strlen(text))}};
}

void TFoundWords::LightMissingInGreek(PTextUnit First, int Count, int Book, int Chapter, TChapterLight& Light) const {
    // The listing takes a header followed directly by another header, which for the chapter's last
    // verse is the next chapter's first; then the translation's verses beyond the last header.
    int lastVerse = 0;
    for (int i = 0; i < Count; ++i) {
        const PTextUnit u = First + i;
        if (!IsVerseHeader(u)) continue;
        lastVerse = u->Mnem;
        // For the last header, the next chapter's first record decides; at the end of the text it
        // is never listed.
        const PTextUnit next = i + 1 < Count ? u + 1 : NextChapterStart(module_, First, Count);
        if (!next || !IsVerseHeader(next)) continue;
        Light.Units[i] = true;
        LightWholeVerse(Book, Chapter, u->Mnem, Light);
    }
    // Translation verses numbered above the last Greek header are lit whole; for example, with
    // last header 20 and 22 translation verses, verses 21 and 22 are lit.
    for (int v = lastVerse + 1; v <= static_cast<int>(Light.Verses.size()); ++v) LightWholeVerse(Book, Chapter, v, Light);
}

void TFoundWords::LightMissingInTranslation(PTextUnit First, int Count, TChapterLight& Light) const {
    bool listed = false;
    for (int i = 0; i < Count; ++i) {
        const PTextUnit u = First + i;
        // Each header decides for the records up to the next header: they are listed when its
        // verse number exceeds the translation's verse count for its own book and chapter.
        if (IsVerseHeader(u))
            listed = u->Mnem > synodal_.VerseCount(static_cast<uint16_t>(HeaderBook(u)),
                                                    static_cast<uint16_t>(HeaderChapter(u)));
        Light.Units[i] = listed;
    }
}

}  // namespace tavrolex
