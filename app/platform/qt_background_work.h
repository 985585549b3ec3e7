#pragma once
// Background work on worker threads while the window keeps handling its events: a load
// waits in a local event loop with a progress bar in the status bar, started work hands
// its result back through the window's event queue.

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "platform/background_work.h"

class QProgressBar;
class QStatusBar;

namespace quenchel {

class QtBackgroundWork final : public QObject, public BackgroundWork {
 public:
  // The progress of Run shows in `statusBar`.
  explicit QtBackgroundWork(QStatusBar& statusBar, QObject* parent = nullptr);
  // Waits for started work to end, so that no write is cut short; their `done` no longer
  // runs.
  ~QtBackgroundWork() override;

  void Run(const std::function<void()>& work, const WorkProgress& progress) override;
  void Start(std::function<void()> work, std::function<void()> done) override;
  void Finish() override;

  static constexpr int kProgressMilliseconds = 50;

 private:
  struct Started {
    std::thread thread;
    std::function<void()> done;
    std::shared_ptr<std::atomic<bool>> ended;
    std::shared_ptr<std::exception_ptr> failure;
  };
  // Joins the started work that has ended (all of it when `all`) and runs their `done`.
  void CompleteStarted(bool all);

  QProgressBar* bar_;
  std::list<Started> started_;
};

}  // namespace quenchel
