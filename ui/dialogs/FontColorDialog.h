#pragma once
#include <QFont>

#include "common/ViewFont.h"
#include "markup/Color.h"

class QWidget;

namespace tavrolex {

// Points of a font as the dialogs report them; pixel-sized fonts are converted at 96 dpi.
int DialogPoints(const QFont& Font);

// The platform's font chooser with the font's colour below it, over Parent. A face this system
// lacks is kept unless the reader picks another. True when the reader confirmed, Font then changed.
bool ExecuteFontDialog(QWidget* Parent, TViewFont& Font);

// The platform's colour chooser, fully expanded. True when the reader confirmed, Color then changed.
bool ExecuteColorDialog(QWidget* Parent, TColor& Color);

}  // namespace tavrolex
