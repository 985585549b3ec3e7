/*
 * Creates, finds and renames teams in the competition's TeamList, matching a team by the name in
 * its cell 0 and a competitor by the exact text of its team cell.
 */
#include "setup/team_records.h"

#include "schedule/schedule_lookups.h"
#include "store/competition.h"

namespace quenchel {

DSNode NewTeamRecord(std::string_view name) { return MakeRecord({name, "0.0", "0.0"}); }

DSNode* FindTeam(Competition& competition, std::string_view name) {
  for (DSNode& team : competition.TeamList)
    if (team.Cell(0) == name) return &team;
  return nullptr;
}

int RenameCompetitorsTeam(Competition& competition, std::string_view oldName, std::string_view newName) {
  int renamed = 0;
  for (DSNode& competitor : competition.CompetitorList) {
    if (competitor.Cell(competitor_cell::kTeam) != oldName) continue;
    competitor.SetCell(competitor_cell::kTeam, newName);
    ++renamed;
  }
  return renamed;
}

}  // namespace quenchel
