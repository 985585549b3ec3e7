/*
 * Keeps the ScheduleList records of a class in step as competitors are entered, withdrawn or taken
 * off the schedule. A record is found by its competitor and class numbers held as text, and its In
 * Sched cell reads "Y" once placed and "N" otherwise. Every bulk unallocation goes through
 * UnallocateWhere, which picks the class's records and hands each one to Unallocate. Each function
 * here that changes a record sets UnsavedData.
 */
#include "schedule/schedule_records.h"

#include <string>

#include "platform/dialogs.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// Unallocates every record of the class that `beyond` picks and answers how many.
template <typename Predicate>
int UnallocateWhere(Competition& competition, int classNo, Predicate beyond) {
  // The class cell is compared as text, so the number is turned into the same decimal text once,
  // before the loop.
  const std::string classText = std::to_string(classNo);
  int count = 0;
  for (DSNode& record : competition.ScheduleList) {
    // The class test comes first, so the predicate only ever sees records of this class.
    if (record.Cell(schedule_cell::kClass) != classText || !beyond(record)) continue;
    // Unallocate only rewrites cells and leaves the record in the list, so the loop can go on over
    // the same list.
    Unallocate(competition, record);
    ++count;
  }
  return count;
}

}  // namespace

void EnterInSchedule(Competition& competition, int competitorNo, int classNo, std::string_view striker) {
  DSNode record;
  record.SetCell(schedule_cell::kCompetitor, std::to_string(competitorNo));
  record.SetCell(schedule_cell::kClass, std::to_string(classNo));
  record.SetCell(schedule_cell::kActiveStriker, striker);
  // The record starts unplaced; CountAllocated counts only "Y", so it is not counted until a place
  // is written.
  record.SetCell(schedule_cell::kInSched, "N");
  competition.ScheduleList.Update2(record);
  competition.state.UnsavedData = true;
}

bool RemoveFromSchedule(Competition& competition, int competitorNo, int classNo) {
  DSNode* record = competition.ScheduleList.FindKey2(std::to_string(competitorNo), std::to_string(classNo));
  // With no record for the pair there is nothing to withdraw, and the answer is still true.
  if (record == nullptr) return true;
  // The foot must be freed before Remove, while the record and its foot cell still exist.
  FreeFoot(competition, record->Cell(schedule_cell::kHorseFoot), classNo);
  competition.ScheduleList.Remove(record);
  competition.state.UnsavedData = true;
  return true;
}

bool IsScheduledStriker(const Competition& competition, int competitorNo) {
  const DSNode* competitor = competition.CompetitorList.FindKey(std::to_string(competitorNo));
  if (competitor == nullptr) return false;
  // The striker cell names a competitor whose number the name look-up gives: the last of
  // that display name.
  const std::string name = DisplayName(*competitor);
  bool named = false;
  for (const DSNode& record : competition.ScheduleList)
    if (record.Cell(schedule_cell::kActiveStriker) == name) {
      named = true;
      break;
    }
  // When two competitors share a display name, only the number the look-up returns counts. For
  // example, if 4 and 9 are both "J Smith" and the look-up gives 9, then competitor 4 answers
  // false even though the name is in a striker cell.
  return named && CompNumber(competition, name) == competitorNo;
}

int CountAllocated(const Competition& competition, int classNo) {
  DSNode pattern;
  pattern.SetCell(schedule_cell::kClass, std::to_string(classNo));
  pattern.SetCell(schedule_cell::kInSched, "Y");
  return competition.ScheduleList.CountSame(pattern);
}

void Unallocate(Competition& competition, DSNode& record) {
  // The foot is freed first, because the loop below empties the foot cell it reads.
  FreeFootOf(competition, record.Cell(schedule_cell::kHorseFoot), ReadInt(record.Cell(schedule_cell::kClass)),
             ReadInt(record.Cell(schedule_cell::kCompetitor)));
  record.SetCell(schedule_cell::kInSched, "N");
  for (const int cell : {schedule_cell::kRound, schedule_cell::kFire, schedule_cell::kStart,
                         schedule_cell::kFinish, schedule_cell::kHorseFoot})
    record.SetCell(cell, "");
  competition.state.UnsavedData = true;
}

int UnallocateClass(Competition& competition, Dialogs& dialogs, int classNo) {
  // Every record of the class is taken, placed or not, and the message is shown even when the
  // count is 0.
  const int count = UnallocateWhere(competition, classNo, [](const DSNode&) { return true; });
  dialogs.ShowInfo("Please Note", std::to_string(count) + " Competitor have been unallocated from Schedule");
  return count;
}

int UnallocateBeyond(Competition& competition, int classNo, int rounds, int fires) {
  return UnallocateWhere(competition, classNo, [rounds, fires](const DSNode& record) {
    // With rounds 2 and fires 5, a record in round 3 at fire 1 goes, and so does one in round 2 at
    // fire 6.
    return ReadInt(record.Cell(schedule_cell::kRound)) > rounds || ReadInt(record.Cell(schedule_cell::kFire)) > fires;
  });
}

int UnallocateHorse(Competition& competition, int classNo, int horse) {
  return UnallocateWhere(competition, classNo, [horse](const DSNode& record) {
    const std::string_view foot = record.Cell(schedule_cell::kHorseFoot);
    // An empty foot is skipped before it is read as a number, so an unplaced record never matches
    // a horse.
    return !foot.empty() && ReadInt(foot) == horse;
  });
}

}  // namespace quenchel
