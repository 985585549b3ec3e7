#pragma once
// The look-ups the schedule names people and classes by. A competitor's display name is
// his first name, one blank and his last name; the schedule stores strikers by display
// name and finds people again by it. Look-ups by name take the first match in list
// order, except CompNumber, which takes the last. Display names are taken as unique.

#include <string>
#include <string_view>

namespace quenchel {

class Competition;
class Dialogs;
class DSNode;

// CompetitorList cells the schedule reads.
namespace competitor_cell {
inline constexpr int kNumber = 0;
inline constexpr int kFirstName = 1;
inline constexpr int kLastName = 2;
inline constexpr int kTeam = 3;
inline constexpr int kStriker = 4;
}  // namespace competitor_cell

// ClassList cells the schedule reads.
namespace class_setting_cell {
inline constexpr int kName = 1;
inline constexpr int kRounds = 3;
inline constexpr int kForges = 4;
inline constexpr int kHorses = 5;
inline constexpr int kPrepTime = 8;
inline constexpr int kLocation = 11;
inline constexpr int kCompsPerFire = 13;
inline constexpr int kSortFeet = 14;  // "N": the free feet of the first horse are shuffled
inline constexpr int kShowStrikers = 18;
inline constexpr int kShowTeams = 19;
}  // namespace class_setting_cell

// --- competitors ---------------------------------------------------------------------
// The competitor with this number; none when there is no such competitor.
DSNode* FindCompetitor(const Competition& competition, int competitorNo);
std::string DisplayName(const DSNode& competitor);
// The display name of the competitor with this number; "Not Found" when there is none.
std::string DisplayNameOf(const Competition& competition, int competitorNo);
// The number (cell 0) of the first competitor with this display name; "Number Not Found".
std::string CompNumberText(const Competition& competition, std::string_view displayName);
// The number of the last competitor with this display name; 0 when none (or the name is
// empty).
int CompNumber(const Competition& competition, std::string_view displayName);
// The striker (cell 4) and team (cell 3) of the first competitor with this display name;
// "Not Found" when none.
std::string StrikerByName(const Competition& competition, std::string_view displayName);
std::string TeamByName(const Competition& competition, std::string_view displayName);
// The team of the competitor with this number; "Not Found in FindCompTeam()" when none.
std::string FindCompTeam(const Competition& competition, int competitorNo);

// --- classes -------------------------------------------------------------------------
// The class record with this number; none when there is no such class.
const DSNode* ClassRecord(const Competition& competition, int classNo);
// The class's name (cell 1); "Not Found in FindClassName()" when there is no such class.
std::string FindClassName(const Competition& competition, int classNo);

// The class settings the schedule reads. An unknown class gives 0 (false, empty text).
// Class number 0 is a caller's error: a box "Error" / "Call to GetRounds AClass==0" (with
// the getter's own name) is shown and 0 answered.
int GetRounds(const Competition& competition, Dialogs& dialogs, int classNo);
int GetForges(const Competition& competition, Dialogs& dialogs, int classNo);
int GetHorses(const Competition& competition, Dialogs& dialogs, int classNo);
int GetCompsPerFire(const Competition& competition, Dialogs& dialogs, int classNo);
std::string GetLocation(const Competition& competition, Dialogs& dialogs, int classNo);
// True when the class's Show Strikers (cell 18) or Show Teams (cell 19) reads "1".
bool GetShowSchedStriker(const Competition& competition, Dialogs& dialogs, int classNo);
bool GetShowSchedTeam(const Competition& competition, Dialogs& dialogs, int classNo);
// Write "1" or "0" into cell 18 or 19 of the class; an unknown class changes nothing.
void SetShowSchedStriker(Competition& competition, int classNo, bool show);
void SetShowSchedTeam(Competition& competition, int classNo, bool show);

}  // namespace quenchel
