// The word aligner on a tiny parallel corpus whose right alignment is known.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GlossAligner.h"

namespace tavrolex {
namespace {

// Sentences as words; ids are given by first sight, separately for each side.
class ToyCorpus {
public:
    void Add(const std::vector<std::string>& source, const std::vector<std::string>& target) {
        SentencePair pair;
        for (const auto& word : source) pair.source.push_back(Id(sourceIds_, word));
        for (const auto& word : target) pair.target.push_back(Id(targetIds_, word));
        pairs_.push_back(pair);
        words_.push_back({source, target});
    }
    const std::vector<SentencePair>& Pairs() const { return pairs_; }

    // The links of sentence s as "source=target" words.
    std::set<std::string> Named(size_t s, const std::vector<AlignLink>& links) const {
        std::set<std::string> named;
        for (const auto& link : links) named.insert(words_[s].first[link.source] + "=" + words_[s].second[link.target]);
        return named;
    }

private:
    static int Id(std::map<std::string, int>& ids, const std::string& word) {
        return ids.emplace(word, static_cast<int>(ids.size())).first->second;
    }
    std::map<std::string, int> sourceIds_, targetIds_;
    std::vector<SentencePair> pairs_;
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> words_;
};

// Greek lemmas against Russian stems: adjectives swap places, δέ never has a counterpart, and
// the longest sentence mixes everything.
ToyCorpus HouseAndBook() {
    ToyCorpus corpus;
    corpus.Add({"οἶκος", "δέ", "μέγας"}, {"больш", "дом"});
    corpus.Add({"οἶκος", "μικρός"}, {"мал", "дом"});
    corpus.Add({"βιβλίον", "μέγας"}, {"больш", "книг"});
    corpus.Add({"βιβλίον", "μικρός"}, {"мал", "книг"});
    corpus.Add({"ἔχω", "οἶκος"}, {"име", "дом"});
    corpus.Add({"ἔχω", "δέ", "βιβλίον"}, {"име", "книг"});
    corpus.Add({"ἔχω", "οἶκος", "καί", "βιβλίον", "μέγας"}, {"име", "дом", "и", "больш", "книг"});
    corpus.Add({"καί", "οἶκος"}, {"и", "дом"});
    corpus.Add({"μικρός", "δέ", "οἶκος"}, {"мал", "дом"});
    return corpus;
}

// Eight pairs give a word that never has a counterpart little evidence against its neighbours;
// a larger chance of the empty word lets the model see it (the full text has the evidence).
AlignerOptions SmallCorpus() {
    AlignerOptions options;
    options.nullProbability = 0.3;
    return options;
}

TEST(WordAligner, FindsTheKnownAlignment) {
    const ToyCorpus corpus = HouseAndBook();
    WordAligner aligner(corpus.Pairs(), SmallCorpus());
    aligner.Train();
    const std::vector<std::set<std::string>> expected = {
        {"οἶκος=дом", "μέγας=больш"},
        {"οἶκος=дом", "μικρός=мал"},
        {"βιβλίον=книг", "μέγας=больш"},
        {"βιβλίον=книг", "μικρός=мал"},
        {"ἔχω=име", "οἶκος=дом"},
        {"ἔχω=име", "βιβλίον=книг"},
        {"ἔχω=име", "οἶκος=дом", "καί=и", "βιβλίον=книг", "μέγας=больш"},
        {"καί=и", "οἶκος=дом"},
        {"μικρός=мал", "οἶκος=дом"},
    };
    for (size_t s = 0; s < expected.size(); ++s) {
        EXPECT_EQ(corpus.Named(s, aligner.Links(s)), expected[s]) << "sentence " << s;
    }
}

TEST(WordAligner, LinksCarryBothWordTables) {
    const ToyCorpus corpus = HouseAndBook();
    WordAligner aligner(corpus.Pairs(), SmallCorpus());
    aligner.Train();
    for (size_t s = 0; s < corpus.Pairs().size(); ++s) {
        for (const auto& link : aligner.Links(s)) {
            EXPECT_GT(link.forward, 0.3) << "sentence " << s;
            EXPECT_GT(link.backward, 0.3) << "sentence " << s;
            EXPECT_LE(link.forward, 1.0);
            EXPECT_LE(link.backward, 1.0);
        }
    }
    // Words that never met (μικρός and больш) have no table entry.
    const int small = corpus.Pairs()[1].source[1], large = corpus.Pairs()[0].target[0];
    EXPECT_EQ(aligner.Forward(small, large), 0.0);
    EXPECT_EQ(aligner.Backward(small, large), 0.0);
}

TEST(WordAligner, SameInputSameOutput) {
    const ToyCorpus corpus = HouseAndBook();
    WordAligner first(corpus.Pairs()), second(corpus.Pairs());
    first.Train();
    second.Train();
    for (size_t s = 0; s < corpus.Pairs().size(); ++s) {
        const auto a = first.Links(s), b = second.Links(s);
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k], b[k]);
            EXPECT_EQ(a[k].forward, b[k].forward);  // bit for bit
            EXPECT_EQ(a[k].backward, b[k].backward);
        }
    }
}

TEST(WordAligner, EmptySidesGiveNoLinks) {
    ToyCorpus corpus = HouseAndBook();
    corpus.Add({"οἶκος"}, {});
    corpus.Add({}, {"дом"});
    corpus.Add({}, {});
    WordAligner aligner(corpus.Pairs(), SmallCorpus());
    aligner.Train();
    const size_t n = corpus.Pairs().size();
    for (size_t s = n - 3; s < n; ++s) EXPECT_TRUE(aligner.Links(s).empty()) << "sentence " << s;
    EXPECT_EQ(corpus.Named(0, aligner.Links(0)), (std::set<std::string>{"οἶκος=дом", "μέγας=больш"}));
}

TEST(WordAligner, WithoutTheHmmModelOneStillAligns) {
    const ToyCorpus corpus = HouseAndBook();
    AlignerOptions options = SmallCorpus();
    options.hmmIterations = 0;
    WordAligner aligner(corpus.Pairs(), options);
    aligner.Train();
    EXPECT_EQ(corpus.Named(6, aligner.Links(6)),
              (std::set<std::string>{"ἔχω=име", "οἶκος=дом", "καί=и", "βιβλίον=книг", "μέγας=больш"}));
}

struct SymmetrizeCase {
    const char* name;
    std::vector<int> sourceToTarget;
    std::vector<int> targetToSource;
    std::vector<AlignLink> expected;
};

class SymmetrizeTest : public testing::TestWithParam<SymmetrizeCase> {};

TEST_P(SymmetrizeTest, GrowsTheIntersectionTowardTheUnion) {
    const auto& c = GetParam();
    EXPECT_EQ(Symmetrize(c.sourceToTarget, c.targetToSource), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymmetrizeTest,
    testing::Values(
        SymmetrizeCase{"Agreement", {0, 1}, {0, 1}, {{0, 0}, {1, 1}}},
        SymmetrizeCase{"NothingAligned", {-1, -1}, {-1}, {}},
        // Source 1 -> target 1 only one way; it touches the intersection link (0,0) diagonally
        // and target 1 is free, so it grows in.
        SymmetrizeCase{"GrowsToNeighbour", {0, 1}, {0, -1}, {{0, 0}, {1, 1}}},
        // (0,1) is in the union only, next to (0,0); target 1 is free, so it grows in, and so
        // does (1,1) next to it.
        SymmetrizeCase{"GrowsFromAlignedSource", {0, 1}, {0, 0}, {{0, 0}, {0, 1}, {1, 1}}},
        // (2,0) is in the union only, away from (0,0), and target 0 is taken: it stays out.
        SymmetrizeCase{"FinalAndNeedsBothWordsFree", {0, -1, 0}, {0, -1, -1}, {{0, 0}}},
        // (2,0) is far from everything but joins two words nothing else took (final-and).
        SymmetrizeCase{"FinalAndJoinsUnalignedPair", {-1, 2, 0}, {-1, -1, 1}, {{1, 2}, {2, 0}}},
        SymmetrizeCase{"OutOfRangePositionsIgnored", {5, 0}, {1, -7}, {{1, 0}}}),
    [](const testing::TestParamInfo<SymmetrizeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrolex
