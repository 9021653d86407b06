/*
 * Defines the storage for the two program-wide object pointers.
 */
#include "common/ProgramObjects.h"

namespace tavrolex {

// Starts null; code that reads it between the main window's creation and freeing can rely on it
// being set.
TLinkParser* LinkParser = nullptr;
TIniFile* IniFile = nullptr;

}  // namespace tavrolex
