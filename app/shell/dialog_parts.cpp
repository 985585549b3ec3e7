/*
 * Builds the pieces several dialogs share: a heading panel, buttons that are kept from being
 * defaults, a line edit that writes into a model string, and a screen-reader name for a tool bar's
 * overflow button.
 */
#include "shell/dialog_parts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "platform/text_codec.h"

namespace quenchel {

QLabel* AddHeadingPanel(QBoxLayout& layout, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The label's parent is the panel, so it is deleted together with the panel.
  auto* label = new QLabel(panel);
  label->setObjectName(QStringLiteral("Heading"));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  auto* inside = new QVBoxLayout(panel);
  inside->addWidget(label);
  layout.addWidget(panel);
  return label;
}

QPushButton* AddButton(QDialogButtonBox& box, const QString& text, QDialogButtonBox::ButtonRole role) {
  QPushButton* button = box.addButton(text, role);
  // Both flags are cleared: clearing autoDefault alone would still let a button set as default
  // take Enter.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QPushButton* AddButton(QDialogButtonBox& box, const QString& name, const QString& text,
                       QDialogButtonBox::ButtonRole role) {
  QPushButton* button = AddButton(box, text, role);
  button->setObjectName(name);
  return button;
}

void NameOverflowButton(QToolBar& bar) {
  // Qt's own name for the button; it exists from the bar's construction.
  for (QToolButton* button : bar.findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    button->setAccessibleName(QCoreApplication::translate("ToolBar", "More tools"));
}

QLineEdit* AddModelLineEdit(QWidget* page, const QString& name, int maxLength, std::string* text, QObject* filter) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  edit->installEventFilter(filter);
  // textEdited fires only for the user's typing, not for setText, so showing the model's text does
  // not write it back. The string behind `text` must outlive the edit, which also ends the
  // connection when it is destroyed.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [text](const QString& typed) { *text = ToCellText(typed); });
  return edit;
}

}  // namespace quenchel
