/*
 * Looks a text's width up by string_view, and measures and stores it only when it is not yet
 * there.
 */
#include "print/cached_text_measure.h"

namespace quenchel {

int CachedTextMeasure::TextWidth(std::string_view text) const {
  if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
  const int width = font_.TextWidth(text);
  widths_.emplace(std::string(text), width);
  return width;
}

}  // namespace quenchel
