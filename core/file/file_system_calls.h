#pragma once
// The system calls the disk writer makes to write, flush and replace a file, behind an
// interface so that tests can make any one of them fail (a full disk, a failed flush, a
// rename refused) and see that the old file survives and the cause reaches the user.

#include <cstddef>
#include <cstdint>
#include <string>

namespace quenchel {

// Each call answers as the system call does: -1 with errno set on failure.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  virtual int Open(const std::string& path, int flags, unsigned mode);
  virtual long Write(int fd, const char* data, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  // Flushes the folder itself, which makes a rename inside it survive a power cut.
  virtual int SyncFolder(const std::string& folder);
  // Picks the names of temporary files.
  virtual std::uint32_t RandomNumber();
};

// The calls of this system.
FileSystemCalls& SystemFileCalls();

}  // namespace quenchel
