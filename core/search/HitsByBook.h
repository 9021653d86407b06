#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tavrolex {

// The results of one search counted per book, as the search adds them: what the chart of hits by
// book shows, and which result page each book's hits begin on.
class THitsByBook {
public:
    // Result Number (from 1) lies in Book. Books outside 1..255 (a header holds one byte) are not
    // counted.
    void Add(int Book, int Number);

    int Count(int Book) const;
    // The number of the book's first result; 0 when it has none.
    int FirstResult(int Book) const;
    // All results counted.
    int Total() const;

private:
    struct TBook {
        int32_t Count = 0;
        int32_t First = 0;
    };
    std::vector<TBook> books_;  // index Book - 1
};

// One bar of the chart.
struct TBookBar {
    int Book = 0;
    std::string Name;  // the short name, code page 1251
    int Count = 0;
    int Page = -1;     // the result page holding the book's first hit; -1 without hits
};

// A bar for every book of the module (1 .. BookCount), in the module's order.
std::vector<TBookBar> BookBars(const THitsByBook& Hits, int BookCount);

// The link that opens the chart, as the result header and the statistics window show it.
constexpr char kByBookLink = '^';
std::string ByBookLinkMarkup();

}  // namespace tavrolex
