/*
 * Builds the Active Report window and keeps it in step with a TActiveReportGridForm. The heading
 * label gets its colours from the form's constants. The GridView shows the model's ResultsGrid and
 * asks model_.DataCheckFill for each cell's fill. Button clicks call the model: Printers calls it
 * directly, and the other three action buttons wrap their call in Forward. Close calls CancelClick
 * and then finishes with Cancel. Opening and ShowModelState copy the heading and each column's
 * alignment from the model, and every resize refits the column widths.
 */
#include "reports/active_report_form_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_view.h"
#include "reports/active_report_form.h"

namespace quenchel {

namespace {

// Turns autoDefault off, so a focused button never becomes the default button that Enter presses.
QPushButton* NewButton(std::string_view caption, QWidget* parent) {
  auto* button = new QPushButton(FromCellText(caption), parent);
  button->setAutoDefault(false);
  return button;
}

// QColor::name gives the "#rrggbb" form, which the heading's style sheet takes in its color and
// background slots.
QString CssColour(Rgb colour) { return QColor(colour.red, colour.green, colour.blue).name(); }

}  // namespace

ActiveReportFormView::ActiveReportFormView(TActiveReportGridForm& model, QWidget* parent)
    : ModelDialog(parent, Qt::Window), model_(model) {
  setWindowTitle(FromCellText(TActiveReportGridForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("Heading"));
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 14pt; color: %1; background: %2; "
                                         "padding: 6px; }")
                              .arg(CssColour(TActiveReportGridForm::kHeadingText),
                                   CssColour(TActiveReportGridForm::kHeadingPanel)));
  layout->addWidget(heading_);

  grid_ = new GridView(model_.ResultsGrid, this);
  grid_->setObjectName(QStringLiteral("ResultsGrid"));
  // Rows use the larger of the form's constant and the grid's own row height, so a large font is
  // never cut off.
  grid_->verticalHeader()->setDefaultSectionSize(std::max(TActiveReportGridForm::kRowHeight, grid_->rowHeight()));
  // The grid's delegate calls this for each cell it paints; the model decides the fill from the
  // column and row.
  grid_->cellDelegate().setCellFill([this](int column, int row) { return model_.DataCheckFill(column, row); });
  layout->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* changeReport = NewButton(TActiveReportGridForm::kChangeReportButton, this);
  QPushButton* printers = NewButton(TActiveReportGridForm::kPrintersButton, this);
  QPushButton* preview = NewButton(TActiveReportGridForm::kPrintPreviewButton, this);
  QPushButton* html = NewButton(TActiveReportGridForm::kHtmlButton, this);
  QPushButton* close = NewButton(TActiveReportGridForm::kCloseButton, this);
  changeReport->setObjectName(QStringLiteral("ChangeReport"));
  printers->setObjectName(QStringLiteral("SetUpPTR"));
  preview->setObjectName(QStringLiteral("PrintPreview"));
  html->setObjectName(QStringLiteral("HTML"));
  close->setObjectName(QStringLiteral("Cancel"));
  // The Print button stays hidden: the preview's own Print button prints a report.
  for (QPushButton* button : {changeReport, printers, preview, html}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // Printers is the only action button whose model call does not go through Forward.
  connect(changeReport, &QPushButton::clicked, this, [this] { Forward([this] { model_.ChangeReportClick(); }); });
  connect(printers, &QPushButton::clicked, this, [this] { model_.SetUpPTRClick(); });
  connect(preview, &QPushButton::clicked, this, [this] { Forward([this] { model_.PrintPreviewClick(); }); });
  connect(html, &QPushButton::clicked, this, [this] { Forward([this] { model_.HTMLClick(); }); });
  // The value of CancelClick is ignored; the dialog always closes as Cancel.
  connect(close, &QPushButton::clicked, this, [this] {
    model_.CancelClick();
    Finish(ModalResult::Cancel);
  });

  const QFontMetrics metrics = fontMetrics();
  // The window size scales with the font: an average character width of 7 and a line height of 16
  // give 910 by 672 pixels.
  resize(metrics.averageCharWidth() * 130, metrics.height() * 42);
}

void ActiveReportFormView::Opening() { ShowModelState(); }

void ActiveReportFormView::ShowModelState() {
  heading_->setText(FromCellText(model_.Heading));
  // Alignments are set for all ColCount columns before the widths are fitted, so the fit sees the
  // final layout.
  for (int column = 0; column < model_.ResultsGrid.ColCount(); ++column)
    grid_->setColumnAlignment(column, model_.ColumnAlignment(column));
  grid_->fitColumnWidthsToWholeTexts();
}

void ActiveReportFormView::resizeEvent(QResizeEvent* event) {
  ModelDialog::resizeEvent(event);
  // The base class handles the resize first; the columns are then refitted to the new width.
  grid_->fitColumnWidthsToWholeTexts();
}

}  // namespace quenchel
