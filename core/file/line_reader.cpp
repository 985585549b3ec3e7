#include "file/line_reader.h"

namespace quenchel {

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

LineReader::LineReader(std::string_view text) noexcept : text_(text) {
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
}

std::optional<std::string_view> LineReader::Next(std::size_t limit) noexcept {
  if (Failed()) return std::nullopt;
  if (position_ >= text_.size()) {
    stop_ = Stop::EndOfText;
    return std::nullopt;
  }
  std::size_t end = text_.find('\n', position_);
  const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
  if (end == std::string_view::npos) end = text_.size();
  std::string_view line = text_.substr(position_, end - position_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  position_ = next;
  ++lineNumber_;
  if (line.size() > limit) {
    stop_ = Stop::LongLine;
    brokenLimit_ = limit;
    return std::nullopt;
  }
  return line;
}

}  // namespace quenchel
