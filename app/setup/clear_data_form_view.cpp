/*
 * Shows the clear-data choices as four check boxes in a competitors group and a scores group,
 * followed by a status line, a list of what is to be deleted, a backup warning, and Action and
 * Close. Each box click passes the user's wish to the model through Forward. ShowModelState then
 * sets every box's checked and enabled state, the status texts and whether Action is enabled, so
 * the model decides which combinations stand. The heading and the renumber caption are read from
 * the model only once, in the constructor.
 */
#include "setup/clear_data_form_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "setup/clear_data_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

QCheckBox* AddBox(QVBoxLayout& layout, QWidget* parent, std::string_view caption, const QString& name) {
  auto* box = new QCheckBox(FromCellText(caption), parent);
  box->setObjectName(name);
  layout.addWidget(box);
  return box;
}

void AddNote(QVBoxLayout& layout, QWidget* parent, std::string_view text) {
  auto* note = new QLabel(FromCellText(text), parent);
  // The note is indented 24 pixels, under its box, with 4 below to separate it from the next box.
  note->setContentsMargins(24, 0, 0, 4);
  layout.addWidget(note);
}

}  // namespace

ClearDataFormView::ClearDataFormView(TfmClearData& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TfmClearData::kCaption));
  auto* layout = new QVBoxLayout(this);
  QLabel* heading = AddHeadingPanel(*layout, this);
  // The heading is read only here; ShowModelState does not update it.
  heading->setText(FromCellText(model_.Heading()));

  auto* competitors = new QGroupBox(FromCellText(TfmClearData::kCompetitorsGroup), this);
  competitors->setObjectName(QStringLiteral("CompetitorsGroup"));
  auto* competitorsLayout = new QVBoxLayout(competitors);
  nonActive_ = AddBox(*competitorsLayout, competitors, TfmClearData::kNonActiveBox, QStringLiteral("NonActive"));
  AddNote(*competitorsLayout, competitors, TfmClearData::kNonActiveNote);
  deleteAll_ = AddBox(*competitorsLayout, competitors, TfmClearData::kDeleteAllBox, QStringLiteral("DeleteAll"));
  AddNote(*competitorsLayout, competitors, TfmClearData::kDeleteAllNote);
  layout->addWidget(competitors);

  auto* scores = new QGroupBox(FromCellText(TfmClearData::kScoresGroup), this);
  scores->setObjectName(QStringLiteral("ScoresGroup"));
  auto* scoresLayout = new QVBoxLayout(scores);
  deleteScores_ = AddBox(*scoresLayout, scores, TfmClearData::kDeleteScoresBox, QStringLiteral("DeleteScores"));
  // This caption comes from the model and is read only once, not redrawn with the other state.
  renumber_ = AddBox(*scoresLayout, scores, model_.RenumberCaption(), QStringLiteral("Renumber"));
  AddNote(*scoresLayout, scores, TfmClearData::kRenumberNote);
  layout->addWidget(scores);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusLabel"));
  layout->addWidget(status_);
  toDelete_ = new QListWidget(this);
  toDelete_->setObjectName(QStringLiteral("StatusList"));
  // At least six text lines tall, so several items show before it scrolls.
  toDelete_->setMinimumHeight(toDelete_->fontMetrics().height() * 6);
  layout->addWidget(toDelete_, 1);

  auto* warning = new QLabel(FromCellText(TfmClearData::kBackupWarning), this);
  warning->setObjectName(QStringLiteral("BackupWarning"));
  warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  warning->setWordWrap(true);
  layout->addWidget(warning);

  auto* buttons = new QDialogButtonBox(this);
  action_ = AddButton(*buttons, QStringLiteral("Action"), FromCellText(TfmClearData::kActionButton),
                      QDialogButtonBox::ActionRole);
  QPushButton* close =
      AddButton(*buttons, QStringLiteral("Close"), FromCellText(TfmClearData::kCloseButton), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  // A click tells the model what the user wanted; the model's rules decide what shows.
  connect(nonActive_, &QCheckBox::clicked, this, [this](bool on) { Forward([this, on] { model_.NonActiveClick(on); }); });
  connect(deleteAll_, &QCheckBox::clicked, this, [this](bool on) { Forward([this, on] { model_.DeleteAllClick(on); }); });
  connect(deleteScores_, &QCheckBox::clicked, this,
          [this](bool on) { Forward([this, on] { model_.DeleteScoresClick(on); }); });
  connect(renumber_, &QCheckBox::clicked, this, [this](bool on) { Forward([this, on] { model_.RenumberClick(on); }); });
  connect(action_, &QPushButton::clicked, this, [this] { Forward([this] { model_.ActionClick(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });
}

// Opening only shows the model's state and sends no event to it.
void ClearDataFormView::Opening() { ShowModelState(); }

void ClearDataFormView::ShowModelState() {
  // Each box takes both its checked and its enabled state from the model's Box value.
  const auto show = [](QCheckBox* box, const TfmClearData::Box& state) {
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
  };
  show(nonActive_, model_.NonActive());
  show(deleteAll_, model_.DeleteAll());
  show(deleteScores_, model_.DeleteScores());
  show(renumber_, model_.Renumber());
  status_->setText(FromCellText(model_.StatusLabel()));
  // The list is rebuilt from scratch on each redisplay, so it holds exactly the model's current
  // StatusList.
  toDelete_->clear();
  for (const std::string& line : model_.StatusList()) toDelete_->addItem(FromCellText(line));
  // Action's enabled state is the model's ActionEnabled answer.
  action_->setEnabled(model_.ActionEnabled());
}

}  // namespace quenchel
