#pragma once
// Pieces several dialog views share.

#include <QDialogButtonBox>
#include <QString>

#include <string>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QToolBar;
class QWidget;

namespace quenchel {

// A raised panel with one bold, centred text across the top of a dialog; answers the
// label (named `Heading`) so that the view can show the model's heading in it.
QLabel* AddHeadingPanel(QBoxLayout& layout, QWidget* parent);

// A push button that does not react to Enter elsewhere in the dialog: Enter is an event
// the models handle themselves.
QPushButton* AddButton(QDialogButtonBox& box, const QString& text, QDialogButtonBox::ButtonRole role);
// The same, named after the model's control (`OK`, `Cancel`).
QPushButton* AddButton(QDialogButtonBox& box, const QString& name, const QString& text,
                       QDialogButtonBox::ButtonRole role);

// A line edit named after the model's control that writes what is typed into the model's
// text (as the competition's text) and passes its events through `filter` first.
QLineEdit* AddModelLineEdit(QWidget* page, const QString& name, int maxLength, std::string* text, QObject* filter);

// The tool bar's button for the tools that do not fit shows only an arrow; screen readers
// get a name for it.
void NameOverflowButton(QToolBar& bar);

}  // namespace quenchel
