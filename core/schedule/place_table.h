#pragma once
// The PlaceTable: one row per place of a class's schedule (round, fire, position on the
// fire) below one heading row, 14 columns of which 12 are shown. Rows go by round, then
// fire, then position.

#include <string_view>

#include "store/grid.h"

namespace quenchel {

class Competition;
class Dialogs;
class DSNode;

namespace place_col {
inline constexpr int kClass = 0;
inline constexpr int kRound = 1;
inline constexpr int kFireTitle = 2;
inline constexpr int kFoot = 3;
inline constexpr int kNumber = 4;
inline constexpr int kCompetitor = 5;  // empty: the place is free
inline constexpr int kStriker = 6;
inline constexpr int kTeam = 7;
inline constexpr int kStart = 8;
inline constexpr int kFinish = 9;
inline constexpr int kDate = 10;
inline constexpr int kDay = 11;
inline constexpr int kPosition = 12;
inline constexpr int kFire = 13;
inline constexpr int kCount = 14;
}  // namespace place_col

inline constexpr std::string_view kAllRounds = "All Rounds";

// The first schedule record whose class, round and fire read as these and whose position
// reads as `position`. A record of the class, round and fire met on the way with an empty
// or 0 position reads as position 1 and gets "1" written into it.
DSNode* FindPlace(Competition& competition, int classNo, int round, int fire, int position);

struct PlaceTableShape {
  int rounds = 0;
  int fires = 0;
  int perFire = 0;
  int horses = 0;
  bool showStrikers = false;
  bool showTeams = false;
};

// The class's shape as its settings give it (class 0 shows the getters' errors).
PlaceTableShape ReadPlaceTableShape(const Competition& competition, Dialogs& dialogs, int classNo);

// Fills `table` with the places of the class for round `round`, or for every round when
// `round` is 0. Placed records are found as FindPlace finds them (and their empty positions
// rewritten the same way), grouping the class's records once instead of a list walk per
// place.
void FillPlaceTable(Competition& competition, int classNo, int round, const PlaceTableShape& shape, Grid& table);

}  // namespace quenchel
