/*
 * Builds the list inspection window: three title labels, the model's ListGrid, a button for each
 * entry in kListButtons laid out seven to a row, and the Sort, Print, Printer Setup and OK
 * commands. A font measure built from the grid's font goes to the model in Opening, before
 * FormActivate. PrepareModel gives the model the grid's client width, and ShowModelState copies
 * the titles and refreshes the grid.
 */
#include "setup/score_class_form_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "setup/score_class_form.h"

namespace quenchel {

namespace {

// The list buttons stand in rows of this many.
constexpr int kListButtonsPerRow = 7;

// The button never becomes the default when it gets focus, so Enter presses no list button.
QPushButton* NewButton(std::string_view caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(FromCellText(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

ScoreClassFormView::ScoreClassFormView(TScoreClassForm& model, QWidget* parent)
    : ModelDialog(parent, Qt::Window), model_(model) {
  setWindowTitle(FromCellText(TScoreClassForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  auto* titleRow = new QHBoxLayout;
  for (std::size_t i = 0; i < titles_.size(); ++i) {
    QLabel*& title = titles_[i];
    title = new QLabel(this);
    // The labels are named Title1 to Title3.
    title->setObjectName(QStringLiteral("Title%1").arg(i + 1));
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titleRow->addWidget(title, 1);
  }
  layout->addLayout(titleRow);

  grid_ = new GridView(model_.ListGrid(), this);
  grid_->setObjectName(QStringLiteral("ListGrid"));
  layout->addWidget(grid_, 1);
  // The measure is built after the grid exists because it needs the grid's font; the optional lets
  // it be constructed at this point.
  measure_.emplace(grid_->font());

  auto* lists = new QGridLayout;
  int index = 0;
  for (const auto& [caption, list] : TScoreClassForm::kListButtons) {
    QPushButton* button = NewButton(caption, FromCellText(caption), this);
    // Index i goes to row i / 7 and column i % 7, so the tenth button (index 9) sits in row 1,
    // column 2.
    lists->addWidget(button, index / kListButtonsPerRow, index % kListButtonsPerRow);
    // The init-capture copies the list value, since a structured binding cannot be captured
    // directly in C++17.
    connect(button, &QPushButton::clicked, this, [this, list = list] { Forward([&] { model_.ListButtonClick(list); }); });
    ++index;
  }
  layout->addLayout(lists);

  auto* commands = new QHBoxLayout;
  QPushButton* sort = NewButton(TScoreClassForm::kSortButton, QStringLiteral("Sort"), this);
  QPushButton* print = NewButton(TScoreClassForm::kPrintButton, QStringLiteral("Print"), this);
  QPushButton* printerSetup = NewButton(TScoreClassForm::kPrinterSetupButton, QStringLiteral("PrinterSetup"), this);
  QPushButton* ok = NewButton(TScoreClassForm::kOKButton, QStringLiteral("OK"), this);
  for (QPushButton* button : {sort, print, printerSetup}) commands->addWidget(button);
  commands->addStretch(1);
  commands->addWidget(ok);
  layout->addLayout(commands);

  connect(sort, &QPushButton::clicked, this, [this] { Forward([this] { model_.SortClick(); }); });
  // Print and Printer Setup call the model directly, without Forward.
  connect(print, &QPushButton::clicked, this, [this] { model_.PrintClick(); });
  connect(printerSetup, &QPushButton::clicked, this, [this] { model_.PrinterSetupClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { Finish(model_.OKClick()); });

  const QFontMetrics metrics = fontMetrics();
  resize(metrics.averageCharWidth() * 120, metrics.height() * 40);
}

void ScoreClassFormView::Opening() {
  // The measure is handed over before FormActivate, so the model's first fill can already measure
  // text.
  model_.SetGridMeasure(*measure_);
  Forward([this] { model_.FormActivate(); });
}

void ScoreClassFormView::PrepareModel() { model_.SetGridClientWidth(grid_->viewport()->width()); }

void ScoreClassFormView::ShowModelState() {
  // The loop runs over the model's titles, and only three labels exist to receive them.
  for (std::size_t i = 0; i < model_.Titles().size(); ++i) titles_[i]->setText(FromCellText(model_.Titles()[i]));
  grid_->refresh();
}

}  // namespace quenchel
