/*
 * Builds small competitions for the scoring tests. A class gets a field count and a titles record
 * naming each field, a competitor gets names and a team, and a stored score record is created
 * empty before its field texts and total are written.
 */
#pragma once
// A small competition for the scoring tests: classes with named score fields, competitors
// and their entries.

#include <string>
#include <string_view>

#include "scoring/score_records.h"
#include "store/competition.h"

namespace quenchel::scoringtest {

inline void AddClass(Competition& competition, int classNo, std::string_view name, int fields) {
  DSNode record;
  record.SetCell(0, std::to_string(classNo));
  record.SetCell(1, name);
  record.SetCell(2, std::to_string(fields));
  competition.ClassList.AddSorted(record);
  DSNode titles;
  titles.SetCell(0, std::to_string(classNo));
  titles.SetCell(1, std::to_string(fields));
  // Titles go in cells 2 to 17, from F1 for field 1 up to F16, so a class of 3 fields fills cells
  // 2, 3 and 4. A larger count still gets only 16 titles while cell 1 keeps the full count. Cell
  // 18 always holds "Total".
  for (int i = 1; i <= fields && i <= 16; ++i) titles.SetCell(i + 1, "F" + std::to_string(i));
  titles.SetCell(18, "Total");
  competition.FieldList.AddSorted(titles);
}

inline void AddCompetitor(Competition& competition, int number, std::string_view first, std::string_view last,
                          std::string_view team = "") {
  DSNode record;
  record.SetCell(0, std::to_string(number));
  record.SetCell(1, first);
  record.SetCell(2, last);
  record.SetCell(3, team);
  competition.CompetitorList.AddSorted(record);
}

// Sets the stored field texts (from field 1) and total of an entered competitor.
inline void SetScore(Competition& competition, int classNo, int competitorNo, std::initializer_list<std::string_view> fields,
                     std::string_view total) {
  // Creating the empty record first lets a score be set for a number with no competitor record,
  // such as a deleted one. The texts fill cells in order from cell 2, and later field cells stay
  // as created.
  if (!ScoreExists(competition, classNo, competitorNo)) CreateEmptyScore(competition, classNo, competitorNo);
  DSNode* score = competition.ScoreList.FindKey2(std::to_string(competitorNo), std::to_string(classNo));
  int cell = 2;
  for (std::string_view field : fields) score->SetCell(cell++, field);
  score->SetCell(18, total);
}

}  // namespace quenchel::scoringtest
