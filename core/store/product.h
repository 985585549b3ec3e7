#pragma once
// The product's name, version and release date as captions show them. The version number
// comes from the project's version in the top-level CMakeLists.txt, the one place it is
// set, so the window, the web pages and the packages always agree.

#include <string_view>

namespace quenchel {

// The trailing blanks belong to the texts: captions append to them directly.
inline constexpr std::string_view kProductName = "QUENCHEL ";
// "v" and the project's version, e.g. "v3.0.0".
extern const std::string_view kVersion;
inline constexpr std::string_view kReleaseDate = "12/03/2024 ";

}  // namespace quenchel
