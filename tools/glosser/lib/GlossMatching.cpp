#include "GlossMatching.h"

#include <algorithm>
#include <limits>

namespace tavrolex {

// The Hungarian method on costs, with a "nothing" column for every row so that leaving a row
// unassigned (score 0) is always possible.
std::vector<int> BestAssignment(const std::vector<std::vector<double>>& scores, size_t columns) {
    const size_t n = scores.size();
    if (n == 0) return {};
    const size_t m = columns + n;  // real columns, then one "nothing" column per row
    double top = 0;
    for (const auto& row : scores) {
        for (double s : row) top = std::max(top, s);
    }
    auto cost = [&](size_t i, size_t j) {
        if (j >= columns) return top;  // score 0
        const double s = j < scores[i].size() ? scores[i][j] : 0;
        return s > 0 ? top - s : top + 1;  // worse than nothing: never chosen over it
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 1-based potentials and matching, as the method is usually written.
    std::vector<double> u(n + 1, 0), v(m + 1, 0);
    std::vector<size_t> match(m + 1, 0), way(m + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        match[0] = i;
        size_t j0 = 0;
        std::vector<double> minv(m + 1, inf);
        std::vector<char> used(m + 1, 0);
        do {
            used[j0] = 1;
            const size_t i0 = match[j0];
            double delta = inf;
            size_t j1 = 0;
            for (size_t j = 1; j <= m; ++j) {
                if (used[j]) continue;
                const double current = cost(i0 - 1, j - 1) - u[i0] - v[j];
                if (current < minv[j]) {
                    minv[j] = current;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            for (size_t j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[match[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (match[j0] != 0);
        do {
            const size_t j1 = way[j0];
            match[j0] = match[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<int> result(n, -1);
    for (size_t j = 1; j <= columns; ++j) {
        if (match[j] != 0 && scores[match[j] - 1].size() > j - 1 && scores[match[j] - 1][j - 1] > 0) {
            result[match[j] - 1] = static_cast<int>(j - 1);
        }
    }
    return result;
}

}  // namespace tavrolex
