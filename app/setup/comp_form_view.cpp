/*
 * Builds the competitor list window and turns its widget events into calls on TCompForm, most of
 * them run through Forward. ShowModelState copies the model's filter text, display choices, status
 * text and selected row back into the widgets, and PrepareModel gives the model the grid's width
 * and the grid's cursor row. Row 0 of the grid is its heading row, so only rows from 1 up count as
 * competitors. Column fitting needs measure_, which Opening creates, so a viewport resize before
 * Opening fits nothing.
 */
#include "setup/comp_form_view.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/grid_cell_style.h"
#include "print/grid_view.h"
#include "print/whole_text_measure.h"
#include "setup/comp_form.h"
#include "store/grid_utils.h"

namespace quenchel {

namespace {

// The button never becomes the dialog's default when it gets focus, so Enter in the filter or the
// grid does not press it.
QPushButton* Button(QWidget* parent, const char* name, std::string_view text) {
  auto* button = new QPushButton(FromCellText(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Creates a display box with an object name; DisplayBoxClicked reads its checked state.
QCheckBox* DisplayBox(QWidget* parent, const char* name, std::string_view text) {
  auto* box = new QCheckBox(FromCellText(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

CompFormView::CompFormView(TCompForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TCompForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* boxes = new QHBoxLayout;
  teamStriker_ = DisplayBox(this, "cbTeamStriker", TCompForm::kTeamStrikerBox);
  addressTelephone_ = DisplayBox(this, "cbAddressTelephone", TCompForm::kAddressTelephoneBox);
  classesEntered_ = DisplayBox(this, "cbClassesEntered", TCompForm::kClassesEnteredBox);
  shortClassNames_ = DisplayBox(this, "cbShortClassNames", TCompForm::kShortClassNamesBox);
  // Only clicked is connected, and setChecked does not emit it, so ShowModelState can set the
  // boxes without calling the model again.
  for (QCheckBox* box : {teamStriker_, addressTelephone_, classesEntered_, shortClassNames_}) {
    boxes->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this] { DisplayBoxClicked(); });
  }
  boxes->addStretch(1);
  auto* filterLabel = new QLabel(tr("&Filter:"), this);
  filterLabel->setObjectName(QStringLiteral("lblFilter"));
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("tbFilter"));
  // The filter uses the same length limit as the competitor edit form's text fields.
  filter_->setMaxLength(TAddEditCompForm::kTextLength);
  filter_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
  filterLabel->setBuddy(filter_);
  // textEdited comes only from typing, not from setText in ShowModelState. filterKey_ is true only
  // while this Forward runs, so ShowModelState can tell that the change came from a filter key and
  // keep the fitted widths.
  connect(filter_, &QLineEdit::textEdited, this, [this](const QString& text) {
    filterKey_ = true;
    Forward([this, text] {
      model_.tbFilter = ToCellText(text);
      model_.tbFilterChange();
    });
    filterKey_ = false;
  });
  QPushButton* clear = Button(this, "Clear", TCompForm::kClearButton);
  connect(clear, &QPushButton::clicked, this, [this] { Forward([this] { model_.ClearClick(); }); });
  boxes->addWidget(filterLabel);
  boxes->addWidget(filter_);
  boxes->addWidget(clear);
  layout->addLayout(boxes);
  // Find is Ctrl+F on common platforms; the label's "&F" buddy also gives Alt+F.
  auto* toFilter = new QShortcut(QKeySequence::Find, this);
  connect(toFilter, &QShortcut::activated, this, [this] {
    filter_->setFocus();
    filter_->selectAll();
  });

  grid_ = new GridView(model_.CompGrid(), this);
  grid_->setObjectName(QStringLiteral("CompGrid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  // Enter on a row first moves the model's selection to that row and then runs the double-click
  // handler. Heading presses and invalid indexes are ignored.
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    if (!current.isValid() || current.row() < 1) return;
    Forward([this, current] {
      model_.CompGridMouseDown(current.row());
      model_.CompGridDblClick();
    });
  });
  connect(grid_, &GridView::headingChosen, this,
          [this](int column) { Forward([this, column] { model_.CompGridHeadingClick(column); }); });
  // No CompGridMouseDown is sent here, because the press that starts a double click has already
  // passed through eventFilter and selected the row.
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid() && index.row() >= 1) Forward([this] { model_.CompGridDblClick(); });
  });
  layout->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* edit = Button(this, "Edit", TCompForm::kEditButton);
  QPushButton* add = Button(this, "Add", TCompForm::kAddButton);
  QPushButton* remove = Button(this, "Delete", TCompForm::kDeleteButton);
  QPushButton* batch = Button(this, "BatchEdit", TCompForm::kBatchEditButton);
  QPushButton* print = Button(this, "Print", TCompForm::kPrintButton);
  QPushButton* preview = Button(this, "PrintPreview", TCompForm::kPrintPreviewButton);
  QPushButton* setup = Button(this, "PrinterSetup", TCompForm::kPrinterSetupButton);
  QPushButton* exportList = Button(this, "ExportList", TCompForm::kExportListButton);
  QPushButton* exportCsv = Button(this, "ExportCsv", TCompForm::kExportCsvButton);
  QPushButton* close = Button(this, "Close", TCompForm::kCloseButton);
  for (QPushButton* button : {edit, add, remove, batch}) buttons->addWidget(button);
  buttons->addSpacing(12);
  for (QPushButton* button : {print, preview, setup, exportList, exportCsv}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Binds a button to a TCompForm member function, so each click becomes a Forward call to that
  // handler.
  const auto forwardTo = [this](QPushButton* button, void (TCompForm::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { Forward([this, handler] { (model_.*handler)(); }); });
  };
  forwardTo(edit, &TCompForm::EditClick);
  forwardTo(add, &TCompForm::AddClick);
  forwardTo(remove, &TCompForm::DeleteClick);
  forwardTo(batch, &TCompForm::BatchEditClick);
  forwardTo(print, &TCompForm::PrintClick);
  forwardTo(preview, &TCompForm::PrintPreviewClick);
  forwardTo(setup, &TCompForm::PrinterSetupClick);
  forwardTo(exportList, &TCompForm::ExportListClick);
  forwardTo(exportCsv, &TCompForm::ExportCsvClick);
  // Close skips Forward; the model's CloseClick result goes to Finish.
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  layout->addWidget(status_);

  const QFontMetrics metrics = fontMetrics();
  const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // The width is at least the layout's hint and 160 average characters, and at most the screen
  // width less 16. For example, with 7 px characters that is 1120 px on a 1920 px screen. The
  // height is 36 lines, capped at nine tenths of the screen: 16 px lines give 576 px, under a cap
  // of 972.
  resize(std::min(std::max(layout->sizeHint().width(), metrics.averageCharWidth() * 160), screen.width() - 16),
         std::min(metrics.height() * 36, screen.height() * 9 / 10));
}

CompFormView::~CompFormView() = default;

void CompFormView::Opening() {
  // The measure takes the grid's font; from now on FitColumns can fit columns.
  measure_ = std::make_unique<WholeTextMeasure>(grid_->font());
  Forward([this] { model_.FormActivate(); });
  grid_->setFocus();
}

void CompFormView::DisplayBoxClicked() {
  // All four boxes are read, not just the one clicked, so the model always gets the whole display
  // setting.
  CompetitorDisplay display;
  display.teamStriker = teamStriker_->isChecked();
  display.addressTelephone = addressTelephone_->isChecked();
  display.classesEntered = classesEntered_->isChecked();
  display.shortClassNames = shortClassNames_->isChecked();
  Forward([this, display] { model_.DisplayChange(display); });
}

bool CompFormView::eventFilter(QObject* watched, QEvent* event) {
  // Delete on the grid selects the cursor row in the model, then deletes it. The key is consumed
  // so the grid does not act on it.
  if (watched == grid_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    const int row = grid_->currentIndex().row();
    Forward([this, row] {
      model_.CompGridMouseDown(row);
      model_.DeleteClick();
    });
    return true;
  }
  // Returning false lets the viewport still handle its own resize after the refit.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
    FitColumns();
    return false;
  }
  // A press on the heading row sorts by that column and is consumed, so the cursor never lands on
  // the heading. Any other press selects its row in the model (0 for empty space) and passes on to
  // the grid.
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index.isValid() && index.row() == 0)
      Forward([this, index] { model_.CompGridHeadingClick(index.column()); });
    else
      Forward([this, index] { model_.CompGridMouseDown(index.isValid() ? index.row() : 0); });
    return index.isValid() && index.row() == 0;
  }
  return ModelDialog::eventFilter(watched, event);
}

// Records the row and column counts the widths were fitted to, for ShowModelState to compare
// against.
void CompFormView::FitColumns() {
  if (!measure_) return;
  fittedRows_ = model_.CompGrid().RowCount();
  fittedColumns_ = model_.CompGrid().ColCount();
  model_.CompGrid().SetClientWidth(grid_->viewport()->width());
  FitColumnWidths(model_.CompGrid(), *measure_);
  grid_->refresh();
}

void CompFormView::PrepareModel() {
  model_.CompGrid().SetClientWidth(grid_->viewport()->width());
  // Arrow keys move the grid's cursor; the model's selected row follows it.
  const int current = grid_->currentIndex().row();
  // Only rows from 1 up are passed, and only when they differ from the model's row, so the model
  // is not sent the heading row or a repeat.
  if (current >= 1 && current != model_.SelectedRow()) model_.CompGridMouseDown(current);
}

void CompFormView::ShowModelState() {
  // Text is set only when it differs, so refreshing during typing keeps the filter's cursor where
  // it is.
  if (filter_->text() != FromCellText(model_.tbFilter)) filter_->setText(FromCellText(model_.tbFilter));
  const CompetitorDisplay& display = model_.Display();
  teamStriker_->setChecked(display.teamStriker);
  addressTelephone_->setChecked(display.addressTelephone);
  classesEntered_->setChecked(display.classesEntered);
  shortClassNames_->setChecked(display.shortClassNames);
  status_->setText(FromCellText(model_.StatusText()));
  const Grid& grid = model_.CompGrid();
  // The refilled list keeps its top row in view (after a delete, say).
  const int top = grid_->verticalScrollBar()->value();
  // A key in the filter only leaves out rows of those the columns were fitted to, so the
  // widths still hold and stay put while typing.
  if (!filterKey_ || grid.RowCount() > fittedRows_ || grid.ColCount() != fittedColumns_) FitColumns();
  grid_->refresh();
  grid_->verticalScrollBar()->setValue(top);
  const int row = model_.SelectedRow();
  // With no competitor selected (row below 1), the grid's current index is left as it is.
  if (row >= 1) {
    grid_->setCurrentIndex(grid_->model()->index(row, 0));
    grid_->selectRow(row);
  }
}

}  // namespace quenchel
