#pragma once
#include <cstdint>
#include <string>

namespace tavrolex {

// The font description the markup view builds for a run and hands to its
// onFontChange handler, which may change any field before the font is made.
struct LogFont {
    int Height = 0;        // negative: character height in pixels; 0: the system's default
    int Weight = 0;        // kFontWeightNormal or kFontWeightBold
    bool Italic = false;
    bool Underline = false;
    uint8_t CharSet = 0;
    uint8_t Quality = 0;   // kClearTypeQuality asks for antialiased text
    std::string FaceName;

    bool operator==(const LogFont&) const = default;
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;
constexpr uint8_t kDefaultCharSet = 1;
constexpr uint8_t kClearTypeQuality = 5;
// The face field holds 31 characters and a terminating zero.
constexpr size_t kMaxFaceNameLength = 31;

}  // namespace tavrolex
