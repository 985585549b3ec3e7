/*
 * Builds the class form as six tabbed steps whose widgets are each bound to a field or handler of
 * the model. User actions reach the model through Forward, and ShowModelState copies the model's
 * values back into the widgets. Signal blockers, and signals that fire only for the user's own
 * actions, keep this redisplay from being sent back. Leaving a name, count or title field runs the
 * model's exit check through Left. A class name refused while the step changes is carried by
 * backToName_ into the tab handler, so the form asks the model for step 1 instead. The shown tab
 * is changed from code only by ShowStep, with the tab widget's signals blocked.
 */
#include "setup/class_edit_form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "shell/dialog_parts.h"
#include "shell/typed_text_filter.h"

namespace quenchel {

namespace {

// Score fields are laid out in two columns of this many rows each.
constexpr int kFieldRowsPerColumn = TClassEditForm::kMaxScoreFields / 2;

void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = FromCellText(text);
  // Only a changed text is written, so redisplay while the user types leaves the cursor and
  // selection where they are.
  if (edit.text() != shown) edit.setText(shown);
}

void ShowText(QLabel& label, const std::string& text) { label.setText(FromCellText(text)); }

// A value beside its setting button, wide enough for "00:00" and the longest count.
QLabel* ValueLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  const QFontMetrics metrics = label->fontMetrics();
  // The width is measured from "00/00/0000" plus two average characters of margin.
  label->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * metrics.averageCharWidth());
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

}  // namespace

ClassEditFormView::ClassEditFormView(TClassEditForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  SetEnterMovesToNextField(true);
  auto* layout = new QVBoxLayout(this);
  steps_ = new QTabWidget(this);
  steps_->setObjectName(QStringLiteral("PageControl"));
  // The order must match the model's step numbers: tab i is captioned from kStepCaptions[i] and
  // its index is passed to the model as the page.
  const std::array<QWidget*, TClassEditForm::kStepCount> pages{
      BuildNameStep(), BuildFieldsStep(), BuildRoundsStep(), BuildForgesStep(), BuildHorsesStep(), BuildSummaryStep()};
  for (std::size_t i = 0; i < pages.size(); ++i)
    steps_->addTab(pages[i], FromCellText(TClassEditForm::kStepCaptions[i]));
  layout->addWidget(steps_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  QPushButton* close = AddButton(*buttons, QStringLiteral("Close"), tr("&Close"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(steps_, &QTabWidget::currentChanged, this, [this](int page) {
    // A name refused as the step was left keeps the form on step 1.
    const int wanted = backToName_ ? TClassEditForm::kNameStep : page;
    backToName_ = false;
    // The model gets the wanted step, which is step 1 when Left refused the class name, not
    // necessarily the tab that was clicked.
    Forward([this, wanted] { model_.PageControlChange(wanted); });
    // The tab widget finishes showing the chosen step first; a refused step is undone
    // after that.
    if (model_.ActivePage() != page)
      QMetaObject::invokeMethod(
          this, [this] { ShowStep(model_.ActivePage()); }, Qt::QueuedConnection);
    // On the name step the focus is set on a later turn of the event loop, once the tab widget has
    // finished switching pages.
    if (model_.ActivePage() == TClassEditForm::kNameStep)
      QMetaObject::invokeMethod(
          this, [this] { FocusActiveControl(); }, Qt::QueuedConnection);
  });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(close, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  // Wide enough for every step's tab and the rounds table.
  const QFontMetrics metrics = fontMetrics();
  // The tab bar's natural width plus four average characters of slack.
  const int tabsWidth = steps_->tabBar()->sizeHint().width() + 4 * metrics.averageCharWidth();
  // Never wider or taller than the screen leaves room for (1024 × 768 and up).
  const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  constexpr int kFrameAllowance = 16;
  // Example: with an average character width of 7, the width is the larger of the tab width and
  // 910, then capped at the screen width minus 16 (1008 on a 1024-wide screen). The height is 34
  // text lines, capped at nine tenths of the screen height.
  resize(std::min(std::max(tabsWidth, metrics.averageCharWidth() * 130), screen.width() - kFrameAllowance),
         std::min(metrics.height() * 34, screen.height() * 9 / 10));
}

// --- building the steps -------------------------------------------------------------------

QLineEdit* ClassEditFormView::AddEdit(QWidget* page, const QString& name, int maxLength, std::string* text) {
  return AddModelLineEdit(page, name, maxLength, text, this);
}

QWidget* ClassEditFormView::BuildNameStep() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  // Fields keep their size hint, so the minimum widths set below decide how wide the name boxes
  // are.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  // Two characters wider than the longest name allowed.
  const int nameWidth = fontMetrics().averageCharWidth() * (TClassEditForm::kNameLength + 2);

  className_ = AddEdit(page, QStringLiteral("ClassName"), TClassEditForm::kNameLength, &model_.ClassName);
  className_->setMinimumWidth(nameWidth);
  form->addRow(tr("Class &name"), className_);
  shortClassName_ =
      AddEdit(page, QStringLiteral("ShortClassName"), TClassEditForm::kNameLength, &model_.ShortClassName);
  shortClassName_->setMinimumWidth(nameWidth);
  form->addRow(tr("&Short class name"), shortClassName_);

  location_ = new QComboBox(page);
  location_->setObjectName(QStringLiteral("LocationCB"));
  location_->setEditable(true);
  // NoInsert keeps typed places out of the list; the model receives only the text.
  location_->setInsertPolicy(QComboBox::NoInsert);
  location_->setMinimumWidth(nameWidth);
  location_->lineEdit()->setMaxLength(TClassEditForm::kNameLength);
  // The combo box itself would take Enter and put a listed place in place of the typed one.
  location_->lineEdit()->installEventFilter(this);
  connect(location_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { model_.LocationCB = ToCellText(text); });
  form->addRow(tr("&Location"), location_);
  return page;
}

QWidget* ClassEditFormView::BuildFieldsStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* count = new QFormLayout;
  noScoreFields_ =
      AddEdit(page, QStringLiteral("NoScoreFields"), TClassEditForm::kFieldCountLength, &model_.NoScoreFields);
  noScoreFields_->setMaximumWidth(fontMetrics().averageCharWidth() * 6);
  // Each keystroke is checked by the model's AcceptsTypedFieldCount before it reaches the edit.
  FilterTyping(*noScoreFields_, &TClassEditForm::AcceptsTypedFieldCount);
  // textEdited fires only for the user's typing, so ShowText writing the count back does not call
  // NoScoreFieldsChange again.
  connect(noScoreFields_, &QLineEdit::textEdited, this, [this] { Forward([this] { model_.NoScoreFieldsChange(); }); });
  count->addRow(FromCellText(TClassEditForm::kFieldCountLabel), noScoreFields_);
  layout->addLayout(count);

  auto* hint = new QLabel(FromCellText(TClassEditForm::kFieldsHint), page);
  hint->setWordWrap(true);
  layout->addWidget(hint);

  auto* titles = new QGridLayout;
  const int titleWidth = fontMetrics().averageCharWidth() * 30;
  for (int i = 0; i < TClassEditForm::kMaxScoreFields; ++i) {
    const auto at = static_cast<std::size_t>(i);
    fieldLabels_[at] = new QLabel(tr("Field %1").arg(i + 1), page);
    fieldLabels_[at]->setObjectName(QStringLiteral("lblF%1").arg(i + 1));
    // Each edit is bound to the model's F entry of the same index.
    fields_[at] = AddEdit(page, QStringLiteral("F%1").arg(i + 1), TClassEditForm::kNameLength, &model_.F[at]);
    fields_[at]->setMinimumWidth(titleWidth);
    // The buddy lets the label's mnemonic move the focus to its field.
    fieldLabels_[at]->setBuddy(fields_[at]);
    const int row = i % kFieldRowsPerColumn;
    // Example: with 5 rows per column, index 6 goes to row 1, label in column 2 and edit in column
    // 3.
    const int column = (i / kFieldRowsPerColumn) * 2;
    titles->addWidget(fieldLabels_[at], row, column);
    titles->addWidget(fields_[at], row, column + 1);
  }
  // Column 4 lies past both label and field pairs (columns 0 to 3) and takes the spare width, so
  // the fields stay at the left.
  titles->setColumnStretch(4, 1);
  layout->addLayout(titles);
  layout->addStretch(1);
  return page;
}

GridView* ClassEditFormView::AddGrid(QWidget* page, const QString& name, Grid& grid) {
  auto* view = new GridView(grid, page);
  view->setObjectName(name);
  // Tab leaves the grid for the next control instead of moving between its cells.
  view->setTabKeyNavigation(false);
  return view;
}

QPushButton* ClassEditFormView::AddSettingButton(QWidget* page, const QString& name, const QString& caption,
                                                 void (TClassEditForm::*click)()) {
  auto* button = new QPushButton(caption, page);
  button->setObjectName(name);
  // Not auto-default, so Enter in the dialog never presses a setting button.
  button->setAutoDefault(false);
  // The pointer to member is called on the model inside Forward, so each button needs only its
  // handler.
  connect(button, &QPushButton::clicked, this, [this, click] { Forward([this, click] { (model_.*click)(); }); });
  return button;
}

QWidget* ClassEditFormView::BuildRoundsStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  roundsGrid_ = AddGrid(page, QStringLiteral("RoundsGrid"), model_.RoundsGrid);
  // The viewport receives the mouse releases that pick a cell; the grid itself is watched for
  // losing the focus.
  roundsGrid_->viewport()->installEventFilter(this);
  roundsGrid_->installEventFilter(this);
  // The keyboard picks a cell as a click does.
  connect(roundsGrid_, &GridView::keyChosen, this, [this](const QModelIndex& cell) {
    if (cell.isValid()) Forward([this, cell] { model_.RoundsGridSelectCell(cell.column(), cell.row()); });
  });
  layout->addWidget(roundsGrid_, 1);

  auto* settings = new QGridLayout;
  struct Setting {
    const char* button;
    QString caption;
    void (TClassEditForm::*click)();
    const char* label;
    QLabel** value;
  };
  // Each entry names the button, its model handler, the value label's object name, and the member
  // that receives that label.
  const std::array<Setting, 7> entries{{
      {"Rounds", tr("&Rounds"), &TClassEditForm::RoundsClick, "DispRounds", &dispRounds_},
      {"Duration", tr("&Duration"), &TClassEditForm::DurationClick, "lblDuration", &duration_},
      {"NoComps", tr("&No. Comps"), &TClassEditForm::NoCompsClick, "lblNoComps", &noComps_},
      {"GetReady", tr("&Get ready time"), &TClassEditForm::GetReadyClick, "lblPrepTime", &prepTime_},
      {"StartTime", tr("Start time"), &TClassEditForm::StartTimeClick, "lblStartTime", &startTime_},
      {"ChangeOver", tr("Change over time"), &TClassEditForm::ChangeOverClick, "lblChangeOverTime", &changeOverTime_},
      {"Date", tr("Date"), &TClassEditForm::DateClick, "lblDate", &date_},
  }};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int row = static_cast<int>(i) / 4;
    // Four settings per row, each taking a button column and a value column: entry 5 lands on row
    // 1 at columns 2 and 3.
    const int column = static_cast<int>(i) % 4 * 2;
    settings->addWidget(
        AddSettingButton(page, QLatin1String(entries[i].button), entries[i].caption, entries[i].click), row, column);
    *entries[i].value = ValueLabel(page, QLatin1String(entries[i].label));
    settings->addWidget(*entries[i].value, row, column + 1);
  }
  dayName_ = new QLabel(page);
  dayName_->setObjectName(QStringLiteral("lblDayName"));
  // The day name sits on the second row, to the right of the date's value label at columns 4 and
  // 5.
  settings->addWidget(dayName_, 1, 7);
  layout->addLayout(settings);

  autoUpDate_ = new QCheckBox(FromCellText(TClassEditForm::kAutoUpDateCaption), page);
  autoUpDate_->setObjectName(QStringLiteral("AutoUpDate"));
  connect(autoUpDate_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.AutoUpDateClick(checked); }); });
  layout->addWidget(autoUpDate_);
  return page;
}

QWidget* ClassEditFormView::BuildForgesStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  forgesGrid_ = AddGrid(page, QStringLiteral("ForgesGrid"), model_.ForgesGrid);
  layout->addWidget(forgesGrid_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(
      AddSettingButton(page, QStringLiteral("Forges"), tr("&Edit Forges and Type"), &TClassEditForm::ForgesClick));
  dispForges_ = ValueLabel(page, QStringLiteral("DispForges"));
  row->addWidget(dispForges_);
  forgeTitles_ = new QLabel(page);
  forgeTitles_->setObjectName(QStringLiteral("lblForgeTitles"));
  row->addWidget(forgeTitles_);
  row->addStretch(1);
  layout->addLayout(row);
  return page;
}

QWidget* ClassEditFormView::BuildHorsesStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  horsesGrid_ = AddGrid(page, QStringLiteral("HorsesGrid"), model_.HorsesGrid);
  layout->addWidget(horsesGrid_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(AddSettingButton(page, QStringLiteral("Horses"), tr("&Horses"), &TClassEditForm::HorsesClick));
  dispHorses_ = ValueLabel(page, QStringLiteral("DispHorses"));
  row->addWidget(dispHorses_);
  horsesRequired_ = new QLabel(page);
  horsesRequired_->setObjectName(QStringLiteral("lblHorsesRequired"));
  // The horses-required text is drawn in red bold.
  QPalette red = horsesRequired_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  horsesRequired_->setPalette(red);
  QFont bold = horsesRequired_->font();
  bold.setBold(true);
  horsesRequired_->setFont(bold);
  row->addWidget(horsesRequired_);
  row->addStretch(1);
  footOrder_ = new QCheckBox(FromCellText(TClassEditForm::kFootOrderCaption), page);
  footOrder_->setObjectName(QStringLiteral("FootOrder"));
  connect(footOrder_, &QCheckBox::clicked, this,
          [this](bool checked) { Forward([this, checked] { model_.FootOrderClick(checked); }); });
  row->addWidget(footOrder_);
  layout->addLayout(row);
  return page;
}

QWidget* ClassEditFormView::BuildSummaryStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  sumGrid_ = AddGrid(page, QStringLiteral("SumGrid"), model_.SumGrid);
  layout->addWidget(sumGrid_, 1);
  return page;
}

// --- events ----------------------------------------------------------------------------------

void ClassEditFormView::reject() { Finish(model_.CloseClick()); }

bool ClassEditFormView::eventFilter(QObject* watched, QEvent* event) {
  // The location's line edit is handled first: Enter moves to the next field, and its other events
  // pass to the base class without any focus-out check.
  if (location_ != nullptr && watched == location_->lineEdit()) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Swallowing the key keeps the combo box from replacing the typed place with a listed one.
        focusNextChild();
        return true;
      }
    }
    return ModelDialog::eventFilter(watched, event);
  }
  // Every watched object's focus loss goes to Left, which runs no check for objects that are not
  // its fields.
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window (a message box, a prompt) taking the focus is not leaving the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Left(watched);
  } else if (roundsGrid_ == nullptr) {
    // Events while the window is being built.
  } else if (watched == roundsGrid_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    // A release outside any cell gives an invalid index, and then no event is sent.
    const QModelIndex cell = roundsGrid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (cell.isValid()) Forward([this, cell] { model_.RoundsGridSelectCell(cell.column(), cell.row()); });
  }
  return ModelDialog::eventFilter(watched, event);
}

void ClassEditFormView::Left(QObject* field) {
  // stay becomes true when the model refuses the value, and then the focus is put back on the
  // model's active control.
  bool stay = false;
  // Leaving step 1 with no name is told by the step change itself; a repeated name is
  // told here, whichever way the field was left.
  const bool stepChanging = field == className_ || field == shortClassName_ ? !className_->isVisible() : false;
  Forward(
      [&] {
        // An empty name during a step change skips the exit check, so that the model's handling of
        // the step change is what reports it.
        if (field == className_ && !(stepChanging && model_.ClassName.empty())) {
          stay = !model_.ClassNameExit();
        } else if (field == shortClassName_ && !(stepChanging && model_.ShortClassName.empty())) {
          stay = !model_.ShortClassNameExit();
        } else if (field == noScoreFields_) {
          model_.NoScoreFieldsExit();
        } else {
          // Any other object is matched against the score fields; one that matches none of them
          // runs no check.
          for (int i = 0; i < TClassEditForm::kMaxScoreFields; ++i)
            if (field == fields_[static_cast<std::size_t>(i)]) model_.FieldExit(i);
        }
        // Tells the tab handler, which runs next, to ask for step 1 instead of the chosen step.
        if (stay && stepChanging) backToName_ = true;
      },
      // Still forwarding: the field the cursor is taken from is not being left by the user.
      [&] {
        if (stay) FocusActiveControl();
      });
}

void ClassEditFormView::Opening() {
  {
    // Adding the first item to an empty combo box makes it current; blocking stops that from
    // overwriting the model's LocationCB before ShowModelState shows the stored place.
    const QSignalBlocker quiet(location_);
    location_->clear();
    for (const std::string& item : model_.LocationItems) location_->addItem(FromCellText(item));
  }
  ShowModelState();
  // The model's values are shown first, then its step, then the focus goes to its active control.
  ShowStep(model_.ActivePage());
  FocusActiveControl();
}

void ClassEditFormView::FocusActiveControl() {
  // Any active control other than the short name puts the focus on the class name.
  if (model_.ActiveControl() == TClassEditForm::kShortClassNameControl)
    shortClassName_->setFocus();
  else
    className_->setFocus();
}

void ClassEditFormView::ShowStep(int page) {
  // Blocked so that showing a step the model chose does not reach currentChanged and go back to
  // the model as a new change.
  const QSignalBlocker quiet(steps_);
  steps_->setCurrentIndex(page);
}

void ClassEditFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Caption));

  ShowText(*className_, model_.ClassName);
  ShowText(*shortClassName_, model_.ShortClassName);
  // The edit text is rewritten only when it differs, with signals blocked so nothing is written
  // back to LocationCB.
  if (location_->currentText() != FromCellText(model_.LocationCB)) {
    const QSignalBlocker quiet(location_);
    location_->setEditText(FromCellText(model_.LocationCB));
  }

  ShowText(*noScoreFields_, model_.NoScoreFields);
  for (int i = 0; i < TClassEditForm::kMaxScoreFields; ++i) {
    const auto at = static_cast<std::size_t>(i);
    ShowText(*fields_[at], model_.F[at]);
    // Fields at index VisibleFieldCount and above are hidden with their labels; a count of 3 shows
    // F1 to F3.
    const bool shown = i < model_.VisibleFieldCount();
    fieldLabels_[at]->setVisible(shown);
    fields_[at]->setVisible(shown);
  }

  ShowText(*dispRounds_, model_.DispRounds);
  ShowText(*duration_, model_.Duration);
  ShowText(*noComps_, model_.lblNoComps);
  ShowText(*prepTime_, model_.lblPrepTime);
  ShowText(*startTime_, model_.lblStartTime);
  ShowText(*changeOverTime_, model_.lblChangeOverTime);
  ShowText(*date_, model_.lblDate);
  ShowText(*dayName_, model_.lblDayName);
  autoUpDate_->setChecked(model_.AutoUpDate);
  ShowText(*dispForges_, model_.DispForges);
  ShowText(*forgeTitles_, model_.lblForgeTitles);
  ShowText(*dispHorses_, model_.DispHorses);
  ShowText(*horsesRequired_, model_.lblHorsesRequired);
  footOrder_->setChecked(model_.FootOrder);

  // Column widths are refitted to the texts that were just shown.
  for (GridView* grid : {roundsGrid_, forgesGrid_, horsesGrid_, sumGrid_}) grid->fitColumnWidthsToWholeTexts();
}

}  // namespace quenchel
