/*
 * Wraps the real file system calls so that a test can make one of them fail. With the chosen fault
 * set, Write, Sync, Rename or SyncFolder fails and sets errno; any call without a fault passes
 * straight through to FileSystemCalls. Write keeps a count of bytes written across all calls, and
 * both write faults measure against that count. RandomNumber hands out the queued numbers before
 * falling back to the system's.
 */
#include "support/failing_file_calls.h"

#include <algorithm>
#include <cerrno>

namespace quenchel::testsupport {

long FailingFileCalls::Write(int fd, const char* data, std::size_t size) {
  if (fault_ != Fault::Write && fault_ != Fault::LoseWrites) return FileSystemCalls::Write(fd, data, size);
  // Bytes still allowed before the limit. For example, with a limit of 10, 8 bytes already written
  // and a write of 5, room is 2 and part is 2. Fault::Write then returns the short count 2, and
  // LoseWrites reports 5.
  const std::size_t room = writeLimit_ - std::min(written_, writeLimit_);
  // Fault::Write fails only once the limit is fully used, so a write that crosses the limit first
  // comes back short.
  if (room == 0 && fault_ == Fault::Write) {
    errno = ENOSPC;
    return -1;
  }
  const std::size_t part = std::min(size, room);
  // Past the limit under LoseWrites the real call is skipped, and nothing reaches the file.
  const long done = part == 0 ? 0 : FileSystemCalls::Write(fd, data, part);
  if (done < 0) return done;
  written_ += static_cast<std::size_t>(done);
  // LoseWrites reports the whole size as written, so the caller never sees the lost bytes.
  return fault_ == Fault::LoseWrites ? static_cast<long>(size) : done;
}

int FailingFileCalls::Sync(int fd) {
  if (fault_ != Fault::Sync) return FileSystemCalls::Sync(fd);
  errno = EIO;
  return -1;
}

int FailingFileCalls::Rename(const std::string& from, const std::string& to) {
  if (fault_ != Fault::Rename) return FileSystemCalls::Rename(from, to);
  errno = EXDEV;
  return -1;
}

int FailingFileCalls::SyncFolder(const std::string& folder) {
  if (fault_ != Fault::SyncFolder) return FileSystemCalls::SyncFolder(folder);
  errno = EIO;
  return -1;
}

std::uint32_t FailingFileCalls::RandomNumber() {
  if (randomNumbers.empty()) return FileSystemCalls::RandomNumber();
  const std::uint32_t next = randomNumbers.front();
  randomNumbers.pop_front();
  return next;
}

}  // namespace quenchel::testsupport
