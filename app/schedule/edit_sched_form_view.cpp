/*
 * Builds the schedule editor around TEditSchedForm: a round chooser with round information and
 * place counters, a status box, the schedule table, the free-competitor list and a bottom button
 * row. Each user action is wrapped in Forward as a call on the model, and the model's onChanged
 * calls ShowModelState, which copies texts, counts and lists back into the widgets. While it runs,
 * showing_ is set, so the free list's row signal is not sent back to the model. Competitors move
 * by drag and drop between table places and the free list in two private MIME formats that carry
 * only a row number, and drops are forwarded on a zero-delay timer so they run after the drag has
 * ended.
 */
#include "schedule/edit_sched_form_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <optional>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "schedule/edit_sched_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

// The place format carries a table row and the free format a free-list row, each as decimal text.
const char* const EditSchedFormView::kPlaceMimeType = "application/x-quenchel-schedule-place";
const char* const EditSchedFormView::kFreeMimeType = "application/x-quenchel-free-competitor";

namespace {

using namespace place_col;

// The frame colour for cells the schedule model lists in ClashFrames.
constexpr Rgb kClashFrame{255, 0, 0};

// The free list: its entries are dragged onto places, and places dropped on it go back
// to it. Only places are accepted; a drag of its own entries stays outside it.
class FreeCompListWidget final : public QListWidget {
 public:
  explicit FreeCompListWidget(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Copy is the only drop action, so Qt never removes a dragged item from its source after a
    // drop; the model does any moving.
    setDefaultDropAction(Qt::CopyAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
  }

  // Set by ConnectDragAndDrop; it receives the table row carried by a place dropped on this list.
  std::function<void(int sourceRow)> placeDropped;

 protected:
  // Both formats are listed so that Qt offers drags of both kinds to the list, but AcceptPlace
  // refuses the free kind, so a free-list entry cannot be dropped back onto the list itself.
  QStringList mimeTypes() const override {
    return {QString::fromLatin1(EditSchedFormView::kFreeMimeType), QString::fromLatin1(EditSchedFormView::kPlaceMimeType)};
  }
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    if (items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // Only the first chosen item is carried, by its row; with single selection it is the only one.
    data->setData(QString::fromLatin1(EditSchedFormView::kFreeMimeType), QByteArray::number(row(items.front())));
    return data;
  }
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
  void dragEnterEvent(QDragEnterEvent* event) override { AcceptPlace(*event); }
  void dragMoveEvent(QDragMoveEvent* event) override { AcceptPlace(*event); }
  void dropEvent(QDropEvent* event) override {
    // Qt's default drop handling is bypassed: the list inserts nothing, and the dropped place goes
    // to the model through placeDropped.
    if (!AcceptPlace(*event)) return;
    const int source = event->mimeData()->data(QString::fromLatin1(EditSchedFormView::kPlaceMimeType)).toInt();
    if (placeDropped) placeDropped(source);
  }

 private:
  static bool AcceptPlace(QDropEvent& event) {
    if (!event.mimeData()->hasFormat(QString::fromLatin1(EditSchedFormView::kPlaceMimeType))) {
      event.ignore();
      return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
  }
};

QPushButton* NamedButton(QWidget* parent, const char* name, std::string_view text, std::string_view hint = {}) {
  auto* button = new QPushButton(FromCellText(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  if (!hint.empty()) button->setToolTip(FromCellText(hint));
  return button;
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Each value label is at least five digits wide.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  return label;
}

void SetItems(QComboBox& box, const std::vector<std::string>& items, std::string_view current) {
  QStringList texts;
  for (const std::string& item : items) texts << FromCellText(item);
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
  // The box is cleared and refilled only when its texts differ, so a refresh with the same items
  // leaves it alone. findText then picks the current text, or gives -1 (no choice) when that text
  // is not in the list.
  if (shown != texts) {
    box.clear();
    box.addItems(texts);
  }
  box.setCurrentIndex(box.findText(FromCellText(current)));
}

}  // namespace

EditSchedFormView::EditSchedFormView(TEditSchedForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TEditSchedForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);
  heading_->setObjectName(QStringLiteral("Heading"));

  // --- the top row: round choice, round information, counters, switches, status -------
  auto* top = new QHBoxLayout;
  auto* rounds = new QVBoxLayout;
  roundBox_ = new QComboBox(this);
  roundBox_->setObjectName(QStringLiteral("RoundCB"));
  roundBox_->setToolTip(FromCellText(TEditSchedForm::kRoundHint));
  roundBox_->setMinimumContentsLength(10);
  rounds->addWidget(roundBox_);
  auto* moves = new QHBoxLayout;
  QPushButton* all = NamedButton(this, "AllRounds", TEditSchedForm::kAllButton, TEditSchedForm::kAllHint);
  QPushButton* back = NamedButton(this, "Back", TEditSchedForm::kBackButton, TEditSchedForm::kBackHint);
  QPushButton* forward = NamedButton(this, "Forward", TEditSchedForm::kForwardButton, TEditSchedForm::kForwardHint);
  for (QPushButton* button : {all, back, forward}) moves->addWidget(button);
  rounds->addLayout(moves);
  rounds->addStretch(1);
  top->addLayout(rounds);

  auto* roundInfo = new QGroupBox(FromCellText(TEditSchedForm::kRoundInfoGroup), this);
  roundInfo->setObjectName(QStringLiteral("gbRoundInfo"));
  auto* info = new QGridLayout(roundInfo);
  compsPerFire_ = ValueLabel(roundInfo, "CompsPerFire");
  roundStart_ = ValueLabel(roundInfo, "RoundStart");
  roundFinish_ = ValueLabel(roundInfo, "RoundFinish");
  info->addWidget(new QLabel(FromCellText(TEditSchedForm::kCompsPerFireLabel), roundInfo), 0, 0);
  info->addWidget(compsPerFire_, 0, 1);
  info->addWidget(new QLabel(FromCellText(TEditSchedForm::kStartLabel), roundInfo), 1, 0);
  info->addWidget(roundStart_, 1, 1);
  info->addWidget(new QLabel(FromCellText(TEditSchedForm::kFinishLabel), roundInfo), 2, 0);
  info->addWidget(roundFinish_, 2, 1);
  top->addWidget(roundInfo);

  auto* counters = new QGroupBox(FromCellText(TEditSchedForm::kPlacesGroup), this);
  auto* count = new QGridLayout(counters);
  places_ = ValueLabel(counters, "Places");
  entered_ = ValueLabel(counters, "Entered");
  free_ = ValueLabel(counters, "Free");
  count->addWidget(new QLabel(FromCellText(TEditSchedForm::kPlacesLabel), counters), 0, 0);
  count->addWidget(places_, 0, 1);
  count->addWidget(new QLabel(FromCellText(TEditSchedForm::kEnteredLabel), counters), 1, 0);
  count->addWidget(entered_, 1, 1);
  count->addWidget(new QLabel(FromCellText(TEditSchedForm::kFreeLabel), counters), 2, 0);
  count->addWidget(free_, 2, 1);
  top->addWidget(counters);

  auto* statusGroup = new QGroupBox(FromCellText(TEditSchedForm::kStatusGroup), this);
  auto* statusLayout = new QVBoxLayout(statusGroup);
  showStriker_ = new QCheckBox(FromCellText(TEditSchedForm::kShowStrikerBox), this);
  showStriker_->setObjectName(QStringLiteral("cbShowStriker"));
  showTeam_ = new QCheckBox(FromCellText(TEditSchedForm::kShowTeamBox), this);
  showTeam_->setObjectName(QStringLiteral("cbShowTeam"));
  status_ = new QPlainTextEdit(statusGroup);
  status_->setObjectName(QStringLiteral("reSchedStatus"));
  status_->setReadOnly(true);
  status_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Four text lines high plus 12 pixels, and at least 24 average characters wide.
  status_->setFixedHeight(status_->fontMetrics().lineSpacing() * 4 + 12);
  status_->setMinimumWidth(status_->fontMetrics().averageCharWidth() * 24);
  QPushButton* check = NamedButton(statusGroup, "Check", TEditSchedForm::kCheckButton);
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(status_, 1);
  statusRow->addWidget(check, 0, Qt::AlignTop);
  statusLayout->addLayout(statusRow);
  top->addWidget(statusGroup, 1);
  layout->addLayout(top);
  auto* switches = new QHBoxLayout;
  switches->addWidget(showStriker_);
  switches->addSpacing(20);
  switches->addWidget(showTeam_);
  switches->addStretch(1);
  layout->addLayout(switches);

  // --- the table and the free list --------------------------------------------------------
  auto* middle = new QHBoxLayout;
  auto* tableColumn = new QVBoxLayout;
  tableTitle_ = new QLabel(this);
  tableTitle_->setObjectName(QStringLiteral("pnlTopSchedGrid"));
  tableTitle_->setAlignment(Qt::AlignCenter);
  tableTitle_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  tableColumn->addWidget(tableTitle_);
  grid_ = new GridView(model_.Model().Table(), this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Mouse tracking delivers MouseMove to the viewport without a button held; the event filter
  // passes these moves to GridMouseMove for the pointer shape and the hint.
  grid_->setMouseTracking(true);
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // Cells whose column-and-row pair is in the model's clash set get the red frame, and all others
  // none. The lambda is asked at paint time, so the frames follow the model's current clashes.
  grid_->cellDelegate().setCellFrame([this](int column, int row) -> std::optional<Rgb> {
    if (model_.Model().ClashFrames().contains({column, row})) return kClashFrame;
    return std::nullopt;
  });
  tableColumn->addWidget(grid_, 1);
  middle->addLayout(tableColumn, 1);

  unallocated_ = new QGroupBox(this);
  unallocated_->setObjectName(QStringLiteral("gbUnallocated"));
  auto* freeColumn = new QVBoxLayout(unallocated_);
  QPushButton* allocate =
      NamedButton(unallocated_, "Allocate", TEditSchedForm::kAllocateButton, TEditSchedForm::kAllocateHint);
  QPushButton* unallocate =
      NamedButton(unallocated_, "Unallocate", TEditSchedForm::kUnallocateButton, TEditSchedForm::kUnallocateHint);
  sorted_ = NamedButton(unallocated_, "Sorted", TEditSchedForm::kSortedCaption, TEditSchedForm::kSortedHint);
  teams_ = new QComboBox(unallocated_);
  teams_->setObjectName(QStringLiteral("cbTeams"));
  auto* list = new FreeCompListWidget(unallocated_);
  freeList_ = list;
  freeList_->setObjectName(QStringLiteral("FreeCompLB"));
  for (QWidget* widget : std::initializer_list<QWidget*>{allocate, unallocate, sorted_, teams_})
    freeColumn->addWidget(widget);
  freeColumn->addWidget(freeList_, 1);
  // A fixed width of 30 average characters keeps the free column from widening with the table.
  unallocated_->setFixedWidth(fontMetrics().averageCharWidth() * 30);
  middle->addWidget(unallocated_);
  layout->addLayout(middle, 1);

  // --- the bottom row: OK 20 pixels from the right, the others 10 apart ---------------------
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(10);
  QPushButton* fonts = NamedButton(this, "btn_Fonts", TEditSchedForm::kFontsButton);
  QPushButton* search = NamedButton(this, "bnSchedSearch", TEditSchedForm::kSearchButton);
  QPushButton* html = NamedButton(this, "SaveHTML", TEditSchedForm::kSaveHtmlButton);
  QPushButton* preview = NamedButton(this, "PrintPreview", TEditSchedForm::kPrintPreviewButton);
  QPushButton* setUp = NamedButton(this, "SetUpPrint", TEditSchedForm::kSetUpPrintButton);
  QPushButton* ok = NamedButton(this, "OK", TEditSchedForm::kOKButton);
  bottom->addWidget(fonts);
  bottom->addStretch(1);
  for (QPushButton* button : {search, html, preview, setUp, ok}) bottom->addWidget(button);
  // The right margin is subtracted so that spacing plus margin puts OK 20 pixels from the edge.
  bottom->addSpacing(20 - layout->contentsMargins().right());
  layout->addLayout(bottom);

  // Connects any signal to a model call wrapped in Forward; the call is captured by value into the
  // slot.
  const auto on = [this](auto* sender, auto signal, std::function<void()> event) {
    connect(sender, signal, this, [this, event] { Forward(event); });
  };
  on(all, &QPushButton::clicked, [this] { model_.AllRoundsClick(); });
  on(back, &QPushButton::clicked, [this] { model_.BackClick(); });
  on(forward, &QPushButton::clicked, [this] { model_.ForwardClick(); });
  on(check, &QPushButton::clicked, [this] { model_.CheckClick(); });
  on(allocate, &QPushButton::clicked, [this] { model_.AllocateClick(); });
  on(unallocate, &QPushButton::clicked, [this] { model_.UnallocateClick(); });
  on(sorted_, &QPushButton::clicked, [this] { model_.SortedClick(); });
  on(fonts, &QPushButton::clicked, [this] { model_.btn_FontsClick(); });
  on(search, &QPushButton::clicked, [this] { model_.bnSchedSearchClick(); });
  on(html, &QPushButton::clicked, [this] { model_.SaveHTMLClick(); });
  on(preview, &QPushButton::clicked, [this] { model_.PrintPreviewClick(); });
  on(setUp, &QPushButton::clicked, [this] { model_.SetUpPrintClick(); });
  // OK is not forwarded; OKClick's result goes to Finish.
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(roundBox_, &QComboBox::activated, this, [this](int index) {
    // The model is given the chosen item's text, converted to cell text, not its index.
    const std::string choice = ToCellText(roundBox_->itemText(index));
    Forward([this, choice] { model_.RoundCBChange(choice); });
  });
  connect(teams_, &QComboBox::activated, this, [this](int index) {
    const std::string team = ToCellText(teams_->itemText(index));
    Forward([this, team] { model_.cbTeamsChange(team); });
  });
  connect(showStriker_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.cbShowStrikerClick(checked); }); });
  connect(showTeam_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.cbShowTeamClick(checked); }); });
  connect(freeList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row changes made by ShowModelState itself (showing_) and a cleared list (row -1) are not
    // sent to the model.
    if (showing_ || row < 0) return;
    Forward([this, row] { model_.FreeCompLBMouseDown(row); });
  });
  connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    const int column = index.column();
    const int row = index.row();
    Forward([this, column, row] { model_.GridClick(column, row); });
  });
  connect(grid_, &GridView::keyChosen, this, [this](const QModelIndex& index) {
    // Enter with no current cell does nothing.
    if (!index.isValid()) return;
    const int column = index.column();
    const int row = index.row();
    Forward([this, column, row] { model_.GridKeyPress(TEditSchedForm::GridKey::Enter, column, row); });
  });
  ConnectDragAndDrop();
  // Set after all widgets exist, since ShowModelState touches each of them.
  model_.onChanged = [this] { ShowModelState(); };

  const QRect screenArea = screen()->availableGeometry();
  const QFontMetrics metrics = fontMetrics();
  // 205 average characters wide and 52 lines high, but never more than the available screen width
  // less 24 pixels or the available height less 60.
  resize(std::min(metrics.averageCharWidth() * 205, screenArea.width() - 24),
         std::min(metrics.height() * 52, screenArea.height() - 60));
}

// Cleared so the model is not left holding a callback into a destroyed view.
EditSchedFormView::~EditSchedFormView() { model_.onChanged = nullptr; }

void EditSchedFormView::ConnectDragAndDrop() {
  grid_->setDragEnabled(true);
  grid_->setAcceptDrops(true);
  // Drops are delivered to the viewport, so it must accept them as well as the grid.
  grid_->viewport()->setAcceptDrops(true);
  grid_->setDropIndicatorShown(true);
  grid_->setDragDropMode(QAbstractItemView::DragDrop);
  grid_->setDragDropOverwriteMode(true);  // a drop lands on a place, not between two
  // With copy as the default action Qt removes nothing after a drop; the model moves the
  // competitor.
  grid_->setDefaultDropAction(Qt::CopyAction);

  const QString place = QString::fromLatin1(kPlaceMimeType);
  const QString free = QString::fromLatin1(kFreeMimeType);
  // The drop itself runs once the drag has ended: its checks may show boxes and questions.
  const auto later = [this](std::function<void()> event) {
    // The single-shot timer runs on the next pass of the event loop, and it is dropped if this
    // dialog is destroyed first.
    QTimer::singleShot(0, this, [this, event] { Forward(event); });
  };
  GridTableModel::RowDragDrop dragDrop;
  dragDrop.rowMimeType = place;
  // Only a place that holds a competitor can be dragged.
  dragDrop.canDrag = [this](int row) { return model_.HasCompetitor(row); };
  dragDrop.canDrop = [this, place, free](const QMimeData& data, int row) {
    // A drag the table refuses as it enters never reaches it again: it is taken in at
    // the edge, and each place it then moves over decides.
    if (dragEntering_) return data.hasFormat(place) || data.hasFormat(free);
    // Over a place, the model decides: it gets the source row for a place drag, or nullopt for a
    // free competitor.
    if (data.hasFormat(place)) return model_.GridAcceptsDrop(row, data.data(place).toInt());
    if (data.hasFormat(free)) return model_.GridAcceptsDrop(row, std::nullopt);
    return false;
  };
  dragDrop.drop = [this, place, free, later](const QMimeData& data, int row) {
    if (data.hasFormat(place)) {
      const int source = data.data(place).toInt();
      // The source row is read now and captured by value, since the drag's MIME data does not
      // outlive the drag.
      later([this, source, row] { model_.GridDragDrop(source, row); });
    } else if (data.hasFormat(free)) {
      // The free-list drop passes no row of its own; only the target place goes to the model.
      later([this, row] { model_.FreeListDropOnGrid(row); });
    }
  };
  grid_->gridModel().setRowDragDrop(std::move(dragDrop));

  // The cast holds because freeList_ was created as a FreeCompListWidget in the constructor.
  static_cast<FreeCompListWidget*>(freeList_)->placeDropped = [later, this](int source) {
    later([this, source] { model_.FreeCompLBDragDrop(source); });
  };
}

void EditSchedFormView::Opening() {
  // Forward is called with nothing to do, so what Forward does around a model call happens once on
  // opening.
  Forward([] {});
  grid_->setFocus();
  // Focus and the current cell start at row 1 of the competitor column.
  grid_->setCurrentIndex(grid_->gridModel().index(1, kCompetitor));
}

bool EditSchedFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Delete, F4 and the platform's cut and paste keys map to model keys; if a key matches two of
    // them, the later test wins.
    std::optional<TEditSchedForm::GridKey> action;
    if (key->key() == Qt::Key_Delete) action = TEditSchedForm::GridKey::Delete;
    if (key->key() == Qt::Key_F4) action = TEditSchedForm::GridKey::F4;
    if (key->matches(QKeySequence::Cut)) action = TEditSchedForm::GridKey::Cut;
    if (key->matches(QKeySequence::Paste)) action = TEditSchedForm::GridKey::Paste;
    // Any other key goes on to the grid's normal handling.
    if (!action) return false;
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid()) {
      const int column = current.column();
      const int row = current.row();
      Forward([this, action, column, row] { model_.GridKeyPress(*action, column, row); });
    }
    // A mapped key is consumed even when there is no current cell.
    return true;
  }
  if (watched == grid_->viewport()) {
    const QEvent::Type type = event->type();
    // dragEntering_ is true only while a DragEnter is being handled. The filter runs before the
    // viewport does, so canDrop sees it set exactly for the entering call.
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop || type == QEvent::DragLeave)
      dragEntering_ = type == QEvent::DragEnter;
  }
  if (watched == grid_->viewport() && event->type() == QEvent::MouseMove) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Positions off any cell are sent as -1, -1.
    model_.GridMouseMove(index.isValid() ? index.column() : -1, index.isValid() ? index.row() : -1);
    if (model_.GridHandPointer()) grid_->viewport()->setCursor(Qt::PointingHandCursor);
    else grid_->viewport()->unsetCursor();
    // Returning false lets the grid still handle the move itself.
    return false;
  }
  if (watched == grid_->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    // The hint is the one the model holds from the last mouse move; an empty hint hides any
    // tooltip showing.
    if (model_.GridHint().empty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), FromCellText(model_.GridHint()), grid_->viewport());
    // Consumed, so Qt shows no tooltip of its own over the table.
    return true;
  }
  return ModelDialog::eventFilter(watched, event);
}

void EditSchedFormView::ShowModelState() {
  // Raised for the whole refresh, so widget signals fired by these setters are not forwarded to
  // the model.
  showing_ = true;
  const ScheduleModel& schedule = model_.Model();
  heading_->setText(FromCellText(model_.Heading()));
  SetItems(*roundBox_, model_.RoundItems(), model_.RoundText());
  compsPerFire_->setText(FromCellText(model_.CompsPerFire()));
  roundStart_->setText(FromCellText(schedule.RoundInfoStart()));
  roundFinish_->setText(FromCellText(schedule.RoundInfoFinish()));
  places_->setText(QString::number(schedule.Places()));
  entered_->setText(QString::number(schedule.Entered()));
  free_->setText(QString::number(schedule.Free()));
  showStriker_->setChecked(model_.ShowStrikerChecked());
  showTeam_->setChecked(model_.ShowTeamChecked());
  QStringList lines;
  for (const std::string& line : schedule.StatusLines()) lines << FromCellText(line);
  status_->setPlainText(lines.join(u'\n'));
  tableTitle_->setText(FromCellText(model_.TableTitle()));

  // The current cell is saved before the columns are refit and restored only if its row still
  // exists, with the same column.
  const QModelIndex current = grid_->currentIndex();
  grid_->fitColumnWidthsToWholeTexts();
  // The position and fire columns are hidden again after every refit.
  grid_->setColumnHidden(kPosition, true);
  grid_->setColumnHidden(kFire, true);
  if (current.isValid() && current.row() < grid_->gridModel().rowCount())
    grid_->setCurrentIndex(grid_->gridModel().index(current.row(), current.column()));
  // A full repaint picks up clash frames that changed without any cell text changing.
  grid_->viewport()->update();

  unallocated_->setTitle(FromCellText(schedule.UnallocatedCaption()));
  sorted_->setText(FromCellText(model_.SortedButtonCaption()));
  SetItems(*teams_, schedule.TeamChoices(), schedule.TeamFilter());
  QStringList names;
  for (const std::string& name : schedule.FreeList()) names << FromCellText(name);
  QStringList shown;
  for (int i = 0; i < freeList_->count(); ++i) shown << freeList_->item(i)->text();
  // The free list is rebuilt only when the names differ. Rebuilding clears the current row, which
  // the next line sets again from FreeListIndex, or to -1 when there is none.
  if (shown != names) {
    freeList_->clear();
    freeList_->addItems(names);
  }
  freeList_->setCurrentRow(model_.FreeListIndex().value_or(-1));
  freeList_->setToolTip(FromCellText(model_.FreeListHint()));
  // Cleared at the very end, so the setCurrentRow above is also kept from reaching the model.
  showing_ = false;
}

}  // namespace quenchel
