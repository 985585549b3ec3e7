/*
 * Builds the defaults dialog: a lowest competitor number edit and three score precision radio
 * buttons, both mirrored into TDefaultsForm. Opening loads the model's values into the widgets.
 * Edits and clicks go straight to the model, and OK or Cancel closes the dialog with the model's
 * result.
 */
#include "setup/defaults_form_view.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/defaults_form.h"
#include "shell/dialog_parts.h"
#include "shell/typed_text_filter.h"

namespace quenchel {

namespace {

// Index i names the same precision in all three arrays and is also the radio button's id; the
// static_asserts keep the lengths equal.
constexpr std::array kPrecisions{ScorePrecision::WholeNumbers, ScorePrecision::OneDecimal,
                                 ScorePrecision::TwoDecimals};
constexpr std::array kPrecisionNames{"WholeNumbers", "OneDecimal", "TwoDecimals"};
static_assert(kPrecisionNames.size() == kPrecisions.size());
static_assert(kPrecisions.size() == TDefaultsForm::kPrecisionTexts.size());

}  // namespace

DefaultsFormView::DefaultsFormView(TDefaultsForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TDefaultsForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* competitors = new QGroupBox(FromCellText(TDefaultsForm::kCompetitorsGroup), this);
  auto* competitorFields = new QFormLayout(competitors);
  editLowestCompNo_ = new QLineEdit(competitors);
  editLowestCompNo_->setObjectName(QStringLiteral("EditLowestCompNo"));
  editLowestCompNo_->setMaximumWidth(editLowestCompNo_->fontMetrics().averageCharWidth() * 12);
  // Typed text is checked against the model's AcceptsTypedLowestCompNo before the edit takes it.
  FilterTyping(*editLowestCompNo_, &TDefaultsForm::AcceptsTypedLowestCompNo);
  competitorFields->addRow(FromCellText(TDefaultsForm::kLowestCompNoLabel), editLowestCompNo_);
  competitorFields->addRow(new QLabel(FromCellText(TDefaultsForm::kLowestCompNoNote), competitors));
  layout->addWidget(competitors);

  auto* scores = new QGroupBox(FromCellText(TDefaultsForm::kScoresGroup), this);
  auto* scoreChoices = new QVBoxLayout(scores);
  // Button ids are the array indices, so idClicked maps straight back into kPrecisions.
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < kPrecisions.size(); ++i) {
    precisions_[i] = new QRadioButton(FromCellText(TDefaultsForm::kPrecisionTexts[i]), scores);
    precisions_[i]->setObjectName(QLatin1String(kPrecisionNames[i]));
    group->addButton(precisions_[i], static_cast<int>(i));
    scoreChoices->addWidget(precisions_[i]);
  }
  scoreChoices->addWidget(new QLabel(FromCellText(TDefaultsForm::kPrecisionNote), scores));
  layout->addWidget(scores);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);

  // Edits are written to the model directly; nothing on screen depends on them before OK.
  connect(editLowestCompNo_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.EditLowestCompNo = ToCellText(text); });
  connect(group, &QButtonGroup::idClicked, this,
          [this](int index) { model_.PrecisionClick(kPrecisions[static_cast<std::size_t>(index)]); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void DefaultsFormView::Opening() {
  // FormActivate runs first so that EditLowestCompNo and CheckedPrecision hold the stored values
  // before they are copied to the widgets.
  model_.FormActivate();
  editLowestCompNo_->setText(FromCellText(model_.EditLowestCompNo));
  // A stored format that matches no button leaves all three unchecked.
  QButtonGroup* group = precisions_.front()->group();
  // An exclusive group will not let all its buttons go unchecked. Exclusivity is dropped while the
  // buttons are set and then restored, so a precision matching none of the three leaves them all
  // unchecked.
  group->setExclusive(false);
  for (std::size_t i = 0; i < kPrecisions.size(); ++i)
    precisions_[i]->setChecked(model_.CheckedPrecision == kPrecisions[i]);
  group->setExclusive(true);
}

}  // namespace quenchel
