#pragma once
// Background work for tests: runs at once like the window thread would see it finish,
// and lets a test act while a load runs or hold started work to see what waits for it.

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "platform/background_work.h"

namespace quenchel {

class ScriptedWork final : public BackgroundWork {
 public:
  // Called inside every Run after its work has finished and before Run returns: the
  // moment the window handles its events while the work ends.
  std::function<void()> whileRunning;
  // While set, started work waits for CompleteHeld (or Finish) instead of running at once.
  bool holdStarted = false;

  void Run(const std::function<void()>& work, const WorkProgress& progress) override {
    work();
    ++runs_;
    lastPermille_ = progress.Permille();
    if (whileRunning) whileRunning();
  }
  void Start(std::function<void()> work, std::function<void()> done) override {
    held_.emplace_back(std::move(work), std::move(done));
    if (!holdStarted) CompleteHeld();
  }
  void Finish() override { CompleteHeld(); }

  // Runs the held work in the order started, each followed by its `done`.
  void CompleteHeld() {
    while (!held_.empty()) {
      auto [work, done] = std::move(held_.front());
      held_.pop_front();
      work();
      done();
    }
  }
  std::size_t Held() const noexcept { return held_.size(); }
  int Runs() const noexcept { return runs_; }
  // The progress a Run showed when its work had finished.
  int LastPermille() const noexcept { return lastPermille_; }

 private:
  std::deque<std::pair<std::function<void()>, std::function<void()>>> held_;
  int runs_ = 0;
  int lastPermille_ = 0;
};

}  // namespace quenchel
