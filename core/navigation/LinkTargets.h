#pragma once
#include <optional>
#include <string_view>

#include "data/Place.h"

namespace tavrolex {

// Link targets of the program's markup: the first character says what the link does, the rest
// (at most this many characters) is its argument.
constexpr size_t kMaxLinkArgument = 10000;

// The argument of a target: the target without its first character, cut to the maximum.
std::string_view LinkArgument(std::string_view Link);

// The place of a "#" argument: book, chapter and verse, three pieces, each the text before the next
// ":" (the whole rest for the last one), each a decimal integer. Nothing when a piece is not one.
std::optional<TPlace> ParseVerseTarget(std::string_view Arg);

// A decimal integer argument ("+" pages), or nothing when it is not one.
std::optional<int> ParseNumberTarget(std::string_view Arg);

}  // namespace tavrolex
