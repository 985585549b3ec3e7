/*
 * Implements the logic's message boxes with QMessageBox. Captions and texts are converted from
 * cell text to QString, and each box is parented through DialogParent so that it sits over any
 * open modal window. Each box runs its own modal loop with exec, and its answer is read from the
 * clicked button. Flash notices go to the presenter when one is set, else to a message box that a
 * timer closes.
 */
#include "platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "platform/dialog_parent.h"
#include "platform/text_codec.h"

namespace quenchel {

namespace {

// The box has no buttons: the single-shot timer, with the box as its context, accepts it after
// kFlashMilliseconds, so exec returns without any input from the user.
void ShowSelfClosingBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, parent);
  QTimer::singleShot(QtDialogs::kFlashMilliseconds, &box, &QMessageBox::accept);
  box.exec();
}

}  // namespace

bool QtDialogs::AskYesNo(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::Question, FromCellText(caption), FromCellText(text),
                  QMessageBox::Yes | QMessageBox::No, DialogParent(parent_));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);  // closing the box answers No
  box.exec();
  // The answer is read from the clicked button rather than from exec's return value, so Escape or
  // closing the window counts as No.
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtDialogs::ShowInfo(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::Information, FromCellText(caption), FromCellText(text), QMessageBox::Ok,
                  DialogParent(parent_));
  box.exec();
}

SaveChoice QtDialogs::AskSaveDiscardCancel(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::Question, FromCellText(caption), FromCellText(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, DialogParent(parent_));
  // Alt+S, Alt+D and Alt+C answer without the mouse.
  box.button(QMessageBox::Save)->setText(tr("&Save"));
  box.button(QMessageBox::Discard)->setText(tr("&Discard"));
  box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);  // closing the box loses nothing
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == box.button(QMessageBox::Save)) return SaveChoice::Save;
  if (clicked == box.button(QMessageBox::Discard)) return SaveChoice::Discard;
  return SaveChoice::Cancel;
}

void QtDialogs::Flash(std::string_view caption, std::string_view text) {
  if (flashPresenter_)
    flashPresenter_(DialogParent(parent_), FromCellText(caption), FromCellText(text));
  else
    ShowSelfClosingBox(DialogParent(parent_), FromCellText(caption), FromCellText(text));
}

}  // namespace quenchel
