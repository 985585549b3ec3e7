/*
 * Converts cell texts to numbers and numbers to texts. Formats, which can come from files, are
 * checked by IsSafeFormat before snprintf sees them, and a fixed format replaces any that fail.
 * Parsing rebuilds the text into a from_chars-ready string with '.' as the mark and no '+' sign.
 * The score functions add special cases: blank, NULL and did-not-finish texts read 0, either
 * decimal mark is accepted, and ScoreValue reports bad text through Dialogs.
 */
#include "store/values.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "platform/dialogs.h"

namespace quenchel {

namespace {

enum class Conversion { Integer, Floating };

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool IsBlank(char c) noexcept { return c == ' ' || c == '\t'; }

// True when `format` holds exactly one conversion of the wanted kind, with optional
// flags, a width and a precision of at most three digits each, and otherwise only plain
// text and "%%".
bool IsSafeFormat(std::string_view format, Conversion kind) {
  int conversions = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // snprintf reads the format through c_str and would stop at an embedded NUL, so the checked
    // text and the used text would differ.
    if (format[i] == '\0') return false;
    if (format[i] != '%') continue;
    // A '%' at the very end has no conversion and is refused.
    if (++i >= format.size()) return false;
    if (format[i] == '%') continue;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
    std::size_t digits = 0;
    while (i < format.size() && IsDigit(format[i])) ++i, ++digits;
    // Widths of four or more digits are refused: "%1000d" fails, and "%999d" passes.
    if (digits > 3) return false;
    if (i < format.size() && format[i] == '.') {
      ++i;
      digits = 0;
      while (i < format.size() && IsDigit(format[i])) ++i, ++digits;
      if (digits > 3) return false;
    }
    if (i >= format.size()) return false;
    // Length modifiers are never accepted, so the conversion always matches the int or double
    // passed: "%ld" fails because 'l' is not in "di".
    const std::string_view accepted = kind == Conversion::Integer ? "di" : "fFeEgG";
    if (accepted.find(format[i]) == std::string_view::npos) return false;
    ++conversions;
  }
  // A format without a conversion fails too; "%%" is not counted.
  return conversions == 1;
}

template <typename T>
std::string Printf(const std::string& format, T value) {
  // The first call, with no buffer, only measures the output. A negative result is an error, and
  // both that and empty output give "".
  const int size = std::snprintf(nullptr, 0, format.c_str(), value);
  if (size <= 0) return {};
  // One extra char for the terminator that snprintf writes, cut off again below.
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::string FormatInt(std::string_view format, int value) {
  std::string safe = IsSafeFormat(format, Conversion::Integer) ? std::string(format) : std::string("%d");
  std::string text = Printf(safe, value);
  if (text.size() > 19) text.resize(19);
  return text;
}

std::string FormatFloat(std::string_view format, double value) {
  const std::string safe = IsSafeFormat(format, Conversion::Floating) ? std::string(format) : std::string("%6.1f");
  return Printf(safe, value);
}

std::optional<double> ParseNumber(std::string_view text, char decimalMark) {
  text = SkipLeadingBlanks(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  std::string normal;  // the number with '.' as the mark and without a '+' sign
  std::size_t i = 0;
  // The '+' is dropped because from_chars does not accept a leading plus.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  std::size_t mantissaDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) normal.push_back(text[i]);
  // Only the given mark is taken. With '.', "1,5" stops at ',' and is refused by the end check.
  if (i < text.size() && text[i] == decimalMark) {
    normal.push_back('.');
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) normal.push_back(text[i]);
  }
  // At least one digit is needed, so "-", "." and "e5" are refused.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
    std::size_t exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) normal.push_back(text[i]);
    // "1e" and "1e+" are refused.
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // An out-of-range value such as "1e999" makes from_chars report an error, and the text then
  // reads as no number.
  if (error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return value;
}

bool IsDidNotFinish(std::string_view text) noexcept {
  // The text must be a substring of "dnfDNFDnf", so "n", "fD" and "Dnf" all count. The empty check
  // is needed because an empty view is found in any string.
  return !text.empty() && std::string_view("dnfDNFDnf").find(text) != std::string_view::npos;
}

std::optional<double> TryScoreValue(std::string_view text, char decimalMark) {
  const std::string_view trimmed = SkipLeadingBlanks(text);
  // Only leading blanks are removed here, so "DNF " with a trailing blank is left to ParseNumber
  // and refused.
  if (trimmed.empty() || trimmed == "NULL" || trimmed == "DNF" || IsDidNotFinish(trimmed)) return 0.0;

  // Either mark is accepted as typed: the first one of the other kind is taken as the mark.
  std::string number(trimmed);
  const char otherMark = decimalMark == ',' ? '.' : ',';
  // Only the first mark of the other kind is swapped: with '.', "1,5" becomes "1.5", but "1,000.5"
  // becomes "1.000.5" and is refused.
  if (const std::size_t at = number.find(otherMark); at != std::string::npos) number[at] = decimalMark;
  return ParseNumber(number, decimalMark);
}

void ShowNotAValidInput(Dialogs& dialogs) { dialogs.ShowInfo("Input Error", "Not a valid input"); }

double ScoreValue(std::string_view text, Dialogs& dialogs, char decimalMark) {
  if (const std::optional<double> value = TryScoreValue(text, decimalMark)) return *value;
  ShowNotAValidInput(dialogs);
  return 0;
}

std::string FormatScore(std::string_view format, std::string_view text, Dialogs& dialogs, char decimalMark) {
  const std::string_view trimmed = SkipLeadingBlanks(text);
  if (trimmed.empty()) return {};
  // The did-not-finish check comes before ScoreValue, which would otherwise turn it into 0 and
  // format it.
  if (IsDidNotFinish(trimmed)) return "DNF";
  return FormatFloat(format, ScoreValue(trimmed, dialogs, decimalMark));
}

}  // namespace quenchel
