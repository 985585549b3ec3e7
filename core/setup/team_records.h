#pragma once
// Team records and the competitors' link to them, which is the team name in competitor
// cell 3.

#include <string>
#include <string_view>

namespace quenchel {

class Competition;
class DSNode;

// A new team: the name, and "0.0" as tie-break value and total until teams are ranked.
DSNode NewTeamRecord(std::string_view name);
// The first team with this name; none when there is none.
DSNode* FindTeam(Competition& competition, std::string_view name);
// Gives every competitor whose team is `oldName` the team `newName`; answers how many.
int RenameCompetitorsTeam(Competition& competition, std::string_view oldName, std::string_view newName);

}  // namespace quenchel
