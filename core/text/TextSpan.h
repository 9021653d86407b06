#pragma once

namespace tavrolex {

// A byte range of a text: a wrapped line, a found word.
struct TTextSpan {
    int Start = 0;
    int Length = 0;
};

}  // namespace tavrolex
