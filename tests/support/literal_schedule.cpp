/*
 * Builds a class's place table and checks time clashes by walking the lists directly on every
 * call. LiteralPlaceTable writes a heading row, then one row per round, fire and position in that
 * nested order. It fills each row from ForgeList, RoundList and FindPlace, with name and team
 * looked up by competitor number. LiteralTimeClashCheck reads a row's date, start and finish,
 * moves the start earlier by the class's preparation time, and counts overlaps with schedule
 * records of other classes in which the person competes or strikes.
 */
#include "support/literal_schedule.h"

#include "schedule/date_time_text.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/date_values.h"
#include "store/grid.h"
#include "store/time_values.h"

namespace quenchel {

namespace {

DateTimeSeconds PrepTime(const Competition& competition, int classNo) {
  const DSNode* record = competition.ClassList.FindKey(std::to_string(classNo));
  // A missing class record or an unparsable cell 8 gives no preparation time, 0.
  return record == nullptr ? 0 : ParseTimeOfDay(record->Cell(8)).value_or(0);
}

}  // namespace

Grid LiteralPlaceTable(Competition& competition, int classNo, int round, const PlaceTableShape& shape) {
  using namespace place_col;
  // Round 0 spans rounds 1 to shape.rounds; any other value builds just that round.
  const int first = round == 0 ? 1 : round;
  const int last = round == 0 ? shape.rounds : round;
  Grid table(kCount, 1);
  table.SetFixedCols(3);
  for (const auto& [column, text] : {std::pair<int, const char*>{kClass, "id Class"}, {kRound, "Round"},
                                     {kFireTitle, "Fire"}, {kNumber, "No."}, {kCompetitor, "Competitor"},
                                     {kStart, "Start"}, {kFinish, "Finish"}, {kDate, "Date"}, {kDay, "Day"},
                                     {kPosition, "No on Fire"}, {kFire, "Fire Ref."}})
    table.SetCell(column, 0, text);
  if (shape.horses > 0) table.SetCell(kFoot, 0, "Index/Foot/Horse");
  if (shape.showStrikers) table.SetCell(kStriker, 0, "Striker Name    ");
  if (shape.showTeams) table.SetCell(kTeam, 0, "Team");
  // With all rounds, FindPlace first runs once over every place and its results are discarded; the
  // row loop below then calls it again for each place.
  if (round == 0)
    for (int r = first; r <= last; ++r)
      for (int f = 1; f <= shape.fires; ++f)
        for (int i = 1; i <= shape.perFire; ++i) FindPlace(competition, classNo, r, f, i);
  for (int r = first; r <= last; ++r)
    for (int f = 1; f <= shape.fires; ++f)
      for (int i = 1; i <= shape.perFire; ++i) {
        const int row = table.RowCount();
        table.SetRowCount(row + 1);
        table.SetCell(kClass, row, std::to_string(classNo));
        table.SetCell(kRound, row, std::to_string(r));
        table.SetCell(kFire, row, std::to_string(f));
        table.SetCell(kPosition, row, std::to_string(i));
        // Only the first position of a fire carries the fire title. In the all-rounds table it is
        // indented by three spaces.
        if (i == 1) {
          const DSNode* forge = competition.ForgeList.FindKey2(std::to_string(classNo), std::to_string(f));
          table.SetCell(kFireTitle, row,
                        std::string(round == 0 ? "   " : "") +
                            (forge == nullptr ? std::string("Unallocated in Schedule") : forge->CellString(2)));
        }
        if (const DSNode* rr = competition.RoundList.FindKey2(std::to_string(classNo), std::to_string(r))) {
          table.SetCell(kStart, row, rr->Cell(2));
          table.SetCell(kFinish, row, rr->Cell(3));
          table.SetCell(kDate, row, rr->Cell(6).substr(0, 10));
          const auto date = ParseDate(rr->Cell(6).substr(0, 10));
          // The day cell stays empty when the first ten characters of cell 6 do not parse as a
          // date.
          table.SetCell(kDay, row, date ? DayName(*date) : "");
        }
        if (const DSNode* s = FindPlace(competition, classNo, r, f, i)) {
          const int number = ReadInt(s->Cell(0));
          table.SetCell(kFoot, row, s->Cell(8));
          table.SetCell(kNumber, row, s->Cell(0));
          table.SetCell(kCompetitor, row, DisplayNameOf(competition, number));
          if (shape.showTeams) table.SetCell(kTeam, row, FindCompTeam(competition, number));
          if (shape.showStrikers) table.SetCell(kStriker, row, s->Cell(4));
        }
      }
  return table;
}

int LiteralTimeClashCheck(const Competition& competition, const Grid& table, int row, int activeClass, int person,
                          std::vector<std::string>& lines) {
  using namespace place_col;
  // Person 0 never clashes.
  if (person == 0) return 0;
  const std::string date(table.Cell(kDate, row));
  const auto placeStart = ParseDateTime(date + " " + std::string(table.Cell(kStart, row)));
  const auto placeFinish = ParseDateTime(date + " " + std::string(table.Cell(kFinish, row)));
  // A row with no date, or with a start or finish that does not parse, reports no clashes.
  if (date.empty() || !placeStart || !placeFinish) return 0;
  const DateTimeSeconds thisStart = *placeStart - PrepTime(competition, activeClass);
  const DateTimeSeconds thisFinish = *placeFinish;
  const std::string_view strikerName = table.Cell(kStriker, row);
  const int placeStriker = strikerName.empty() ? 0 : CompNumber(competition, strikerName);
  int count = 0;
  for (const DSNode& s : competition.ScheduleList) {
    const int classNo = ReadInt(s.Cell(schedule_cell::kClass));
    if (classNo == activeClass) continue;
    const int c = ReadInt(s.Cell(schedule_cell::kCompetitor));
    const int k = CompNumber(competition, s.Cell(schedule_cell::kActiveStriker));
    // Skips records where the person is neither the competitor nor the active striker.
    if (person != c && person != k) continue;
    std::string kind;
    if (person == c) kind = " Already Competing ";
    // When the person is both, the striker text wins. A named striker at this place then overrides
    // the text in the same order.
    if (person == k) kind = " Already Striking ";
    if (placeStriker != 0) {
      if (placeStriker == c) kind = " Already Competing ";
      if (placeStriker == k) kind = " Already Striking ";
    }
    // Records whose TD start does not read as nonzero are never compared.
    if (!ReadsNonZero(s.Cell(schedule_cell::kTDStart))) continue;
    const auto tdStart = ParseDateTime(s.Cell(schedule_cell::kTDStart));
    const auto tdFinish = ParseDateTime(s.Cell(schedule_cell::kTDFinish));
    if (!tdStart || !tdFinish) continue;
    const DateTimeSeconds sStart = *tdStart - PrepTime(competition, classNo);
    const DateTimeSeconds sFinish = *tdFinish;
    // Only the weekdays are compared, so two different dates that fall on the same weekday are
    // still checked for overlap.
    if (WeekdayOf(*tdStart) != WeekdayOf(thisStart)) continue;
    const std::string line = std::to_string(person) + " " + DisplayNameOf(competition, person) + kind + " in " +
                             FindClassName(competition, classNo) + " Round " + s.CellString(2) + " Start= " +
                             s.CellString(6) + " Finish = " + s.CellString(7);
    // The three tests add separately, so one record can count twice and push its line twice.
    // Example: record 10:00–12:00 against this place at 11:00–11:30 matches the start and finish
    // tests, count 2. At 09:00–13:00 only the third test matches, count 1. The third test excludes
    // the other two, so no record counts three times.
    if (sStart <= thisStart && thisStart <= sFinish) {
      ++count;
      lines.push_back(line);
    }
    if (sStart <= thisFinish && thisFinish <= sFinish) {
      ++count;
      lines.push_back(line);
    }
    if (sStart > thisStart && sFinish < thisFinish) {
      ++count;
      lines.push_back(line);
    }
  }
  return count;
}

}  // namespace quenchel
