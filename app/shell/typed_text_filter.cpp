#include "shell/typed_text_filter.h"

#include <QLineEdit>

#include "platform/text_codec.h"

namespace quenchel {

QValidator::State TypedTextFilter::validate(QString& input, int& /*position*/) const {
  // Whatever the rule lets be typed is also a value the model reads as before.
  return rule_(ToCellText(input)) ? Acceptable : Invalid;
}

void FilterTyping(QLineEdit& edit, TypedTextRule rule) { edit.setValidator(new TypedTextFilter(rule, &edit)); }

}  // namespace quenchel
