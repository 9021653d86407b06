#pragma once

namespace tavrolex {

class TIniFile;
class TLinkParser;

// Program-wide single instances created and freed by the main window; null outside its life.
extern TLinkParser* LinkParser;
extern TIniFile* IniFile;

}  // namespace tavrolex
