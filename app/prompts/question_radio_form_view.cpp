/*
 * Shows a multiple-choice question as a group box of four radio buttons, numbered from 1, and an
 * OK button. A click reports the choice's number to the model. Opening lets the model prepare,
 * then sets the caption, the question and each choice's text, visibility and check state from the
 * model. OK ends the dialog with the model's answer.
 */
#include "prompts/question_radio_form_view.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "prompts/question_radio_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

QuestionRadioFormView::QuestionRadioFormView(QuestionRadioForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  // The array needs one slot per model choice; otherwise the loop below would write past it or
  // leave null buttons.
  static_assert(std::tuple_size_v<decltype(choices_)> == QuestionRadioForm::kMaxChoices);
  auto* layout = new QVBoxLayout(this);
  rg_Options_ = new QGroupBox(this);
  rg_Options_->setObjectName(QStringLiteral("rg_Options"));
  auto* group = new QButtonGroup(this);
  auto* inside = new QVBoxLayout(rg_Options_);
  for (int i = 0; i < QuestionRadioForm::kMaxChoices; ++i) {
    auto* choice = new QRadioButton(rg_Options_);
    choice->setObjectName(QStringLiteral("rg_Options%1").arg(i + 1));
    // Button ids start at 1, matching the model's choice numbers, so idClicked passes the number
    // straight on.
    group->addButton(choice, i + 1);
    inside->addWidget(choice);
    choices_[static_cast<std::size_t>(i)] = choice;
  }
  rg_Options_->setMinimumWidth(rg_Options_->fontMetrics().averageCharWidth() * 40);
  layout->addWidget(rg_Options_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);  // Enter on a choice answers the question with it
  layout->addWidget(buttons);

  connect(group, &QButtonGroup::idClicked, this, [this](int number) { model_.rg_OptionsClick(number); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
}

void QuestionRadioFormView::Opening() {
  model_.FormShow();
  setWindowTitle(FromCellText(model_.Caption));
  rg_Options_->setTitle(FromCellText(model_.Question));
  // An unchecked model needs every button unchecked, which an exclusive group refuses.
  QButtonGroup* group = choices_.front()->group();
  group->setExclusive(false);
  for (int number = 1; number <= QuestionRadioForm::kMaxChoices; ++number) {
    QRadioButton* choice = choices_[static_cast<std::size_t>(number - 1)];
    choice->setText(FromCellText(model_.ChoiceText(number)));
    choice->setVisible(model_.ChoiceVisible(number));
    // Only the button whose number equals the model's answer is checked; an answer outside 1 to 4
    // leaves all of them unchecked.
    choice->setChecked(model_.Answer() == number);
  }
  group->setExclusive(true);
}

}  // namespace quenchel
