#pragma once
// Every program-wide variable of the program, with who owns it and when it may be read. The
// colours the search engine and word panel write with are core's own: search/SearchColors.h.
#include <QString>
#include <functional>
#include <memory>

#include "data/ModuleLoader.h"
#include "data/SynodalModule.h"
#include "data/TextUnit.h"

namespace tavrolex {

class TIniFile;
class TLinkParser;
class TOpenForm;
class TSearchForm;
class TStatForm;
class TdcHintEx;

// The data module. Loaded by LoadDataModule before any window is made and kept until the program
// ends; null only when loading failed (and then no window is made).
extern std::unique_ptr<TDllLoader> DllLoader;

// Made by the main window when it is created and freed when it is destroyed; null outside its life.
extern const TSimleTextModule* SynodalModule;  // the Synodal translation
extern TLinkParser* LinkParser;                 // reads typed references with "Books.ini"
extern TIniFile* IniFile;                       // the settings file, written back when the window goes
// SynodalModule, or an unopened module (no verses) while there is none.
const TSimleTextModule& SynodalOrNone();

// The dialogs made once by CreateForms right after the main window, owned by it; each returns to
// null when its dialog is destroyed.
extern TOpenForm* OpenForm;
extern TStatForm* StatForm;
extern TSearchForm* SearchForm;

// The hint component that is enabled (the main window's), null while none is.
extern TdcHintEx* CurrentHintEx;

// The word the interlinear view last showed the word hint for. It points into the data module, so
// it stays readable for the whole run; null until the pointer first rests on a Greek word.
extern PTextUnit HintWord;

// How an error raised inside a handler reaches the reader: an error message box, unless a test
// puts something else here (see Guarded in ErrorBox.h).
extern std::function<void(const QString& Message)> ErrorReporter;

}  // namespace tavrolex
