/*
 * Builds the schedule's place table for one class. ReadPlaceTableShape gathers the class's rounds,
 * fires, competitors per fire, horse count and two show settings. FillPlaceTable lays out one row
 * per place, in round, fire and position order, under a heading row. Each row takes its round's
 * times and date from RoundList and its fire title from ForgeList. A placed row takes its
 * competitor, foot, team and striker from the matching ScheduleList record. Looking up a place
 * writes "1" into a record whose position is empty or 0, so both FindPlace and the table fill can
 * change ScheduleList records.
 */
#include "schedule/place_table.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/date_values.h"
#include "store/time_values.h"

namespace quenchel {

namespace {

// RoundList cells.
constexpr int kRoundStart = 2;
constexpr int kRoundFinish = 3;
constexpr int kRoundStartDateTime = 6;
// kForgeTitle indexes ForgeList records, not RoundList ones.
constexpr int kForgeTitle = 2;

// Reads a record's position as the place look-up does, writing "1" for an empty or 0 one.
int ReadPosition(DSNode& record) {
  // Once written, a record with no position counts as position 1. With two such records in one
  // fire, both claim place 1, and the look-ups return the earlier one in list order.
  const int position = ReadInt(record.Cell(schedule_cell::kPosition));
  if (position != 0) return position;
  record.SetCell(schedule_cell::kPosition, "1");
  return 1;
}

bool IsPlace(const DSNode& record, int classNo, int round, int fire) {
  return ReadInt(record.Cell(schedule_cell::kClass)) == classNo && ReadInt(record.Cell(schedule_cell::kRound)) == round &&
         ReadInt(record.Cell(schedule_cell::kFire)) == fire;
}

// The records of one class by (round, fire), each group in list order: FindPlace within a
// group visits exactly the records the list walk would compare.
class PlaceGroups {
 public:
  PlaceGroups(Competition& competition, int classNo) {
    // Records of other classes are skipped, so later look-ups walk only the class's own records;
    // within each (round, fire) key the list order is kept.
    for (DSNode& record : competition.ScheduleList) {
      if (ReadInt(record.Cell(schedule_cell::kClass)) != classNo) continue;
      groups_[{ReadInt(record.Cell(schedule_cell::kRound)), ReadInt(record.Cell(schedule_cell::kFire))}].push_back(
          &record);
    }
  }
  DSNode* Find(int round, int fire, int position) {
    // A missing (round, fire) key means the class has no record in that fire.
    const auto group = groups_.find({round, fire});
    if (group == groups_.end()) return nullptr;
    for (DSNode* record : group->second)
      if (ReadPosition(*record) == position) return record;
    return nullptr;
  }

 private:
  std::map<std::pair<int, int>, std::vector<DSNode*>> groups_;
};

void SetHeadings(Grid& table, const PlaceTableShape& shape) {
  using namespace place_col;
  const std::pair<int, std::string_view> headings[] = {
      {kClass, "id Class"}, {kRound, "Round"},   {kFireTitle, "Fire"}, {kNumber, "No."},     {kCompetitor, "Competitor"},
      {kStart, "Start"},    {kFinish, "Finish"}, {kDate, "Date"},      {kDay, "Day"},        {kPosition, "No on Fire"},
      {kFire, "Fire Ref."}};
  for (const auto& [column, text] : headings) table.SetCell(column, 0, text);
  // An optional column gets an empty heading when its setting is off, so the column stays but is
  // untitled.
  table.SetCell(kFoot, 0, shape.horses > 0 ? "Index/Foot/Horse" : "");
  table.SetCell(kStriker, 0, shape.showStrikers ? "Striker Name    " : "");
  table.SetCell(kTeam, 0, shape.showTeams ? "Team" : "");
}

}  // namespace

DSNode* FindPlace(Competition& competition, int classNo, int round, int fire, int position) {
  // The whole list is walked in order until the first match, so ReadPosition writes only into
  // records of the same class, round and fire visited before it.
  for (DSNode& record : competition.ScheduleList)
    if (IsPlace(record, classNo, round, fire) && ReadPosition(record) == position) return &record;
  return nullptr;
}

PlaceTableShape ReadPlaceTableShape(const Competition& competition, Dialogs& dialogs, int classNo) {
  PlaceTableShape shape;
  shape.rounds = GetRounds(competition, dialogs, classNo);
  shape.fires = GetForges(competition, dialogs, classNo);
  shape.perFire = GetCompsPerFire(competition, dialogs, classNo);
  shape.horses = GetHorses(competition, dialogs, classNo);
  shape.showStrikers = GetShowSchedStriker(competition, dialogs, classNo);
  shape.showTeams = GetShowSchedTeam(competition, dialogs, classNo);
  return shape;
}

void FillPlaceTable(Competition& competition, int classNo, int round, const PlaceTableShape& shape, Grid& table) {
  using namespace place_col;
  // Round 0 asks for every round 1..shape.rounds; any other value shows that round alone.
  const bool allRounds = round == 0;
  const int firstRound = allRounds ? 1 : round;
  const int lastRound = allRounds ? shape.rounds : round;
  const int roundsShown = std::max(0, lastRound - firstRound + 1);
  // E.g. all of 3 rounds with 4 fires and 5 per fire gives 60 places and a table of 61 rows with
  // the heading. A zero or negative count gives 0 places.
  const int places = roundsShown * std::max(0, shape.fires) * std::max(0, shape.perFire);

  // Assigning a new Grid discards the previous contents, so every build starts over.
  table = Grid(kCount, places + 1);
  table.SetFixedRows(1);
  table.SetFixedCols(3);
  SetHeadings(table, shape);

  const std::string classText = std::to_string(classNo);
  std::vector<std::string> fireTitles;
  for (int f = 1; f <= shape.fires; ++f) {
    const DSNode* forge = competition.ForgeList.FindKey2(classText, std::to_string(f));
    // In the all-rounds view titles are indented by three blanks, and a fire without a ForgeList
    // record is titled "Unallocated in Schedule".
    fireTitles.push_back((allRounds ? "   " : "") +
                         (forge == nullptr ? std::string("Unallocated in Schedule") : forge->CellString(kForgeTitle)));
  }

  PlaceGroups groups(competition, classNo);
  if (allRounds) {
    for (int r = firstRound; r <= lastRound; ++r)
      for (int f = 1; f <= shape.fires; ++f)
        for (int i = 1; i <= shape.perFire; ++i) groups.Find(r, f, i);
  }

  int row = 1;
  for (int r = firstRound; r <= lastRound; ++r) {
    const DSNode* roundRecord = competition.RoundList.FindKey2(classText, std::to_string(r));
    std::string date, day;
    if (roundRecord != nullptr) {
      // The first ten characters of the start date-time are taken as the date; a date that does
      // not parse leaves the day empty.
      date = std::string(roundRecord->Cell(kRoundStartDateTime).substr(0, 10));
      if (const auto parsed = ParseDate(date)) day = DayName(*parsed);
    }
    for (int f = 1; f <= shape.fires; ++f) {
      for (int i = 1; i <= shape.perFire; ++i, ++row) {
        table.SetCell(kClass, row, classText);
        table.SetCell(kRound, row, std::to_string(r));
        table.SetCell(kFire, row, std::to_string(f));
        table.SetCell(kPosition, row, std::to_string(i));
        // Only a fire's first row carries its title, which marks where each fire begins.
        if (i == 1) table.SetCell(kFireTitle, row, fireTitles[static_cast<std::size_t>(f - 1)]);
        // A round without a RoundList record leaves its start, finish, date and day cells
        // unwritten.
        if (roundRecord != nullptr) {
          table.SetCell(kStart, row, roundRecord->Cell(kRoundStart));
          table.SetCell(kFinish, row, roundRecord->Cell(kRoundFinish));
          table.SetCell(kDate, row, date);
          table.SetCell(kDay, row, day);
        }
        const DSNode* placed = groups.Find(r, f, i);
        // An empty place keeps only its key cells and titles; its foot, number, name, team and
        // striker cells are not written.
        if (placed == nullptr) continue;
        // The number is read as an integer for the name and team look-ups, while the number cell
        // shows the record's text as stored.
        const int number = ReadInt(placed->Cell(schedule_cell::kCompetitor));
        table.SetCell(kFoot, row, placed->Cell(schedule_cell::kHorseFoot));
        table.SetCell(kNumber, row, placed->Cell(schedule_cell::kCompetitor));
        table.SetCell(kCompetitor, row, DisplayNameOf(competition, number));
        // Team and striker cells are written only when their columns are shown, matching the
        // headings.
        if (shape.showTeams) table.SetCell(kTeam, row, FindCompTeam(competition, number));
        if (shape.showStrikers) table.SetCell(kStriker, row, placed->Cell(schedule_cell::kActiveStriker));
      }
    }
  }
}

}  // namespace quenchel
