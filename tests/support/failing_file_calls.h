#pragma once
// File system calls that fail on demand, for the tests of everything that writes files:
// the writes after a number of bytes (as a full disk does), the flush, the rename or the
// folder flush; or writes that silently lose the bytes past the limit. Temporary names
// can be scripted.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "file/file_system_calls.h"

namespace quenchel::testsupport {

class FailingFileCalls final : public FileSystemCalls {
 public:
  enum class Fault { None, Write, LoseWrites, Sync, Rename, SyncFolder };

  FailingFileCalls() = default;
  FailingFileCalls(Fault fault, std::size_t writeLimit = 0) : fault_(fault), writeLimit_(writeLimit) {}

  long Write(int fd, const char* data, std::size_t size) override;
  int Sync(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& folder) override;
  // The scripted numbers first, then the system's.
  std::uint32_t RandomNumber() override;

  std::deque<std::uint32_t> randomNumbers;

 private:
  Fault fault_ = Fault::None;
  std::size_t writeLimit_ = 0;
  std::size_t written_ = 0;
};

}  // namespace quenchel::testsupport
