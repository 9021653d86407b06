/*
 * Defines two program-wide pointers, both null until something sets them.
 */
#include "app/ProgramObjects.h"

namespace tavrolex {

TLinkParser* LinkParser = nullptr;
TIniFile* IniFile = nullptr;

}  // namespace tavrolex
