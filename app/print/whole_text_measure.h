#pragma once
// Widths that show a grid's texts whole: bold (headings are drawn bold, and a bold width
// covers the plain one) plus the cell painter's inset on both sides, each distinct text
// measured once.

#include <QFont>
#include <string_view>

#include "print/cached_text_measure.h"

namespace quenchel {

class WholeTextMeasure final : public TextMeasure {
 public:
  explicit WholeTextMeasure(const QFont& font);
  int TextWidth(std::string_view text) const override;

 private:
  CachedTextMeasure bold_;
};

}  // namespace quenchel
