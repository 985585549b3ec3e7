#pragma once
// Ctrl+C (SIGINT) and SIGTERM ask a long-running command to stop at its next safe point
// instead of ending the process in the middle of writing a file.

namespace quenchel {

// While one exists, the two signals only set a flag; the handlers that were there before
// come back when it is destroyed.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // True once either signal has arrived.
  static bool Requested() noexcept;
};

}  // namespace quenchel
