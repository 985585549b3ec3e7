#pragma once
// The web font settings reach a page's style sheet, where escaping does not help: a
// style element ends at the first "</style>", and a ';' or '}' starts a rule of its own.
// So only texts that cannot leave their place are written; anything else is replaced.

#include <string_view>

namespace quenchel {

// The font name written when a stored one could break out of its rule.
inline constexpr std::string_view kFallbackWebFontName = "Arial";

// True for names made only of ASCII letters, digits, blanks, hyphens and commas (a comma
// separates fallback fonts). The empty name is harmless and counts as safe.
bool IsSafeWebFontName(std::string_view name) noexcept;

// The name as it may be written into a page: itself when safe, else the fallback.
std::string_view WebFontNameForPage(std::string_view name) noexcept;

// True for an optional sign followed by one or more digits, nothing else.
bool IsWholeNumberText(std::string_view text) noexcept;

// A font size as it may be written into a page: itself when a whole number, else empty
// (a page then reads as if the size had never been set).
std::string_view WebFontSizeForPage(std::string_view size) noexcept;

}  // namespace quenchel
