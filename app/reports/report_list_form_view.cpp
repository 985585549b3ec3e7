/*
 * Shows the model's report grid as a table with single-row selection and turns clicks, arrow keys
 * and button presses into calls on TSelectReportGridForm, each wrapped in Forward; Close instead
 * passes CloseClick's result to Finish. The event filter swallows the grid's own mouse presses and
 * double clicks, so the model, not Qt, decides which row is marked. ShowModelState then copies
 * MarkedRow back into the view's selection, together with the button states and whether the
 * warning shows. Row 0 is kept out of key moves, selection and framing.
 */
#include "reports/report_list_form_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "reports/report_list_form.h"
#include "reports/report_view_parts.h"
#include "shell/dialog_parts.h"

namespace quenchel {

ReportListFormView::ReportListFormView(TSelectReportGridForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TSelectReportGridForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  grid_ = new GridView(model_.ReportGrid, this);
  grid_->setObjectName(QStringLiteral("ReportGrid"));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Column 1 of a "Check" row gets the red box the warning speaks of.
  for (int column : {0, 1}) {
    // Both of the first two columns get the framing delegate, which paints through the grid's cell
    // delegate. The predicate is true only for column 1 cells whose row holds kCheck in column 0,
    // so column 0 is painted the same way but never framed.
    grid_->setItemDelegateForColumn(
        column, new FramedGridDelegate(
                    grid_->cellDelegate(),
                    [this, column](int row) {
                      return column == 1 && model_.ReportGrid.Cell(0, row) == TSelectReportGridForm::kCheck;
                    },
                    grid_));
  }
  // Both filters are needed: key presses arrive at the grid widget, mouse presses at its viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& index) {
    // An invalid index, such as Enter with no current cell, falls back to the row the model
    // already marks.
    const int row = index.isValid() ? index.row() : model_.MarkedRow;
    Forward([this, row] { model_.ReportGridClick(row); });
  });
  layout->addWidget(grid_, 1);

  notTrusted_ = new QLabel(FromCellText(TSelectReportGridForm::kNotTrustedLabel), this);
  notTrusted_->setObjectName(QStringLiteral("lblNotTrusted"));
  notTrusted_->setWordWrap(true);
  notTrusted_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
  layout->addWidget(notTrusted_);

  // Close keeps 20 pixels from the right edge; Add, Edit and View follow 10 apart, Delete
  // 30 further left.
  delete_ = NewRowButton(QStringLiteral("Delete"), FromCellText(TSelectReportGridForm::kDeleteButton), this);
  view_ = NewRowButton(QStringLiteral("View"), FromCellText(TSelectReportGridForm::kViewButton), this);
  edit_ = NewRowButton(QStringLiteral("Edit"), FromCellText(TSelectReportGridForm::kEditButton), this);
  QPushButton* add = NewRowButton(QStringLiteral("Add"), FromCellText(TSelectReportGridForm::kAddButton), this);
  QPushButton* close = NewRowButton(QStringLiteral("Close"), FromCellText(TSelectReportGridForm::kCloseButton), this);
  close->setDefault(true);
  // The last gap subtracts the layout's right margin, so spacing plus margin keeps Close 20 pixels
  // from the edge; with a margin of 9 the spacing is 11.
  layout->addLayout(ButtonRow({delete_, view_, edit_, add, close}, {30, 10, 10, 10, 20 - layout->contentsMargins().right()}));

  connect(delete_, &QPushButton::clicked, this, [this] { Forward([this] { model_.DeleteClick(); }); });
  connect(view_, &QPushButton::clicked, this, [this] { Forward([this] { model_.ViewClick(); }); });
  connect(edit_, &QPushButton::clicked, this, [this] { Forward([this] { model_.EditClick(); }); });
  connect(add, &QPushButton::clicked, this, [this] { Forward([this] { model_.AddClick(); }); });
  // Close alone is not forwarded; its result goes straight to Finish.
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  const QFontMetrics metrics = fontMetrics();
  // The starting size is in font units: 70 average character widths by 26 line heights.
  resize(metrics.averageCharWidth() * 70, metrics.height() * 26);
}

// The first display mirrors the model before any event has reached it.
void ReportListFormView::Opening() { ShowModelState(); }

bool ReportListFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) return GridKeyPress(*static_cast<QKeyEvent*>(event));
  // Every press on the viewport is consumed, even one off any row, so Qt's own selection never
  // moves. A press on a row reaches the model as a mouse-down followed by a click, in that order.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index.isValid()) {
      const int row = index.row();
      Forward([this, row] {
        model_.ReportGridMouseDown(row);
        model_.ReportGridClick(row);
      });
    }
    return true;
  }
  // Double clicks are swallowed as well, so Qt does not act on them.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonDblClick) return true;
  return ModelDialog::eventFilter(watched, event);
}

bool ReportListFormView::GridKeyPress(const QKeyEvent& key) {
  // The arrows choose the next report as a click on its row would.
  const int rows = model_.ReportGrid.RowCount();
  int row = model_.MarkedRow;
  switch (key.key()) {
    // Example with rows = 5 (row 0 plus four report rows): Down from MarkedRow 0 gives max(1, 1) =
    // 1, then min(4, 1) = 1; Down from 4 stays at 4; Up from 1 stays at 1. With only row 0, Down
    // and End give 0.
    case Qt::Key_Up: row = std::max(1, row - 1); break;
    case Qt::Key_Down: row = std::min(rows - 1, std::max(1, row + 1)); break;
    case Qt::Key_Home: row = 1; break;
    case Qt::Key_End: row = rows - 1; break;
    default: return false;
  }
  // Only a row that RowReport maps to a nonzero value is forwarded, but the key is consumed either
  // way, so the grid never moves its own current cell.
  if (model_.RowReport(row) != 0) Forward([this, row] { model_.ReportGridClick(row); });
  return true;
}

void ReportListFormView::ShowModelState() {
  grid_->refresh();
  // Room for the red box around a name.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->rowHeight() + 2 * kRedFrameWidth);
  grid_->fitColumnWidths();
  notTrusted_->setVisible(model_.NotTrustedVisible);
  delete_->setEnabled(model_.DeleteEnabled);
  view_->setEnabled(model_.ViewEnabled);
  edit_->setEnabled(model_.EditEnabled);
  QItemSelectionModel* selection = grid_->selectionModel();
  // A MarkedRow of 0 or below clears the selection instead of leaving a stale row chosen;
  // ClearAndSelect with Rows highlights the whole marked row.
  if (model_.MarkedRow > 0)
    selection->select(grid_->gridModel().index(model_.MarkedRow, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    selection->clearSelection();
}

}  // namespace quenchel
