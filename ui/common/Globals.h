#pragma once
#include "data/SynodalModule.h"
#include "data/TextUnit.h"

namespace tavrolex {

// The Synodal translation of the whole program; created by the main window, null before.
extern const TSimleTextModule* SynodalModule;

// The unit whose information the hint window shows, set by the interlinear view while the pointer
// rests on a Greek word.
extern PTextUnit HintWord;

}  // namespace tavrolex
