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
  std::optional<std::string_view> Next(std::size_t limit) noexcept;
  bool Failed() const noexcept { return stop_ != Stop::None; }

  // Why reading failed, and for a long line the limit it broke.
  Stop StopReason() const noexcept { return stop_; }
  std::size_t BrokenLimit() const noexcept { return brokenLimit_; }
  // Lines taken so far, 1 for the first line; a line refused as too long counts.
  int LineNumber() const noexcept { return lineNumber_; }
  // Bytes of the text taken so far.
  std::size_t Position() const noexcept { return position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
  Stop stop_ = Stop::None;
  std::size_t brokenLimit_ = 0;
};

}  // namespace quenchel
