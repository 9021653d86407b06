#pragma once
#include <QString>

namespace tavrolex {

// The file a package puts into the program folder it owns. Its presence says the folder is not a
// portable one: the program keeps every user's settings in the user's settings folder and never
// writes into its own, not even when root could.
extern const char* const kPackageMarkerFile;  // "installed-by-package"

// A portable program folder: the user may write it, it holds the data module beside the program,
// and no package owns it. Only there are the settings kept beside the program.
bool IsPortableFolder(const QString& folder);

// The user's settings folder, "tavrolex" under the XDG config home (~/.config/tavrolex); empty
// without a home.
QString UserSettingsFolder();

// The settings file of the running program: beside it in a portable folder, else the user's own
// file in UserSettingsFolder() (SettingsFilePath). Creates the user's settings folder when that is
// the one chosen, so that the first save finds it.
QString SettingsFileLocation();

}  // namespace tavrolex
