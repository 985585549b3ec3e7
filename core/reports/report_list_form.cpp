#include "reports/report_list_form.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/dialogs.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "store/list_display.h"

namespace quenchel {

namespace {

// Fills the grid as the list shows it and answers each row's report number.
std::vector<int> FillReportRows(Competition& competition, Grid& grid, bool& notTrusted) {
  notTrusted = false;
  ClearGrid(grid);
  grid.SetCell(1, 0, TSelectReportGridForm::kHeading);
  FillReportColumn(competition.ReportList, grid, 'b');
  // FillReportColumn leaves out records whose cell 19 is "Batch"; the numbers follow it.
  std::vector<int> numbers{0};
  for (const DSNode& report : competition.ReportList)
    if (!report.CellIs(19, "Batch")) numbers.push_back(ReadInt(report.Cell(report_cell::kNumber)));
  numbers.resize(static_cast<std::size_t>(grid.RowCount()), 0);

  // Names in byte order, equal names in list order; column 0 keeps the line numbers.
  const int rows = static_cast<int>(numbers.size()) - 1;
  std::vector<int> order(static_cast<std::size_t>(rows));
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::string> names(numbers.size());
  for (int row = 1; row <= rows; ++row) names[static_cast<std::size_t>(row)] = grid.Cell(1, row);
  std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
    return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
  });
  std::vector<int> sorted{0};
  for (int row = 1; row <= rows; ++row) {
    const int from = order[static_cast<std::size_t>(row - 1)];
    grid.SetCell(1, row, names[static_cast<std::size_t>(from)]);
    sorted.push_back(numbers[static_cast<std::size_t>(from)]);
  }

  if (!competition.ClassList.Empty()) {
    for (int row = 1; row <= rows; ++row) {
      const int report = sorted[static_cast<std::size_t>(row)];
      if (report != 0 && !IsReportTrusted(competition, report)) {
        grid.SetCell(0, row, TSelectReportGridForm::kCheck);
        notTrusted = true;
      }
    }
  }
  return sorted;
}

}  // namespace

ReportListView BuildReportListView(Competition& competition) {
  ReportListView view{Grid(2, 2), false};
  view.grid.SetFixedRows(1);
  view.grid.SetFixedCols(1);
  FillReportRows(competition, view.grid, view.notTrustedShown);
  return view;
}

TSelectReportGridForm::TSelectReportGridForm(const FormServices& services)
    : competition_(services.competition), platform_(services.platform), editor_(services) {}

int TSelectReportGridForm::RowReport(int row) const noexcept {
  if (row < 0 || row >= static_cast<int>(rowReports_.size())) return 0;
  return rowReports_[static_cast<std::size_t>(row)];
}

void TSelectReportGridForm::FormActivate() {
  ReportGrid.SetFixedRows(1);
  ReportGrid.SetFixedCols(1);
  FillReportList();
}

void TSelectReportGridForm::FillReportList() {
  rowReports_ = FillReportRows(competition_, ReportGrid, NotTrustedVisible);
  const bool any = !competition_.ReportList.Empty();
  if (!any) {
    ReportGrid.SetRowCount(2);
    ReportGrid.SetFixedRows(1);
  }
  EditEnabled = ViewEnabled = DeleteEnabled = any;
  MarkedRow = 0;
  if (competition_.state.ActiveReport != 0) {
    MarkedRow = 1;
    for (int row = 1; row < static_cast<int>(rowReports_.size()); ++row)
      if (rowReports_[static_cast<std::size_t>(row)] == competition_.state.ActiveReport) MarkedRow = row;
  }
}

void TSelectReportGridForm::ReportGridMouseDown(int row) {
  if (row >= 1 && row < ReportGrid.RowCount()) MarkedRow = row;
}

void TSelectReportGridForm::ReportGridClick(int row) {
  if (row < 1 || row >= ReportGrid.RowCount()) return;
  lastClickedRow_ = row;
  competition_.state.ActiveReport = RowReport(row);
  EditEnabled = true;
  MarkedRow = row;
}

void TSelectReportGridForm::AddClick() {
  EditEnabled = false;
  editor_.OpenForAdd();
  // The report is stored from here on, with every field moved in the editor, also when
  // the editor is cancelled: the competition no longer matches its file.
  competition_.state.UnsavedData = true;
  editor_.FormActivate();
  if (platform_.forms.ShowModal(editor_) == ModalResult::OK) {
    editor_.SaveReportFromForm("Edit");
    FillReportList();
    competition_.state.ActiveReport = editor_.ReportNumber;
    if (competition_.state.ActiveReport == 0 && chooseActiveReport) chooseActiveReport();
  }
  FillReportList();
}

void TSelectReportGridForm::EditClick() {
  if (MarkedRow == 0) {
    platform_.dialogs.ShowInfo("Reports", "You have not selected a report to edit");
    return;
  }
  if (competition_.ReportList.Empty()) return;
  competition_.state.UnsavedData = true;
  editor_.OpenForEdit(competition_.state.ActiveReport);
  editor_.FormActivate();
  platform_.forms.ShowModal(editor_);
  editor_.SaveReportFromForm("Edit");
  FillReportList();
}

void TSelectReportGridForm::DeleteClick() {
  if (competition_.ReportList.Empty()) return;
  EditEnabled = false;
  if (competition_.state.ActiveReport == 0) return;
  // The last clicked row names the report; a row that holds none (nothing clicked yet, or
  // the list got shorter) falls back to the marked row, so that the question always
  // names the report that goes and "Report Deleted!" is never said of nothing.
  int report = RowReport(lastClickedRow_);
  if (report == 0) report = RowReport(MarkedRow);
  if (report == 0) return;
  if (!platform_.dialogs.AskYesNo("Delete", ReportNameByNumber(competition_, report))) return;
  DeleteReport(competition_, report);
  competition_.state.UnsavedData = true;
  if (report == competition_.state.ActiveReport) competition_.state.ActiveReport = 0;
  FillReportList();
  platform_.dialogs.ShowInfo("Delete", "Report Deleted!");
  if (chooseActiveReport) chooseActiveReport();
  FillReportList();
}

void TSelectReportGridForm::ViewClick() {
  if (!IsReportTrusted(competition_, competition_.state.ActiveReport)) {
    platform_.dialogs.ShowInfo("Report Not Trusted", "Please edit this Report");
    return;
  }
  if (showActiveReport) showActiveReport();
}

ModalResult TSelectReportGridForm::CloseClick() {
  MarkedRow = 0;
  return ModalResult::Cancel;
}

}  // namespace quenchel
