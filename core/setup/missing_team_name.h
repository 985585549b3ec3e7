#pragma once
// A team report meets an entered competitor without a team: the competitor form opens to
// edit that competitor with "* Team Name Needed" shown, and opens again (after telling
// why) for as long as the mark stays shown when it closes.

namespace quenchel {

class DSNode;
struct FormServices;

// True when the competitor has a team name afterwards.
bool DemandTeamName(const FormServices& services, DSNode& competitor);

}  // namespace quenchel
