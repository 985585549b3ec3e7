#pragma once
// Random choices, injectable so that the allocation is repeatable in tests. The program
// seeds its generator from the clock at every allocation run; tests use a fixed stream.

#include <cstdint>
#include <random>

namespace quenchel {

class RandomNumbers {
 public:
  virtual ~RandomNumbers() = default;
  // Called at the start of every run that draws: the program takes a fresh seed.
  virtual void Reseed() = 0;
  // A number taken modulo n: 0 .. n-1, and 0 when n is 0 or less.
  virtual int Below(int n) = 0;
};

// The generator shared by both implementations: a 32-bit Mersenne twister, whose stream
// is the same on every platform for the same seed.
class SeededRandom : public RandomNumbers {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  // Keeps its stream: a run after a run continues where the first stopped.
  void Reseed() override {}
  int Below(int n) override;

 protected:
  void SeedWith(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

// The program's generator: each run seeds it from the current time.
class ClockSeededRandom final : public SeededRandom {
 public:
  ClockSeededRandom();
  void Reseed() override;
};

}  // namespace quenchel
