#pragma once
// The print preview's window: the shown page on a white panel in a scroll area, a tab
// per page under it, "Print" and "Cancel" at the bottom right and a status bar. The page
// is painted by the printout's renderer through the preview model at every repaint.

#include <QKeySequence>
#include <QList>
#include <functional>
#include <string>
#include <vector>

#include "shell/model_dialog.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class QToolBar;

namespace quenchel {

class PreviewPage;
class TPrintPreviewForm;

class PrintPreviewView final : public ModelDialog {
  Q_OBJECT

 public:
  PrintPreviewView(TPrintPreviewForm& model, QWidget* parent = nullptr);
  ~PrintPreviewView() override;

  // For tests and screenshots: the page widget and the tab bar.
  QWidget* Page() const;
  QTabBar* Tabs() const { return tabs_; }
  QToolBar* ToolBar() const { return toolBar_; }

 private:
  void Opening() override;
  // The page's size and the tabs as the last rendering left them.
  void ShowModelState();
  void ShowTabs();
  QToolBar* BuildToolBar();
  QAction* AddTool(QToolBar& bar, const QString& text, const QString& name, const QList<QKeySequence>& keys,
                   const std::function<void()>& act);
  // The whole page on screen, title bar included, centred across the screen.
  void PlaceOnScreen();

  TPrintPreviewForm& model_;
  QScrollArea* scroll_;
  PreviewPage* page_;
  QTabBar* tabs_;
  QToolBar* toolBar_ = nullptr;
  QLabel* pageOfPages_ = nullptr;
  QAction* first_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  QAction* last_ = nullptr;
  QPushButton* print_;
  QPushButton* cancel_;
  std::vector<std::string> shownTabs_;
};

}  // namespace quenchel
