#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "startup/StartupPrompt.h"
#include "data/ModuleLoader.h"

namespace tavrolex {

extern const char* const kGreekFontFace;     // "Nelko"
extern const char* const kGreekFontFile;     // "Nelko.ttf"

// The data module, loaded once before any window and kept for the whole run.
extern std::unique_ptr<TDllLoader> DllLoader;

// Offers to install the Greek font when it is missing; true when it is present afterwards.
bool CheckGreekFont(IStartupPrompt& prompt);

// Loads "Mirtosa" from the given folders (the program's first, then the current one); on failure
// reports the load error and frees the loader.
bool LoadDataModule(IStartupPrompt& prompt, const QStringList& folders);

// The program's folder, then the current folder.
QStringList DataModuleFolders();

}  // namespace tavrolex
