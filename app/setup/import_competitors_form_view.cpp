/*
 * Builds the competitor import preview once, at construction, from TImportCompetitorsForm. It
 * shows the preview grid with problem cells in red, the problem messages, the new teams and a
 * summary. The view never refreshes its content; only Import and Cancel go back to the model,
 * through Finish.
 */
#include "setup/import_competitors_form_view.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text_codec.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_cell_style.h"
#include "print/grid_view.h"
#include "setup/import_competitors_form.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// The common cell painter, except that a cell a problem concerns is drawn in red.
class ProblemCellDelegate final : public QStyledItemDelegate {
 public:
  // Holds references to the model and to the grid's usual cell delegate; both must outlive this
  // delegate.
  ProblemCellDelegate(const TImportCompetitorsForm& model, const GridCellDelegate& cells, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), cells_(cells) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Cells without a problem are painted by the usual cell delegate, unchanged.
    if (!model_.CellHasProblem(index.column(), index.row())) {
      cells_.paint(painter, option, index);
      return;
    }
    // Save and restore keep the fill, bold font and red pen from reaching later cells.
    painter->save();
    painter->fillRect(option.rect, QColor(255, 215, 215));
    QFont font = cells_.gridFont();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QColor(200, 0, 0));
    // The same side inset as ordinary cells keeps red text in line with its column; the text is
    // left aligned on a single line.
    painter->drawText(option.rect.adjusted(kGridTextSideInset, 0, -kGridTextSideInset, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  const TImportCompetitorsForm& model_;
  const GridCellDelegate& cells_;
};

QLabel* NewHeading(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(FromCellText(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

ImportCompetitorsFormView::ImportCompetitorsFormView(TImportCompetitorsForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TImportCompetitorsForm::kCaption));
  auto* layout = new QVBoxLayout(this);

  grid_ = new GridView(model_.PreviewGrid(), this);
  grid_->setObjectName(QStringLiteral("PreviewGrid"));
  // The delegate's parent is the grid, so it is deleted with the grid.
  grid_->setItemDelegate(new ProblemCellDelegate(model_, grid_->cellDelegate(), grid_));
  layout->addWidget(grid_, 3);

  QLabel* problemsHeading = NewHeading(TImportCompetitorsForm::kProblemsHeading, this);
  layout->addWidget(problemsHeading);
  auto* problems = new QListWidget(this);
  problems->setObjectName(QStringLiteral("Problems"));
  problemsHeading->setBuddy(problems);
  // The messages may quote characters the competition cannot hold, so they are UTF-8.
  for (const std::string& message : model_.Problems()) {
    // The length is passed explicitly, so the message is converted without looking for a
    // terminating null.
    auto* item = new QListWidgetItem(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    item->setForeground(QColor(200, 0, 0));
    problems->addItem(item);
  }
  // An empty problem list shows a single line saying the file can be imported.
  if (model_.Problems().empty()) problems->addItem(tr("None: the file can be imported."));
  layout->addWidget(problems, 1);

  layout->addWidget(NewHeading(TImportCompetitorsForm::kNewTeamsHeading, this));
  QStringList teams;
  for (const std::string& team : model_.NewTeams()) teams << FromCellText(team);
  // New teams are joined with ", ", or shown as "None" if there are none; the text can be
  // selected.
  auto* newTeams = new QLabel(teams.isEmpty() ? tr("None") : teams.join(QStringLiteral(", ")), this);
  newTeams->setObjectName(QStringLiteral("NewTeams"));
  newTeams->setWordWrap(true);
  newTeams->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(newTeams);

  // The summary appears only when import is enabled; otherwise the label is empty.
  auto* summary = new QLabel(FromCellText(model_.ImportEnabled() ? model_.Summary() : std::string()), this);
  summary->setObjectName(QStringLiteral("Summary"));
  layout->addWidget(summary);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* import = AddButton(*buttons, QStringLiteral("Import"), FromCellText(TImportCompetitorsForm::kImportButton),
                                  QDialogButtonBox::AcceptRole);
  import->setEnabled(model_.ImportEnabled());
  QPushButton* cancel = AddButton(*buttons, QStringLiteral("Cancel"), FromCellText(TImportCompetitorsForm::kCancelButton),
                                  QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(import, &QPushButton::clicked, this, [this] { Finish(model_.ImportClick()); });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(model_.CancelClick()); });

  const QFontMetrics metrics = fontMetrics();
  // The width is 140 average characters, at most 1000 px, so 8 px characters (1120) give 1000. The
  // height is 38 lines, at most 700 px.
  resize(std::min(metrics.averageCharWidth() * 140, 1000), std::min(metrics.height() * 38, 700));
}

void ImportCompetitorsFormView::Opening() {
  grid_->fitColumnWidthsToWholeTexts();
  grid_->setFocus();
}

}  // namespace quenchel
