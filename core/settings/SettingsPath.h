#pragma once
#include <string>

namespace tavrolex {

// The settings file of the program at ProgramPath: beside it, with ".ini" for its extension, in a
// portable folder (one the user may write that holds the program with its data); otherwise the
// user's own file "tavrolex/<program name>.ini" under ConfigHome, so that an installed program
// keeps each user's settings where users look for them and never writes into its own folder.
// Without a usable ConfigHome the file stays beside the program; with neither an empty string:
// no settings file at all rather than one in whatever folder happens to be current.
std::string SettingsFilePath(const std::string& ProgramPath, bool PortableFolder,
                             const std::string& ConfigHome);

// The user's settings folder, "tavrolex" under ConfigHome; empty when ConfigHome is not absolute.
std::string UserSettingsFolder(const std::string& ConfigHome);

// The XDG config home from the values of XDG_CONFIG_HOME and HOME: the first when it is an absolute
// path (a relative one is invalid and ignored), else HOME/.config; empty when HOME is not absolute.
std::string XdgConfigHome(const std::string& XdgConfigHomeValue, const std::string& Home);

}  // namespace tavrolex
