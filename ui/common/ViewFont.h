#pragma once
#include <QFont>

#include "common/QtConversions.h"
#include "markup/Color.h"

namespace tavrolex {

// A font together with its text colour.
struct TViewFont {
    QFont Font;
    TColor Color = kSysWindowText;
};

}  // namespace tavrolex
