#pragma once

// Addresses and dates the About box shows; the maintainers set them for a release.
namespace tavrolex::about {

inline constexpr char kHomePage[] = "https://tavrolex.example.org";
inline constexpr char kContactAddress[] = "mailto:support@tavrolex.example.org";
inline constexpr char kReleaseDate[] = "12 декабря 2026 г.";

}  // namespace tavrolex::about
