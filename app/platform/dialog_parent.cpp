/*
 * Picks a dialog's parent by asking Qt for the active modal widget first.
 */
#include "platform/dialog_parent.h"

#include <QApplication>

namespace quenchel {

QWidget* DialogParent(QWidget* mainWindow) {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) return modal;
  return mainWindow;
}

}  // namespace quenchel
