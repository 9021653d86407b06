#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolex {

// Rewrites dictionary links that name a lemma (href=%λόγος, href="%λόγος") to the lemma's index
// (href=%12). lookup gives the index or -1; targets it does not know stay as they are and are
// added to *unknown. Numeric targets are left alone.
std::string ResolveLemmaLinks(std::string_view markup, const std::function<int(std::string_view)>& lookup,
                              std::vector<std::string>* unknown);

}  // namespace tavrolex
