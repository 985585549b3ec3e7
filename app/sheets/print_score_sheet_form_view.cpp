/*
 * Lets the user pick a round and the fields for a score sheet, then preview or print it, passing
 * each action to TPrintScoreSheetForm through Forward. A press anywhere in the fields grid sends
 * its column and row to FieldsMouseDown, and Enter or Space sends column 1 of the current row.
 * ChoiceFrameDelegate draws column 1 with a frame whose colour comes from ChoiceFrameColour.
 * ShowModelState rebuilds the round list, refits the grid and hides its third column, and sets the
 * two options from the model. Only Cancel goes through Finish.
 */
#include "sheets/print_score_sheet_form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_view.h"
#include "sheets/print_score_sheet_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The choice column: the common cell painting, then the choice's green or red frame.
class ChoiceFrameDelegate final : public QStyledItemDelegate {
 public:
  // Holds the common delegate and the grid by reference, so both must outlive it; its Qt parent is
  // the fields view.
  ChoiceFrameDelegate(GridCellDelegate& cells, const Grid& fields, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells), fields_(fields) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    cells_.paint(painter, option, index);
    // Row 0 gets only the common painting and no frame.
    if (index.row() < 1) return;
    const Rgb colour = ChoiceFrameColour(fields_, index.row());
    // Saving and restoring keeps this pen and brush out of the painting of later cells.
    painter->save();
    painter->setPen(QPen(QColor(colour.red, colour.green, colour.blue), 2));
    painter->setBrush(Qt::NoBrush);
    // Insetting by 1 pixel on each side keeps the 2-pixel pen, which is centred on the rectangle's
    // edge, inside the cell: in a 100 by 20 cell the rectangle becomes 98 by 18.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
  }

 private:
  GridCellDelegate& cells_;
  const Grid& fields_;
};

}  // namespace

PrintScoreSheetFormView::PrintScoreSheetFormView(TPrintScoreSheetForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TPrintScoreSheetForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* roundLabel = new QLabel(FromCellText(TPrintScoreSheetForm::kRoundLabel), this);
  round_ = new QComboBox(this);
  round_->setObjectName(QStringLiteral("RoundCB"));
  roundLabel->setBuddy(round_);
  auto* roundRow = new QHBoxLayout;
  roundRow->addWidget(roundLabel);
  roundRow->addWidget(round_, 1);
  layout->addLayout(roundRow);
  connect(round_, &QComboBox::activated, this, [this](int index) {
    // activated fires only on the user's choice, not on ShowModelState's setCurrentIndex, so
    // refilling the box does not call RoundChange; the item text, not the index, goes to the
    // model.
    Forward([this, index] { model_.RoundChange(ToCellText(round_->itemText(index))); });
  });

  fields_ = new GridView(model_.FieldsSG(), this);
  fields_->setObjectName(QStringLiteral("FieldsSG"));
  fields_->setItemDelegateForColumn(1, new ChoiceFrameDelegate(fields_->cellDelegate(), model_.FieldsSG(), fields_));
  fields_->viewport()->installEventFilter(this);
  // Enter or Space toggles the choice under the cursor, as a press on it does.
  connect(fields_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    // Always column 1, the choice column, whatever column the cursor is in.
    if (current.isValid()) Forward([this, current] { model_.FieldsMouseDown(1, current.row()); });
  });
  layout->addWidget(fields_, 1);

  auto* options = new QGroupBox(FromCellText(TPrintScoreSheetForm::kOptionsGroup), this);
  auto* optionRow = new QHBoxLayout(options);
  enteredScores_ = new QCheckBox(FromCellText(TPrintScoreSheetForm::kShowEnteredScores), options);
  enteredScores_->setObjectName(QStringLiteral("cbShowEnteredScores"));
  teams_ = new QCheckBox(FromCellText(TPrintScoreSheetForm::kShowTeams), options);
  teams_->setObjectName(QStringLiteral("cbShowTeams"));
  optionRow->addWidget(enteredScores_);
  optionRow->addWidget(teams_);
  layout->addWidget(options);
  connect(enteredScores_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.ShowEnteredScoresClick(checked); }); });
  connect(teams_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.ShowTeamsClick(checked); }); });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* preview = AddButton(*buttons, QStringLiteral("PrintPre"),
                                   FromCellText(TPrintScoreSheetForm::kPrintPreviewButton), QDialogButtonBox::ActionRole);
  QPushButton* print = AddButton(*buttons, QStringLiteral("Print"), FromCellText(TPrintScoreSheetForm::kPrintButton),
                                 QDialogButtonBox::ActionRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"),
                                  FromCellText(TPrintScoreSheetForm::kCancelButton), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(preview, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintPreviewClick(); }); });
  connect(print, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintClick(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });

  const QFontMetrics metrics = fontMetrics();
  resize(metrics.averageCharWidth() * 64, metrics.height() * 30);
}

void PrintScoreSheetFormView::Opening() {
  // The model was opened by its command; show it as it is.
  Forward([] {});
  fields_->setFocus();
}

bool PrintScoreSheetFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fields_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = fields_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Any column is passed on; a press outside the cells gives an invalid index and is not
    // forwarded.
    if (index.isValid()) Forward([this, index] { model_.FieldsMouseDown(index.column(), index.row()); });
    // False lets the view go on with the press, so its cursor moves as usual.
    return false;
  }
  return ModelDialog::eventFilter(watched, event);
}

void PrintScoreSheetFormView::ShowModelState() {
  // The items are rebuilt from RoundItems each time, so a changed list of rounds is picked up.
  round_->clear();
  for (const std::string& item : model_.RoundItems()) round_->addItem(FromCellText(item));
  // findText gives -1 when the model's choice is not among the items, and that index leaves the
  // box showing nothing.
  round_->setCurrentIndex(round_->findText(FromCellText(model_.RoundChoice())));
  // Fitting comes before column 2's width is set to 0, since fitting would widen that column
  // again.
  fields_->fitColumnWidthsToWholeTexts();
  // The third column keeps each field's number for the model; it is not shown.
  model_.FieldsSG().SetColWidth(2, 0);
  fields_->refresh();
  enteredScores_->setChecked(model_.ShowEnteredScores());
  teams_->setChecked(model_.ShowTeams());
}

}  // namespace quenchel
