#pragma once
// Generated competitions for the schedule's randomized tests: classes with rounds (some
// without a round record), forges, horses, competitors with teams and strikers, and the
// schedule records of every class, placed and unplaced, with empty and 0 positions,
// midnight starts, entries a week apart, untimed entries and stale times.

#include <random>

namespace quenchel {

class Competition;

struct RandomScheduleShape {
  int classes = 3;
  int competitors = 40;
  // Two records may claim one place, and a placed record may name a foot it does not
  // hold; off where a test needs a consistent starting schedule.
  bool untidy = true;
};

void FillRandomSchedule(Competition& competition, std::mt19937& random, const RandomScheduleShape& shape);

}  // namespace quenchel
