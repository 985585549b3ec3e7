#pragma once
// The rules a placement must satisfy: no one twice in a round (RoundClashTest), a fire
// shared only by one team (FireTeamCheck), and nobody at two places at once across
// classes (the clash index behind TimeClashCheck).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "schedule/date_time_text.h"

namespace quenchel {

class Competition;
class DSNode;
class Grid;

// Competitor numbers by display name, the last competitor of a name winning as CompNumber
// answers; built once so that a scan does not walk the competitors per question.
class DisplayNameIndex {
 public:
  explicit DisplayNameIndex(const Competition& competition);
  // 0 for an empty or unknown name.
  int NumberOf(std::string_view displayName) const;

 private:
  std::unordered_map<std::string, int> numbers_;
};

// Empty text, or the message of the last clash found among the table's places of `round`
// (Test 1 with one competitor per fire: the name strikes there; Test 2: the name competes
// there; Test 4: the name's striker strikes there).
std::string RoundClashTest(const Competition& competition, const Grid& table, int perFire, std::string_view name,
                           int round);

// With one competitor per fire, true. Otherwise false when a place of the round and fire
// shows a team other than `team`.
bool FireTeamCheck(const Grid& table, int perFire, int fire, int round, std::string_view team);

// When a place is worked: from its start less the class's preparation time to its finish.
struct PlaceTiming {
  DateTimeSeconds start = 0;
  DateTimeSeconds finish = 0;
};
// The timing of a table row for a class with this preparation time; none when the place
// cannot be timed (its round has no record, so it has no date or times).
std::optional<PlaceTiming> TimePlace(const Grid& table, int row, DateTimeSeconds prepTime);
// A class's preparation time (class cell 8) in seconds; 0 when unset or unreadable.
DateTimeSeconds PrepTimeOf(const Competition& competition, int classNo);

// The timed schedule entries of every class but one, by the people in them (competitor
// and striker), in list order. Built once per scan: checking a place then looks at the
// entries of one person only. Holds pointers into the ScheduleList; rebuild it after
// records of the other classes change.
class ClashIndex {
 public:
  ClashIndex(const Competition& competition, const DisplayNameIndex& names, int activeClass);

  // Clashes of `person` (a competitor number; 0 gives 0) placed at `place`, whose
  // striker is `placeStriker` (0 when none), with the entries of the other classes. One
  // status line per clash is appended to `lines`. An entry clashes when it lies on the
  // same weekday and the place starts inside it, finishes inside it or encloses it; the
  // ends count as inside.
  int Check(const Competition& competition, const PlaceTiming& place, int person, int placeStriker,
            std::vector<std::string>& lines) const;

 private:
  struct Entry {
    const DSNode* record;
    int competitor;
    int striker;
    DateTimeSeconds tdStart;
    DateTimeSeconds start;  // TD Start less the entry's class's preparation time
    DateTimeSeconds finish;
  };
  std::vector<Entry> entries_;
  std::unordered_map<int, std::vector<int>> byPerson_;
};

}  // namespace quenchel
