#pragma once
#include <QString>

namespace tavrolex {

// The settings file of the running program: beside it while its folder can be written, else the
// user's own file under the config home (SettingsFilePath). Creates the user's settings folder
// when that is the one chosen, so that the first save finds it.
QString SettingsFileLocation();

}  // namespace tavrolex
