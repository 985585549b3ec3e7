/*
 * Turns the worker's atomic total and done counts into a per-mille figure for the window.
 */
#include "platform/background_work.h"

namespace quenchel {

int WorkProgress::Permille() const noexcept {
  const std::uint64_t total = total_.load(std::memory_order_relaxed);
  const std::uint64_t done = done_.load(std::memory_order_relaxed);
  if (total == 0) return 0;
  if (done >= total) return 1000;
  // For example, 3 of 8 done gives 3000 / 8 = 375.
  return static_cast<int>(done * 1000 / total);
}

}  // namespace quenchel
