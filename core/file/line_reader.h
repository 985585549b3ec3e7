#pragma once
// Reads a competition file line by line from memory. A line ends at LF (a CR before it is
// dropped). A UTF-8 byte-order mark at the very start is skipped: some editors add one,
// and it is not part of the first line. Once a read fails (end of the text, or a line
// over its limit) every further read fails too, so a reader can never wait for a line
// that will not come.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quenchel {

class LineReader {
 public:
  enum class Stop { None, EndOfText, LongLine };

  explicit LineReader(std::string_view text) noexcept;

  // The next line, or nothing when there is none or it is longer than `limit` bytes.
  // Inline, as a competition file has millions of lines of a few bytes each.
  std::optional<std::string_view> Next(std::size_t limit) noexcept {
    if (Failed() || position_ >= text_.size()) return Refuse(Stop::EndOfText, 0);
    const char* const begin = text_.data() + position_;
    const char* const textEnd = text_.data() + text_.size();
    const char* end = begin;
    while (end != textEnd && *end != '\n') ++end;  // lines are short: a plain walk beats a call
    position_ = static_cast<std::size_t>(end - text_.data()) + (end != textEnd ? 1 : 0);
    ++lineNumber_;
    std::size_t size = static_cast<std::size_t>(end - begin);
    if (size > 0 && begin[size - 1] == '\r') --size;
    if (size > limit) return Refuse(Stop::LongLine, limit);
    return std::string_view(begin, size);
  }
  bool Failed() const noexcept { return stop_ != Stop::None; }

  // Why reading failed, and for a long line the limit it broke.
  Stop StopReason() const noexcept { return stop_; }
  std::size_t BrokenLimit() const noexcept { return brokenLimit_; }
  // Lines taken so far, 1 for the first line; a line refused as too long counts.
  int LineNumber() const noexcept { return lineNumber_; }
  // Bytes of the text taken so far.
  std::size_t Position() const noexcept { return position_; }

 private:
  std::optional<std::string_view> Refuse(Stop why, std::size_t limit) noexcept;

  std::string_view text_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
  Stop stop_ = Stop::None;
  std::size_t brokenLimit_ = 0;
};

}  // namespace quenchel
