/*
 * Runs the label-printing dialog as three tabs over a TLabelsForm model. The tabs are the sheet
 * layout with its measures and a drawn picture of the sheet, the content of each label, and an
 * output step with the label grid, a single-label panel and print buttons. Line fields are bound
 * to strings in the model's layout through AddModelLineEdit, and their exit handlers run when
 * editing finishes. Combo boxes, check boxes, buttons, tab changes and grid clicks call model
 * handlers through Forward. ShowModelState copies the whole model back, down to the current tab
 * and the field that should have focus.
 */
#include "sheets/labels_form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "sheets/labels_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

// The sheet picture: one cell per label position, numbered row by row; the positions
// before the start are crossed out in red, the others framed in green.
class SheetPicture final : public QWidget {
 public:
  // Keeps a reference to the model and reads it at each paint; ShowModelState calls update() to
  // redraw it.
  SheetPicture(const TLabelsForm& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("SGGrid"));
    setMinimumSize(180, 240);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // More positions than fit legibly are not drawn: no stock has them.
    const int down = std::min(model_.PictureDown(), 40);
    const int across = std::min(model_.PictureAcross(), 20);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A count below 1 leaves the picture blank white.
    if (down < 1 || across < 1) return;
    // Cells share the size less one pixel, so the last edge stays inside the widget. With 3 across
    // and 2 down on 181 by 241 pixels, each cell is 60 by 120, and position 6, at row 1 column 2,
    // is drawn at (122, 122) with size 56 by 116.
    const double w = (width() - 1.0) / across;
    const double h = (height() - 1.0) / down;
    for (int r = 0; r < down; ++r) {
      for (int c = 0; c < across; ++c) {
        const int position = r * across + c + 1;
        const QRectF cell(c * w + 2, r * h + 2, w - 4, h - 4);
        // A position the model marks as used gets a red cross and a thin red frame. Any other
        // position is framed in green and numbered.
        if (model_.PositionUsed(position)) {
          painter.setPen(QPen(Qt::red, 5));
          painter.drawLine(cell.topLeft(), cell.bottomRight());
          painter.drawLine(cell.topRight(), cell.bottomLeft());
          painter.setPen(QPen(Qt::red, 1));
          painter.drawRect(cell);
        } else {
          painter.setPen(QPen(QColor(0, 160, 0), 1));
          painter.drawRect(cell);
          painter.setPen(Qt::black);
          painter.drawText(cell, Qt::AlignCenter, QString::number(position));
        }
      }
    }
  }

 private:
  const TLabelsForm& model_;
};

namespace {

// Refills the box and makes the item matching text current. When no item matches, findText gives
// -1, the box has no current item, and the text is offered as edit text instead. The refill emits
// no activated signal, so it never reaches the model's handlers.
void ShowItems(QComboBox& combo, const std::vector<std::string>& items, const std::string& text) {
  combo.clear();
  for (const std::string& item : items) combo.addItem(FromCellText(item));
  combo.setCurrentIndex(combo.findText(FromCellText(text)));
  if (combo.currentIndex() < 0) combo.setEditText(FromCellText(text));
}

}  // namespace

LabelsFormView::LabelsFormView(TLabelsForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TLabelsForm::kCaption));
  SetEnterMovesToNextField(true);
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);

  steps_ = new QTabWidget(this);
  steps_->setObjectName(QStringLiteral("Steps"));
  steps_->addTab(BuildSheetStep(), FromCellText(TLabelsForm::kSteps[0]));
  steps_->addTab(BuildContentStep(), FromCellText(TLabelsForm::kSteps[1]));
  steps_->addTab(BuildOutputStep(), FromCellText(TLabelsForm::kSteps[2]));
  // setCurrentIndex in ShowModelState also emits this signal when it changes the tab, passing the
  // model the step it already holds.
  connect(steps_, &QTabWidget::currentChanged, this, [this](int step) { Forward([this, step] { model_.StepChange(step); }); });
  layout->addWidget(steps_, 1);
  // The steps by keyboard from any field, also from a line box that keeps Ctrl+Tab.
  const auto stepBy = [this](int delta) {
    // Adding the count before taking the remainder keeps a step back from the first tab in range:
    // (0 - 1 + 3) % 3 = 2, the last tab.
    const int step = (steps_->currentIndex() + delta + steps_->count()) % steps_->count();
    steps_->setCurrentIndex(step);
  };
  // Ctrl+Tab and Ctrl+PageDown go forward; Ctrl+Shift+Backtab and Ctrl+PageUp go back.
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepBy] { stepBy(1); });
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepBy] { stepBy(-1); });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print =
      AddButton(*buttons, QStringLiteral("Print"), FromCellText(TLabelsForm::kPrintButton), QDialogButtonBox::ActionRole);
  QPushButton* preview = AddButton(*buttons, QStringLiteral("PrintPreview"), FromCellText(TLabelsForm::kPreviewButton),
                                   QDialogButtonBox::ActionRole);
  QPushButton* ok =
      AddButton(*buttons, QStringLiteral("OK"), FromCellText(TLabelsForm::kOKButton), QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons);
  connect(print, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintClick(); }); });
  connect(preview, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintPreviewClick(); }); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // result stays None unless OKClick's answer is assigned inside Forward, and Finish gets
    // whichever value is there.
    ModalResult result = ModalResult::None;
    Forward([this, &result] { result = model_.OKClick(); });
    Finish(result);
  });

  const QFontMetrics metrics = fontMetrics();
  // The dialog starts at least 760 by 560 pixels, and larger when 110 average characters or 32
  // text lines need more.
  resize(std::max(760, metrics.averageCharWidth() * 110), std::max(560, metrics.height() * 32));
}

// The line edit comes from AddModelLineEdit, bound to text. When left is given, it runs through
// Forward on editingFinished, that is, on Enter or on losing focus. With no left, no exit handler
// is connected.
QLineEdit* LabelsFormView::AddField(QWidget* page, const QString& name, std::string* text, std::function<void()> left) {
  QLineEdit* edit = AddModelLineEdit(page, name, 59, text, this);
  if (left) connect(edit, &QLineEdit::editingFinished, this, [this, left] { Forward(left); });
  return edit;
}

QWidget* LabelsFormView::BuildSheetStep() {
  auto* page = new QWidget(steps_);
  auto* row = new QHBoxLayout(page);
  auto* form = new QFormLayout;
  row->addLayout(form, 1);
  // The fields keep pointers into the model's layout strings, so the model must outlive this view.
  LabelLayout& layout = model_.layout;
  name_ = AddField(page, QStringLiteral("LabelName"), &layout.name);
  form->addRow(tr("Label Report Name"), name_);
  down_ = AddField(page, QStringLiteral("LabelRows"), &layout.down, [this] { model_.DownExit(); });
  // textEdited fires only for the user's typing, not for ShowModelState's setText, so the model
  // hears each keystroke without the refresh echoing back.
  connect(down_, &QLineEdit::textEdited, this, [this] { Forward([this] { model_.DownChange(); }); });
  form->addRow(tr("Labels down"), down_);
  across_ = AddField(page, QStringLiteral("LabelCols"), &layout.across, [this] { model_.AcrossExit(); });
  connect(across_, &QLineEdit::textEdited, this, [this] { Forward([this] { model_.AcrossChange(); }); });
  form->addRow(tr("Labels across"), across_);
  start_ = AddField(page, QStringLiteral("LabelStarts"), &layout.start, [this] { model_.StartExit(); });
  form->addRow(tr("Start label"), start_);

  measureCaption_ = new QLabel(page);
  measureCaption_->setObjectName(QStringLiteral("MeasureCaption"));
  form->addRow(measureCaption_);
  using M = TLabelsForm::Measure;
  // The measure fields follow this order. FocusedWidget takes index 4 as Width and 5 as Height,
  // and ShowModelState repeats the same order, so all three must change together.
  const std::array<std::pair<M, const char*>, 6> measures = {{{M::Side, "SideMargin"},
                                                              {M::Top, "TopMargin"},
                                                              {M::HorGap, "HorGap"},
                                                              {M::VerGap, "VerGap"},
                                                              {M::Width, "LabelWidth"},
                                                              {M::Height, "LabelHeight"}}};
  const std::array<QString, 6> captions = {tr("Side margin"), tr("Top margin"), tr("Gap between rows"),
                                           tr("Gap between columns"), tr("Label width"), tr("Label height")};
  for (std::size_t i = 0; i < measures.size(); ++i) {
    const M which = measures[i].first;
    measures_[i] = AddField(page, QString::fromLatin1(measures[i].second), &model_.MeasureText(which),
                            [this, which] { model_.MeasureExit(which); });
    form->addRow(captions[i], measures_[i]);
  }
  millimetres_ = new QCheckBox(FromCellText(TLabelsForm::kMillimetresBox), page);
  millimetres_->setObjectName(QStringLiteral("cbMillimetres"));
  // clicked comes only from the user, so setChecked in ShowModelState does not call back into the
  // model.
  connect(millimetres_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.MillimetresClick(checked); }); });
  form->addRow(millimetres_);
  layoutGrid_ = new QCheckBox(FromCellText(TLabelsForm::kLayoutGridBox), page);
  layoutGrid_->setObjectName(QStringLiteral("LayOutGridCB"));
  connect(layoutGrid_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.layout.layoutGrid = checked; }); });
  form->addRow(layoutGrid_);

  picture_ = new SheetPicture(model_, page);
  row->addWidget(picture_, 1);
  return page;
}

QWidget* LabelsFormView::BuildContentStep() {
  auto* page = new QWidget(steps_);
  auto* form = new QFormLayout(page);
  type_ = new QComboBox(page);
  type_->setObjectName(QStringLiteral("LabelTypeCB"));
  // activated fires only on a user's choice, and the model gets the item's text rather than its
  // index.
  connect(type_, &QComboBox::activated, this, [this](int index) {
    Forward([this, index] { model_.TypeChange(ToCellText(type_->itemText(index))); });
  });
  form->addRow(tr("Type of label"), type_);
  round_ = new QComboBox(page);
  round_->setObjectName(QStringLiteral("AllRoundCB"));
  connect(round_, &QComboBox::activated, this, [this](int index) {
    Forward([this, index] { model_.RoundChange(ToCellText(round_->itemText(index))); });
  });
  form->addRow(tr("Round"), round_);
  allNames_ = new QCheckBox(FromCellText(TLabelsForm::kAllNamesBox), page);
  allNames_->setObjectName(QStringLiteral("AllNamesCheckBox"));
  connect(allNames_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.layout.allNames = checked; }); });
  form->addRow(allNames_);
  // One object name per line box; lines_ may hold no more than these six.
  const std::array<const char*, 6> names = {"BigBoxCB",     "LabelLine1CB", "LabelLine2CB",
                                            "LabelLine3CB", "LabelLine4CB", "LabelLine5CB"};
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    lines_[k] = new QComboBox(page);
    lines_[k]->setObjectName(QString::fromLatin1(names[k]));
    lineCaptions_[k] = new QLabel(page);
    // The buddy lets the caption's mnemonic focus the box. The captions come from the model in
    // ShowModelState.
    lineCaptions_[k]->setBuddy(lines_[k]);
    connect(lines_[k], &QComboBox::activated, this, [this, k](int index) {
      Forward([this, k, index] { model_.layout.lines[k] = ToCellText(lines_[k]->itemText(index)); });
    });
    form->addRow(lineCaptions_[k], lines_[k]);
  }
  repeat_ = AddField(page, QStringLiteral("RepeatLabel"), &model_.layout.repeat, [this] { model_.RepeatExit(); });
  form->addRow(tr("Labels for each name"), repeat_);
  return page;
}

QWidget* LabelsFormView::BuildOutputStep() {
  auto* page = new QWidget(steps_);
  auto* row = new QHBoxLayout(page);
  grid_ = new GridView(model_.LabelGrid(), page);
  grid_->setObjectName(QStringLiteral("LabelGrid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  // A click on a heading reaches the model as row 0 of that column, the same call a cell press
  // makes.
  connect(grid_, &GridView::headingChosen, this,
          [this](int column) { Forward([this, column] { model_.GridMouseDown(column, 0); }); });
  // A key choice selects the current row in the model; with no valid current index, nothing is
  // sent.
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    if (current.isValid()) Forward([this, current] { model_.GridSelect(current.row()); });
  });
  row->addWidget(grid_, 3);

  auto* side = new QVBoxLayout;
  auto* moves = new QHBoxLayout;
  auto* previous = new QPushButton(FromCellText(TLabelsForm::kPreviousLabel), page);
  previous->setObjectName(QStringLiteral("PreviousLabel"));
  auto* next = new QPushButton(FromCellText(TLabelsForm::kNextLabel), page);
  next->setObjectName(QStringLiteral("NextLabel"));
  moves->addWidget(previous);
  moves->addWidget(next);
  side->addLayout(moves);
  connect(previous, &QPushButton::clicked, this, [this] { Forward([this] { model_.PreviousLabelClick(); }); });
  connect(next, &QPushButton::clicked, this, [this] { Forward([this] { model_.NextLabelClick(); }); });

  auto* panel = new QFrame(page);
  panel->setObjectName(QStringLiteral("SingleLabel"));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  auto* texts = new QVBoxLayout(panel);
  for (std::size_t k = 0; k < shown_.size(); ++k) {
    shown_[k] = new QLabel(panel);
    QFont font = shown_[k]->font();
    font.setBold(true);
    // The first text is 2 points larger than the rest, and all are bold.
    if (k == 0) font.setPointSize(font.pointSize() + 2);
    shown_[k]->setFont(font);
    texts->addWidget(shown_[k]);
  }
  side->addWidget(panel);
  // Its caption is set from the model in ShowModelState and reused by the grid's context menu.
  printThis_ = new QPushButton(page);
  printThis_->setObjectName(QStringLiteral("PrintThisLabel"));
  connect(printThis_, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintThisLabelClick(); }); });
  side->addWidget(printThis_);
  side->addStretch(1);
  row->addLayout(side, 2);
  return page;
}

void LabelsFormView::Opening() {
  Forward([this] { model_.FormShow(); });
  name_->setFocus();
}

bool LabelsFormView::eventFilter(QObject* watched, QEvent* event) {
  // The fields pass their events through here while the steps are still being built.
  if (grid_ == nullptr) return ModelDialog::eventFilter(watched, event);
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Only presses on a cell are reported, with their column and row. Returning false lets the
    // grid handle the press too.
    if (index.isValid()) Forward([this, index] { model_.GridMouseDown(index.column(), index.row()); });
    return false;
  }
  if (watched == grid_ && event->type() == QEvent::ContextMenu) {
    QMenu menu(this);
    // The menu's single entry borrows the Print This Label button's current caption. Choosing it
    // does what that button does, and the event is consumed.
    QAction* print = menu.addAction(printThis_->text());
    if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == print)
      Forward([this] { model_.PrintThisLabelClick(); });
    return true;
  }
  return ModelDialog::eventFilter(watched, event);
}

// Maps the model's focused field to its widget. measures_[5] and measures_[4] are Height and Width
// by the order built in BuildSheetStep, and None gives nullptr.
QWidget* LabelsFormView::FocusedWidget() const {
  using F = TLabelsForm::Field;
  switch (model_.Focused()) {
    case F::Name: return name_;
    case F::Down: return down_;
    case F::Across: return across_;
    case F::Start: return start_;
    case F::Height: return measures_[5];
    case F::Width: return measures_[4];
    case F::Repeat: return repeat_;
    case F::None: break;
  }
  return nullptr;
}

void LabelsFormView::ShowModelState() {
  const LabelLayout& layout = model_.layout;
  setWindowTitle(FromCellText(model_.Caption));
  heading_->setText(FromCellText(model_.Title()));
  steps_->setCurrentIndex(model_.Step());
  name_->setText(FromCellText(layout.name));
  down_->setText(FromCellText(layout.down));
  across_->setText(FromCellText(layout.across));
  start_->setText(FromCellText(layout.start));
  using M = TLabelsForm::Measure;
  const std::array<M, 6> order = {M::Side, M::Top, M::HorGap, M::VerGap, M::Width, M::Height};
  for (std::size_t i = 0; i < order.size(); ++i) measures_[i]->setText(FromCellText(model_.MeasureText(order[i])));
  measureCaption_->setText(FromCellText(model_.MeasureCaption()));
  millimetres_->setChecked(layout.millimetres);
  layoutGrid_->setChecked(layout.layoutGrid);
  picture_->update();

  // The type box always offers the two fixed kinds from kTypes.
  ShowItems(*type_, {std::string(TLabelsForm::kTypes[0]), std::string(TLabelsForm::kTypes[1])}, layout.type);
  ShowItems(*round_, model_.RoundItems(), layout.round);
  round_->setEnabled(model_.RoundEnabled());
  allNames_->setChecked(layout.allNames);
  allNames_->setEnabled(model_.AllNamesEnabled());
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    lineCaptions_[k]->setText(FromCellText(model_.LineBoxes()[k].caption));
    ShowItems(*lines_[k], model_.LineBoxes()[k].choices, layout.lines[k]);
  }
  repeat_->setText(FromCellText(layout.repeat));

  grid_->fitColumnWidthsToWholeTexts();
  // The row is highlighted only when ShownLabel lies within the grid's rows; otherwise the
  // selection stays as it was.
  if (model_.ShownLabel() < model_.LabelGrid().RowCount())
    grid_->selectionModel()->setCurrentIndex(grid_->gridModel().index(model_.ShownLabel(), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // ShownTexts must hold at least as many entries as there are labels in the panel.
  for (std::size_t k = 0; k < shown_.size(); ++k) shown_[k]->setText(FromCellText(model_.ShownTexts()[k]));
  printThis_->setText(FromCellText(model_.PrintThisLabelCaption()));
  // Focus is set last, after every field is refreshed. When the model names no field, focus stays
  // where it was.
  if (QWidget* focused = FocusedWidget()) focused->setFocus();
}

}  // namespace quenchel
