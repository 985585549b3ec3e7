#pragma once
// Finding competitors by number and by the name the striker lists show ("First Last"),
// and the number Auto Numbers proposes for the next competitor.

#include <string>
#include <string_view>

namespace quenchel {

class Competition;
class DSNode;

// The number of the first competitor (in list order) shown as `name`; 0 when none.
int CompetitorNumberByName(const Competition& competition, std::string_view name);
// "First Last" of the competitor with this number; "Not Found" when there is none.
std::string CompetitorNameByNumber(const Competition& competition, int competitorNo);
// The first number above LowestCompetitorNumber that no competitor has.
int NextFreeCompetitorNumber(const Competition& competition);

}  // namespace quenchel
