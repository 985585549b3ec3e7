// The "Auto Allocate" button: random picks from the free list placed on the first
// suitable places of the table, then a pass that hands out feet and writes every place
// into its record. A place whose round has no round record cannot be timed and is never
// chosen.

#include "platform/dialogs.h"
#include "platform/random_numbers.h"
#include "schedule/horse_feet.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_model.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The cap on random picks per allocation. Reaching it tells the user the allocation is incomplete
// and ends the loop.
constexpr int kMostAttempts = 100;

void ShowIncomplete(Dialogs& dialogs) { dialogs.ShowInfo("Error", "Could not complete Allocate Procedure"); }

}  // namespace

int ScheduleModel::AutoAllocate() {
  bool anyFree = false;
  // The loop stops at the first empty competitor cell. A table with none returns 0 before the
  // generator is reseeded.
  for (int row = 1; row < table_.RowCount() && !anyFree; ++row)
    anyFree = table_.Cell(place_col::kCompetitor, row).empty();
  if (!anyFree) return 0;
  random_.Reseed();
  ForgetClashIndex();
  int placed = 0;
  // A perFire of 0 or less runs neither pass, yet the counters, team choices and free list are
  // still rebuilt.
  if (shape_.perFire == 1) placed = AllocateOnePerFire();
  if (shape_.perFire > 1) placed = AllocateSharedFire();
  RefreshCounters();
  RebuildTeamChoices();
  RefillFreeList();
  return placed;
}

void ScheduleModel::PlaceCompetitor(int row, std::string_view name, std::string_view striker, std::string_view team) {
  table_.SetCell(place_col::kNumber, row, CompNumberText(competition_, name));
  table_.SetCell(place_col::kCompetitor, row, name);
  // Striker and team cells are cleared when their columns are hidden.
  table_.SetCell(place_col::kStriker, row, shape_.showStrikers ? striker : std::string_view());
  table_.SetCell(place_col::kTeam, row, shape_.showTeams ? team : std::string_view());
}

int ScheduleModel::AllocateOnePerFire() {
  RefillFreeList();
  const int lastRow = table_.RowCount() - 1;
  int attempts = 0;
  int placed = 0;
  while (!freeList_.empty()) {
    const int pick = random_.Below(static_cast<int>(freeList_.size()));
    const std::string name = freeList_[static_cast<std::size_t>(pick)];
    const std::string striker = StrikerByName(competition_, name);
    // The pick is counted before it is tried, so at most 99 picks are tried. The hundredth shows
    // the error and stops the loop.
    if (++attempts == kMostAttempts) {
      ShowIncomplete(dialogs_);
      break;
    }
    int row = 1;
    while (row <= lastRow && !(table_.Cell(place_col::kCompetitor, row).empty() && IsTimeable(row))) ++row;
    if (row > lastRow) break;
    const int round = ReadInt(table_.Cell(place_col::kRound, row));
    // An empty round-clash text and a 0 from both time checks, for the competitor and striker
    // numbers, mean no clash.
    if (RoundClashTest(name, round).empty() &&
        TimeClashCheck(row, place_col::kCompetitor, NumberOf(name)) == 0 &&
        TimeClashCheck(row, place_col::kStriker, NumberOf(striker)) == 0) {
      PlaceCompetitor(row, name, striker, TeamByName(competition_, name));
      freeList_.erase(freeList_.begin() + pick);
      WritePlace(row);
      ++placed;
    }
    // Once the first open row is the last row, the loop ends after this one try, whether the pick
    // was placed or not.
    if (row == lastRow) break;
  }
  // FootPass then hands out feet and writes every numbered row into its record.
  FootPass();
  ClearStatus();
  competition_.state.UnsavedData = true;
  return placed;
}

int ScheduleModel::AllocateSharedFire() {
  using namespace place_col;
  RefillFreeList();
  const int places = table_.RowCount() - 1;
  const int perFire = shape_.perFire;
  const auto isOpen = [&](int row) { return table_.Cell(kCompetitor, row).empty() && IsTimeable(row); };
  // The first open place of the `perFire` places from `first`; 0 when none.
  const auto firstOpenFrom = [&](int first) {
    for (int row = std::max(1, first); row < first + perFire && row <= places; ++row)
      if (isOpen(row)) return row;
    return 0;
  };
  int attempts = 0;
  int placed = 0;
  while (!freeList_.empty()) {
    const int pick = random_.Below(static_cast<int>(freeList_.size()));
    const std::string name = freeList_[static_cast<std::size_t>(pick)];
    // Teams group on a fire only while the team column is shown and so filled.
    const std::string team = shape_.showTeams ? TeamByName(competition_, name) : std::string();
    const std::string striker = StrikerByName(competition_, name);
    const bool lastTry = ++attempts == kMostAttempts;
    // The error is shown before the hundredth pick, which is still tried before the loop ends.
    if (lastTry) ShowIncomplete(dialogs_);

    int target = 0;
    int teamRow = 0;
    if (!team.empty())
      for (int row = 1; row <= places && teamRow == 0; ++row)
        if (table_.Cell(kTeam, row) == team) teamRow = row;
    if (teamRow != 0) {
      // Position is the seat within a fire, 1-based. Example: a team found at row 7 in seat 3
      // gives a block starting at row 5, so the new member joins that fire.
      target = firstOpenFrom(teamRow - ReadInt(table_.Cell(kPosition, teamRow)) + 1);
    } else if (team.empty()) {
      // With no team, the block start is random and not aligned to fire boundaries. A table with
      // fewer places than perFire gets no target.
      if (places >= perFire) target = firstOpenFrom(1 + random_.Below(places - perFire + 1));
    } else {
      // A team not yet on the table takes the first open seat-1 row whose round has no clash for
      // the name and whose fire passes FireTeamCheck.
      for (int row = 1; row <= places && target == 0; ++row) {
        const int round = ReadInt(table_.Cell(kRound, row));
        if (ReadInt(table_.Cell(kPosition, row)) == 1 && isOpen(row) && RoundClashTest(name, round).empty() &&
            FireTeamCheck(ReadInt(table_.Cell(kFire, row)), round, team))
          target = row;
      }
    }
    // Time clashes are checked here for every branch. The row is not written into its record yet;
    // FootPass writes all rows afterwards.
    if (target != 0 && TimeClashCheck(target, kCompetitor, NumberOf(name)) == 0 &&
        TimeClashCheck(target, kStriker, NumberOf(striker)) == 0 && table_.Cell(kCompetitor, target).empty()) {
      PlaceCompetitor(target, name, striker, TeamByName(competition_, name));
      freeList_.erase(freeList_.begin() + pick);
      ++placed;
    }
    if (lastTry) break;
  }
  FootPass();
  competition_.state.UnsavedData = true;
  return placed;
}

void ScheduleModel::FootPass() {
  using namespace place_col;
  for (int row = 1; row < table_.RowCount(); ++row) {
    const std::string_view number = table_.Cell(kNumber, row);
    if (number.empty()) continue;
    // The record is found by competitor number and class. A row with no record gets no foot and is
    // not written.
    DSNode* record = competition_.ScheduleList.FindKey2(number, table_.Cell(kClass, row));
    if (record == nullptr) continue;
    record->SetCell(schedule_cell::kInSched, "Y");
    if (table_.Cell(kFoot, row).empty()) {
      // A foot is chosen only for rows without one. TakeFoot then records it for this class
      // against the competitor number.
      table_.SetCell(kFoot, row, FirstFreeFoot(competition_, random_, classNo_, ReadInt(table_.Cell(kFire, row))));
      TakeFoot(competition_, dialogs_, classNo_, table_.Cell(kFoot, row), ReadInt(number));
    }
    WritePlace(row);
  }
}

}  // namespace quenchel
