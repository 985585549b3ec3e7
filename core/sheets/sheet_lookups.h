#pragma once
// The look-ups the judges' sheet and the labels share: the class's shape, a fire's title
// and the team text after a name.

#include <string>

namespace quenchel {

class Competition;

struct ClassShapeCounts {
  int rounds = 0;   // R
  int fires = 0;    // F, the forges
  int perFire = 0;  // N, competitors per fire
};

// Read from the class's settings; an unknown class (or none) has no rounds or fires.
ClassShapeCounts ClassShapeOf(const Competition& competition, int classNo);

// The forge title of fire `fire` of the class; "Unallocated in Schedule" without a
// forge record.
std::string ForgeTitleOf(const Competition& competition, int classNo, int fire);

// " (team)" for a competitor with a team; nothing when the team is empty; the look-up's
// "Not Found in FindCompTeam()" in brackets when the number is unknown.
std::string TeamSuffix(const Competition& competition, int competitorNo);

}  // namespace quenchel
