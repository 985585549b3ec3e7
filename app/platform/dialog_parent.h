#pragma once
// The window a dialog opens over: the modal window the user is working in when there is
// one (a form, the print preview), else the main window. A dialog parented this way stays
// above the window that opened it instead of hiding it behind the main window.

#include <QWidget>

namespace quenchel {

QWidget* DialogParent(QWidget* mainWindow);

}  // namespace quenchel
