#include "common/Globals.h"

namespace tavrolex {

const TSimleTextModule* SynodalModule = nullptr;
PTextUnit HintWord = nullptr;

}  // namespace tavrolex
