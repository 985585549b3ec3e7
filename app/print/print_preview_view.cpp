/*
 * Builds the preview window around a TPrintPreviewForm: a toolbar of page and zoom actions, a
 * scroll area holding the PreviewPage, a tab bar, and the Print and Cancel buttons. The model does
 * all rendering and navigation. The view forwards actions to the model, and ShowModelState mirrors
 * the model's state back: the page widget's size (the surface size times Zoom), the tabs, the
 * page-of-pages label, and which navigation actions are enabled. Opening() hooks the model's
 * onRepaint, runs the measuring FormShow and places the window. The destructor clears onRepaint,
 * because the callback captures this view.
 */
#include "print/print_preview_view.h"

#include <QFrame>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/text_codec.h"
#include "print/print_preview_form.h"
#include "print/qpainter_surface.h"
#include "shell/dialog_parts.h"

namespace quenchel {

namespace {

// Converts an Rgb into an opaque QColor.
QColor ToColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The bottom buttons stand this far from the panel's right edge and from each other.
constexpr int kButtonGap = 10;

}  // namespace

// The white page: every paint has the model render the shown page on it.
class PreviewPage final : public QWidget {
 public:
  PreviewPage(TPrintPreviewForm& model, std::function<void()> painted, QWidget* parent)
      : QWidget(parent), model_(model), painted_(std::move(painted)) {
    // White also while the model draws nothing (while printing, or without a printer).
    QPalette white = palette();
    white.setColor(QPalette::Window, ToColor(TPrintPreviewForm::kPageWhite));
    setPalette(white);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    // Scaling the painter lets the model draw in unzoomed surface coordinates, while
    // ShowModelState sizes the widget by the same factor. For example, a 600x800 surface at zoom
    // 1.5 gives a 900x1200 widget.
    painter.scale(model_.Zoom(), model_.Zoom());
    QPainterSurface surface(painter);
    model_.Paint(surface);
    painter.end();
    // The rendering may have announced other pages; the tabs follow after the paint.
    QTimer::singleShot(0, this, painted_);
  }

 private:
  TPrintPreviewForm& model_;
  std::function<void()> painted_;
};

PrintPreviewView::PrintPreviewView(TPrintPreviewForm& model, QWidget* parent)
    : ModelDialog(parent, Qt::Window), model_(model) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolBar_ = BuildToolBar();
  layout->addWidget(toolBar_);

  scroll_ = new QScrollArea(this);
  // A page narrower or shorter than the viewport stays centred across it and held at the top.
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // After each of its paints, the page calls back into this view's ShowModelState.
  page_ = new PreviewPage(model_, [this] { ShowModelState(); }, scroll_);
  scroll_->setWidget(page_);
  // The page is not resized to the viewport. Its size comes from the model through ShowModelState,
  // and the scroll area scrolls whenever the page is larger.
  scroll_->setWidgetResizable(false);
  layout->addWidget(scroll_, 1);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("Tabs"));
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  QFont tabFont = tabs_->font();
  tabFont.setBold(TPrintPreviewForm::kTabCaptionsBold);
  tabs_->setFont(tabFont);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { background: palette(button); padding: 2px 12px; "
                                      "border: 1px solid palette(mid); }"
                                      "QTabBar::tab:selected { background: white; }"));
  layout->addWidget(tabs_);

  auto* buttons = new QFrame(this);
  buttons->setFrameShape(QFrame::StyledPanel);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(kButtonGap, kButtonGap / 2, kButtonGap, kButtonGap / 2);
  buttonRow->setSpacing(kButtonGap);
  buttonRow->addStretch(1);
  print_ = new QPushButton(FromCellText(TPrintPreviewForm::kPrintButton), buttons);
  cancel_ = new QPushButton(FromCellText(TPrintPreviewForm::kCancelButton), buttons);
  print_->setObjectName(QStringLiteral("Print"));
  cancel_->setObjectName(QStringLiteral("Cancel"));
  // With auto-default off, neither button becomes the default when it takes focus.
  for (QPushButton* button : {print_, cancel_}) button->setAutoDefault(false);
  buttonRow->addWidget(print_);
  buttonRow->addWidget(cancel_);
  layout->addWidget(buttons);

  layout->addWidget(new QStatusBar(this));

  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // Ignores -1, which the bar reports when it is emptied, and ignores the tab the model already
    // has, so the model is told only of a real change.
    if (tab >= 0 && tab != model_.SelectedTab()) model_.TabChange(tab);
  });
  connect(print_, &QPushButton::clicked, this, [this] { model_.PrintClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Finish(ModalResult::Cancel); });
}

QToolBar* PrintPreviewView::BuildToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("PreviewToolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  NameOverflowButton(*bar);
  first_ = AddTool(*bar, tr("First"), QStringLiteral("FirstPage"), {QKeySequence(Qt::Key_Home)},
                   [this] { model_.FirstPage(); });
  previous_ = AddTool(*bar, tr("Previous"), QStringLiteral("PreviousPage"), {QKeySequence(Qt::Key_PageUp)},
                      [this] { model_.PreviousPage(); });
  pageOfPages_ = new QLabel(bar);
  pageOfPages_->setObjectName(QStringLiteral("PageOfPages"));
  pageOfPages_->setContentsMargins(kButtonGap, 0, kButtonGap, 0);
  bar->addWidget(pageOfPages_);
  next_ = AddTool(*bar, tr("Next"), QStringLiteral("NextPage"), {QKeySequence(Qt::Key_PageDown)},
                  [this] { model_.NextPage(); });
  last_ = AddTool(*bar, tr("Last"), QStringLiteral("LastPage"), {QKeySequence(Qt::Key_End)},
                  [this] { model_.LastPage(); });
  bar->addSeparator();
  // Ctrl+= is added beside the standard zoom-in key.
  AddTool(*bar, tr("Zoom In"), QStringLiteral("ZoomIn"),
          {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { model_.ZoomIn(); });
  AddTool(*bar, tr("Zoom Out"), QStringLiteral("ZoomOut"), {QKeySequence(QKeySequence::ZoomOut)},
          [this] { model_.ZoomOut(); });
  AddTool(*bar, tr("Fit Width"), QStringLiteral("FitWidth"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
          [this] { model_.FitWidth(scroll_->viewport()->width()); });
  AddTool(*bar, tr("Fit Page"), QStringLiteral("FitPage"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [this] { model_.FitPage(scroll_->viewport()->width(), scroll_->viewport()->height()); });
  bar->addSeparator();
  AddTool(*bar, tr("Print"), QStringLiteral("PrintTool"), {QKeySequence(QKeySequence::Print)},
          [this] { model_.PrintClick(); });
  AddTool(*bar, tr("Close"), QStringLiteral("CloseTool"), {}, [this] { Finish(ModalResult::Cancel); });
  return bar;
}

QAction* PrintPreviewView::AddTool(QToolBar& bar, const QString& text, const QString& name,
                                   const QList<QKeySequence>& keys, const std::function<void()>& act) {
  QAction* action = bar.addAction(text);
  action->setObjectName(name);
  // The tool button gets the same object name as its action, so either one can be found by that
  // name.
  bar.widgetForAction(action)->setObjectName(name);
  action->setShortcuts(keys);
  if (!keys.isEmpty())
    action->setToolTip(tr("%1 (%2)").arg(text, keys.front().toString(QKeySequence::NativeText)));
  connect(action, &QAction::triggered, this, act);
  return action;
}

PrintPreviewView::~PrintPreviewView() { model_.onRepaint = nullptr; }

QWidget* PrintPreviewView::Page() const { return page_; }

void PrintPreviewView::Opening() {
  setWindowTitle(FromCellText(model_.Caption));
  QPalette silver = scroll_->palette();
  // The area behind the page takes the model's panel colour, and the Window background role makes
  // that colour the one that fills it.
  silver.setColor(QPalette::Window, ToColor(model_.PanelColour()));
  scroll_->setPalette(silver);
  scroll_->setBackgroundRole(QPalette::Window);

  // The first rendering counts the pages and sizes the page; it draws nothing, the page's
  // paint events do.
  model_.onRepaint = [this] {
    page_->update();
    ShowModelState();
  };
  // The measuring surface is built on the page widget before any paint event has happened.
  QPainterSurface measuring(*page_);
  model_.FormShow(measuring);
  // The page has to be sized here, before PlaceOnScreen, which reads page_->width().
  ShowModelState();

  // The whole page across, as much of it down as the screen allows.
  PlaceOnScreen();
}

void PrintPreviewView::PlaceOnScreen() {
  const QRect screen = (parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen())
                           ->availableGeometry();
  const int scrollBar = scroll_->verticalScrollBar()->sizeHint().width();
  // The window frame is not known before the first showing; this leaves room for it.
  constexpr int kFrameAllowance = 16;
  // Page width plus the vertical scroll bar, four frame widths and one gap. For example, 800 + 17
  // + 4*2 + 10 = 835. The window takes this or the toolbar's width, whichever is larger, capped at
  // the screen width less the frame allowance.
  const int pageWidth = page_->width() + scrollBar + 4 * scroll_->frameWidth() + kButtonGap;
  const int width = std::min(screen.width() - kFrameAllowance, std::max(toolBar_->sizeHint().width(), pageWidth));
  // The window is nine tenths of the available screen height.
  resize(width, screen.height() * 9 / 10);
  // Placed, not centred over the main window: centring a window this tall over a lower
  // main window would push its title bar above the screen.
  move(screen.left() + (screen.width() - width - kFrameAllowance) / 2, screen.top());
}

void PrintPreviewView::ShowModelState() {
  // Products are truncated toward zero. For example, 595 at zoom 1.5 gives 892.
  const QSize size(static_cast<int>(model_.SurfaceWidth() * model_.Zoom()),
                   static_cast<int>(model_.SurfaceHeight() * model_.Zoom()));
  // Resizing only on a change avoids extra layouts from every paint callback.
  if (page_->size() != size) page_->resize(size);
  ShowTabs();
  pageOfPages_->setText(FromCellText(model_.PageOfPages()));
  first_->setEnabled(!model_.OnFirstPage());
  previous_->setEnabled(!model_.OnFirstPage());
  next_->setEnabled(!model_.OnLastPage());
  last_->setEnabled(!model_.OnLastPage());
}

void PrintPreviewView::ShowTabs() {
  const std::vector<std::string>& tabs = model_.Tabs();
  // The bar is rebuilt only when the tab list differs from the last one shown. Signals are blocked
  // so that clearing and refilling the bar does not reach the model as tab changes.
  if (tabs != shownTabs_) {
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
    for (const std::string& tab : tabs) tabs_->addTab(FromCellText(tab));
    shownTabs_ = tabs;
  }
  // A selected tab at or past the bar's count is left alone.
  if (tabs_->currentIndex() != model_.SelectedTab() && model_.SelectedTab() < tabs_->count()) {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(model_.SelectedTab());
  }
}

}  // namespace quenchel
