/*
 * Fills a grid with the competitor list the direct way. Row 0 gets the headings of the columns the
 * display turns on. Then each competitor whose search text contains the filter is appended as a
 * new row. Headings and row cells follow the same order (number and names, team and striker,
 * address and telephones, one column per class), so both blocks must change together. An empty
 * filter lists every competitor.
 */
#include "support/literal_competitor_grid.h"

#include <string>
#include <vector>

#include "scoring/score_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel::testsupport {

void LiteralFillCompetitorGrid(const Competition& competition, const CompetitorDisplay& display,
                               std::string_view filter, Grid& grid) {
  std::vector<std::string> headings{"No.", "First", "Last"};
  if (display.teamStriker) headings.insert(headings.end(), {"Team", "Striker"});
  if (display.addressTelephone) headings.insert(headings.end(), {"Add1", "Add2", "Add3", "Add4", "Tel1", "Tel2"});
  if (display.classesEntered)
    for (const DSNode& classRecord : competition.ClassList)
      headings.emplace_back(classRecord.Cell(display.shortClassNames ? 10 : 1));
  grid.SetColCount(static_cast<int>(headings.size()));
  grid.SetRowCount(1);
  for (std::size_t column = 0; column < headings.size(); ++column) grid.SetCell(static_cast<int>(column), 0, headings[column]);

  for (const DSNode& record : competition.CompetitorList) {
    // Cells 0 and 1 are joined without a space: key "12", first "Ann" and last "Lee" give " 12Ann
    // Lee".
    std::string search = " " + record.CellString(0) + record.CellString(1) + " " + record.CellString(2);
    if (display.teamStriker) search += " " + record.CellString(3) + " " + record.CellString(4);
    if (display.addressTelephone)
      for (int cell : {5, 6, 7, 8, 10, 11}) search += " " + record.CellString(cell);
    // The filter matches anywhere in the joined text, so it can span a cell boundary.
    if (!filter.empty() && search.find(filter) == std::string::npos) continue;

    const int row = grid.RowCount();
    grid.SetRowCount(row + 1);
    int column = 0;
    for (int cell : {0, 1, 2}) grid.SetCell(column++, row, record.Cell(cell));
    if (display.teamStriker)
      for (int cell : {3, 4}) grid.SetCell(column++, row, record.Cell(cell));
    if (display.addressTelephone)
      for (int cell : {5, 6, 7, 8, 10, 11}) grid.SetCell(column++, row, record.Cell(cell));
    if (display.classesEntered)
      for (const DSNode& classRecord : competition.ClassList)
        grid.SetCell(column++, row,
                     ScoreExists(competition, ReadInt(classRecord.Cell(0)), ReadInt(record.Cell(0))) ? kEnteredMark : "");
  }
}

}  // namespace quenchel::testsupport
