#pragma once
// Text widths in a Qt font, each distinct text measured once: a grid of many rows repeats
// most of its texts, and fitting its columns measures every cell.

#include <QFont>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "print/font_text_measure.h"

namespace quenchel {

class CachedTextMeasure final : public TextMeasure {
 public:
  explicit CachedTextMeasure(const QFont& font) : font_(font) {}
  int TextWidth(std::string_view text) const override;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
  };
  FontTextMeasure font_;
  mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths_;
};

}  // namespace quenchel
