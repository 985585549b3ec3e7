#pragma once
// The schedule search: every schedule entry of every class in one table, narrowed at
// each key release in the search field and sorted by a press on a heading. The search
// text and the sort direction stay from one opening to the next, so the form is made
// once and kept for the run.

#include <optional>
#include <string>
#include <string_view>

#include "platform/form_host.h"
#include "schedule/sched_search_table.h"
#include "store/grid.h"

namespace quenchel {

class Competition;
class Dialogs;

class TSchedSearchForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TSchedSearchForm";
  static constexpr std::string_view kCaption = "Schedule Search";
  static constexpr std::string_view kFilterLabel = "Search For :";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr int kHeadingRowHeight = 20;

  TSchedSearchForm(const Competition& competition, Dialogs& dialogs);

  std::string_view FormName() const override { return kFormName; }

  // The search field's text; the window writes what the user types before each key
  // release.
  std::string ebFilter;

  // --- what the window shows -------------------------------------------------------------
  const Grid& SearchGrid() const noexcept { return grid_; }
  Grid& SearchGrid() noexcept { return grid_; }
  // "A" or "D": the direction the next heading press sorts in is the flipped one.
  std::string_view SortDirection() const noexcept { return sortDirection_; }

  // --- events ----------------------------------------------------------------------------
  // Opening: the headings, the sort arrow, the sort state column 0 ascending, and the table
  // for the search field's text, from the lists as they now are.
  void FormShow();
  // A key released in the search field: the table is filled again for its text, from the
  // search index made at opening.
  void ebFilterKeyUp() { Refill(); }
  // A mouse press on the grid's cell (column, row); none for a press outside the cells.
  // Every press on a cell flips the sort direction; one on the heading row then sorts by
  // that column, as text.
  void GridMouseDown(std::optional<int> column, std::optional<int> row);
  ModalResult CloseClick() const noexcept { return ModalResult::Cancel; }

 private:
  void Refill();

  const Competition& competition_;
  Dialogs& dialogs_;
  Grid grid_;
  SchedSearchIndex index_;
  std::string sortDirection_ = "A";
};

}  // namespace quenchel
