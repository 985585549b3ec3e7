/*
 * Converts text between Windows-1252 and UTF-8, and checks UTF-8 for well-formedness. Bytes
 * 0x80..0x9F take their characters from the 32-entry table, and every other byte is the character
 * of the same number, so Cp1252ToUtf8 is a lookup followed by the UTF-8 encoder. Utf8ToCp1252 runs
 * the other way: the decoder splits the input into characters, Cp1252Byte finds each one's byte by
 * a range test or a table scan, and '?' stands in for any character without one. IsValidUtf8 uses
 * the same decoder.
 */
#include "store/cp1252.h"

#include <array>
#include <cstdint>

namespace quenchel {

namespace {

// The characters of bytes 0x80..0x9F; the rest of the bytes are their Latin-1 characters.
constexpr std::array<char32_t, 32> kHighCharacters = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

// The value picks the length. Example U+00E9 (233) takes two bytes: 0xC0|(233>>6) = 0xC3, then
// 0x80|(233&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one character at `at`; answers its length in bytes, 0 when the sequence there
// is malformed.
std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t& c) noexcept {
  // Reads each byte as unsigned so the masks below see 0x80..0xFF rather than negative chars.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // The caller keeps `at` inside `bytes`; only the continuation bytes are bounds-checked below.
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  // `least` is the smallest value that needs this length, and anything below it is an overlong
  // form. A continuation byte (10xxxxxx) or 0xF8..0xFF as the lead byte is refused.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // C0 80 decodes to 0, below 0x80, and is refused as overlong. F4 90 80 80 gives 0x110000, past
  // the last code point.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// The Windows-1252 byte of a character; none (-1) when it has none.
int Cp1252Byte(char32_t c) noexcept {
  // These are the same identity ranges Cp1252ToUtf8 uses, so a byte converted to UTF-8 and back
  // comes out unchanged.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighCharacters.size(); ++i)
    if (kHighCharacters[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) noexcept {
  char32_t c = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    // Plain ASCII runs are the common case.
    if (static_cast<std::uint8_t>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = DecodeUtf8(bytes, at, c);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    AppendUtf8(out, byte >= 0x80 && byte <= 0x9F ? kHighCharacters[byte - 0x80] : char32_t{byte});
  }
  return out;
}

Cp1252Conversion Utf8ToCp1252(std::string_view utf8) {
  Cp1252Conversion result;
  result.text.reserve(utf8.size());
  char32_t c = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = DecodeUtf8(utf8, at, c);
    if (length == 0) {
      // Only one byte is skipped, so decoding resumes at the next byte; `unfit` then holds that
      // lone byte, which is not UTF-8 by itself.
      if (result.unfit.empty()) result.unfit = utf8.substr(at, 1);
      result.text.push_back('?');
      ++at;
      continue;
    }
    const int byte = Cp1252Byte(c);
    if (byte < 0) {
      if (result.unfit.empty()) result.unfit = utf8.substr(at, length);
      result.text.push_back('?');
    } else {
      result.text.push_back(static_cast<char>(byte));
    }
    at += length;
  }
  return result;
}

}  // namespace quenchel
