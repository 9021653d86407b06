/*
 * Works out where the settings file lives from the program path, a portable-folder flag and a
 * config home. Paths are joined with std::filesystem. A config home is taken only when it is an
 * absolute path.
 */
#include "settings/SettingsPath.h"

#include <filesystem>

namespace tavrolex {

namespace fs = std::filesystem;

namespace {

const char* const kSettingsFolder = "tavrolex";
const char* const kDefaultName = "tavrolex";

// The empty check comes first, so an empty value is never treated as a path.
bool IsAbsolute(const std::string& path) { return !path.empty() && fs::path(path).is_absolute(); }

}  // namespace

std::string SettingsFilePath(const std::string& ProgramPath, bool PortableFolder,
                             const std::string& ConfigHome) {
    const fs::path program(ProgramPath);
    // A path ending in a separator, such as "/opt/t/", has no file name and no stem, so it cannot
    // name a file beside the program.
    const bool named = program.has_filename() && program.has_stem();
    const std::string folder = UserSettingsFolder(ConfigHome);
    // "/opt/t/tavrolex" becomes "/opt/t/tavrolex.ini".
    if (named && (PortableFolder || folder.empty())) return fs::path(program).replace_extension(".ini").string();
    if (folder.empty()) return {};
    // With no program name the user file falls back to kDefaultName.
    const std::string name = named ? program.stem().string() : kDefaultName;
    return (fs::path(folder) / (name + ".ini")).string();
}

std::string UserSettingsFolder(const std::string& ConfigHome) {
    if (!IsAbsolute(ConfigHome)) return {};
    return (fs::path(ConfigHome) / kSettingsFolder).string();
}

std::string XdgConfigHome(const std::string& XdgConfigHomeValue, const std::string& Home) {
    // Only an absolute XDG value is used; a relative one falls through to HOME.
    if (IsAbsolute(XdgConfigHomeValue)) return XdgConfigHomeValue;
    if (!IsAbsolute(Home)) return {};
    return (fs::path(Home) / ".config").string();
}

}  // namespace tavrolex
