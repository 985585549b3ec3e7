/*
 * Builds the three-step report editor over a TAddEditReportForm, with one tab per step. Step 1
 * holds the titles, the template, the printout options and the webpage options. Step 2 holds the
 * class list, three drag lists for available, report and tie-break fields, and the tie-break and
 * trust controls. Step 3 holds a summary grid. Widget events call model handlers, most of them
 * through Forward. ShowModelState then rewrites every widget from the model's fields, blocking the
 * signals of the widgets whose setters would otherwise call the model again. A repeating timer
 * calls FlashTimer while the model reports Flashing.
 */
#include "reports/report_edit_form_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "reports/report_edit_form.h"
#include "reports/report_view_parts.h"
#include "shell/dialog_parts.h"
#include "store/colour_tables.h"

namespace quenchel {

namespace {

using Step = TAddEditReportForm::Step;
using FieldList = TAddEditReportForm::FieldList;

// The button is named for lookup and has autoDefault turned off, so Enter is never taken by a
// focused button.
QPushButton* NewButton(const QString& text, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// The width cap is chars average characters plus 16 pixels: 24 characters at 7 pixels give 184.
QLineEdit* ReadOnlyBox(const QString& name, QWidget* parent, int chars) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setMaximumWidth(box->fontMetrics().averageCharWidth() * chars + 16);
  return box;
}

// Writing only on a change stops QLineEdit::setText from moving the cursor to the end and clearing
// undo while the user edits.
void SetText(QLineEdit& box, const std::string& text) {
  const QString shown = FromCellText(text);
  if (box.text() != shown) box.setText(shown);
}

// Names are added in table order; ShowModelState later finds the model's colour by its exact text.
void FillColours(QComboBox& box, std::span<const NamedColour> colours) {
  for (const NamedColour& colour : colours) box.addItem(FromCellText(colour.name));
}

// Index i is both the button id in template_ and the index into kindNames, so all three must stay
// in the same order.
constexpr std::array<std::string_view, 4> kTemplates = {"I", "IT", "T", "TI"};

}  // namespace

ReportEditFormView::ReportEditFormView(TAddEditReportForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(model_.Caption));
  SetEnterMovesToNextField(true);
  auto* layout = new QVBoxLayout(this);
  heading_ = AddHeadingPanel(*layout, this);

  steps_ = new QTabWidget(this);
  steps_->setObjectName(QStringLiteral("Steps"));
  steps_->addTab(BuildTitlesStep(), tr("Step &1"));
  steps_->addTab(BuildFieldsStep(), tr("Step &2"));
  steps_->addTab(BuildSummaryStep(), tr("Step &3"));
  layout->addWidget(steps_, 1);
  // The tab index is cast straight to Step, so the tab order must match Step's values.
  connect(steps_, &QTabWidget::currentChanged, this,
          [this](int index) { Forward([this, index] { model_.ShowStep(static_cast<Step>(index)); }); });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* view = AddButton(*buttons, QStringLiteral("ViewReport"), tr("View Report"), QDialogButtonBox::ActionRole);
  QPushButton* ok = AddButton(*buttons, QStringLiteral("OK"), tr("O K"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), tr("Cancel"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(view, &QPushButton::clicked, this, [this] { Forward([this] { model_.ViewReportClick(); }); });
  // result starts as None and is filled by reference inside the forwarded call; Finish then
  // receives that value.
  connect(ok, &QPushButton::clicked, this, [this] {
    ModalResult result = ModalResult::None;
    Forward([this, &result] { result = model_.OKClick(); });
    Finish(result);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });

  // The timer runs for the whole life of the dialog; a tick does nothing while the model is not
  // Flashing.
  flash_ = new QTimer(this);
  flash_->setInterval(TAddEditReportForm::kFlashMilliseconds);
  connect(flash_, &QTimer::timeout, this, [this] {
    if (model_.Flashing()) Forward([this] { model_.FlashTimer(); });
  });
  flash_->start();

  const QFontMetrics metrics = fontMetrics();
  // The size follows the font but is capped: an average width of 8 gives 1200, which is cut to
  // 1000 pixels.
  resize(std::min(metrics.averageCharWidth() * 150, 1000), std::min(metrics.height() * 40, 720));
}

QWidget* ReportEditFormView::BuildTitlesStep() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);

  auto* titles = new QFormLayout;
  const int maxLength = static_cast<int>(TAddEditReportForm::kMaxTextLength);
  repTitle_ = new QLineEdit(page);
  repTitle_->setObjectName(QStringLiteral("RepTitle"));
  tieBreakTitle_ = new QLineEdit(page);
  tieBreakTitle_->setObjectName(QStringLiteral("TieBreakTitle"));
  repSponsor_ = new QLineEdit(page);
  repSponsor_->setObjectName(QStringLiteral("RepSponsor"));
  // All three boxes share the model's kMaxTextLength.
  for (QLineEdit* edit : {repTitle_, tieBreakTitle_, repSponsor_}) edit->setMaxLength(maxLength);
  titles->addRow(tr("Report &Title"), repTitle_);
  titles->addRow(tr("Tie &Break Message"), tieBreakTitle_);
  titles->addRow(tr("S&ponsor"), repSponsor_);
  layout->addLayout(titles, 0, 0, 1, 2);
  // Only the report title goes through Forward; tie-break message and sponsor edits call the model
  // directly.
  connect(repTitle_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Forward([this, text] { model_.RepTitleChange(ToCellText(text)); }); });
  connect(tieBreakTitle_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.TieBreakTitleChange(ToCellText(text)); });
  connect(repSponsor_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.RepSponsorChange(ToCellText(text)); });

  auto* kind = new QGroupBox(tr("Report Template"), page);
  auto* kindLayout = new QVBoxLayout(kind);
  template_ = new QButtonGroup(this);
  const QStringList kindNames = {tr("&Individual"), tr("Individual with Tea&m"), tr("T&eam"),
                                 tr("Team with Individ&uals")};
  // The count of 4 must match the sizes of kTemplates and kindNames.
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(kindNames[i], kind);
    button->setObjectName(QStringLiteral("Template") + FromCellText(kTemplates[static_cast<std::size_t>(i)]));
    template_->addButton(button, i);
    kindLayout->addWidget(button);
  }
  indPos_ = new QCheckBox(tr("Ind Pos"), kind);
  indPos_->setObjectName(QStringLiteral("IndPos"));
  kindLayout->addWidget(indPos_);
  auto* sortLabel = new QLabel(tr("Order"), kind);
  descending_ = new QRadioButton(tr("&Descending (highest first)"), kind);
  ascending_ = new QRadioButton(tr("&Ascending (lowest first)"), kind);
  descending_->setObjectName(QStringLiteral("Descending"));
  ascending_->setObjectName(QStringLiteral("Ascending"));
  kindLayout->addWidget(sortLabel);
  kindLayout->addWidget(descending_);
  kindLayout->addWidget(ascending_);
  auto* sortGroup = new QButtonGroup(this);
  sortGroup->addButton(descending_);
  sortGroup->addButton(ascending_);
  kindLayout->addStretch(1);
  layout->addWidget(kind, 1, 0);
  // id is 0 to 3 from addButton and indexes kTemplates directly.
  connect(template_, &QButtonGroup::idClicked, this, [this](int id) {
    Forward([this, id] { model_.TemplateClick(kTemplates[static_cast<std::size_t>(id)]); });
  });
  connect(indPos_, &QCheckBox::clicked, this, [this](bool on) { Forward([this, on] { model_.IndPosClick(on); }); });
  // toggled fires both on and off. Choosing Descending turns Ascending off in the exclusive group,
  // which sends SortClick(false), so one connection covers both buttons.
  connect(ascending_, &QRadioButton::toggled, this, [this](bool on) { model_.SortClick(on); });

  auto* printout = new QGroupBox(tr("Printout"), page);
  auto* printLayout = new QGridLayout(printout);
  portrait_ = new QRadioButton(tr("P&ortrait"), printout);
  landscape_ = new QRadioButton(tr("&Landscape"), printout);
  portrait_->setObjectName(QStringLiteral("Portrait"));
  landscape_->setObjectName(QStringLiteral("Landscape"));
  auto* orientation = new QButtonGroup(this);
  orientation->addButton(portrait_);
  orientation->addButton(landscape_);
  headings_ = new QCheckBox(tr("Print &Headings"), printout);
  headings_->setObjectName(QStringLiteral("Headings"));
  fieldTitles_ = new QRadioButton(tr("Field Titles"), printout);
  letters_ = new QRadioButton(tr("A B C and Legend"), printout);
  fieldTitles_->setObjectName(QStringLiteral("FieldTitles"));
  letters_->setObjectName(QStringLiteral("Letters"));
  auto* headingKind = new QButtonGroup(this);
  headingKind->addButton(fieldTitles_);
  headingKind->addButton(letters_);
  shortNames_ = new QCheckBox(tr("Show Short Class Names"), printout);
  shortNames_->setObjectName(QStringLiteral("ShortClassNames"));
  showTieBreak_ = new QCheckBox(tr("Show Tie Break column on printout"), printout);
  showTieBreak_->setObjectName(QStringLiteral("ShowTieBreak"));
  QPushButton* reportFont = NewButton(tr("&Report Font "), QStringLiteral("ReportFont"), printout);
  repFont_ = ReadOnlyBox(QStringLiteral("RepFont"), printout, 24);
  repFontSize_ = ReadOnlyBox(QStringLiteral("RepFontSize"), printout, 4);
  printLayout->addWidget(portrait_, 0, 0);
  printLayout->addWidget(landscape_, 0, 1);
  printLayout->addWidget(headings_, 1, 0, 1, 2);
  printLayout->addWidget(fieldTitles_, 2, 0);
  printLayout->addWidget(letters_, 2, 1);
  printLayout->addWidget(shortNames_, 3, 0, 1, 2);
  printLayout->addWidget(showTieBreak_, 4, 0, 1, 2);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(reportFont);
  fontRow->addWidget(repFont_, 1);
  fontRow->addWidget(repFontSize_);
  printLayout->addLayout(fontRow, 5, 0, 1, 2);
  printLayout->setRowStretch(6, 1);
  layout->addWidget(printout, 1, 1);
  // As with sorting, choosing Landscape reaches the model as PortraitClick(false).
  connect(portrait_, &QRadioButton::toggled, this, [this](bool on) { model_.PortraitClick(on); });
  connect(headings_, &QCheckBox::clicked, this, [this](bool on) { model_.HeadingsClick(on); });
  // These use clicked, which setChecked never fires, so ShowModelState can set them without a
  // blocker.
  connect(letters_, &QRadioButton::clicked, this, [this] { Forward([this] { model_.LettersClick(true); }); });
  connect(fieldTitles_, &QRadioButton::clicked, this, [this] { Forward([this] { model_.LettersClick(false); }); });
  connect(shortNames_, &QCheckBox::clicked, this,
          [this](bool on) { Forward([this, on] { model_.ShortClassNamesClick(on); }); });
  connect(showTieBreak_, &QCheckBox::clicked, this,
          [this](bool on) { Forward([this, on] { model_.ShowTieBreakClick(on); }); });
  connect(reportFont, &QPushButton::clicked, this, [this] { Forward([this] { model_.RepFontClick(); }); });

  auto* web = new QGroupBox(tr("Webpage"), page);
  auto* webLayout = new QGridLayout(web);
  QPushButton* webFont = NewButton(tr("Webpage &Font"), QStringLiteral("WebpageFont"), web);
  webFont_ = ReadOnlyBox(QStringLiteral("tb_Webpage_Font"), web, 24);
  webFontSize_ = ReadOnlyBox(QStringLiteral("tb_Webpage_FontSize"), web, 4);
  normal_ = new QRadioButton(tr("&Normal"), web);
  bold_ = new QRadioButton(tr("Bold"), web);
  normal_->setObjectName(QStringLiteral("Normal"));
  bold_->setObjectName(QStringLiteral("Bold"));
  auto* weight = new QButtonGroup(this);
  weight->addButton(normal_);
  weight->addButton(bold_);
  italic_ = new QCheckBox(tr("Italic"), web);
  italic_->setObjectName(QStringLiteral("Italic"));
  textColour_ = new QComboBox(web);
  textColour_->setObjectName(QStringLiteral("TextColour"));
  FillColours(*textColour_, FontColours());
  backColour_ = new QComboBox(web);
  backColour_->setObjectName(QStringLiteral("BackColour"));
  FillColours(*backColour_, BackgroundColours());
  auto* webFontRow = new QHBoxLayout;
  webFontRow->addWidget(webFont);
  webFontRow->addWidget(webFont_, 1);
  webFontRow->addWidget(webFontSize_);
  webLayout->addLayout(webFontRow, 0, 0, 1, 3);
  webLayout->addWidget(normal_, 1, 0);
  webLayout->addWidget(bold_, 1, 1);
  webLayout->addWidget(italic_, 1, 2);
  auto* textLabel = new QLabel(tr("Te&xt colour"), web);
  textLabel->setBuddy(textColour_);
  auto* backLabel = new QLabel(tr("Backgro&und colour"), web);
  backLabel->setBuddy(backColour_);
  webLayout->addWidget(textLabel, 2, 0);
  webLayout->addWidget(textColour_, 2, 1, 1, 2);
  webLayout->addWidget(backLabel, 3, 0);
  webLayout->addWidget(backColour_, 3, 1, 1, 2);
  layout->addWidget(web, 2, 0, 1, 2);
  connect(webFont, &QPushButton::clicked, this, [this] { Forward([this] { model_.WebpageFontClick(); }); });
  // Choosing Normal reaches the model as WeightClick(false) through Bold's toggle.
  connect(bold_, &QRadioButton::toggled, this, [this](bool on) { model_.WeightClick(on); });
  connect(italic_, &QCheckBox::clicked, this, [this](bool on) { model_.ItalicClick(on); });
  // activated fires only on a user's choice, not on setCurrentIndex in ShowModelState, so these
  // boxes need no blocker.
  connect(textColour_, &QComboBox::activated, this, [this] {
    Forward([this] { model_.TextColourChange(ToCellText(textColour_->currentText())); });
  });
  connect(backColour_, &QComboBox::activated, this, [this] {
    Forward([this] { model_.BackColourChange(ToCellText(backColour_->currentText())); });
  });
  // The spare row takes the leftover height and keeps the groups at the top.
  layout->setRowStretch(3, 1);
  return page;
}

QWidget* ReportEditFormView::BuildFieldsStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;

  auto* classColumn = new QVBoxLayout;
  auto* classLabel = new QLabel(tr("&Classes"), page);
  classes_ = new QListWidget(page);
  classes_->setObjectName(QStringLiteral("lbClasses"));
  // The delegate draws a frame from kFramedRole, which ShowModelState sets on each class item.
  classes_->setItemDelegate(new FramedItemDelegate(classes_));
  classLabel->setBuddy(classes_);
  classColumn->addWidget(classLabel);
  classColumn->addWidget(classes_, 1);
  top->addLayout(classColumn, 3);
  // currentRowChanged also fires on programmatic changes, which is why ShowModelState blocks this
  // list while it rebuilds it.
  connect(classes_, &QListWidget::currentRowChanged, this,
          [this](int row) { Forward([this, row] { model_.lbClassesClick(row); }); });

  // Each field column is a label over a DragListWidget, and the label's mnemonic gives the list
  // focus.
  const auto listColumn = [page](const QString& title, const QString& name, QBoxLayout& into) {
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(title, page);
    auto* list = new DragListWidget(page);
    list->setObjectName(name);
    label->setBuddy(list);
    column->addWidget(label);
    column->addWidget(list, 1);
    into.addLayout(column, 3);
    return list;
  };
  // Button names join the prefix with Add or Del, giving for example ListAdd and TBDel.
  const auto moveButtons = [this, page](const QString& name, QBoxLayout& into) {
    auto* column = new QVBoxLayout;
    QPushButton* add = NewButton(QStringLiteral(">"), name + QStringLiteral("Add"), page);
    QPushButton* remove = NewButton(QStringLiteral("<"), name + QStringLiteral("Del"), page);
    column->addStretch(1);
    column->addWidget(add);
    column->addWidget(remove);
    column->addStretch(1);
    into.addLayout(column);
    return std::pair{add, remove};
  };
  available_ = listColumn(tr("Available score fields"), QStringLiteral("ListBox1"), *top);
  const auto [addToList, delFromList] = moveButtons(QStringLiteral("List"), *top);
  addToList->setAccessibleName(tr("Add to report"));
  delFromList->setAccessibleName(tr("Remove from report"));
  selected_ = listColumn(tr("Selected for report"), QStringLiteral("ListBox2"), *top);
  const auto [addTB, delTB] = moveButtons(QStringLiteral("TB"), *top);
  addTB->setAccessibleName(tr("Add to tie break"));
  delTB->setAccessibleName(tr("Remove from tie break"));
  tieBreak_ = listColumn(tr("* Selected for Tie Break"), QStringLiteral("ListBox3"), *top);
  // Selected is the only list that trades with both others; Available and Tie Break never accept
  // drops from each other.
  available_->acceptDropsFrom({selected_});
  selected_->acceptDropsFrom({available_, tieBreak_});
  tieBreak_->acceptDropsFrom({selected_});
  layout->addLayout(top, 1);

  connect(addToList, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.AddToListClick(available_->currentRow()); }); });
  connect(delFromList, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.DelFromListClick(selected_->currentRow()); }); });
  // Tie-break fields are added from the Selected list's current row, not from Available.
  connect(addTB, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.AddTBClick(selected_->currentRow()); }); });
  connect(delTB, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.DelTBClick(tieBreak_->currentRow()); }); });
  connect(available_, &QListWidget::itemActivated, this,
          [this] { Forward([this] { model_.ListBox1DblClick(available_->currentRow()); }); });
  connect(tieBreak_, &QListWidget::itemActivated, this,
          [this] { Forward([this] { model_.ListBox3DblClick(tieBreak_->currentRow()); }); });
  // A list that is neither available_ nor selected_ maps to TieBreak.
  const auto listOf = [this](const QListWidget* list) {
    return list == available_ ? FieldList::Available : list == selected_ ? FieldList::Selected : FieldList::TieBreak;
  };
  // Each drop passes its source list, target list and row to FieldDragDrop; the list kinds are
  // worked out when the drop happens.
  for (DragListWidget* target : {available_, selected_, tieBreak_}) {
    connect(target, &DragListWidget::droppedFrom, this, [this, target, listOf](QListWidget* source, int row) {
      Forward([this, from = listOf(source), to = listOf(target), row] { model_.FieldDragDrop(from, to, row); });
    });
  }

  auto* middle = new QHBoxLayout;
  QPushButton* tieBreakButton =
      NewButton(FromCellText(TAddEditReportForm::kTieBreakButton), QStringLiteral("TieBreak"), page);
  tieBreakState_ = new QLabel(page);
  tieBreakState_->setObjectName(QStringLiteral("TieBreakState"));
  selectionChanged_ = new QLabel(FromCellText(TAddEditReportForm::kSelectionChanged), page);
  selectionChanged_->setObjectName(QStringLiteral("SelectionChanged"));
  selectionChanged_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
  acceptTieBreak_ =
      NewButton(FromCellText(TAddEditReportForm::kAcceptTieBreakButton), QStringLiteral("AcceptTieBreak"), page);
  middle->addWidget(tieBreakButton);
  middle->addWidget(tieBreakState_);
  middle->addSpacing(20);
  middle->addWidget(selectionChanged_);
  middle->addWidget(acceptTieBreak_);
  middle->addStretch(1);
  layout->addLayout(middle);
  connect(tieBreakButton, &QPushButton::clicked, this, [this] { Forward([this] { model_.TieBreakClick(); }); });
  connect(acceptTieBreak_, &QPushButton::clicked, this, [this] { Forward([this] { model_.AcceptTieBreakClick(); }); });

  trusted_ = new QGroupBox(FromCellText(TAddEditReportForm::kTrustedGroup), page);
  trusted_->setObjectName(QStringLiteral("gbTrusted"));
  auto* trustLayout = new QHBoxLayout(trusted_);
  auto* trustText = new QLabel(FromCellText(TAddEditReportForm::kTrustedGroupText), trusted_);
  trustText->setWordWrap(true);
  trustedButton_ = NewButton(FromCellText(TAddEditReportForm::kTrustedButton), QStringLiteral("ReportTrusted"), trusted_);
  trustLayout->addWidget(trustText, 1);
  trustLayout->addWidget(trustedButton_);
  layout->addWidget(trusted_);
  notTrusted_ = new QLabel(FromCellText(TAddEditReportForm::kNotTrustedLabel), page);
  notTrusted_->setObjectName(QStringLiteral("lblNotTrusted"));
  notTrusted_->setWordWrap(true);
  notTrusted_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
  layout->addWidget(notTrusted_);
  connect(trustedButton_, &QPushButton::clicked, this, [this] { Forward([this] { model_.ReportTrustedClick(); }); });

  auto* previewLabel = new QLabel(FromCellText(TAddEditReportForm::kPreviewLabel), page);
  previewLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(previewLabel);
  preview_ = new GridView(model_.ReportDefineGrid, page);
  preview_->setObjectName(QStringLiteral("ReportDefineGrid"));
  // The height fits two rows plus the scroll bar: rows of 24 pixels and a 16-pixel bar give 64
  // pixels.
  preview_->setFixedHeight(preview_->rowHeight() * 2 + preview_->horizontalScrollBar()->sizeHint().height());
  layout->addWidget(preview_);
  return page;
}

QWidget* ReportEditFormView::BuildSummaryStep() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  summary_ = new GridView(model_.Summary, page);
  summary_->setObjectName(QStringLiteral("sgSummary"));
  summary_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(summary_, 1);
  return page;
}

void ReportEditFormView::Opening() {
  ShowModelState();
  // Focus goes to the title only after the state is shown, so the first Step 1 box gets the
  // cursor.
  repTitle_->setFocus();
}

void ReportEditFormView::ShowModelState() {
  setWindowTitle(FromCellText(model_.Caption));
  heading_->setText(FromCellText(model_.HeadingPanel));
  {
    // The blocker stops setCurrentIndex from calling ShowStep back into the model.
    const QSignalBlocker quiet(steps_);
    steps_->setCurrentIndex(static_cast<int>(model_.CurrentStep));
  }
  SetText(*repTitle_, model_.RepTitle);
  SetText(*tieBreakTitle_, model_.TieBreakTitle);
  SetText(*repSponsor_, model_.RepSponsor);
  // If Template matches none of kTemplates, no button is set and the previous check stays.
  for (int i = 0; i < 4; ++i)
    if (kTemplates[static_cast<std::size_t>(i)] == model_.Template) template_->button(i)->setChecked(true);
  // setChecked does not emit clicked, so no blocker is needed for the clicked-connected boxes.
  indPos_->setChecked(model_.IndPos);
  {
    // These three pairs are connected through toggled, which setChecked does fire, so both buttons
    // of each pair are blocked.
    const QSignalBlocker quietA(ascending_);
    const QSignalBlocker quietD(descending_);
    (model_.Ascending ? ascending_ : descending_)->setChecked(true);
    const QSignalBlocker quietP(portrait_);
    const QSignalBlocker quietL(landscape_);
    (model_.Portrait ? portrait_ : landscape_)->setChecked(true);
    const QSignalBlocker quietN(normal_);
    const QSignalBlocker quietB(bold_);
    (model_.WebBold ? bold_ : normal_)->setChecked(true);
  }
  headings_->setChecked(model_.PrintHeadings);
  (model_.Letters ? letters_ : fieldTitles_)->setChecked(true);
  shortNames_->setChecked(model_.ShortClassNames);
  // Short class names can only be changed while field titles, not letters, are the headings.
  shortNames_->setEnabled(!model_.Letters);
  showTieBreak_->setChecked(model_.ShowTieBreakColumn);
  SetText(*repFont_, model_.RepFont);
  SetText(*repFontSize_, model_.RepFontSize);
  SetText(*webFont_, model_.WebFont);
  SetText(*webFontSize_, model_.WebFontSize);
  italic_->setChecked(model_.WebItalic);
  // findText gives -1 for a name not in the table, and setCurrentIndex(-1) then leaves the box
  // showing nothing.
  textColour_->setCurrentIndex(textColour_->findText(FromCellText(model_.WebTextColour), Qt::MatchExactly));
  backColour_->setCurrentIndex(backColour_->findText(FromCellText(model_.WebBackColour), Qt::MatchExactly));

  {
    const QSignalBlocker quiet(classes_);
    classes_->clear();
    for (std::size_t i = 0; i < model_.Classes.size(); ++i) {
      auto* item = new QListWidgetItem(FromCellText(model_.Classes[i]), classes_);
      // A ClassFramed vector shorter than Classes leaves the extra classes unframed.
      item->setData(kFramedRole, i < model_.ClassFramed.size() && model_.ClassFramed[i]);
    }
    // A negative SelectedClass leaves the freshly cleared list with no current row.
    if (model_.SelectedClass >= 0) classes_->setCurrentRow(model_.SelectedClass);
  }
  // The field lists pass an empty span, so no field is framed.
  ShowListItems(*available_, model_.AvailableFields, {}, -1);
  ShowListItems(*selected_, model_.SelectedFields, {}, -1);
  ShowListItems(*tieBreak_, model_.TieBreakFields, {}, -1);
  tieBreakState_->setText(model_.TieBreakInUse ? tr("Yes") : tr("No"));
  selectionChanged_->setVisible(model_.TieBreakAlert);
  acceptTieBreak_->setVisible(model_.TieBreakAlert);
  // An empty style sheet restores the default colour; the model's flag decides on each refresh
  // whether the text is red.
  acceptTieBreak_->setStyleSheet(model_.TieBreakFlashRed ? QStringLiteral("QPushButton { color: red; }") : QString());
  trusted_->setVisible(model_.TrustGroupVisible);
  notTrusted_->setVisible(model_.TrustGroupVisible);
  trustedButton_->setStyleSheet(model_.TrustFlashRed ? QStringLiteral("QPushButton { color: red; }") : QString());
  // Each grid is refreshed before its columns are fitted to the new texts.
  preview_->refresh();
  preview_->fitColumnWidthsToWholeTexts();
  summary_->refresh();
  summary_->fitColumnWidthsToWholeTexts();
}

}  // namespace quenchel
