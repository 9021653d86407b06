#pragma once
#include <cstdint>

namespace tavrolex {

// 0x00BBGGRR; values with the top byte 0xFF name system colours and are
// negative, as the settings file stores them.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clBtnText = static_cast<TColor>(0xFF000012);

}  // namespace tavrolex
