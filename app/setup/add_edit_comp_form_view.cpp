/*
 * Builds the two-page competitor dialog over a TAddEditCompForm. Line edits and combo boxes write
 * their text straight into the model's string fields. Enter in the number field, leaving a field,
 * toggling a class, the auto-numbers box and OK or Close all run model handlers through Forward.
 * FocusActiveControl then puts the focus on the control and page the model names. ShowModelState
 * copies the model back and touches only widgets whose content differs. The event filter is told
 * apart from construction by telephone_, whose last element is the last widget created.
 */
#include "setup/add_edit_comp_form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "setup/add_edit_comp_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The text is set only when it differs, because setText moves the cursor to the end and clears the
// undo history of a field being typed in.
void ShowText(QLineEdit& edit, const std::string& text) {
  const QString shown = FromCellText(text);
  if (edit.text() != shown) edit.setText(shown);
}

void ShowItems(QComboBox& combo, const std::vector<std::string>& items, const std::string& text) {
  // Signals are blocked because clearing the list and setting its text would emit
  // currentTextChanged, and AddCombo's handler would then overwrite the model's field with an
  // empty or intermediate text.
  const QSignalBlocker quiet(&combo);
  QStringList wanted;
  for (const std::string& item : items) wanted << FromCellText(item);
  QStringList shown;
  for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
  // The list is rebuilt only when its items or their order differ from the model's.
  if (shown != wanted) {
    combo.clear();
    combo.addItems(wanted);
  }
  // setEditText shows the model's text even when it is not one of the listed items.
  if (combo.currentText() != FromCellText(text)) combo.setEditText(FromCellText(text));
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  // Both the main Return key and the keypad Enter key count.
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

AddEditCompFormView::AddEditCompFormView(TAddEditCompForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  SetEnterMovesToNextField(true);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  pages_->addTab(BuildNamePage(), FromCellText(TAddEditCompForm::kNamePage));
  pages_->addTab(BuildAddressPage(), FromCellText(TAddEditCompForm::kAddressPage));
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // A page change made by code during a forwarded call is not reported back; only a tab change
    // by the user calls ShowPage.
    if (!Forwarding()) Forward([this, page] { model_.ShowPage(page); });
  });
  layout->addWidget(pages_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TAddEditCompForm::kOKButton),
                              QDialogButtonBox::AcceptRole);
  QPushButton* close = AddButton(*buttons, QStringLiteral("Close"), FromCellText(TAddEditCompForm::kCloseButton),
                                 QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, [this] {
    ModalResult result = ModalResult::None;
    // result stays None unless OKClick runs, and after the call the focus goes to whatever control
    // the model names.
    Forward([&] { result = model_.OKClick(); }, [this] { FocusActiveControl(); });
    Finish(result);
  });
  connect(close, &QPushButton::clicked, this, [this] { reject(); });

  const QFontMetrics metrics = fontMetrics();
  // The size is based on the parent's screen, or on the primary screen when there is no parent.
  const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // The window asks for 110 average characters by 36 lines, capped at the screen width less 16 px
  // and nine tenths of its height. With 20 px lines on a 1000 px high area that is 720 px, under
  // the 900 px cap.
  resize(std::min(metrics.averageCharWidth() * 110, screen.width() - 16),
         std::min(metrics.height() * 36, screen.height() * 9 / 10));
}

QLineEdit* AddEditCompFormView::AddEdit(QWidget* page, const QString& name, int maxLength, std::string* text) {
  return AddModelLineEdit(page, name, maxLength, text, this);
}

QComboBox* AddEditCompFormView::AddCombo(QWidget* page, const QString& name, std::string* text) {
  auto* combo = new QComboBox(page);
  combo->setObjectName(name);
  combo->setEditable(true);
  // NoInsert keeps typed names out of the list, so the list holds only the items ShowItems copies
  // from the model.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setMaxLength(TAddEditCompForm::kTextLength);
  // The combo box itself would take Enter and put a listed name in place of the typed one.
  combo->lineEdit()->installEventFilter(this);
  connect(combo, &QComboBox::currentTextChanged, this, [this, text](const QString& typed) {
    // Typed text goes straight into the model's string. Changes made while a forwarded model call
    // is running are ignored, so the model's own updates are not written back over it.
    if (!Forwarding()) *text = ToCellText(typed);
  });
  return combo;
}

QWidget* AddEditCompFormView::BuildNamePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  const int nameWidth = fontMetrics().averageCharWidth() * 40;

  auto* numberRow = new QHBoxLayout;
  number_ = AddEdit(page, QStringLiteral("NoEdit"), TAddEditCompForm::kNumberLength, &model_.NoEdit);
  // The validator allows zero to nine digits, so the field can be empty while being edited; "12a"
  // is refused at the "a". kNumberLength can limit the length further.
  number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), number_));
  number_->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
  autoNumbers_ = new QCheckBox(FromCellText(TAddEditCompForm::kAutoNumbersCaption), page);
  autoNumbers_->setObjectName(QStringLiteral("AutoNumbers"));
  connect(autoNumbers_, &QCheckBox::clicked, this, [this](bool checked) {
    Forward([this, checked] { model_.AutoNumbersClick(checked); }, [this] { FocusActiveControl(); });
  });
  numberRow->addWidget(number_);
  numberRow->addSpacing(20);
  numberRow->addWidget(autoNumbers_);
  numberRow->addStretch(1);
  auto* numberLabel = new QLabel(tr("&Number"), page);
  numberLabel->setObjectName(QStringLiteral("lblNumber"));
  // The buddy makes Alt+N move the focus to the number field.
  numberLabel->setBuddy(number_);
  form->addRow(numberLabel, numberRow);

  firstName_ = AddEdit(page, QStringLiteral("FirstName"), TAddEditCompForm::kTextLength, &model_.FirstName);
  firstName_->setMinimumWidth(nameWidth);
  form->addRow(tr("&First Name"), firstName_);
  lastName_ = AddEdit(page, QStringLiteral("LastName"), TAddEditCompForm::kTextLength, &model_.LastName);
  lastName_->setMinimumWidth(nameWidth);
  form->addRow(tr("&Last Name"), lastName_);

  auto* teamRow = new QHBoxLayout;
  team_ = AddCombo(page, QStringLiteral("TeamCB"), &model_.TeamCB);
  team_->setMinimumWidth(nameWidth);
  teamNameNeeded_ = new QLabel(FromCellText(TAddEditCompForm::kTeamNameNeeded), page);
  teamNameNeeded_->setObjectName(QStringLiteral("lblTeamNameNeeded"));
  teamNameNeeded_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  teamRow->addWidget(team_);
  teamRow->addWidget(teamNameNeeded_);
  teamRow->addStretch(1);
  auto* teamLabel = new QLabel(tr("&Team"), page);
  teamLabel->setObjectName(QStringLiteral("lblTeam"));
  teamLabel->setBuddy(team_);
  form->addRow(teamLabel, teamRow);
  striker_ = AddCombo(page, QStringLiteral("StrikerCB"), &model_.StrikerCB);
  striker_->setMinimumWidth(nameWidth);
  form->addRow(tr("Default &Striker"), striker_);
  layout->addLayout(form);

  auto* hint = new QLabel(FromCellText(TAddEditCompForm::kStrikerHint), page);
  hint->setObjectName(QStringLiteral("lblStrikerHint"));
  hint->setWordWrap(true);
  layout->addWidget(hint);

  classes_ = new GridView(model_.InClassGrid, page);
  classes_->setObjectName(QStringLiteral("InClassGrid"));
  classes_->setSelectionMode(QAbstractItemView::SingleSelection);
  classes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  classes_->setTabKeyNavigation(false);  // Tab leaves the grid for the next control
  // The viewport filter gives this view the grid's resizes, for refitting columns, and its mouse
  // releases, for toggling entries.
  classes_->viewport()->installEventFilter(this);
  connect(classes_, &GridView::keyChosen, this, [this](const QModelIndex& current) {
    if (current.isValid()) Toggle(current.row());
  });
  layout->addWidget(classes_, 1);
  return page;
}

QWidget* AddEditCompFormView::BuildAddressPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  const int width = fontMetrics().averageCharWidth() * 50;
  for (std::size_t line = 0; line < address_.size(); ++line) {
    const QString number = QString::number(line + 1);
    address_[line] = AddEdit(page, QStringLiteral("Add") + number, TAddEditCompForm::kTextLength, &model_.Address[line]);
    address_[line]->setMinimumWidth(width);
    form->addRow(tr("Address &%1").arg(number), address_[line]);
  }
  for (std::size_t line = 0; line < telephone_.size(); ++line) {
    const QString number = QString::number(line + 1);
    telephone_[line] =
        AddEdit(page, QStringLiteral("Tel") + number, TAddEditCompForm::kTextLength, &model_.Telephone[line]);
    telephone_[line]->setMinimumWidth(width);
    // The two telephone labels use different mnemonic letters, T and e, so Alt gives each field
    // its own key.
    form->addRow(line == 0 ? tr("&Telephone 1") : tr("T&elephone 2"), telephone_[line]);
  }
  return page;
}

// --- events ------------------------------------------------------------------------------------

void AddEditCompFormView::reject() {
  ModalResult result = ModalResult::None;
  Forward([&] { result = model_.CloseClick(); });
  Finish(result);
}

bool AddEditCompFormView::eventFilter(QObject* watched, QEvent* event) {
  // Events while the window is being built.
  if (telephone_.back() == nullptr) return ModelDialog::eventFilter(watched, event);
  // Returning true stops the base class from moving on to the next field. NoEditEnter runs
  // instead, and the focus then goes where the model says.
  if (watched == number_ && IsEnter(event)) {
    Forward([this] { model_.NoEditEnter(); }, [this] { FocusActiveControl(); });
    return true;
  }
  // The key is consumed, so the combo box never sees it, and the focus moves on as in a plain
  // field.
  if ((watched == team_->lineEdit() || watched == striker_->lineEdit()) && IsEnter(event)) {
    focusNextChild();
    return true;
  }
  // Columns are refitted on each viewport resize, and the event still passes through to the base
  // class.
  if (watched == classes_->viewport() && event->type() == QEvent::Resize) classes_->fitColumnWidthsToWholeTexts();
  if (watched == classes_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const QModelIndex cell = classes_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // Only a release over column 2 toggles an entry; releases over other columns are left to the
    // grid.
    if (cell.isValid() && cell.column() == 2) Toggle(cell.row());
  }
  // The filter sees focus losses from every watched widget; Left decides which of them are field
  // checks.
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window (a message box) taking the focus is not leaving the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Left(watched);
  }
  // Every event, including those handled above without consuming them, still reaches the base
  // class's filter.
  return ModelDialog::eventFilter(watched, event);
}

void AddEditCompFormView::Left(QObject* field) {
  // Focus lost while a forwarded model call is running does not start another check inside it.
  if (Forwarding()) return;
  bool stay = false;
  Forward(
      [&] {
        // A false result from the first or last name check keeps the focus in that field. The team
        // check never holds the focus, and the striker check holds it only when the model has made
        // the striker the active control.
        if (field == firstName_) stay = !model_.FirstNameExit();
        else if (field == lastName_) stay = !model_.LastNameExit();
        else if (field == team_->lineEdit()) model_.TeamCBExit();
        else if (field == striker_->lineEdit()) {
          model_.StrikerCBExit();
          stay = model_.ActiveControl() == TAddEditCompForm::kStrikerControl;
        }
      },
      [&] {
        // Focus is pulled back only when a check asked to stay; otherwise it stays where the user
        // moved it.
        if (stay) FocusActiveControl();
      });
}

void AddEditCompFormView::Toggle(int row) {
  Forward([this, row] { model_.InClassGridToggle(row); },
          [this] {
            // Focus is moved only when the model names a control other than the grid, so toggling
            // from the grid leaves the focus there.
            if (model_.ActiveControl() != TAddEditCompForm::kInClassGridControl) FocusActiveControl();
          });
}

void AddEditCompFormView::Opening() {
  // The state is shown first, so page and enabled states are current before FocusActiveControl
  // picks its target.
  ShowModelState();
  FocusActiveControl();
}

void AddEditCompFormView::FocusActiveControl() {
  const std::string_view control = model_.ActiveControl();
  // The number field is the default target, used for the number control and for any name not
  // matched below.
  QWidget* target = number_;
  if (control == TAddEditCompForm::kFirstNameControl) target = firstName_;
  else if (control == TAddEditCompForm::kLastNameControl) target = lastName_;
  else if (control == TAddEditCompForm::kTeamControl) target = team_;
  else if (control == TAddEditCompForm::kStrikerControl) target = striker_;
  else if (control == TAddEditCompForm::kInClassGridControl) target = classes_;
  // A disabled target, such as the number field while NoEditEnabled is false, gives way to the
  // first name field.
  if (!target->isEnabled()) target = firstName_;
  {
    // Blocking signals stops currentChanged from calling ShowPage back into the model. The page is
    // switched before setFocus so the target is on the shown page.
    const QSignalBlocker quiet(pages_);
    pages_->setCurrentIndex(model_.ActivePage());
  }
  target->setFocus();
}

void AddEditCompFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Caption));
  ShowText(*number_, model_.NoEdit);
  // The number field and the auto-numbers box are both enabled or both disabled, following the
  // same model flag.
  number_->setEnabled(model_.NoEditEnabled);
  autoNumbers_->setChecked(model_.AutoNumbers);
  autoNumbers_->setEnabled(model_.NoEditEnabled);
  ShowText(*firstName_, model_.FirstName);
  ShowText(*lastName_, model_.LastName);
  ShowItems(*team_, model_.TeamItems, model_.TeamCB);
  ShowItems(*striker_, model_.StrikerItems, model_.StrikerCB);
  teamNameNeeded_->setVisible(model_.TeamNameNeeded);
  for (std::size_t line = 0; line < address_.size(); ++line) ShowText(*address_[line], model_.Address[line]);
  for (std::size_t line = 0; line < telephone_.size(); ++line) ShowText(*telephone_[line], model_.Telephone[line]);
  // Column widths are refitted every time the state is shown, not only on resize.
  classes_->fitColumnWidthsToWholeTexts();
  // The page is set only when it differs, with signals blocked so the change is not sent back to
  // ShowPage.
  if (pages_->currentIndex() != model_.ActivePage()) {
    const QSignalBlocker quiet(pages_);
    pages_->setCurrentIndex(model_.ActivePage());
  }
}

}  // namespace quenchel
