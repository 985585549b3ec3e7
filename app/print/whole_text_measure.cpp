/*
 * Measures grid texts in a bold copy of the given font.
 */
#include "print/whole_text_measure.h"

#include "print/grid_cell_style.h"

namespace quenchel {
namespace {

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

WholeTextMeasure::WholeTextMeasure(const QFont& font) : bold_(Bold(font)) {}

int WholeTextMeasure::TextWidth(std::string_view text) const {
  // An empty text measures 0, with no inset, so empty cells add no width.
  return text.empty() ? 0 : bold_.TextWidth(text) + 2 * kGridTextSideInset;
}

}  // namespace quenchel
