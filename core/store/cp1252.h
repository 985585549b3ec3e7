#pragma once
// Windows-1252, the competition file's text encoding, and UTF-8, the encoding of most
// files made elsewhere. Every Windows-1252 byte has a character; the reverse direction
// names the first character that has no byte.

#include <string>
#include <string_view>

namespace quenchel {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool IsValidUtf8(std::string_view bytes) noexcept;

// Every byte as its character in UTF-8. The five bytes Windows-1252 leaves unassigned
// keep their Latin-1 control characters, so every text survives the round trip.
std::string Cp1252ToUtf8(std::string_view text);

struct Cp1252Conversion {
  std::string text;   // the converted text, with '?' for each character that does not fit
  std::string unfit;  // the first character without a Windows-1252 byte, in UTF-8; empty when all fit
  bool Fits() const noexcept { return unfit.empty(); }
};

// Converts well-formed UTF-8. A malformed sequence counts as a character that does not fit.
Cp1252Conversion Utf8ToCp1252(std::string_view utf8);

}  // namespace quenchel
