#pragma once
#include <optional>
#include <string_view>

namespace tavrolex {

// Link targets of the program's markup: the first character says what the link does, the rest
// (at most this many characters) is its argument.
constexpr size_t kMaxLinkArgument = 10000;

// The argument of a target: the target without its first character, cut to the maximum.
std::string_view LinkArgument(std::string_view Link);

// Book, chapter and verse of a "#" argument: three pieces, each the text before the next ":"
// (the whole rest for the last one), each a decimal integer. False when a piece is not one.
bool ParseVerseTarget(std::string_view Arg, int& Book, int& Chapter, int& Verse);

// A decimal integer argument ("+" pages), or nothing when it is not one.
std::optional<int> ParseNumberTarget(std::string_view Arg);

}  // namespace tavrolex
