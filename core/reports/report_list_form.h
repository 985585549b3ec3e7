#pragma once
// The report list: every report by name in byte order, untrusted ones marked "Check"
// with a red box, and Add, Edit, Delete and View. A click makes the row's report the
// active report at once.
//
// Each row keeps the number of its own report through the sort, so that the trust mark,
// the click and the deletion belong to that report even when two reports share a name.

#include <functional>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "platform/platform.h"
#include "reports/report_edit_form.h"
#include "store/grid.h"

namespace quenchel {

class Competition;

class TSelectReportGridForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TSelectReportGridForm";
  static constexpr std::string_view kCaption = "Reports";
  static constexpr std::string_view kHeading = "Report";
  static constexpr std::string_view kCheck = "Check";
  static constexpr std::string_view kNotTrustedLabel =
      "Reports in the red boxs make references to classes that have been changed, EDIT them and confirm you have "
      "checked them.";
  static constexpr std::string_view kDeleteButton = "&Delete";
  static constexpr std::string_view kViewButton = "&View";
  static constexpr std::string_view kEditButton = "&Edit";
  static constexpr std::string_view kAddButton = "&Add";
  static constexpr std::string_view kCloseButton = "&Close";

  explicit TSelectReportGridForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // The Active Report window and the active report chooser; the commands connect them.
  std::function<void()> showActiveReport;
  std::function<void()> chooseActiveReport;

  // --- what the window shows -------------------------------------------------------------
  Grid ReportGrid{2, 2};
  bool NotTrustedVisible = false;  // lblNotTrusted
  bool EditEnabled = false;
  bool ViewEnabled = false;
  bool DeleteEnabled = false;
  int MarkedRow = 0;  // the highlighted row; 0 none
  // The report of each grid row (0 for the heading and an empty row).
  int RowReport(int row) const noexcept;
  int LastClickedRow() const noexcept { return lastClickedRow_; }
  TAddEditReportForm& Editor() noexcept { return editor_; }

  // --- events ----------------------------------------------------------------------------
  void FormActivate();
  void FillReportList();
  void ReportGridMouseDown(int row);
  void ReportGridClick(int row);
  void AddClick();
  void EditClick();
  void DeleteClick();
  void ViewClick();
  ModalResult CloseClick();

 private:
  Competition& competition_;
  Platform platform_;
  TAddEditReportForm editor_;
  std::vector<int> rowReports_;  // index = grid row
  int lastClickedRow_ = 2;       // until a row is clicked, as the list always did
};

// The grid of the report list for a competition, as the window fills it; and whether
// the warning label shows. For the command line.
struct ReportListView {
  Grid grid;
  bool notTrustedShown = false;
};
ReportListView BuildReportListView(Competition& competition);

}  // namespace quenchel
