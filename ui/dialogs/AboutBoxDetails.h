#pragma once

// The release date the About box shows; the maintainers set it for a release. The program's web
// page and contact address are given to the build instead (TAVROLEX_HOMEPAGE, TAVROLEX_CONTACT).
namespace tavrolex::about {

inline constexpr char kReleaseDate[] = "12 декабря 2026 г.";

}  // namespace tavrolex::about
