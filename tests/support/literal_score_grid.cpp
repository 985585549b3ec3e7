/*
 * Fills the score grid of one class. The field count comes from cell 2 of the class record,
 * clamped to 0..16. Field titles come from FieldList, then there is one row per score record of
 * the class, with names looked up in CompetitorList. Field values and the cell-18 total are
 * formatted, and the count, average and grand total are returned as texts. Finally the literal gap
 * sort orders the rows by the grid's current sort column.
 */
#include "support/literal_score_grid.h"

#include <cstdlib>

#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/grid_utils.h"
#include "store/values.h"
#include "support/literal_grid_sort.h"

namespace quenchel::testsupport {

LiteralScoreSummary LiteralFillScoreGrid(const Competition& competition, int classNo, Grid& grid, Dialogs& dialogs) {
  int fields = 0;
  for (const DSNode& record : competition.ClassList)
    if (ReadInt(record.Cell(0)) == classNo) fields = ReadInt(record.Cell(2));
  if (fields < 0) fields = 0;
  if (fields > 16) fields = 16;
  const std::string format = competition.settings.ScoreFormat;

  // Columns 0–4 hold the row number, class, number, last and first names, then the fields, then
  // the total. Example: 3 fields give 9 columns, with the total in column 8.
  grid.SetColCount(fields + 6);
  grid.SetRowCount(2);
  ClearGrid(grid);
  grid.SetCell(0, 0, "");
  grid.SetCell(1, 0, "Class");
  grid.SetCell(2, 0, "No.   ");
  grid.SetCell(3, 0, "Last");
  grid.SetCell(4, 0, "First");
  for (int i = 1; i <= fields; ++i) {
    std::string title;
    for (const DSNode& record : competition.FieldList)
      if (ReadInt(record.Cell(0)) == classNo) title = record.CellString(i + 1);
    grid.SetCell(i + 4, 0, title);
  }
  grid.SetCell(fields + 5, 0, "Total     ");

  int row = 0;
  int count = 0;
  double total = 0;
  for (const DSNode& score : competition.ScoreList) {
    if (ReadInt(score.Cell(1)) != classNo) continue;
    ++row;
    // The grid starts with two rows, so the first score fills row 1. With no scores, row 1 stays
    // empty.
    if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
    const int number = ReadInt(score.Cell(0));
    std::string last = "Not Found";
    std::string first = "Not Found";
    for (const DSNode& competitor : competition.CompetitorList) {
      if (ReadInt(competitor.Cell(0)) != number) continue;
      last = competitor.CellString(2);
      first = competitor.CellString(1);
      break;
    }
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, std::to_string(classNo));
    grid.SetCell(2, row, std::to_string(number));
    grid.SetCell(3, row, last);
    grid.SetCell(4, row, first);
    for (int i = 1; i <= fields; ++i) {
      const std::string value = FormatScore(format, score.Cell(i + 1), dialogs);
      grid.SetCell(i + 4, row, value);
      // `count` counts non-empty field cells, not score rows. Example: two scores with 3 filled
      // fields each and totals 30 and 60 give count 6 and an average of 90/6 = 15.
      if (!value.empty()) ++count;
    }
    const std::string totalText = FormatScore(format, score.Cell(18), dialogs);
    if (!totalText.empty()) total += ScoreValue(totalText, dialogs);
    grid.SetCell(fields + 5, row, totalText.empty() ? totalText : totalText + "      ");
  }

  LiteralScoreSummary summary;
  summary.count = "Count: " + std::to_string(count);
  summary.average = count == 0 ? "Average: 0" : "Average: " + FormatFloat(format, total / count);
  summary.total = "Grid Total: " + FormatFloat(format, total);
  const int column = SortColumn(grid);
  // Columns 3 and 4, the names, sort as text and all others as numbers. Column 0 keeps its row
  // numbers in place.
  literal::SortGridColumn(grid, column, SortDescending(grid) ? "D" : "A", column == 3 || column == 4, true, dialogs);
  return summary;
}

}  // namespace quenchel::testsupport
