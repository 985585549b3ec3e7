/*
 * Builds the striker picker over a TStrikerBase model: an editable team list, a fixed striker
 * list, a hint, and OK and Cancel. Team text and striker index changes go to the model through
 * Forward, while OK, Cancel and Enter in the striker list hand the model's result to Finish.
 * Opening runs FormActivate and then refills the team list, and ShowModelState rebuilds the
 * striker list. Both refills block the combo's signals so that clearing and adding items do not
 * echo back to the model.
 */
#include "setup/striker_base_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/striker_base.h"
#include "shell/dialog_parts.h"

namespace quenchel {

StrikerBaseView::StrikerBaseView(TStrikerBase& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TStrikerBase::kCaption));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;

  // Editable: a team name may be typed as well as chosen; the list follows either.
  teamCB_ = new QComboBox(this);
  teamCB_->setObjectName(QStringLiteral("TeamCB"));
  teamCB_->setEditable(true);
  teamCB_->setInsertPolicy(QComboBox::NoInsert);
  teamCB_->setMinimumWidth(teamCB_->fontMetrics().averageCharWidth() * 40);
  fields->addRow(FromCellText(TStrikerBase::kTeamLabel), teamCB_);

  strikerCB_ = new QComboBox(this);
  strikerCB_->setObjectName(QStringLiteral("StrikerCB"));
  strikerCB_->setEditable(false);
  strikerCB_->setMaxVisibleItems(TStrikerBase::kDropDownCount);
  strikerCB_->setMinimumWidth(strikerCB_->fontMetrics().averageCharWidth() * 40);
  strikerCB_->installEventFilter(this);
  fields->addRow(FromCellText(TStrikerBase::kStrikerLabel), strikerCB_);
  layout->addLayout(fields);

  auto* hint = new QLabel(FromCellText(TStrikerBase::kHint), this);
  hint->setObjectName(QStringLiteral("Hint"));
  hint->setWordWrap(true);
  layout->addWidget(hint);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok =
      AddButton(*buttons, QStringLiteral("OK"), FromCellText(TStrikerBase::kOKButton), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), FromCellText(TStrikerBase::kCancelButton),
                                  QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // currentTextChanged fires for typed text and for a choice from the list alike, so the model
  // gets the team text either way.
  connect(teamCB_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { Forward([this, &text] { model_.TeamCBChange(ToCellText(text)); }); });
  connect(strikerCB_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Qt reports -1 when no striker is current, and the model receives that as an empty optional.
    Forward([this, index] { model_.StrikerCBChange(index < 0 ? std::nullopt : std::optional<int>(index)); });
  });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

// The team list is refilled after FormActivate, with its signals held until the function returns,
// so clearing and refilling do not call TeamCBChange. Focus goes to the striker list so that Enter
// can confirm at once.
void StrikerBaseView::Opening() {
  Forward([this] { model_.FormActivate(); });
  const QSignalBlocker quiet(teamCB_);
  teamCB_->clear();
  for (const std::string& team : model_.TeamItems()) teamCB_->addItem(FromCellText(team));
  teamCB_->setEditText(FromCellText(model_.TeamText()));
  strikerCB_->setFocus();
}

bool StrikerBaseView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strikerCB_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Both the main Return key and the keypad Enter confirm. The event is consumed so the combo
    // does not also act on it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Finish(model_.StrikerCBKeyPress('\r'));
      return true;
    }
  }
  return ModelDialog::eventFilter(watched, event);
}

void StrikerBaseView::ShowModelState() {
  const QSignalBlocker quiet(strikerCB_);
  strikerCB_->clear();
  for (const std::string& name : model_.StrikerItems()) strikerCB_->addItem(FromCellText(name));
  // When the model has no striker index, the list shows no current item.
  strikerCB_->setCurrentIndex(model_.StrikerIndex().value_or(-1));
}

}  // namespace quenchel
