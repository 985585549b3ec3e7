#pragma once
// The schedule's table build and clash check as they read word for word: a list walk per
// place and per check, with the look-ups by name and number each time. Oracles for the
// grouped build and the clash index.

#include <string>
#include <vector>

#include "schedule/place_table.h"

namespace quenchel {

class Competition;
class Grid;

// The PlaceTable of the class (round 0: all rounds, with the first sweep of FindPlace).
Grid LiteralPlaceTable(Competition& competition, int classNo, int round, const PlaceTableShape& shape);

// TimeClashCheck of `person` at the place of `row`, walking every schedule record.
int LiteralTimeClashCheck(const Competition& competition, const Grid& table, int row, int activeClass, int person,
                          std::vector<std::string>& lines);

}  // namespace quenchel
