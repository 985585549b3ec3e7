/*
 * Builds the score entry dialog over a TScoreEditForm: a competitor number edit, up to
 * kMaxScoreFields score fields each with a title and a cursor radio button, a running total, and
 * OK, Close and Zero Scores buttons. User input reaches the model through Forward, and
 * ShowModelState writes back the model's texts, which fields are shown, the checked radio button
 * and the control the model wants focused. The event filter turns focus arrivals and keys in the
 * number edit and the fields into model calls. FieldKeyPress moves between fields and also screens
 * typed characters against AcceptsFieldKey.
 */
#include "scoring/score_edit_form_view.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "scoring/score_edit_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The text is written only when it differs, so a refresh does not reset the caret or the edit
// history of a field the user is typing in.
void SetTextIfChanged(QLineEdit& edit, const std::string& text) {
  const QString shown = FromCellText(text);
  if (edit.text() != shown) edit.setText(shown);
}

}  // namespace

ScoreEditFormView::ScoreEditFormView(TScoreEditForm& model, QWidget* parent) : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TScoreEditForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);
  heading_->setObjectName(QStringLiteral("Panel1"));

  auto* numberRow = new QHBoxLayout;
  auto* numberLabel = new QLabel(FromCellText(TScoreEditForm::kCompNoLabel), this);
  compNo_ = new QLineEdit(this);
  compNo_->setObjectName(QStringLiteral("CompNo"));
  compNo_->setMaxLength(10);
  compNo_->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
  compNo_->installEventFilter(this);
  numberLabel->setBuddy(compNo_);
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("NameLabel"));
  team_ = new QLabel(this);
  team_->setObjectName(QStringLiteral("TeamLabel"));
  numberRow->addWidget(numberLabel);
  numberRow->addWidget(compNo_);
  numberRow->addSpacing(12);
  numberRow->addWidget(name_, 1);
  numberRow->addWidget(team_, 1);
  layout->addLayout(numberRow);
  // textEdited fires only for user edits, not for setText, so SetTextIfChanged's writes from the
  // model are not sent back to it as changes.
  connect(compNo_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Forward([this, text] { model_.CompNoChange(ToCellText(text)); }); });

  auto* middle = new QHBoxLayout;
  fieldGrid_ = new QGridLayout;
  fieldGrid_->setVerticalSpacing(2);
  auto* radios = new QButtonGroup(this);
  const int fieldWidth = fontMetrics().averageCharWidth() * 12;
  // Fields are numbered from 1, as in the model's calls; slot is the zero-based index into the
  // arrays.
  for (int i = 1; i <= kMaxScoreFields; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i - 1);
    auto* radio = new QRadioButton(this);
    radio->setObjectName(QStringLiteral("RB%1").arg(i));
    radio->setToolTip(FromCellText(TScoreEditForm::kRadioHint));
    radio->setAccessibleName(tr("Cursor to field %1").arg(i));
    // The button's id in the group is the field number i.
    radios->addButton(radio, i);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("L%1").arg(i));
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("F%1").arg(i));
    field->setMaxLength(static_cast<int>(TScoreEditForm::kFieldMaxLength));
    field->setFixedWidth(fieldWidth);
    field->installEventFilter(this);
    title->setBuddy(field);
    // Grid row i-1 holds the radio button, title and field in columns 0 to 2; ShowModelState
    // places the total in columns 3 and 4.
    fieldGrid_->addWidget(radio, i - 1, 0);
    fieldGrid_->addWidget(title, i - 1, 1);
    fieldGrid_->addWidget(field, i - 1, 2);
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      Forward([this, i, text] { model_.FieldChange(i, ToCellText(text)); });
    });
    connect(radio, &QRadioButton::clicked, this, [this, i] { Forward([this, i] { model_.RadioClick(i); }); });
    radios_[slot] = radio;
    titles_[slot] = title;
    fields_[slot] = field;
  }
  totalPanelTitle_ = new QLabel(FromCellText(TScoreEditForm::kTotalPanelTitle), this);
  totalPanelTitle_->setObjectName(QStringLiteral("L17"));
  totalPanel_ = new QLabel(this);
  totalPanel_->setObjectName(QStringLiteral("F17"));
  totalPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  totalPanel_->setMinimumWidth(fieldWidth);
  // Column 4 takes the spare width, so the field columns keep their size.
  fieldGrid_->setColumnStretch(4, 1);
  middle->addLayout(fieldGrid_, 1);

  auto* totals = new QVBoxLayout;
  auto* totalCaption = new QLabel(FromCellText(TScoreEditForm::kTotalCaption), this);
  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("TotalLabel"));
  QFont big = total_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  total_->setFont(big);
  totals->addWidget(totalCaption);
  totals->addWidget(total_);
  totals->addStretch(1);
  middle->addLayout(totals);
  layout->addLayout(middle, 1);

  auto* note = new QLabel(FromCellText(TScoreEditForm::kDnfNote), this);
  note->setObjectName(QStringLiteral("lblDNF_Note"));
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = AddButton(*buttons, QStringLiteral("OK"), FromCellText(TScoreEditForm::kOKButton), QDialogButtonBox::AcceptRole);
  QPushButton* close =
      AddButton(*buttons, QStringLiteral("Cancel"), FromCellText(TScoreEditForm::kCloseButton), QDialogButtonBox::RejectRole);
  QPushButton* zero = AddButton(*buttons, QStringLiteral("ZeroScores"), FromCellText(TScoreEditForm::kZeroScoresButton),
                                QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] {
    ModalResult result = ModalResult::None;
    // The result is captured out of the forwarded lambda so that Close runs only after Forward has
    // finished.
    Forward([this, &result] { result = model_.OKClick(); });
    Close(result);
  });
  // The Close button goes through reject, so the model's CancelClick decides the result.
  connect(close, &QPushButton::clicked, this, [this] { reject(); });
  connect(zero, &QPushButton::clicked, this, [this] { Forward([this] { model_.ZeroScoresClick(); }); });

  // The keyboard's order: number, fields, buttons, then the cursor radio buttons.
  QWidget* previous = compNo_;
  // The comma operator chains each setTabOrder call with moving previous on to the widget just
  // placed.
  for (QLineEdit* field : fields_) setTabOrder(previous, field), previous = field;
  for (QWidget* next : {static_cast<QWidget*>(ok_), static_cast<QWidget*>(close), static_cast<QWidget*>(zero)})
    setTabOrder(previous, next), previous = next;
  for (QRadioButton* radio : radios_) setTabOrder(previous, radio), previous = radio;
}

void ScoreEditFormView::Opening() { Forward([this] { model_.FormActivate(); }); }

// Returns the 1-based field number of widget, or 0 for anything else, the number edit included.
int ScoreEditFormView::FieldOf(const QObject* widget) const {
  for (int i = 1; i <= kMaxScoreFields; ++i)
    if (fields_[static_cast<std::size_t>(i - 1)] == widget) return i;
  return 0;
}

bool ScoreEditFormView::eventFilter(QObject* watched, QEvent* event) {
  const int field = FieldOf(watched);
  if (event->type() == QEvent::FocusIn && (watched == compNo_ || field > 0)) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Coming back from a message box or a menu is no move of the cursor.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !Forwarding())
      Forward([this, field] { field > 0 ? model_.FieldEnter(field) : model_.CompNoFocus(); });
    // The caret goes to the end of the text, once the edit's own focus handling (which
    // may select everything) is done.
    if (field > 0)
      if (auto* edit = qobject_cast<QLineEdit*>(watched))
        QMetaObject::invokeMethod(edit, [edit] { edit->end(false); }, Qt::QueuedConnection);
    // Returning false lets the edit still handle its focus-in.
    return false;
  }
  // Every event other than a key press goes on to the base filter.
  if (event->type() != QEvent::KeyPress) return ModelDialog::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (watched == compNo_ && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
    Forward([this] { model_.CompNoEnter(); });
    return true;
  }
  // For a field, FieldKeyPress alone decides whether the key is consumed.
  if (field > 0) return FieldKeyPress(field, key);
  return ModelDialog::eventFilter(watched, event);
}

bool ScoreEditFormView::FieldKeyPress(int field, const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
      // Tab acts like Enter: FieldEnterKey decides where the cursor goes, and returning true keeps
      // Qt from moving focus along the tab order.
      Forward([this, field] { model_.FieldEnterKey(field); });
      return true;
    case Qt::Key_Backtab:
      // Shift+Tab moves back one field, from field 3 to FieldEnter(2), and from field 1 to the
      // number edit.
      Forward([this, field] { field > 1 ? model_.FieldEnter(field - 1) : model_.CompNoFocus(); });
      return true;
    case Qt::Key_Up:
      Forward([this, field] { model_.FieldUp(field); });
      return true;
    case Qt::Key_Down: {
      bool consumed = false;
      Forward([this, field, &consumed] { consumed = model_.FieldDown(field); });
      // Down is consumed only when FieldDown returns true; otherwise the edit also gets the key.
      return consumed;
    }
    default: break;
  }
  const QString text = key.text();
  // Keys without text, such as arrows and function keys, as well as Backspace and Ctrl shortcuts,
  // reach the edit unchanged.
  if (text.isEmpty() || key.key() == Qt::Key_Backspace || (key.modifiers() & Qt::ControlModifier)) return false;
  const QChar typed = text.front();
  if (!typed.isPrint()) return false;  // Escape and the other control keys keep their meaning
  // Keys outside the accepted set are swallowed.
  return !(typed.unicode() < 0x80 && TScoreEditForm::AcceptsFieldKey(static_cast<char>(typed.unicode())));
}

void ScoreEditFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Caption));
  heading_->setText(FromCellText(model_.Panel1));
  SetTextIfChanged(*compNo_, model_.CompNo);
  compNo_->setEnabled(model_.CompNoEnabled);
  name_->setText(FromCellText(model_.NameLabel));
  team_->setText(FromCellText(model_.TeamLabel));
  total_->setText(FromCellText(model_.TotalLabel));
  totalPanel_->setText(FromCellText(model_.TotalPanel));
  for (int i = 1; i <= kMaxScoreFields; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i - 1);
    const bool shown = model_.FieldShown(i);
    SetTextIfChanged(*fields_[slot], model_.Field(i));
    titles_[slot]->setText(FromCellText(model_.FieldTitle(i)));
    fields_[slot]->setVisible(shown);
    titles_[slot]->setVisible(shown);
    radios_[slot]->setVisible(shown);
    // At most one radio button ends up checked; none is checked when CheckedRadio matches no field
    // number.
    radios_[slot]->setChecked(model_.CheckedRadio() == i);
  }
  // The total stands beside the last shown field.
  const int last = model_.ShownFields();
  // The total's title and panel are moved to the row of the last shown field: with ShownFields 5
  // they go to grid row 4, columns 3 and 4; with 0 they are left out and hidden.
  fieldGrid_->removeWidget(totalPanelTitle_);
  fieldGrid_->removeWidget(totalPanel_);
  if (last > 0) {
    fieldGrid_->addWidget(totalPanelTitle_, last - 1, 3, Qt::AlignRight);
    fieldGrid_->addWidget(totalPanel_, last - 1, 4, Qt::AlignLeft);
  }
  totalPanelTitle_->setVisible(last > 0);
  totalPanel_->setVisible(last > 0);

  const int focus = model_.Focus();
  // Focus is either kFocusCompNo, kFocusOK or a field number from 1 to kMaxScoreFields, which
  // indexes fields_ as focus - 1.
  QWidget* wanted = focus == TScoreEditForm::kFocusCompNo ? static_cast<QWidget*>(compNo_)
                    : focus == TScoreEditForm::kFocusOK ? static_cast<QWidget*>(ok_)
                                                        : fields_[static_cast<std::size_t>(focus - 1)];
  // Skipping the call when the wanted control already has the focus keeps the caret where the user
  // left it while typing.
  if (wanted->isEnabled() && focusWidget() != wanted) {
    wanted->setFocus(Qt::OtherFocusReason);
    // The caret goes to the end of a field's text.
    if (auto* edit = qobject_cast<QLineEdit*>(wanted)) edit->end(false);
  }
}

// Asks the model through CancelClick for the result, then closes with it.
void ScoreEditFormView::reject() {
  ModalResult result = ModalResult::None;
  Forward([this, &result] { result = model_.CancelClick(); });
  Close(result);
}

// Hands the model's result to Finish.
void ScoreEditFormView::Close(ModalResult result) { Finish(result); }

}  // namespace quenchel
