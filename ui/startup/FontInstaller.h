#pragma once
#include <QString>

namespace tavrolex {

// A font family of that name is known to the program, compared without regard to case.
bool FontInstalled(const QString& faceName);

// The user's font folder: the XDG data home's fonts/ (on Windows and macOS, the platform's
// writable fonts location).
QString UserFontsFolder();

// Copies a font file into the user's font folder, overwriting, and registers the copy with the
// running program. An empty or missing file installs nothing.
void InstallFont(const QString& filePath);

}  // namespace tavrolex
