#pragma once
#include <string>

namespace tavrolex {

// The settings file of the program at ProgramPath: beside it, with ".ini" for its extension, while
// the program's folder can be written (a portable folder); otherwise the user's own file
// "tavrolex/<program name>.ini" under ConfigHome, so that a program installed read-only for all
// users still keeps each user's settings. Saving replaces the file through a temporary one beside
// it, which is why the folder, not the file, decides.
// Without a usable ConfigHome the file stays beside the program; with neither an empty string:
// no settings file at all rather than one in whatever folder happens to be current.
std::string SettingsFilePath(const std::string& ProgramPath, bool ProgramFolderWritable,
                             const std::string& ConfigHome);

// The XDG config home from the values of XDG_CONFIG_HOME and HOME: the first when it is an absolute
// path (a relative one is invalid and ignored), else HOME/.config; empty when HOME is not absolute.
std::string XdgConfigHome(const std::string& XdgConfigHomeValue, const std::string& Home);

}  // namespace tavrolex
