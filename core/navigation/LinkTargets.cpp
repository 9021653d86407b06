/*
 * Cuts a link target down to its argument and reads that argument either as one decimal number or
 * as book, chapter and verse. A failed conversion gives an empty optional instead of an exception.
 */
#include "navigation/LinkTargets.h"

#include "text/ParseInteger.h"

namespace tavrolex {

std::string_view LinkArgument(std::string_view Link) {
    // An empty target stays empty; otherwise the first character is dropped.
    return Link.empty() ? Link : Link.substr(1, kMaxLinkArgument);
}

std::optional<int> ParseNumberTarget(std::string_view Arg) {
    try {
        return StrToInt(Arg);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<TPlace> ParseVerseTarget(std::string_view Arg) {
    std::optional<int> pieces[3];
    for (auto& piece : pieces) {
        const size_t colon = Arg.find(':');
        piece = ParseNumberTarget(Arg.substr(0, colon));
        Arg = colon == std::string_view::npos ? std::string_view() : Arg.substr(colon + 1);
    }
    if (!pieces[0] || !pieces[1] || !pieces[2]) return std::nullopt;
    return TPlace{*pieces[0], *pieces[1], *pieces[2]};
}

}  // namespace tavrolex
