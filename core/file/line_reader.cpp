/*
 * Skips a leading byte-order mark and records the first reason reading failed.
 */
#include "file/line_reader.h"

namespace quenchel {

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

LineReader::LineReader(std::string_view text) noexcept : text_(text) {
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
}

std::optional<std::string_view> LineReader::Refuse(Stop why, std::size_t limit) noexcept {
  // Only the first failure is kept, so a later end-of-text refusal cannot hide a long line.
  if (!Failed()) {
    stop_ = why;
    brokenLimit_ = limit;
  }
  return std::nullopt;
}

}  // namespace quenchel
