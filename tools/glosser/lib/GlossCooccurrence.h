#pragma once
#include <cstdint>
#include <vector>

#include "GlossAligner.h"

namespace tavrolex {

// In how many verses a source word and a target word stand together, against how many verses
// each stands in: Dice's coefficient. A rare Greek word's word tables hardly tell its neighbours
// apart, but this tells which Greek word of the verse a Russian word goes with elsewhere too.
class Cooccurrence {
public:
    explicit Cooccurrence(const std::vector<SentencePair>& corpus);

    double Dice(int source, int target) const;
    // In how many verses both stand.
    int Together(int source, int target) const;
    // In how many verses the word stands.
    int SourceVerses(int source) const;
    int TargetVerses(int target) const;

private:
    static int64_t Key(int source, int target) { return (static_cast<int64_t>(source) << 32) | static_cast<uint32_t>(target); }

    std::vector<int> sourceVerses_, targetVerses_;
    std::vector<int64_t> pairs_;  // sorted, unique
    std::vector<int> pairVerses_;
};

}  // namespace tavrolex
