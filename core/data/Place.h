#pragma once

namespace tavrolex {

// A verse address: book (1 to 27, in the order of the book tables), chapter and verse, each counted
// from 1. Navigation hands one of these around whole; 0 in a field means "not given".
struct TPlace {
    int Book = 0;
    int Chapter = 0;
    int Verse = 0;
    bool operator==(const TPlace&) const = default;
};

}  // namespace tavrolex
