#pragma once

namespace tavrolex {

// num / den rounded to the nearest integer, halves to even (as the layouts and font sizes round);
// den > 0.
inline int RoundHalfEven(long long num, long long den) {
    long long q = num / den, r = num % den;
    if (r < 0) {
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q & 1))) ++q;
    return static_cast<int>(q);
}

}  // namespace tavrolex
