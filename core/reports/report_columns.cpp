/*
 * Lays out a report's column headings in a grid and records where its field, total and tie-break
 * columns fall. BuildReportColumns resets the grid to one heading row and writes the identity
 * headings chosen by the report's template. Except for the "TI" template, it then adds one column
 * per selected class field and a total column; a tie-break column always ends the row. With letter
 * headings, each field column gets a letter, and the matching key lines are collected in
 * ReportColumns.
 */
#include "reports/report_columns.h"

#include <string_view>

#include "reports/rep_fields.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/grid_utils.h"
#include "store/values.h"

namespace quenchel {
namespace {

constexpr int kMaxKeyLines = 99;
constexpr int kShortClassNameCell = 10;

// Widens the grid by one column and heads it, so callers read the new column's index as ColCount()
// - 1.
void AppendColumn(Grid& grid, std::string_view heading) {
  grid.SetColCount(grid.ColCount() + 1);
  grid.SetCell(grid.ColCount() - 1, 0, heading);
}

// Writes the identity headings; returns the number of identity columns.
int WriteIdentityColumns(Grid& grid, const DSNode& report) {
  const std::string_view layout = report.Cell(report_cell::kTemplate);
  std::vector<std::string_view> headings;
  // "IT" gives four identity columns, "T" two, and "TI" seven, whose third heading is blank unless
  // individual positions are shown; any other template falls back to three individual columns.
  if (layout == "IT") {
    headings = {"Ind.Pos.", "Name", "No.", "Team"};
  } else if (layout == "T") {
    headings = {"Team Pos.", "Team"};
  } else if (layout == "TI") {
    headings = {"Team Pos.", "Team", report.CellIs(report_cell::kShowIndividualPosition, "Y") ? "Ind.Pos." : "",
                "Ind.No.", "Name", "Ind Total", "Team Total"};
  } else {
    headings = {"Ind.Pos.", "Name", " No."};
  }
  // Resizes the grid to the heading count, replacing the three columns set up by the caller.
  grid.SetColCount(static_cast<int>(headings.size()));
  for (int column = 0; column < grid.ColCount(); ++column) {
    grid.SetCell(column, 0, headings[static_cast<std::size_t>(column)]);
  }
  return grid.ColCount();
}

std::string FieldListTitle(const Competition& competition, int classNo, int field) {
  for (const DSNode& record : competition.FieldList) {
    // Matches the class number in cell 0; the title of field n sits in cell n + 1. A class with no
    // record gives an empty title.
    if (ReadInt(record.Cell(0)) == classNo) return record.CellString(field + 1);
  }
  return {};
}

void WriteFieldColumns(Competition& competition, Grid& grid, const DSNode& report, ReportColumns& columns) {
  const int reportNo = ReadInt(report.Cell(report_cell::kNumber));
  const bool shortNames = report.CellIs(report_cell::kShortClassNames, "Y");
  const bool letters = report.CellIs(report_cell::kLetterHeadings, "Y");
  const bool tieBreakInUse = report.CellIs(report_cell::kTieBreakInUse, "Y");
  int lettered = 0;
  for (const DSNode& classRecord : competition.ClassList) {
    const int classNo = ReadInt(classRecord.Cell(0));
    for (int field = 1; field <= kReportFieldCount; ++field) {
      const std::string flag = GetRepFieldFlag(competition, reportNo, classNo, field);
      // A flag of "N" leaves the field out; every other flag makes a column.
      if (flag == "N") continue;
      if (!letters) {
        if (competition.state.DataCheckMode) {
          // For example, class 3 field 7 is headed " 3- 7".
          AppendColumn(grid, " " + FormatInt("%2d", classNo) + "-" + FormatInt("%2d", field));
        } else if (shortNames) {
          AppendColumn(grid, classRecord.CellString(kShortClassNameCell) + " " +
                                 FieldTitleFor(competition, reportNo, classNo, field));
        } else {
          AppendColumn(grid, FieldTitleFor(competition, reportNo, classNo, field));
        }
        continue;
      }
      // Letters run on in character order past "Z".
      const char letter = static_cast<char>('A' + lettered);
      // Only fields flagged "B" count toward the tie break, and only when the report uses tie
      // breaks; such a column is headed, for example, "   C* ".
      const bool tieBreakField = flag == "B" && tieBreakInUse;
      const std::string mark = std::string(1, letter) + (tieBreakField ? "*" : "");
      AppendColumn(grid, "   " + mark + " ");
      // Key lines stop after 99 entries, but lettering goes on, so every field column still gets a
      // heading.
      if (lettered < kMaxKeyLines) {
        const std::string className = classRecord.CellString(shortNames ? kShortClassNameCell : 1);
        std::string line = "   " + mark + (tieBreakField ? " -  " : " - ") + className + " - " +
                           FieldListTitle(competition, classNo, field);
        // Any '*' in the line adds the suffix, including one that comes from a class name or field
        // title.
        if (line.find('*') != std::string::npos) line += " (Tie Break)";
        columns.keyLines.push_back(std::move(line));
      }
      ++lettered;
    }
  }
}

}  // namespace

ReportColumns BuildReportColumns(Competition& competition, Grid& grid, const DSNode& report) {
  // Sorted as ComputeReport sorts it, so the columns follow the class order that ReportFiller
  // walks when it fills them.
  competition.ClassList.SortByCell1('b');
  ReportColumns columns;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  ClearGrid(grid);
  for (int column = 0; column < grid.ColCount(); ++column) grid.SetCell(column, 0, "");
  const int identityColumns = WriteIdentityColumns(grid, report);
  // With letter headings the key has its title and end even when no column is lettered
  // (a team report of totals only), so that its page still shows the key's title.
  const bool letters = report.CellIs(report_cell::kLetterHeadings, "Y");
  if (letters) columns.keyLines.emplace_back("Key to Score fields");
  if (report.CellIs(report_cell::kTemplate, "TI")) {
    // With "TI" no field columns are written; the total is the last identity column, "Team Total",
    // and firstFieldColumn keeps its default.
    columns.totalColumn = identityColumns - 1;
  } else {
    columns.firstFieldColumn = identityColumns;
    WriteFieldColumns(competition, grid, report, columns);
    AppendColumn(grid, report.CellIs(report_cell::kShortClassNames, "Y") ? "Grand-Total" : "Total");
    columns.totalColumn = grid.ColCount() - 1;
  }
  if (letters) columns.keyLines.emplace_back("End");
  // Always appended, but headed only when the tie break is shown; ComputeReport drops the last
  // column when it is not shown, so this column must stay last.
  AppendColumn(grid, report.CellIs(report_cell::kShowTieBreak, "Y") ? "Tie Break(*)" : "");
  columns.tieBreakColumn = grid.ColCount() - 1;
  return columns;
}

std::string FormatFieldValue(const Competition& competition, const DSNode& score, int field, Dialogs& dialogs) {
  // Field n of a score record is read from cell n + 1, because cell 0 holds the competitor number.
  return FormatScore(competition.settings.ScoreFormat, score.Cell(field + 1), dialogs);
}

}  // namespace quenchel
