/*
 * Drives the schedule search window: opening writes the heading row and sort state and builds a
 * SchedSearchIndex from the lists once. Later refills and heading presses use only that index and
 * the grid.
 */
#include "schedule/sched_search_form.h"

#include "store/competition.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"

namespace quenchel {

TSchedSearchForm::TSchedSearchForm(const Competition& competition, Dialogs& dialogs)
    : competition_(competition), dialogs_(dialogs), grid_(kSearchColumns, 2) {}

void TSchedSearchForm::FormShow() {
  grid_.SetFixedCols(0);
  grid_.SetFixedRows(1);
  grid_.SetColCount(kSearchColumns);
  for (int column = 0; column < kSearchColumns; ++column)
    grid_.SetCell(column, 0, kSearchHeadings[static_cast<std::size_t>(column)]);
  ShowSortArrow(grid_, true);
  SetSortState(grid_, 0, false);
  index_ = SchedSearchIndex(competition_);
  Refill();
}

void TSchedSearchForm::Refill() { index_.Fill(ebFilter, grid_); }

void TSchedSearchForm::GridMouseDown(std::optional<int> column, std::optional<int> row) {
  if (!column || !row || !grid_.Contains(*column, *row)) return;
  // The flip comes before the row test, so a press on a data row also flips it. Starting from "A",
  // the first press gives "D", so the first heading sort is descending.
  sortDirection_ = sortDirection_ != "D" ? "D" : "A";
  if (*row == 0) SortGridColumn(grid_, *column, sortDirection_, true, false, dialogs_);
}

}  // namespace quenchel
