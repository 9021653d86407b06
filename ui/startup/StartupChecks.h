#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "data/ModuleLoader.h"
#include "startup/ProgramFiles.h"
#include "startup/StartupPrompt.h"

namespace tavrolex {

extern const char* const kGreekFontFace;     // "Nelko"
extern const char* const kGreekFontFile;     // "Nelko.ttf"

// The data module. Loaded by LoadDataModule before any window is made and kept until the program
// ends; null only when loading failed (and then no window is made).
extern std::unique_ptr<TDllLoader> DllLoader;

// Offers to install the Greek font when it is missing, from the first of the folders that holds
// "Nelko.ttf"; true when the font is present afterwards.
bool CheckGreekFont(IStartupPrompt& prompt, const QStringList& folders = ProgramFileFolders());

// Loads "Mirtosa" from the given folders (the program's first, then the current one); on failure
// reports the load error and frees the loader (DllLoader).
bool LoadDataModule(IStartupPrompt& prompt, const QStringList& folders);

// The program's folder, then the current folder.
QStringList DataModuleFolders();

}  // namespace tavrolex
