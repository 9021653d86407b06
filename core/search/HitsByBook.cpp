/*
 * Counts search hits per book in a vector grown on demand. It turns the counts into one chart bar
 * per book, with the result page of that book's first hit, and builds the link markup that opens
 * the chart.
 */
#include "search/HitsByBook.h"

#include <algorithm>

#include "data/Books.h"
#include "search/SearchTypes.h"
#include "text/CodePage1251.h"

namespace tavrolex {

void THitsByBook::Add(int Book, int Number) {
    if (Book < 1 || Book > 255) return;
    if (books_.size() < static_cast<size_t>(Book)) books_.resize(Book);
    TBook& b = books_[Book - 1];
    // The first Number added for a book is kept as its first result; later calls only raise the
    // count.
    if (b.Count == 0) b.First = Number;
    ++b.Count;
}

int THitsByBook::Count(int Book) const {
    return Book >= 1 && static_cast<size_t>(Book) <= books_.size() ? books_[Book - 1].Count : 0;
}

int THitsByBook::FirstResult(int Book) const {
    return Book >= 1 && static_cast<size_t>(Book) <= books_.size() ? books_[Book - 1].First : 0;
}

int THitsByBook::Total() const {
    int sum = 0;
    for (const TBook& b : books_) sum += b.Count;
    return sum;
}

std::vector<TBookBar> BookBars(const THitsByBook& Hits, int BookCount) {
    std::vector<TBookBar> bars;
    const int books = std::clamp(BookCount, 0, kBookCount);
    bars.reserve(books);
    for (int b = 1; b <= books; ++b) {
        const int first = Hits.FirstResult(b);
        // Pages count from 0; for example, with 20 results per page, first result 45 gives (45 -
        // 1) / 20 = page 2.
        bars.push_back({b, BookAbbrevs[b], Hits.Count(b), first > 0 ? (first - 1) / kResultsPerPage : -1});
    }
    return bars;
}

std::string ByBookLinkMarkup() {
    return std::string("<font color=#0000FF><a href=\"") + kByBookLink + "\"><u>" + Cp1251<"По книгам…"> +
           "</u></a></font><br>";
}

}  // namespace tavrolex
