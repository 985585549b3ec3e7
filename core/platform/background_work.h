#pragma once
// Work that may run off the window thread, so that the window keeps painting and
// answering while a large file is read or written. The window program runs it on a
// worker thread and keeps handling the window's events meanwhile; tests run it at once,
// or hold it to look at the window while it runs. The work itself must not touch
// anything the window thread uses: it works on data of its own and hands them over.

#include <atomic>
#include <cstdint>
#include <functional>

namespace quenchel {

// How far a piece of work has come: written by the worker, read by the window.
class WorkProgress {
 public:
  void SetTotal(std::uint64_t total) noexcept { total_.store(total, std::memory_order_relaxed); }
  void SetDone(std::uint64_t done) noexcept { done_.store(done, std::memory_order_relaxed); }
  // 0 to 1000; 0 while the total is not known.
  int Permille() const noexcept;

 private:
  std::atomic<std::uint64_t> total_{0};
  std::atomic<std::uint64_t> done_{0};
};

class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // Runs `work` and returns once it has finished (an exception it throws comes out here).
  // Meanwhile the window's events are handled and `progress` is shown.
  virtual void Run(const std::function<void()>& work, const WorkProgress& progress) = 0;
  // Starts `work` and returns at once; `done` runs on the window thread after it.
  virtual void Start(std::function<void()> work, std::function<void()> done) = 0;
  // Waits for all started work and runs each `done` before returning.
  virtual void Finish() = 0;
};

// Runs everything at once on the calling thread.
class ImmediateWork final : public BackgroundWork {
 public:
  void Run(const std::function<void()>& work, const WorkProgress&) override { work(); }
  void Start(std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
  void Finish() override {}
};

}  // namespace quenchel
