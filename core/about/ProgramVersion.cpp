/*
 * Turns the compiled-in project version into the text the About box shows: FileVersionOf pads it
 * to four dot-separated parts, then ShortenVersion drops the third.
 */
#include "about/ProgramVersion.h"

#include <algorithm>

namespace tavrolex {

std::string FileVersionOf(std::string_view ProjectVersion) {
    std::string result(ProjectVersion);
    if (result.empty()) return result;
    for (auto parts = std::count(result.begin(), result.end(), '.') + 1; parts < 4; ++parts) result += ".0";
    return result;
}

std::string ShortenVersion(std::string_view Version) {
    const size_t lastDot = Version.rfind('.');
    if (lastDot == std::string_view::npos) return std::string(Version);
    const size_t previousDot = lastDot == 0 ? std::string_view::npos : Version.rfind('.', lastDot - 1);
    // With no earlier dot the kept prefix is empty, so "a.b" becomes "b".
    const size_t cutFrom = previousDot == std::string_view::npos ? 0 : previousDot + 1;
    std::string result(Version.substr(0, cutFrom));
    result += Version.substr(lastDot + 1);
    return result;
}

std::string FileVersionText() {
#ifdef TAVROLEX_VERSION
    return ShortenVersion(FileVersionOf(TAVROLEX_VERSION));
#else
    return {};
#endif
}

}  // namespace tavrolex
