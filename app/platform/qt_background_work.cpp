#include "platform/qt_background_work.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <utility>
#include <vector>

namespace quenchel {

QtBackgroundWork::QtBackgroundWork(QStatusBar& statusBar, QObject* parent)
    : QObject(parent), bar_(new QProgressBar(&statusBar)) {
  bar_->setObjectName(QStringLiteral("LoadProgress"));
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setMaximumWidth(200);
  // No taller than a line of the status bar's text: the status bar sizes itself by every
  // permanent widget, hidden or not, and must look the same with or without a read.
  bar_->setMaximumHeight(statusBar.fontMetrics().height());
  statusBar.addPermanentWidget(bar_);
  bar_->hide();
}

QtBackgroundWork::~QtBackgroundWork() {
  for (Started& work : started_) work.thread.join();
}

void QtBackgroundWork::Run(const std::function<void()>& work, const WorkProgress& progress) {
  QEventLoop loop;
  QTimer ticker;
  connect(&ticker, &QTimer::timeout, bar_, [this, &progress] { bar_->setValue(progress.Permille()); });
  ticker.start(kProgressMilliseconds);
  bar_->setValue(0);
  bar_->show();
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // Input stays on: the menus open at once, and the window's form ignores commands while
  // it is busy. A program told to quit leaves this loop early; the work still ends.
  loop.exec();
  worker.join();
  ticker.stop();
  bar_->hide();
  if (failure) std::rethrow_exception(failure);
}

void QtBackgroundWork::Start(std::function<void()> work, std::function<void()> done) {
  Started& started = started_.emplace_back();
  started.done = std::move(done);
  started.ended = std::make_shared<std::atomic<bool>>(false);
  started.failure = std::make_shared<std::exception_ptr>();
  started.thread = std::thread([this, work = std::move(work), ended = started.ended, failure = started.failure] {
    try {
      work();
    } catch (...) {
      *failure = std::current_exception();
    }
    ended->store(true);
    QMetaObject::invokeMethod(this, [this] { CompleteStarted(false); }, Qt::QueuedConnection);
  });
}

void QtBackgroundWork::Finish() { CompleteStarted(true); }

void QtBackgroundWork::CompleteStarted(bool all) {
  std::vector<Started> ended;
  for (auto it = started_.begin(); it != started_.end();) {
    if (all || it->ended->load()) {
      it->thread.join();
      ended.push_back(std::move(*it));
      it = started_.erase(it);
    } else {
      ++it;
    }
  }
  // Taken out of the list first: a `done` may start more work.
  for (Started& work : ended) {
    if (*work.failure) std::rethrow_exception(*work.failure);
    work.done();
  }
}

}  // namespace quenchel
