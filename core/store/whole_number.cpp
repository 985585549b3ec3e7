/*
 * Reads typed whole numbers: ParseWholeNumber trims spaces and accepts a plus sign before handing
 * the text to from_chars, and IsWholeNumberTyping checks text while it is still being typed.
 */
#include "store/whole_number.h"

#include <charconv>

namespace quenchel {

std::optional<int> ParseWholeNumber(std::string_view text) noexcept {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // "  -12 " becomes "-12". The last non-space exists because a first one was found.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsWholeNumberTyping(std::string_view typed, bool minusAllowed) noexcept {
  // Empty text and a lone "-" pass, so the field can still take the next keystroke.
  if (minusAllowed && !typed.empty() && typed.front() == '-') typed.remove_prefix(1);
  for (const char c : typed)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace quenchel
