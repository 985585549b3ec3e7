/*
 * Builds the score grid dialog around a TScoreGridForm and passes every user action to the model
 * through Forward. Presses and double clicks reach the model from the grid viewport's event
 * filter, and the keyboard, the heading menu and the buttons reach it through signals.
 * ShowModelState copies the model's heading, totals and marked row back into the widgets. Opening
 * creates the text measure and hands it to the model before the model activates, and the
 * destructor withdraws it. A viewport resize refits the columns only once that measure exists, so
 * these steps must run in this order.
 */
#include "scoring/score_grid_form_view.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "print/whole_text_measure.h"
#include "scoring/score_grid_form.h"
#include "shell/dialog_parts.h"
#include "store/grid_utils.h"

namespace quenchel {

ScoreGridFormView::ScoreGridFormView(TScoreGridForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TScoreGridForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);

  grid_ = new GridView(model_.ScoreGrid(), this);
  grid_->setObjectName(QStringLiteral("ScoreGrid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->viewport()->installEventFilter(this);
  for (int column = 0; column < 22; ++column) grid_->setColumnAlignment(column, column == 3 || column == 4 ? 0 : 2);
  // Enter or Space on a row edits it as a double click does; a heading from the grid's
  // menu sorts as a press on it does.
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    // Column 0 is raised to column 1, so the model's double-click handler never sees column 0;
    // Enter on row 5, column 0 calls ScoreGridDblClick(1, 5).
    if (current.isValid()) Forward([this, current] { model_.ScoreGridDblClick(std::max(1, current.column()), current.row()); });
  });
  // The keyboard's cursor marks the row it moves to, as a press on the row does.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // Row 0 is left out, so moving the cursor onto it does not count as a press on the headings.
    // Cursor changes made while a forwarded model call is running are not sent back to the model
    // as a second press.
    if (current.isValid() && current.row() > 0 && !Forwarding())
      Forward([this, current] { model_.ScoreGridMouseDown(current.column(), current.row()); });
  });
  connect(grid_, &GridView::headingChosen, this,
          [this](int column) { Forward([this, column] { model_.ScoreGridMouseDown(column, 0); }); });
  // The stretch factor of 1 gives the grid all spare height; the totals and buttons keep their
  // natural height.
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  auto* totals = new QGroupBox(FromCellText(TScoreGridForm::kTotalsBox), this);
  totals->setObjectName(QStringLiteral("Totals"));
  auto* totalsRow = new QHBoxLayout(totals);
  count_ = new QLabel(totals);
  count_->setObjectName(QStringLiteral("lblCount"));
  average_ = new QLabel(totals);
  average_->setObjectName(QStringLiteral("lblAvrage"));
  total_ = new QLabel(totals);
  total_->setObjectName(QStringLiteral("lblTotal"));
  // Each of the three labels gets stretch 1, so they share the totals box's width equally.
  for (QLabel* label : {count_, average_, total_}) totalsRow->addWidget(label, 1);
  bottom->addWidget(totals, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* batch = AddButton(*buttons, QStringLiteral("BatchEnter"), FromCellText(TScoreGridForm::kBatchButton),
                                 QDialogButtonBox::ActionRole);
  QPushButton* edit = AddButton(*buttons, QStringLiteral("EditSelected"), FromCellText(TScoreGridForm::kEditButton),
                                QDialogButtonBox::ActionRole);
  QPushButton* change = AddButton(*buttons, QStringLiteral("ChangeClass"),
                                  FromCellText(TScoreGridForm::kChangeClassButton), QDialogButtonBox::ActionRole);
  QPushButton* close =
      AddButton(*buttons, QStringLiteral("Close"), FromCellText(TScoreGridForm::kCloseButton), QDialogButtonBox::RejectRole);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
  connect(batch, &QPushButton::clicked, this, [this] { Forward([this] { model_.BatchEnterClick(); }); });
  connect(edit, &QPushButton::clicked, this, [this] { Forward([this] { model_.EditSelectedClick(); }); });
  connect(change, &QPushButton::clicked, this, [this] { Forward([this] { model_.ChangeClassClick(); }); });
  // Close goes through reject, so it follows the same path to the model as Escape and the window
  // frame.
  connect(close, &QPushButton::clicked, this, [this] { reject(); });

  // The window asks for 170 average characters by 36 lines, trimmed to the screen's free area less
  // 24 px across and 60 px down. With 7 px characters that is 1190 px, which becomes 1000 px on a
  // 1024 px wide area.
  const QRect screenArea = screen()->availableGeometry();
  resize(std::min(fontMetrics().averageCharWidth() * 170, screenArea.width() - 24),
         std::min(fontMetrics().height() * 36, screenArea.height() - 60));
}

// The model's reference to the measure is cleared here, in the body, because measure_ is destroyed
// only after the body ends; without this the model would briefly point at a freed object.
ScoreGridFormView::~ScoreGridFormView() { model_.ClearGridMeasure(); }

// The model shares column widths out over this width, so it needs the viewport's current width.
void ScoreGridFormView::PrepareModel() { model_.ScoreGrid().SetClientWidth(grid_->viewport()->width()); }

void ScoreGridFormView::Opening() {
  // Headings are drawn bold and cells with insets: the columns fit the whole texts.
  measure_ = std::make_unique<WholeTextMeasure>(grid_->font());
  model_.SetGridMeasure(*measure_);
  // The measure is already set when FormActivate runs, so any column fitting done during
  // activation can use it.
  Forward([this] { model_.FormActivate(); });
  grid_->setFocus();
}

bool ScoreGridFormView::eventFilter(QObject* watched, QEvent* event) {
  // Only the grid viewport's events are handled here; events for anything else go to the base
  // class.
  if (watched != grid_->viewport()) return ModelDialog::eventFilter(watched, event);
  const auto type = event->type();
  // The columns share out the grid's width: fit them again whenever it changes.
  if (type == QEvent::Resize && measure_) {
    model_.ScoreGrid().SetClientWidth(grid_->viewport()->width());
    FitColumnWidths(model_.ScoreGrid(), *measure_);
    grid_->refresh();
    // Returning false lets the viewport still process its own resize.
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
  const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
  // A press below the last row or outside any cell gives an invalid index, and the model is not
  // told about it.
  if (!index.isValid()) return false;
  // Qt sends a press before every double click, so a double click reaches the model as a
  // mouse-down followed by a double-click on the same cell.
  if (type == QEvent::MouseButtonPress)
    Forward([this, index] { model_.ScoreGridMouseDown(index.column(), index.row()); });
  else
    Forward([this, index] { model_.ScoreGridDblClick(index.column(), index.row()); });
  return false;  // the table still moves its cursor to the pressed cell
}

void ScoreGridFormView::ShowModelState() {
  heading_->setText(FromCellText(model_.Heading));
  count_->setText(FromCellText(model_.lblCount));
  average_->setText(FromCellText(model_.lblAvrage));
  total_->setText(FromCellText(model_.lblTotal));
  grid_->refresh();
  // Only rows 1 to RowCount−1 are selected. A marked value of 0 or one at or past the row count
  // leaves the current selection as it is.
  const int marked = MarkedRow(model_.ScoreGrid());
  if (marked > 0 && marked < model_.ScoreGrid().RowCount())
    grid_->selectionModel()->select(grid_->gridModel().index(marked, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Whatever CloseClick returns decides how Finish ends the dialog.
void ScoreGridFormView::reject() { Finish(model_.CloseClick()); }

}  // namespace quenchel
