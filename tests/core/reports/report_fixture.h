/*
 * Builds small competitions in memory for the results tests. ReportFixture adds classes, field
 * titles, competitors, scores and reports to one shared Competition through each list's AddSorted.
 * RowsOf and ColumnOf turn a Grid back into strings for comparison. Records are DSNode rows
 * addressed by cell index, so each helper decides which cell carries the key numbers and which
 * carry the values.
 */
#pragma once
// Small competitions built in code for the results engine tests.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"
#include "reports/rep_fields.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel::testing {

using Rows = std::vector<std::vector<std::string>>;

// Every row of the grid, heading row included, as texts.
inline Rows RowsOf(const Grid& grid) {
  Rows rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < grid.ColCount(); ++column) cells.emplace_back(grid.Cell(column, row));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Returns the cells of one column, skipping the heading row by starting at row 1.
inline std::vector<std::string> ColumnOf(const Grid& grid, int column) {
  std::vector<std::string> cells;
  for (int row = 1; row < grid.RowCount(); ++row) cells.emplace_back(grid.Cell(column, row));
  return cells;
}

class ReportFixture : public ::testing::Test {
 protected:
  void AddClass(int number, std::string_view name, std::string_view shortName = "") {
    DSNode record;
    // Cell 2 is 16 for every class; the key test lowers it to 2, and a selected field 3 then drops
    // out of the key.
    record.SetCell(0, std::to_string(number));
    record.SetCell(1, name);
    record.SetCell(2, "16");
    record.SetCell(10, shortName);
    competition.ClassList.AddSorted(record);
  }
  // Titles of fields 1.. of the class.
  void AddFieldTitles(int classNo, std::initializer_list<std::string_view> titles) {
    DSNode record;
    record.SetCell(0, std::to_string(classNo));
    // Titles start at cell 2, so field n's title lands in cell n + 1, the same offset AddScore
    // uses.
    int cell = 2;
    for (std::string_view title : titles) record.SetCell(cell++, title);
    competition.FieldList.AddSorted(record);
  }
  void AddCompetitor(int number, std::string_view first, std::string_view last, std::string_view team = "") {
    competition.CompetitorList.AddSorted(MakeRecord({std::to_string(number), first, last, team}));
  }
  // Values of score fields 1.. (field 17 is cell 18).
  void AddScore(int competitorNo, int classNo, std::initializer_list<std::pair<int, std::string_view>> values) {
    DSNode record;
    record.SetCell(0, std::to_string(competitorNo));
    record.SetCell(1, std::to_string(classNo));
    for (const auto& [field, value] : values) record.SetCell(field + 1, value);
    competition.ScoreList.AddSorted(record);
  }
  // A descending report with field-title headings, no tie-break and nothing shown extra.
  DSNode& AddReport(int number, std::string_view layout) {
    DSNode record;
    record.SetCell(0, std::to_string(number));
    record.SetCell(1, "Report " + std::to_string(number));
    record.SetCell(2, "Results");
    record.SetCell(5, "D");
    record.SetCell(6, layout);
    for (int cell : {7, 10, 15, 16, 17}) record.SetCell(cell, "N");
    // The returned reference lets a test change cells of the stored record after it has been
    // sorted in.
    return competition.ReportList.AddSorted(record);
  }
  void Select(int report, int classNo, std::initializer_list<int> fields, std::string_view flag = "Y") {
    // Each listed field gets the same flag through SetRepFieldFlag; the default "Y" selects the
    // field for the report.
    for (int field : fields) SetRepFieldFlag(competition, report, classNo, field, flag);
  }

  Competition competition;
  ScriptedDialogs dialogs;
};

}  // namespace quenchel::testing
