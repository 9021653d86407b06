/*
 * Counts, over a corpus of aligned verse pairs, how many verses each source word id and each
 * target word id stands in, and how many verses hold both. Ids are counted once per verse, each
 * source-target pair becomes one 64-bit key, and the keys are sorted and run-length counted into
 * parallel vectors. Lookups binary-search those keys, and Dice combines the three counts.
 */
#include "GlossCooccurrence.h"

#include <algorithm>

namespace tavrolex {
namespace {

// Repeats within one verse collapse, so {4,2,4} becomes {2,4} and a word counts once per verse.
std::vector<int> Distinct(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void Count(const std::vector<int>& ids, std::vector<int>* verses) {
    for (int id : ids) {
        // Tables are indexed by id and grow to cover each new larger id, with new slots at zero.
        if (verses->size() <= static_cast<size_t>(id)) verses->resize(id + 1, 0);
        ++(*verses)[id];
    }
}

}  // namespace

Cooccurrence::Cooccurrence(const std::vector<SentencePair>& corpus) {
    std::vector<int64_t> all;
    for (const auto& pair : corpus) {
        const std::vector<int> sources = Distinct(pair.source), targets = Distinct(pair.target);
        Count(sources, &sourceVerses_);
        Count(targets, &targetVerses_);
        for (int s : sources) {
            for (int t : targets) all.push_back(Key(s, t));
        }
    }
    // Each run of equal keys becomes one entry whose count is the run's length, which keeps pairs_
    // sorted and unique and pairVerses_ parallel to it.
    std::sort(all.begin(), all.end());
    for (size_t i = 0; i < all.size();) {
        size_t j = i;
        while (j < all.size() && all[j] == all[i]) ++j;
        pairs_.push_back(all[i]);
        pairVerses_.push_back(static_cast<int>(j - i));
        i = j;
    }
}

int Cooccurrence::Together(int source, int target) const {
    if (source < 0 || target < 0) return 0;
    const auto found = std::lower_bound(pairs_.begin(), pairs_.end(), Key(source, target));
    return found == pairs_.end() || *found != Key(source, target) ? 0 : pairVerses_[found - pairs_.begin()];
}

double Cooccurrence::Dice(int source, int target) const {
    const int together = Together(source, target);
    // For example, together 2, source in 3 verses and target in 5 gives 2*2/(3+5) = 0.5. A zero
    // together never reaches the indexing.
    return together ? 2.0 * together / (sourceVerses_[source] + targetVerses_[target]) : 0;
}

int Cooccurrence::SourceVerses(int source) const {
    return source >= 0 && static_cast<size_t>(source) < sourceVerses_.size() ? sourceVerses_[source] : 0;
}

int Cooccurrence::TargetVerses(int target) const {
    return target >= 0 && static_cast<size_t>(target) < targetVerses_.size() ? targetVerses_[target] : 0;
}

}  // namespace tavrolex
