#pragma once
// The schedule of the active class as the schedule form works on it, without a window:
// the PlaceTable, the free list of unplaced competitors with its team filter, the
// counters, the status lines of the clash scan with the cells they frame, and the
// operations on places (clash checks, writing a place into its record, the automatic
// allocation). Every change is written through to the ScheduleList and HorseList.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schedule/clash_checks.h"
#include "schedule/place_table.h"
#include "store/grid.h"

namespace quenchel {

class Competition;
class Dialogs;
class RandomNumbers;

class ScheduleModel {
 public:
  ScheduleModel(Competition& competition, Dialogs& dialogs, RandomNumbers& random);
  ~ScheduleModel();

  // --- the table ----------------------------------------------------------------------
  // Fills the table for `roundChoice` ("All Rounds" or a round number), keeps `topRow` as
  // the first visible row, refreshes the counters and runs the clash scan. After a change
  // of the active class's records only (`otherClassesChanged` false) the index of the
  // other classes' entries is kept, so the scan does not read them all again.
  void BuildPlaceTable(std::string_view roundChoice, int topRow, bool otherClassesChanged = true);
  const Grid& Table() const noexcept { return table_; }
  Grid& Table() noexcept { return table_; }
  const std::string& RoundChoice() const noexcept { return roundChoice_; }
  int TopRow() const noexcept { return topRow_; }
  const PlaceTableShape& Shape() const noexcept { return shape_; }
  int ClassNo() const noexcept { return classNo_; }
  int PlaceCount() const noexcept { return table_.RowCount() - 1; }
  // The round information: the start of the first shown round and the finish of the last.
  std::string RoundInfoStart() const;
  std::string RoundInfoFinish() const;

  // --- counters -----------------------------------------------------------------------
  // Places of all rounds (R x F x N, whatever is shown), the class's placed records, the
  // difference, and the free list's caption " Un-Allocated ( n )".
  void RefreshCounters();
  int Places() const noexcept { return places_; }
  int Entered() const noexcept { return entered_; }
  int Free() const noexcept { return places_ - entered_; }
  const std::string& UnallocatedCaption() const noexcept { return unallocatedCaption_; }

  // --- the free list ------------------------------------------------------------------
  // Display names of the class's unplaced competitors in record order (alphabetical
  // while sorted), only those of the filter's team unless it reads "All Teams".
  void RefillFreeList();
  const std::vector<std::string>& FreeList() const noexcept { return freeList_; }
  void SetFreeListSorted(bool sorted);
  bool FreeListSorted() const noexcept { return freeListSorted_; }
  void SetTeamFilter(std::string_view team);
  const std::string& TeamFilter() const noexcept { return teamFilter_; }
  // "All Teams" and every distinct team of an unplaced competitor, alphabetical.
  void RebuildTeamChoices();
  const std::vector<std::string>& TeamChoices() const noexcept { return teamChoices_; }

  // --- checks -------------------------------------------------------------------------
  std::string RoundClashTest(std::string_view name, int round) const;
  bool FireTeamCheck(int fire, int round, std::string_view team) const;
  // Clashes of `person` at the place of `row` with other classes; one status line each,
  // and the cell (column, row) framed when there are any. A place that cannot be timed
  // gives 0.
  int TimeClashCheck(int row, int column, int person);
  // Clears the status lines and frames, then checks every place's competitor.
  int ClashScan();
  const std::vector<std::string>& StatusLines() const noexcept { return statusLines_; }
  const std::set<std::pair<int, int>>& ClashFrames() const noexcept { return clashFrames_; }
  void ClearStatus();
  // Drops the index of the other classes' timed entries; the next check rebuilds it.
  void ForgetClashIndex();

  // --- places -------------------------------------------------------------------------
  // Copies the place of `row` into its competitor's record.
  void WritePlace(int row);
  // True when the place of `row` has a round record to time it by.
  bool IsTimeable(int row) const;
  // The "Auto Allocate" button. Answers how many competitors were placed.
  int AutoAllocate();

 private:
  int AllocateOnePerFire();
  int AllocateSharedFire();
  void FootPass();
  const ClashIndex& Clashes();
  const DisplayNameIndex& Names();
  int NumberOf(std::string_view displayName);
  void PlaceCompetitor(int row, std::string_view name, std::string_view striker, std::string_view team);

  Competition& competition_;
  Dialogs& dialogs_;
  RandomNumbers& random_;
  int classNo_ = 0;
  PlaceTableShape shape_;
  Grid table_{place_col::kCount, 1};
  std::string roundChoice_{kAllRounds};
  int topRow_ = 1;
  int places_ = 0;
  int entered_ = 0;
  std::string unallocatedCaption_;
  std::vector<std::string> freeList_;
  bool freeListSorted_ = true;
  std::string teamFilter_{"All Teams"};
  std::vector<std::string> teamChoices_;
  std::vector<std::string> statusLines_;
  std::set<std::pair<int, int>> clashFrames_;
  std::unique_ptr<DisplayNameIndex> names_;
  std::unique_ptr<ClashIndex> clashes_;
};

}  // namespace quenchel
