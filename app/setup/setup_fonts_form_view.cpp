/*
 * Builds the fonts dialog over a TSetUpFontsForm model. It has a web page group with a font
 * button, read-only name and size fields and two editable colour lists, and a print group with its
 * own font button, name and size. Button clicks and colour text edits go to the model's handlers,
 * and OK and Cancel pass the model's answer to Finish. Opening runs the model's FormShow before
 * ShowModelState copies the model's six values into the widgets, so the fields show the state
 * FormShow leaves.
 */
#include "setup/setup_fonts_form_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "setup/setup_fonts_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The minimum width is the font's average character width times characters: 24 characters at an
// average of 7 pixels gives 168 pixels. The field is read-only because its text only ever comes
// from the model.
QLineEdit* NewShownField(QWidget* parent, const QString& name, int characters) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * characters);
  return field;
}

// Colour lists take typed names too, and never add them to their entries.
QComboBox* NewColourList(QWidget* parent, const QString& name, const std::vector<std::string>& names) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : names) list->addItem(FromCellText(name));
  return list;
}

// Signals stay blocked until the function returns. Showing the model's colour therefore emits no
// editTextChanged and does not send that same text back to cbFontColourChange or
// cbBackColourChange.
void ShowText(QComboBox& list, const std::string& text) {
  const QSignalBlocker quiet(list);
  list.setEditText(FromCellText(text));
}

}  // namespace

SetUpFontsFormView::SetUpFontsFormView(TSetUpFontsForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TSetUpFontsForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* web = new QGroupBox(FromCellText(TSetUpFontsForm::kWebGroup), this);
  auto* webFields = new QFormLayout(web);
  auto* webFontButton = new QPushButton(FromCellText(TSetUpFontsForm::kWebFontButton), web);
  webFontButton->setObjectName(QStringLiteral("btnWebpageFont"));
  // Not auto-default, so the button does not become the dialog's default button when it has focus.
  webFontButton->setAutoDefault(false);
  webFontName_ = NewShownField(web, QStringLiteral("WebFontName"), 24);
  webFontSize_ = NewShownField(web, QStringLiteral("WebFontSize"), 4);
  auto* webFont = new QHBoxLayout;
  // The name field takes the spare width, while the size field keeps its four-character minimum.
  webFont->addWidget(webFontName_, 1);
  webFont->addWidget(webFontSize_);
  webFields->addRow(webFontButton, webFont);
  fontColour_ = NewColourList(web, QStringLiteral("cbFontColour"), model_.FontColourItems());
  backColour_ = NewColourList(web, QStringLiteral("cbBackColour"), model_.BackColourItems());
  webFields->addRow(FromCellText(TSetUpFontsForm::kFontColourLabel), fontColour_);
  webFields->addRow(FromCellText(TSetUpFontsForm::kBackColourLabel), backColour_);
  layout->addWidget(web);

  auto* printed = new QGroupBox(FromCellText(TSetUpFontsForm::kPrintGroup), this);
  auto* printedFields = new QFormLayout(printed);
  auto* printFontButton = new QPushButton(FromCellText(TSetUpFontsForm::kPrintFontButton), printed);
  printFontButton->setObjectName(QStringLiteral("btnPrintedFont"));
  printFontButton->setAutoDefault(false);
  printFontName_ = NewShownField(printed, QStringLiteral("PrintFontName"), 24);
  printFontSize_ = NewShownField(printed, QStringLiteral("PrintFontSize"), 4);
  auto* printFont = new QHBoxLayout;
  printFont->addWidget(printFontName_, 1);
  printFont->addWidget(printFontSize_);
  printedFields->addRow(printFontButton, printFont);
  layout->addWidget(printed);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("&OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("&Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(webFontButton, &QPushButton::clicked, this, [this] { Forward([this] { model_.btnWebpageFontClick(); }); });
  connect(printFontButton, &QPushButton::clicked, this, [this] { Forward([this] { model_.btnPrintedFontClick(); }); });
  // editTextChanged fires on each typed character and on each pick from the list. The model hears
  // every one directly, not through Forward as the font buttons do.
  connect(fontColour_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { model_.cbFontColourChange(ToCellText(text)); });
  connect(backColour_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { model_.cbBackColourChange(ToCellText(text)); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });
}

void SetUpFontsFormView::Opening() {
  model_.FormShow();
  ShowModelState();
}

void SetUpFontsFormView::ShowModelState() {
  webFontName_->setText(FromCellText(model_.WebFontName()));
  webFontSize_->setText(FromCellText(model_.WebFontSize()));
  ShowText(*fontColour_, model_.FontColour());
  ShowText(*backColour_, model_.BackColour());
  printFontName_->setText(FromCellText(model_.PrintFontName()));
  printFontSize_->setText(FromCellText(model_.PrintFontSize()));
}

}  // namespace quenchel
