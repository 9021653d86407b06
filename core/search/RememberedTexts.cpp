/*
 * Keeps a most-recent-first list of search texts with case-insensitive duplicates removed.
 */
#include "search/RememberedTexts.h"

#include <algorithm>

#include "text/CodePage1251.h"

namespace tavrolex {

void RememberText(std::vector<std::string>& Items, std::string_view Text) {
    const std::string key = LowerCp1251(Text);
    const auto same = std::find_if(Items.begin(), Items.end(),
                                   [&](const std::string& item) { return LowerCp1251(item) == key; });
    // Only the first case-insensitive match is dropped; the new text keeps its own letter case.
    if (same != Items.end()) Items.erase(same);
    Items.insert(Items.begin(), std::string(Text));
    if (Items.size() > kRememberedTextsMax) Items.resize(kRememberedTextsMax);
}

}  // namespace tavrolex
