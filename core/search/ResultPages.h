#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolex {

// The page arithmetic of the result panel: which page shows what, the page
// bar under it, and the captions of the two page menus. Page i (from 0)
// holds results i * 50 + 1 to i * 50 + 50, the last page ending at the count.

// Lines as a string list takes them from a text: breaks at CR LF, CR or LF;
// a final break adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text);
// All pages, each followed by CR LF (the copy of every page).
std::string JoinPages(const std::vector<std::string>& Pages);

int PageFirst(int Page);
int PageLast(int Page, int Count);

// "51-100:    Мф. 5:3 - Мк. 2:1": the result numbers, a colon, four blanks and the range line.
std::string PageMenuCaption(int Page, int Count, std::string_view Range);

// "<br>" and one entry per page: plain "1-50 " for the page shown, a "+i" link for the others.
std::string PageBar(int Page, int PageCount, int Count);

struct TPageMenuItem {
    std::string Caption;
    int Tag = 0;  // the page index
};

// What showing one page sets, apart from the screen itself.
struct TPageView {
    std::string Markup;  // the page, and the page bar when there are two or more pages
    bool PrevEnabled = false;
    std::string PrevHint;  // range of the previous page, or empty
    bool NextEnabled = false;
    std::string NextHint;
};

// The view of page Page, or nothing when the page is outside the result.
std::optional<TPageView> MakePageView(int Page, const std::vector<std::string>& Pages,
                                      const std::vector<std::string>& Ranges, int Count);

// The items of a page menu while page Page of PageCount is shown: the earlier pages nearest first
// (the menu that takes items at the top), or the later pages in ascending order. None when there
// are fewer than two pages. Made when the menu opens, so that a page turn does not cost a
// menu item per page.
std::vector<TPageMenuItem> PageMenuItems(int Page, int PageCount, bool Later, const std::vector<std::string>& Ranges,
                                         int Count);

}  // namespace tavrolex
