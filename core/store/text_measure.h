#pragma once
// Measuring text in some font: grids fit their columns through it, and every drawing
// surface is one.

#include <string_view>

namespace quenchel {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(std::string_view text) const = 0;
};

}  // namespace quenchel
