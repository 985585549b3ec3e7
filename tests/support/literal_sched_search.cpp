/*
 * Rebuilds the search table from ScheduleList. For each record it joins the number, display name,
 * team, class name, round, fire and four more cells into one comma-separated line. It skips the
 * record when the search text is not empty and is not a substring of that line. Otherwise the
 * table grows by one row and the cells are written. Name, team and class lookups run once per
 * record, whether or not the record is shown.
 */
#include "support/literal_sched_search.h"

#include <string>

#include "schedule/schedule_lookups.h"
#include "setup/class_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/grid_utils.h"

namespace quenchel::testsupport {

namespace {

std::string Copy(std::string_view text, std::size_t from, std::size_t count) {
  // substr clamps `count`, so a 13-character text read from 11 with count 5 yields 2 characters; a
  // start past the end yields an empty string.
  return from >= text.size() ? std::string() : std::string(text.substr(from, count));
}

}  // namespace

void LiteralFillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid) {
  // This leaves a heading row and one empty row. Each shown record adds a row ahead of use, so the
  // last row stays empty until it is dropped at the end.
  grid.SetRowCount(2);
  ClearGrid(grid);
  int next = 1;
  for (const DSNode& record : competition.ScheduleList) {
    const int number = ReadInt(record.Cell(0));
    const std::string name = DisplayNameOf(competition, number);
    const std::string team = FindCompTeam(competition, number);
    const std::string className = ClassNameByNumber(competition, ReadInt(record.Cell(1)));
    const std::string line = std::string(record.Cell(0)) + "," + name + "," + team + "," + className + "," +
                             std::string(record.Cell(2)) + " Round," + std::string(record.Cell(3)) + " Fire," +
                             std::string(record.Cell(9)) + "," + std::string(record.Cell(10)) + "," +
                             std::string(record.Cell(4)) + "," + std::string(record.Cell(8));
    if (!searchText.empty() && line.find(searchText) == std::string::npos) continue;
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetCell(0, next, record.Cell(0));
    grid.SetCell(1, next, name);
    grid.SetCell(7, next, team);
    // The search line still contains the class name when the number is 0; only the cell is left
    // blank.
    grid.SetCell(2, next, number == 0 ? std::string() : className);
    grid.SetCell(3, next, ReadInt(record.Cell(2)) != 0 ? std::string(record.Cell(2)) + " Round" : std::string());
    grid.SetCell(4, next, ReadInt(record.Cell(3)) != 0 ? std::string(record.Cell(3)) + " Fire" : std::string());
    grid.SetCell(8, next, Copy(record.Cell(9), 0, 10));
    grid.SetCell(9, next, Copy(record.Cell(9), 11, 5));
    grid.SetCell(10, next, Copy(record.Cell(10), 11, 5));
    grid.SetCell(6, next, record.Cell(4));
    grid.SetCell(5, next, record.Cell(8));
    ++next;
  }
  // The spare row is dropped only when at least one record was shown; with no match, row 1 stays
  // as the empty row.
  if (grid.RowCount() > 2) grid.SetRowCount(grid.RowCount() - 1);
}

}  // namespace quenchel::testsupport
