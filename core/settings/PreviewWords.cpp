/*
 * Picks the two sample words of the fonts dialog from the loaded module by walking its text record
 * by record. Each chapter is a run of unit records, verse headers mixed among the words, ended by
 * a record whose GreekWord is 0. WordPreviewUnit tries a fixed book first and falls back to the
 * whole text. SearchPreviewUnit makes one pass over the whole text to count, per lemma, the verses
 * it occurs in, then picks from those counts.
 */
#include "settings/PreviewWords.h"

#include <vector>

namespace tavrolex {

namespace {

// Book number tried first by WordPreviewUnit; a module without it falls through to the first word
// of the text.
constexpr int kJohn = 4;

// Calls f(unit) for every record of every chapter in text order, verse headers included; stops
// early when f returns false.
template <class F>
void ForEachUnit(const TTextModule& Module, F f) {
    for (int book = 1; book <= Module.BookCount; ++book) {
        const int chapters = Module.ChapterCount(book);
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            // A null chapter pointer skips the chapter; otherwise the walk stops at the
            // terminating record with GreekWord 0.
            for (PTextUnit u = Module.GetChapter({book, chapter}); u && u->GreekWord != 0; ++u)
                if (!f(u)) return;
        }
    }
}

// With withinVerse, a header met before any word means the verse is empty, so the result is null
// rather than a word of the next verse.
PTextUnit FirstWordFrom(PTextUnit u, bool withinVerse) {
    for (; u && u->GreekWord != 0; ++u) {
        if (!IsVerseHeader(u)) return u;
        if (withinVerse) return nullptr;
    }
    return nullptr;
}

}  // namespace

PTextUnit WordPreviewUnit(const TTextModule& Module) {
    if (Module.ChapterCount(kJohn) >= 1) {
        const PTextUnit start = Module.GetChapter({kJohn, 1});
        for (PTextUnit u = start; u && u->GreekWord != 0; ++u)
            if (IsVerseHeader(u) && u->Mnem == 1) {
                if (PTextUnit word = FirstWordFrom(u + 1, true)) return word;
                // The verse holds no word, so the first word of the chapter is taken instead.
                break;
            }
        if (PTextUnit word = FirstWordFrom(start, false)) return word;
    }
    PTextUnit first = nullptr;
    // Returning false from the callback ends the walk at the first non-header record.
    ForEachUnit(Module, [&](PTextUnit u) {
        if (IsVerseHeader(u)) return true;
        first = u;
        return false;
    });
    return first;
}

PTextUnit SearchPreviewUnit(const TTextModule& Module, int MaxVerses) {
    struct Figures {
        int verses = 0;
        int lastVerse = -1;  // ordinal of the last verse counted
        PTextUnit first = nullptr;
        int firstOrdinal = 0;  // text order of the first occurrence
    };
    // A negative lemma count gives an empty table, so no lemma qualifies and the result is null.
    std::vector<Figures> lemmas(Module.Lemmas.Count > 0 ? Module.Lemmas.Count : 0);
    // verse is the index of the latest header, 0 after the first; ordinal numbers every record in
    // text order, headers included.
    int verse = -1, ordinal = 0;
    ForEachUnit(Module, [&](PTextUnit u) {
        ++ordinal;
        if (IsVerseHeader(u)) {
            ++verse;
        } else if (u->Lemma < lemmas.size()) {
            Figures& f = lemmas[u->Lemma];
            if (!f.first) {
                f.first = u;
                f.firstOrdinal = ordinal;
            }
            // A lemma is counted once per verse however often it repeats there: occurrences in
            // verses 0, 0 and 2 give verses 2.
            if (f.lastVerse != verse) {
                f.lastVerse = verse;
                ++f.verses;
            }
        }
        return true;
    });
    const Figures* best = nullptr;
    for (const Figures& f : lemmas) {
        if (!f.first || f.verses > MaxVerses) continue;
        // With MaxVerses 3, lemmas counted 2, 3 and 3 with first ordinals 10, 40 and 25 give the
        // one at 25.
        if (!best || f.verses > best->verses || (f.verses == best->verses && f.firstOrdinal < best->firstOrdinal)) best = &f;
    }
    return best ? best->first : nullptr;
}

}  // namespace tavrolex
