#pragma once
// Timing for benchmarks that run the fast path and its baseline in the same iteration and
// report the median ratio: a wall clock and the median of the paired figures.

#include <chrono>
#include <vector>

namespace quenchel {

using BenchClock = std::chrono::steady_clock;

double SecondsSince(BenchClock::time_point start);
double Median(std::vector<double> values);

}  // namespace quenchel
