/*
 * Turns steady-clock readings into seconds and takes the medians that the paired benchmarks
 * report.
 */
#include "paired_timing.h"

#include <algorithm>

namespace quenchel {

double SecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Taken by value, so the sort leaves the caller's vector untouched. Empty input gives 0, and an
// even count averages the middle two: {1, 2, 3, 4} gives 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace quenchel
