/*
 * Screens web font settings before they are written into a page's style sheet. A name may hold
 * only a fixed set of characters, and a size only a signed whole number. Each ForPage function
 * returns its input unchanged when it passes, or else the fallback name or an empty size.
 */
#include "store/web_font.h"

#include <algorithm>

namespace quenchel {
namespace {

bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool IsSafeFontNameChar(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsAsciiDigit(c) || c == ' ' || c == '-' || c == ',';
}

}  // namespace

bool IsSafeWebFontName(std::string_view name) noexcept {
  return std::all_of(name.begin(), name.end(), IsSafeFontNameChar);
}

std::string_view WebFontNameForPage(std::string_view name) noexcept {
  return IsSafeWebFontName(name) ? name : kFallbackWebFontName;
}

bool IsWholeNumberText(std::string_view text) noexcept {
  // One sign is stripped, then at least one digit must follow, so "+" and "" fail.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

std::string_view WebFontSizeForPage(std::string_view size) noexcept {
  return IsWholeNumberText(size) ? size : std::string_view();
}

}  // namespace quenchel
