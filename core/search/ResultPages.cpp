/*
 * Splits the search's joined result text into pages and builds what the result panel shows for one
 * page: the line split, the page-number arithmetic, the page bar of links and the captions of the
 * two page menus. Pages and Ranges are lists indexed by page from 0. The functions here only read
 * them. LineOr turns a page index past the end of Ranges into an empty hint.
 */
#include "search/ResultPages.h"

#include <algorithm>

#include "search/SearchTypes.h"

namespace tavrolex {

std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> lines;
    // The next CR and LF are each found with one fast scan and kept until passed: a result of
    // many pages is megabytes long.
    size_t start = 0, cr = Text.find('\r'), lf = Text.find('\n');
    // For "a\r\nb\n" the first line ends at the CR and both break bytes are passed, then "b" ends
    // at the LF; start then equals the size, so no empty line is added.
    while (start < Text.size()) {
        // Once no CR remains, cr stays npos, npos is never below start, and the text is not
        // scanned again.
        if (cr < start) cr = Text.find('\r', start);
        if (lf < start) lf = Text.find('\n', start);
        size_t end = std::min({cr, lf, Text.size()});
        lines.emplace_back(Text.substr(start, end - start));
        // A CR followed by an LF is taken as one break, but an LF followed by a CR is two breaks,
        // so an empty line appears between them.
        if (end < Text.size() && Text[end] == '\r') ++end;
        if (end < Text.size() && Text[end] == '\n') ++end;
        start = end;
    }
    return lines;
}

std::string JoinPages(const std::vector<std::string>& Pages) {
    std::string text;
    for (const auto& page : Pages) text += page + "\r\n";
    return text;
}

// With 50 per page, page 1 of 73 results runs from 1 * 50 + 1 = 51 to min(73, 100) = 73.
int PageFirst(int Page) { return Page * kResultsPerPage + 1; }
int PageLast(int Page, int Count) { return std::min(Count, Page * kResultsPerPage + kResultsPerPage); }

namespace {
std::string PageNumbers(int Page, int Count) {
    return std::to_string(PageFirst(Page)) + "-" + std::to_string(PageLast(Page, Count));
}
std::string LineOr(const std::vector<std::string>& Lines, int Index) {
    return Index >= 0 && Index < static_cast<int>(Lines.size()) ? Lines[Index] : std::string();
}
}  // namespace

std::string PageMenuCaption(int Page, int Count, std::string_view Range) {
    return PageNumbers(Page, Count) + ":    " + std::string(Range);
}

std::string PageBar(int Page, int PageCount, int Count) {
    std::string bar = "<br>";
    for (int i = 0; i < PageCount; ++i) {
        // The link target is "+" and the page index from 0; the page shown is left as plain text.
        if (i != Page) bar += "<a href=\"+" + std::to_string(i) + "\"><font color=#0000FF><u>";
        bar += PageNumbers(i, Count);
        bar += i == Page ? " " : "</u></font></a> ";
    }
    return bar;
}

std::optional<TPageView> MakePageView(int Page, const std::vector<std::string>& Pages,
                                      const std::vector<std::string>& Ranges, int Count) {
    const int pageCount = static_cast<int>(Pages.size());
    // A negative page, a page past the end, or an empty page list gives no view.
    if (Page < 0 || Page >= pageCount) return std::nullopt;
    TPageView view;
    view.PrevEnabled = Page > 0;
    if (view.PrevEnabled) view.PrevHint = LineOr(Ranges, Page - 1);
    view.NextEnabled = Page < pageCount - 1;
    if (view.NextEnabled) view.NextHint = LineOr(Ranges, Page + 1);
    view.Markup = Pages[Page];
    // A single page shows no bar.
    if (pageCount >= 2) view.Markup += PageBar(Page, pageCount, Count);
    return view;
}

std::vector<TPageMenuItem> PageMenuItems(int Page, int PageCount, bool Later, const std::vector<std::string>& Ranges,
                                         int Count) {
    std::vector<TPageMenuItem> items;
    // One page, or a page outside the result, gives an empty menu.
    if (PageCount < 2 || Page < 0 || Page >= PageCount) return items;
    if (Later) {
        for (int i = Page + 1; i < PageCount; ++i) items.push_back({PageMenuCaption(i, Count, LineOr(Ranges, i)), i});
    } else {
        // Counting down from the page before the shown one puts the nearest earlier page first.
        for (int i = Page - 1; i >= 0; --i) items.push_back({PageMenuCaption(i, Count, LineOr(Ranges, i)), i});
    }
    return items;
}

}  // namespace tavrolex
