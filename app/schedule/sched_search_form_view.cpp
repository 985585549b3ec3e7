#include "schedule/sched_search_form_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "print/cached_text_measure.h"
#include "schedule/sched_search_form.h"
#include "store/grid_utils.h"

namespace quenchel {

SchedSearchFormView::SchedSearchFormView(TSchedSearchForm& model, QWidget* parent)
    : ModelDialog(parent), model_(model) {
  setWindowTitle(FromCellText(TSchedSearchForm::kCaption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);  // Close stands 10 pixels from the right edge

  auto* top = new QLabel(FromCellText(TSchedSearchForm::kCaption), this);
  top->setObjectName(QStringLiteral("pTop"));
  top->setAlignment(Qt::AlignCenter);
  top->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QFont bold = top->font();
  bold.setBold(true);
  top->setFont(bold);
  layout->addWidget(top);

  grid_ = new GridView(model_.SearchGrid(), this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->viewport()->installEventFilter(this);
  grid_->installEventFilter(this);
  // The keyboard's press on a heading: it sorts that column as the mouse's press does.
  connect(grid_, &GridView::headingChosen, this, [this](int column) {
    Forward([this, column] { model_.GridMouseDown(column, 0); });
  });
  layout->addWidget(grid_, 1);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("pBottom"));
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(FromCellText(TSchedSearchForm::kFilterLabel), bottom);
  label->setObjectName(QStringLiteral("lblFilter"));
  filter_ = new QLineEdit(bottom);
  filter_->setObjectName(QStringLiteral("ebFilter"));
  label->setBuddy(filter_);
  filter_->installEventFilter(this);
  close_ = new QPushButton(FromCellText(TSchedSearchForm::kCloseButton), bottom);
  close_->setObjectName(QStringLiteral("Close"));
  close_->setAutoDefault(false);
  row->addWidget(label);
  row->addWidget(filter_, 1);
  row->addSpacing(20);
  row->addWidget(close_);
  layout->addWidget(bottom);
  connect(close_, &QPushButton::clicked, this, [this] { Finish(model_.CloseClick()); });

  // Eleven columns of names, classes, fires and times: as wide as the screen allows, so
  // that on a wide screen no cell needs to be cut short.
  const QFontMetrics metrics = fontMetrics();
  const QRect screenArea = screen()->availableGeometry();
  resize(std::min(metrics.averageCharWidth() * 200, screenArea.width() - 24),
         std::min(metrics.height() * 36, screenArea.height() - 60));
}

SchedSearchFormView::~SchedSearchFormView() = default;

void SchedSearchFormView::Opening() {
  measure_ = std::make_unique<CachedTextMeasure>(grid_->font());
  filter_->setText(FromCellText(model_.ebFilter));
  Forward([this] { model_.FormShow(); });
  grid_->setFocus();
}

bool SchedSearchFormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyRelease) {
    Forward([this] {
      model_.ebFilter = ToCellText(filter_->text());
      model_.ebFilterKeyUp();
    });
    return false;
  }
  // The columns share out the table's width: fit them again whenever it changes, also
  // when the window is first laid out after opening.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize && measure_) {
    Forward([] {});
    return false;
  }
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    Forward([&] {
      model_.GridMouseDown(index.isValid() ? std::optional<int>(index.column()) : std::nullopt,
                           index.isValid() ? std::optional<int>(index.row()) : std::nullopt);
    });
    return false;  // the table still moves its cursor to the pressed row
  }
  return ModelDialog::eventFilter(watched, event);
}

void SchedSearchFormView::Forward(const std::function<void()>& event) {
  model_.SearchGrid().SetClientWidth(grid_->viewport()->width());
  event();
  if (measure_) FitColumnWidths(model_.SearchGrid(), *measure_);
  grid_->refresh();
  grid_->verticalHeader()->resizeSection(0, std::max(grid_->rowHeight(), TSchedSearchForm::kHeadingRowHeight));
}

}  // namespace quenchel
