/*
 * Learns word alignments for sentence pairs of integer word ids. Each DirectionalAligner maps the
 * words on one side, plus an empty word, to those on the other: it runs Model 1 iterations, then
 * HMM iterations with a table of jump weights, and finds each sentence's best alignment by
 * Viterbi. Every iteration adds expected counts into counts_ and ends in Normalize, which rebuilds
 * table_ with the digamma rule and zeroes the counts. The constructor gives each word pair one id,
 * shared across the corpus, and stores per-sentence grids of ids, so later passes reach table
 * slots by position without hashing. WordAligner trains one aligner in each direction, and Links
 * merges their Viterbi results through Symmetrize. Train must be called first, or Links works from
 * the starting tables.
 */
#include "GlossAligner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace tavrolex {
namespace {

// The recurrence psi(x) = psi(x + 1) - 1/x moves x up to at least 6, where the asymptotic series
// is accurate. For example, x = 1 subtracts 1, 1/2, 1/3, 1/4 and 1/5, then evaluates the series at
// 6. x must be positive.
double Digamma(double x) {
    double result = 0;
    while (x < 6) {
        result -= 1 / x;
        x += 1;
    }
    const double f = 1 / (x * x);
    return result + std::log(x) - 0.5 / x -
           f * (1.0 / 12 - f * (1.0 / 120 - f * (1.0 / 252 - f * (1.0 / 240 - f / 132))));
}

// Adding 1 to from stores the empty word (-1) as 0 in the high half. Casting to to uint32_t keeps
// it from sign-extending into that half. For example, (-1, 5) gives key 5, while (0, 5) gives 2^32
// + 5.
int64_t PairKey(int from, int to) { return (static_cast<int64_t>(from + 1) << 32) | static_cast<uint32_t>(to); }

}  // namespace

// Row 0 of each grid is the empty word, and rows 1..I are the from positions, laid out row by row
// with to.size() columns. For example, with 2 from words and 3 to words there are 9 ids, and ids[1
// * 3 + 2] is the pair (from[0], to[2]). emplace keeps the first id of a repeated pair, and
// pairFrom_ grows only for new pairs, so its index always equals the id.
DirectionalAligner::DirectionalAligner(const std::vector<SentencePair>& corpus, bool targetToSource,
                                       const AlignerOptions& options)
    : corpus_(corpus), reversed_(targetToSource), options_(options) {
    pairIds_.resize(corpus_.size());
    for (size_t s = 0; s < corpus_.size(); ++s) {
        const auto& from = From(s);
        const auto& to = To(s);
        const size_t rows = from.size() + 1;
        auto& ids = pairIds_[s];
        ids.resize(rows * to.size());
        for (size_t i = 0; i < rows; ++i) {
            const int fromWord = i == 0 ? -1 : from[i - 1];
            for (size_t j = 0; j < to.size(); ++j) {
                const int64_t key = PairKey(fromWord, to[j]);
                auto [it, added] = index_.emplace(key, static_cast<int>(pairFrom_.size()));
                if (added) pairFrom_.push_back(fromWord);
                ids[i * to.size() + j] = it->second;
            }
        }
    }
    // Every pair starts at the same weight, so the first Model 1 pass spreads each target word
    // evenly over the words it may align to.
    table_.assign(pairFrom_.size(), 1.0);
    counts_.assign(pairFrom_.size(), 0.0);
    jumps_.resize(2 * options_.maxJump + 1);
    for (int d = -options_.maxJump; d <= options_.maxJump; ++d) {
        // A jump d is weighted 1 / (1 + |d - 1|). A step forward by one word (d = 1) gets 1,
        // staying in place or skipping a word gets 1/2, and d = -1 gets 1/3. The table is indexed
        // by d + maxJump.
        jumps_[d + options_.maxJump] = 1.0 / (1 + std::abs(d - 1));
    }
}

const std::vector<int>& DirectionalAligner::From(size_t s) const {
    return reversed_ ? corpus_[s].target : corpus_[s].source;
}

const std::vector<int>& DirectionalAligner::To(size_t s) const {
    return reversed_ ? corpus_[s].source : corpus_[s].target;
}

void DirectionalAligner::Train() {
    for (int n = 0; n < options_.model1Iterations; ++n) Model1Iteration();
    for (int n = 0; n < options_.hmmIterations; ++n) HmmIteration();
}

// A pair never seen together in any sentence has no id and scores 0.
double DirectionalAligner::Translation(int from, int to) const {
    const auto found = index_.find(PairKey(from, to));
    return found == index_.end() ? 0 : table_[found->second];
}

// The totals are indexed by from + 1, so the empty word's row sits at 0. The new weight is
// exp(psi(count + prior) - psi(row total)). This makes the values smaller than the plain ratio,
// and rows no longer sum to 1. Zeroing the counts at the end readies them for the next iteration.
void DirectionalAligner::Normalize() {
    int maxFrom = -1;
    for (int from : pairFrom_) maxFrom = std::max(maxFrom, from);
    std::vector<double> totals(maxFrom + 2, 0.0);
    for (size_t p = 0; p < counts_.size(); ++p) totals[pairFrom_[p] + 1] += counts_[p] + options_.prior;
    for (size_t p = 0; p < counts_.size(); ++p) {
        table_[p] = std::exp(Digamma(counts_[p] + options_.prior) - Digamma(totals[pairFrom_[p] + 1]));
    }
    std::fill(counts_.begin(), counts_.end(), 0.0);
}

void DirectionalAligner::Model1Iteration() {
    for (size_t s = 0; s < corpus_.size(); ++s) {
        const size_t rows = From(s).size() + 1;
        const size_t columns = To(s).size();
        const auto& ids = pairIds_[s];
        // Each target position hands out one unit of count over its allowed source rows, in
        // proportion to their current weights. A column whose allowed weights sum to zero gives
        // nothing.
        for (size_t j = 0; j < columns; ++j) {
            double total = 0;
            for (size_t i = 0; i < rows; ++i) {
                if (Allows(s, static_cast<int>(i) - 1, static_cast<int>(j))) total += table_[ids[i * columns + j]];
            }
            if (total <= 0) continue;
            for (size_t i = 0; i < rows; ++i) {
                if (Allows(s, static_cast<int>(i) - 1, static_cast<int>(j))) {
                    counts_[ids[i * columns + j]] += table_[ids[i * columns + j]] / total;
                }
            }
        }
    }
    Normalize();
}

// table[(p + 1) * I + i]: the chance of a jump from position p (-1: the start) to i, among real words.
void DirectionalAligner::PrepareJumps(int length, std::vector<double>* table) const {
    // Row p + 1 holds the chances of moving from last word p to each real word i. Each row is
    // normalised over real words only. Distances beyond maxJump share the end bucket of the jump
    // table.
    table->assign(static_cast<size_t>(length + 1) * length, 0.0);
    for (int p = -1; p < length; ++p) {
        double total = 0;
        double* row = table->data() + static_cast<size_t>(p + 1) * length;
        for (int i = 0; i < length; ++i) {
            const int d = std::clamp(i - p, -options_.maxJump, options_.maxJump);
            row[i] = jumps_[d + options_.maxJump];
            total += row[i];
        }
        for (int i = 0; i < length; ++i) row[i] /= total;
    }
}

bool DirectionalAligner::Allows(size_t s, int fromPos, int toPos) const {
    if (fromPos < 0) return true;  // the empty word
    // The empty word always passes. In the reversed aligner, the positions are swapped back into
    // the pair's own source and target order before asking it.
    return reversed_ ? corpus_[s].Allows(toPos, fromPos) : corpus_[s].Allows(fromPos, toPos);
}

double DirectionalAligner::Emission(size_t s, int fromPos, int toPos) const {
    if (!Allows(s, fromPos, toPos)) return 0;
    const size_t columns = To(s).size();
    // fromPos -1 reads row 0, the empty word's row in the sentence's id grid.
    return table_[pairIds_[s][(fromPos + 1) * columns + toPos]];
}

// States: real words 0..I-1; "empty after word p" I+p; "empty before any word" 2I. A jump is
// measured from the last real word, as the empty states remember it.
void DirectionalAligner::HmmIteration() {
    // The forward pass keeps alpha scaled to sum to 1 at every target position, with the scale
    // saved in scale[j]. The backward values are divided by the same scale, so a * b is the
    // posterior of each state directly. For I = 3 there are 7 states: 0..2 are words, 3..5 are
    // empty after word 0..2, and 6 is empty before any word.
    jumpCounts_.assign(jumps_.size(), 0.0);
    const double p0 = options_.nullProbability;
    std::vector<double> jump, alpha, beta, scale, mass, back;
    for (size_t s = 0; s < corpus_.size(); ++s) {
        const int I = static_cast<int>(From(s).size());
        const int J = static_cast<int>(To(s).size());
        if (I == 0 || J == 0) continue;
        const int S = 2 * I + 1;
        PrepareJumps(I, &jump);
        alpha.assign(static_cast<size_t>(J) * S, 0.0);
        beta.assign(static_cast<size_t>(J) * S, 0.0);
        scale.assign(J, 1.0);
        // mass collapses each word state and its empty state into one weight per last real word,
        // with index 0 meaning no real word yet. This is the only thing a jump depends on.
        mass.assign(static_cast<size_t>(J + 1) * (I + 1), 0.0);  // mass[j + 1][p + 1]: after word j
        mass[0] = 1;
        for (int j = 0; j < J; ++j) {
            const double* before = &mass[static_cast<size_t>(j) * (I + 1)];
            double* a = &alpha[static_cast<size_t>(j) * S];
            const double empty = Emission(s, -1, j);
            for (int i = 0; i < I; ++i) {
                double sum = 0;
                // Mass index p means last word p - 1, which is exactly row p of PrepareJumps.
                for (int p = 0; p <= I; ++p) sum += before[p] * jump[static_cast<size_t>(p) * I + i];
                a[i] = (1 - p0) * sum * Emission(s, i, j);
            }
            for (int p = 0; p < I; ++p) a[I + p] = p0 * before[p + 1] * empty;
            a[2 * I] = p0 * before[0] * empty;
            double total = 0;
            for (int k = 0; k < S; ++k) total += a[k];
            // If every state gets zero, dividing by the smallest positive double keeps the values
            // finite.
            if (total <= 0) total = std::numeric_limits<double>::min();
            scale[j] = total;
            for (int k = 0; k < S; ++k) a[k] /= total;
            double* after = &mass[static_cast<size_t>(j + 1) * (I + 1)];
            after[0] = a[2 * I];
            for (int p = 0; p < I; ++p) after[p + 1] = a[p] + a[I + p];
        }
        back.assign(I + 1, 0.0);
        for (int k = 0; k < S; ++k) beta[static_cast<size_t>(J - 1) * S + k] = 1;
        for (int j = J - 2; j >= 0; --j) {
            const double* next = &beta[static_cast<size_t>(j + 1) * S];
            const double empty = Emission(s, -1, j + 1);
            for (int p = 0; p <= I; ++p) {
                double sum = 0;
                for (int i = 0; i < I; ++i) sum += jump[static_cast<size_t>(p) * I + i] * Emission(s, i, j + 1) * next[i];
                // From last word p - 1, the empty state that keeps it is I + p - 1, or 2I when no
                // word has been seen yet. Then b copies back by each state's last real word.
                const int emptyState = p == 0 ? 2 * I : I + p - 1;
                back[p] = ((1 - p0) * sum + p0 * empty * next[emptyState]) / scale[j + 1];
            }
            double* b = &beta[static_cast<size_t>(j) * S];
            for (int i = 0; i < I; ++i) b[i] = back[i + 1];
            for (int p = 0; p < I; ++p) b[I + p] = back[p + 1];
            b[2 * I] = back[0];
        }
        const auto& ids = pairIds_[s];
        for (int j = 0; j < J; ++j) {
            const double* a = &alpha[static_cast<size_t>(j) * S];
            const double* b = &beta[static_cast<size_t>(j) * S];
            double emptyShare = 0;
            // Each real state's posterior goes to its pair in row i + 1. All empty states together
            // credit the empty word, in row 0.
            for (int i = 0; i < I; ++i) counts_[ids[static_cast<size_t>(i + 1) * J + j]] += a[i] * b[i];
            for (int k = I; k < S; ++k) emptyShare += a[k] * b[k];
            counts_[ids[j]] += emptyShare;
            const double* before = &mass[static_cast<size_t>(j) * (I + 1)];
            // xi is the expected move from last word p - 1 into word i at position j. It is filed
            // under its clamped distance i - (p - 1).
            for (int p = 0; p <= I; ++p) {
                if (before[p] <= 0) continue;
                for (int i = 0; i < I; ++i) {
                    const double xi = before[p] * (1 - p0) * jump[static_cast<size_t>(p) * I + i] *
                                      Emission(s, i, j) * b[i] / scale[j];
                    const int d = std::clamp(i - (p - 1), -options_.maxJump, options_.maxJump);
                    jumpCounts_[d + options_.maxJump] += xi;
                }
            }
        }
    }
    Normalize();
    double total = 0;
    // A pseudo-count of 1e-3 in each bucket keeps every jump above zero, so Viterbi's log never
    // meets a zero jump.
    for (double c : jumpCounts_) total += c + 1e-3;
    for (size_t d = 0; d < jumps_.size(); ++d) jumps_[d] = (jumpCounts_[d] + 1e-3) / total;
}

std::vector<int> DirectionalAligner::Viterbi(size_t s) const {
    const int I = static_cast<int>(From(s).size());
    const int J = static_cast<int>(To(s).size());
    // A result of -1 means the target word aligns to the empty word. It is also what comes back
    // when either side is empty.
    std::vector<int> result(J, -1);
    if (I == 0 || J == 0) return result;
    const int S = 2 * I + 1;
    const double inf = -std::numeric_limits<double>::infinity();
    const double p0 = options_.nullProbability;
    std::vector<double> jump;
    PrepareJumps(I, &jump);
    auto emission = [&](int i, int j) {
        const double e = Emission(s, i, j);
        // A zero emission becomes the finite floor -1e300, so scores stay comparable.
        return e > 0 ? std::log(e) : -1e300;
    };
    std::vector<double> delta(static_cast<size_t>(J) * S, inf);
    std::vector<int> from(static_cast<size_t>(J) * S, -1);
    // The best state so far for each "last real word" p (index p + 1), with its state.
    std::vector<double> best(I + 1, inf);
    std::vector<int> bestState(I + 1, -1);
    best[0] = 0;
    for (int j = 0; j < J; ++j) {
        double* d = &delta[static_cast<size_t>(j) * S];
        int* f = &from[static_cast<size_t>(j) * S];
        for (int i = 0; i < I; ++i) {
            double top = inf;
            int arg = -1;
            for (int p = 0; p <= I; ++p) {
                if (best[p] == inf) continue;
                const double score = best[p] + std::log((1 - p0) * jump[static_cast<size_t>(p) * I + i]);
                if (score > top) {
                    top = score;
                    arg = bestState[p];
                }
            }
            d[i] = top + emission(i, j);
            f[i] = arg;
        }
        const double empty = emission(-1, j);
        for (int p = 0; p < I; ++p) {
            d[I + p] = best[p + 1] + std::log(p0) + empty;
            f[I + p] = bestState[p + 1];
        }
        d[2 * I] = best[0] + std::log(p0) + empty;
        f[2 * I] = bestState[0];
        // best is refilled from this position's states only, so the next position sees just the
        // current step.
        std::fill(best.begin(), best.end(), inf);
        auto offer = [&](int p, int state) {
            if (d[state] > best[p + 1]) {
                best[p + 1] = d[state];
                bestState[p + 1] = state;
            }
        };
        offer(-1, 2 * I);
        for (int p = 0; p < I; ++p) {
            offer(p, p);
            offer(p, I + p);
        }
    }
    int state = 0;
    const double* last = &delta[static_cast<size_t>(J - 1) * S];
    for (int k = 1; k < S; ++k) {
        if (last[k] > last[state]) state = k;
    }
    // At j = 0 every predecessor is the starting bestState[0], which is -1, so the backtrace ends
    // there.
    for (int j = J - 1; j >= 0 && state >= 0; --j) {
        result[j] = state < I ? state : -1;
        state = from[static_cast<size_t>(j) * S + state];
    }
    return result;
}

// Bit 1 marks a link from the source side and bit 2 one from the target side, so 3 means both
// sides agree. Agreed links are taken first. Then union links next to a chosen link, diagonals
// included, are added as long as at least one of their words is still unaligned, repeating until
// nothing changes. Last, any union link whose two words are both still unaligned is added.
std::vector<AlignLink> Symmetrize(const std::vector<int>& sourceToTarget, const std::vector<int>& targetToSource) {
    const int I = static_cast<int>(sourceToTarget.size());
    const int J = static_cast<int>(targetToSource.size());
    std::vector<char> inUnion(static_cast<size_t>(I) * J, 0), chosen(static_cast<size_t>(I) * J, 0);
    std::vector<char> sourceDone(I, 0), targetDone(J, 0);
    auto at = [J](int i, int j) { return static_cast<size_t>(i) * J + j; };
    for (int i = 0; i < I; ++i) {
        const int j = sourceToTarget[i];
        // Out-of-range indices, and the -1 that marks the empty word, are skipped.
        if (j >= 0 && j < J) inUnion[at(i, j)] |= 1;
    }
    for (int j = 0; j < J; ++j) {
        const int i = targetToSource[j];
        if (i >= 0 && i < I) inUnion[at(i, j)] |= 2;
    }
    auto choose = [&](int i, int j) {
        chosen[at(i, j)] = 1;
        sourceDone[i] = 1;
        targetDone[j] = 1;
    };
    for (int i = 0; i < I; ++i) {
        for (int j = 0; j < J; ++j) {
            if (inUnion[at(i, j)] == 3) choose(i, j);
        }
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 0; i < I; ++i) {
            for (int j = 0; j < J; ++j) {
                if (!chosen[at(i, j)]) continue;
                for (int di = -1; di <= 1; ++di) {
                    for (int dj = -1; dj <= 1; ++dj) {
                        const int ni = i + di, nj = j + dj;
                        if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= I || nj >= J) continue;
                        if (!inUnion[at(ni, nj)] || chosen[at(ni, nj)]) continue;
                        if (sourceDone[ni] && targetDone[nj]) continue;
                        choose(ni, nj);
                        grown = true;
                    }
                }
            }
        }
    }
    for (int i = 0; i < I; ++i) {
        for (int j = 0; j < J; ++j) {
            if (inUnion[at(i, j)] && !chosen[at(i, j)] && !sourceDone[i] && !targetDone[j]) choose(i, j);
        }
    }
    std::vector<AlignLink> links;
    for (int i = 0; i < I; ++i) {
        for (int j = 0; j < J; ++j) {
            // Links come out in source order, then target order. The last field is true only for
            // links both directions agreed on, and the two zeros are filled in later by Links.
            if (chosen[at(i, j)]) links.push_back({i, j, 0, 0, inUnion[at(i, j)] == 3});
        }
    }
    return links;
}

// forward_ aligns source words to target words, and backward_ the reverse. Both share the same
// corpus and options.
WordAligner::WordAligner(const std::vector<SentencePair>& corpus, const AlignerOptions& options)
    : corpus_(corpus), forward_(corpus, false, options), backward_(corpus, true, options) {}

void WordAligner::Train() {
    forward_.Train();
    backward_.Train();
}

std::vector<AlignLink> WordAligner::Links(size_t s) const {
    // backward_ is the reversed aligner, so its Viterbi result gives one target position per
    // source word, which is the sourceToTarget argument. Each link then gets the Forward and
    // Backward values for its two word ids.
    auto links = Symmetrize(backward_.Viterbi(s), forward_.Viterbi(s));
    for (auto& link : links) {
        const int source = corpus_[s].source[link.source];
        const int target = corpus_[s].target[link.target];
        link.forward = Forward(source, target);
        link.backward = Backward(source, target);
    }
    return links;
}

}  // namespace tavrolex
