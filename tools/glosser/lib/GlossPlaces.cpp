/*
 * Scores a candidate Russian position p for Greek word w against the words of the verse already
 * placed: PlaceDistance says how far p stands from where w should, and Crossings says how many
 * placed words p would leave on the wrong side. Both read `placed`, one entry per Greek word,
 * taking its front and back as the first and last Russian positions that word took.
 * ExpectedPosition supplies PlaceDistance's baseline.
 */
#include "GlossPlaces.h"

#include <algorithm>
#include <cmath>

#include "GlossFunctionWords.h"
#include "GlossWords.h"

namespace tavrolex {
namespace {

// Where a word should stand in the Russian verse, judged by the nearest neighbours on either
// side that have their Russian words.
double ExpectedPosition(size_t w, const std::vector<std::vector<int>>& placed, size_t tokens) {
    const int count = static_cast<int>(placed.size());
    int left = -1, right = -1;
    for (int x = static_cast<int>(w) - 1; x >= 0 && left < 0; --x) {
        if (!placed[x].empty()) left = x;
    }
    for (int x = static_cast<int>(w) + 1; x < count && right < 0; ++x) {
        if (!placed[x].empty()) right = x;
    }
    const int at = static_cast<int>(w);
    if (left >= 0 && right >= 0) {
        const double low = placed[left].back(), high = placed[right].front();
        // Between two placed neighbours the position is interpolated: left word 1 ending at 3,
        // right word 5 starting at 11, word 3 expects 3 + 8·2/4 = 7.
        return low + (high - low) * (at - left) / (right - left);
    }
    // With a neighbour on one side only, the word is expected one Russian token per Greek word
    // away from it.
    if (left >= 0) return placed[left].back() + (at - left);
    if (right >= 0) return placed[right].front() - (right - at);
    // With nothing placed, Greek words spread evenly over the Russian: word 2 of 10 in a verse of
    // 20 tokens expects 2.5/10·20 = 5.
    return (at + 0.5) / count * tokens;
}

}  // namespace

double PlaceDistance(const std::vector<GlossWordInput>& words, size_t w, int p,
                     const std::vector<std::vector<int>>& placed, size_t tokens) {
    double best = std::fabs(p - ExpectedPosition(w, placed, tokens));
    auto beside = [&](int x) {
        int between = 0;  // Greek words between, articles aside
        for (int y = std::min<int>(x, w) + 1; y < std::max<int>(x, w); ++y) between += !IsArticle(words[y].morph);
        const int first = placed[x].front(), last = placed[x].back();
        // Russian words strictly between p and the neighbour's span; 0 when p falls inside it,
        // e.g. first 5 and p 3 give 1.
        const int gap = p < first ? first - p - 1 : p > last ? p - last - 1 : 0;
        // Greek words between w and x, articles aside, add to the gap, so p just beside the
        // nearest placed word with nothing between in Greek scores 0.
        best = std::min(best, static_cast<double>(gap + between));
    };
    for (int x = static_cast<int>(w) - 1; x >= 0; --x) {
        if (!placed[x].empty()) {
            beside(x);
            break;
        }
    }
    for (size_t x = w + 1; x < placed.size(); ++x) {
        if (!placed[x].empty()) {
            beside(static_cast<int>(x));
            break;
        }
    }
    return best;
}

int Crossings(const std::vector<GlossWordInput>& words, size_t w, int p, const std::vector<std::vector<int>>& placed) {
    int crossings = 0;
    for (const bool left : {true, false}) {
        std::vector<size_t> crossed;
        for (size_t x = 0; x < placed.size(); ++x) {
            if (x == w || placed[x].empty() || (x < w) != left) continue;
            // On the left pass a word before w is crossed when p stands before its first Russian
            // word; on the right pass a word after w when p stands after its last.
            if (left ? p < placed[x].front() : p > placed[x].back()) crossed.push_back(x);
        }
        if (crossed.empty()) continue;
        const size_t from = std::min(crossed.front(), w), to = std::max(crossed.back(), w);
        // next stays true only while every non-article Greek word between w and the farthest
        // crossed word is itself crossed; edge becomes the outermost Russian position of that
        // crossed block.
        bool next = true, content = false;
        int edge = left ? placed[crossed.front()].front() : placed[crossed.back()].back();
        for (size_t y = from + 1; y < to; ++y) {
            if (IsArticle(words[y].morph)) continue;
            const bool isCrossed = std::find(crossed.begin(), crossed.end(), y) != crossed.end();
            next = next && isCrossed;
            if (!isCrossed) continue;
            content = content || IsContentWord(words[y].morph);
            edge = left ? std::min(edge, placed[y].front()) : std::max(edge, placed[y].back());
        }
        // The block is excused only when it holds a content word and p stands just beyond its
        // edge; otherwise each crossed word counts once.
        const bool moved = next && content && p == (left ? edge - 1 : edge + 1);
        if (!moved) crossings += static_cast<int>(crossed.size());
    }
    return crossings;
}

}  // namespace tavrolex
