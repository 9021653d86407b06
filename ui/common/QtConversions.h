#pragma once
#include <QColor>
#include <QString>
#include <string_view>

#include "markup/Color.h"

namespace tavrolex {

// System colour values as the settings store them (top byte 0xFF, the index below).
constexpr TColor kSysWindow = static_cast<TColor>(0xFF000005);
constexpr TColor kSysWindowText = static_cast<TColor>(0xFF000008);

// The colour a TColor stands for; system colours come from the application's palette.
QColor ToQColor(TColor color);

// Code page 1251 bytes as text; Greek bytes become the code points the Nelko face draws as Greek.
QString Cp1251ToQString(std::string_view bytes);

}  // namespace tavrolex
