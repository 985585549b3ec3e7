/*
 * Plain system-call wrappers for FileSystemCalls, with one set for Windows and one for POSIX. Also
 * holds a process-wide instance and a per-thread random source for temporary names.
 */
#include "file/file_system_calls.h"

#include <cerrno>
#include <random>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quenchel {

#ifdef _WIN32

int FileSystemCalls::Open(const std::string& path, int flags, unsigned mode) {
  // Binary mode keeps Windows from translating line endings in the written bytes.
  return ::_open(path.c_str(), flags | _O_BINARY, static_cast<int>(mode));
}
long FileSystemCalls::Write(int fd, const char* data, std::size_t size) {
  return ::_write(fd, data, static_cast<unsigned>(size));
}
int FileSystemCalls::Sync(int fd) { return ::_commit(fd); }
int FileSystemCalls::Close(int fd) { return ::_close(fd); }
int FileSystemCalls::Rename(const std::string& from, const std::string& to) {
  // std::rename on Windows does not replace an existing target, so the target is removed first and
  // that result is ignored.
  std::remove(to.c_str());
  return std::rename(from.c_str(), to.c_str());
}
// Folders are not flushed on Windows; success is answered.
int FileSystemCalls::SyncFolder(const std::string& /*folder*/) { return 0; }

#else

int FileSystemCalls::Open(const std::string& path, int flags, unsigned mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}
long FileSystemCalls::Write(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
int FileSystemCalls::Sync(int fd) { return ::fsync(fd); }
int FileSystemCalls::Close(int fd) { return ::close(fd); }
int FileSystemCalls::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int FileSystemCalls::SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int synced = ::fsync(fd);
  // errno is saved across close so the caller sees the cause of the failed flush.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

#endif

std::uint32_t FileSystemCalls::RandomNumber() {
  // One generator per thread: the automatic backup writes off the window thread.
  thread_local std::mt19937 generator{std::random_device{}()};
  return static_cast<std::uint32_t>(generator());
}

FileSystemCalls& SystemFileCalls() {
  static FileSystemCalls calls;
  return calls;
}

}  // namespace quenchel
