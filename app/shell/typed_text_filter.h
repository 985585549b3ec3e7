#pragma once
// Lets into a line edit only what the model's rule accepts as it is typed or pasted
// (digits in a whole-number field, for instance).

#include <QValidator>
#include <string_view>

class QLineEdit;

namespace quenchel {

using TypedTextRule = bool (*)(std::string_view typed) noexcept;

class TypedTextFilter final : public QValidator {
 public:
  TypedTextFilter(TypedTextRule rule, QObject* parent) : QValidator(parent), rule_(rule) {}
  State validate(QString& input, int& position) const override;

 private:
  TypedTextRule rule_;
};

// Puts the rule on the edit; the edit owns the filter.
void FilterTyping(QLineEdit& edit, TypedTextRule rule);

}  // namespace quenchel
