#pragma once
#include <string>
#include <string_view>

namespace tavrolex {

// The file version an executable carries has four parts: the project version padded with ".0"
// ("0.1.0" -> "0.1.0.0"). Empty stays empty; more than four parts are left as they are.
std::string FileVersionOf(std::string_view ProjectVersion);

// The version as the About box shows it: the part before the last dot is dropped, so a.b.c.d
// reads a.b.d, a.b reads b, and a version without dots is unchanged.
std::string ShortenVersion(std::string_view Version);

// The program's own file version, shortened; compiled in from the project version.
std::string FileVersionText();

}  // namespace tavrolex
