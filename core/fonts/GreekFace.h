#pragma once
#include <string_view>

namespace tavrolex {

// The face that draws Nelko bytes as Greek; every other face shows the same bytes as code page 1251.
inline constexpr std::string_view kGreekFace = "Nelko";

// Face names match without regard to ASCII case, as the font system matches them.
constexpr bool IsGreekFace(std::string_view Face) {
    if (Face.size() != kGreekFace.size()) return false;
    for (size_t i = 0; i < Face.size(); ++i) {
        const char c = Face[i] >= 'A' && Face[i] <= 'Z' ? static_cast<char>(Face[i] - 'A' + 'a') : Face[i];
        const char g = kGreekFace[i] >= 'A' && kGreekFace[i] <= 'Z' ? static_cast<char>(kGreekFace[i] - 'A' + 'a')
                                                                    : kGreekFace[i];
        if (c != g) return false;
    }
    return true;
}

}  // namespace tavrolex
