#include "settings/SettingsPath.h"

#include <filesystem>

namespace tavrolex {

namespace fs = std::filesystem;

namespace {

const char* const kSettingsFolder = "tavrolex";
const char* const kDefaultName = "tavrolex";

bool IsAbsolute(const std::string& path) { return !path.empty() && fs::path(path).is_absolute(); }

}  // namespace

std::string SettingsFilePath(const std::string& ProgramPath, bool ProgramFolderWritable,
                             const std::string& ConfigHome) {
    const fs::path program(ProgramPath);
    const bool named = program.has_filename() && program.has_stem();
    if (named && (ProgramFolderWritable || !IsAbsolute(ConfigHome)))
        return fs::path(program).replace_extension(".ini").string();
    if (!IsAbsolute(ConfigHome)) return {};
    const std::string name = named ? program.stem().string() : kDefaultName;
    return (fs::path(ConfigHome) / kSettingsFolder / (name + ".ini")).string();
}

std::string XdgConfigHome(const std::string& XdgConfigHomeValue, const std::string& Home) {
    if (IsAbsolute(XdgConfigHomeValue)) return XdgConfigHomeValue;
    if (!IsAbsolute(Home)) return {};
    return (fs::path(Home) / ".config").string();
}

}  // namespace tavrolex
