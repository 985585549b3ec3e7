/*
 * Draws numbers from a Mersenne twister; the clock-seeded variant takes its seed from the system
 * clock at construction and at every Reseed.
 */
#include "platform/random_numbers.h"

#include <chrono>

namespace quenchel {

namespace {

std::uint32_t SeedFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the upper 32 bits of the tick count into the lower ones, so both halves affect the seed.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

int SeededRandom::Below(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(engine_() % static_cast<std::uint32_t>(n));
}

ClockSeededRandom::ClockSeededRandom() : SeededRandom(SeedFromClock()) {}

void ClockSeededRandom::Reseed() { SeedWith(SeedFromClock()); }

}  // namespace quenchel
