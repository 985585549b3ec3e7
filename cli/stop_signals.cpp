/*
 * Installs one handler for SIGINT and SIGTERM that only sets a sig_atomic_t flag, which Requested
 * reads. The destructor puts the earlier handlers back.
 */
#include "stop_signals.h"

#include <csignal>

namespace quenchel {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int /*signal*/) { stopRequested = 1; }

using Handler = void (*)(int);
Handler previousInterrupt = SIG_DFL;
Handler previousTerminate = SIG_DFL;

}  // namespace

StopSignals::StopSignals() {
  // Clearing the flag on construction keeps a signal caught under an earlier instance from
  // counting.
  stopRequested = 0;
  previousInterrupt = std::signal(SIGINT, &RequestStop);
  previousTerminate = std::signal(SIGTERM, &RequestStop);
}

StopSignals::~StopSignals() {
  // A SIG_ERR from installation means no earlier handler is known, so the default is restored
  // instead.
  std::signal(SIGINT, previousInterrupt == SIG_ERR ? SIG_DFL : previousInterrupt);
  std::signal(SIGTERM, previousTerminate == SIG_ERR ? SIG_DFL : previousTerminate);
}

bool StopSignals::Requested() noexcept { return stopRequested != 0; }

}  // namespace quenchel
