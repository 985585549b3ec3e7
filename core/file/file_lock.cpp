/*
 * Builds and parses the four-line key=value lock text, creates the lock file exclusively, and ties
 * its removal to a movable owner. Acquire makes at most two tries. The second comes only after a
 * lock judged stale (unparsable, or from a dead process on this host) has been removed. The lock
 * keeps the exact text it wrote, and Release removes the file only while that text is still there.
 */
#include "file/file_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "file/atomic_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace quenchel {

namespace {

// Takes one line off the front of text and moves past its newline. A last line without a newline
// takes the rest.
std::string Line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string line(text.substr(0, end));
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Empty when the line does not start with key, so a missing or misordered key reads as an empty
// value.
std::string ValueAfter(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return {};
  return std::string(line.substr(key.size()));
}

std::string HostName() {
#ifndef _WIN32
  char name[256] = {};
  // The size passed leaves the last byte zero, so the name stays terminated even when it is cut
  // short.
  if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return name;
#endif
  if (const char* env = std::getenv("COMPUTERNAME")) return env;
  return "unknown host";
}

std::string UserName() {
  // The first non-empty variable wins. The password entry of the effective user is asked only when
  // none is set.
  for (const char* variable : {"USER", "LOGNAME", "USERNAME"})
    if (const char* env = std::getenv(variable); env != nullptr && *env != '\0') return env;
#ifndef _WIN32
  if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
#endif
  return "unknown user";
}

long ProcessId() {
#ifndef _WIN32
  return static_cast<long>(::getpid());
#else
  return 0;
#endif
}

// Creates the lock file only when no file of that name exists. Answers 0, or errno.
int CreateExclusively(const std::string& path, std::string_view text) {
#ifndef _WIN32
  // O_EXCL makes the existence check and the creation one step, so of two processes racing on one
  // machine only one gets the file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  bool written = true;
  for (std::size_t done = 0; written && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted by a signal is retried; one that writes nothing counts as failed.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else done += static_cast<std::size_t>(n);
  }
  const int error = written ? 0 : errno;
  ::close(fd);
  // A partly written lock file is removed so it does not stand as a lock.
  if (error != 0) ::unlink(path.c_str());
  return error;
#else
  std::error_code exists;
  if (std::filesystem::exists(path, exists)) return EEXIST;
  return DefaultFileWriter().WriteWholeFile(path, text).ok ? 0 : EIO;
#endif
}

}  // namespace

LockHolder ThisProcess(std::string since) { return LockHolder{UserName(), HostName(), ProcessId(), std::move(since)}; }

std::string LockFileName(std::string_view competitionFile) { return std::string(competitionFile) + ".lock"; }

std::string LockFileText(const LockHolder& holder) {
  return "user=" + holder.user + "\nhost=" + holder.host + "\npid=" + std::to_string(holder.pid) +
         "\nsince=" + holder.since + "\n";
}

std::optional<LockHolder> ParseLockFileText(std::string_view text) {
  LockHolder holder;
  holder.user = ValueAfter(Line(text), "user=");
  holder.host = ValueAfter(Line(text), "host=");
  const std::string pid = ValueAfter(Line(text), "pid=");
  holder.since = ValueAfter(Line(text), "since=");
  if (holder.host.empty() || pid.empty()) return std::nullopt;
  char* end = nullptr;
  holder.pid = std::strtol(pid.c_str(), &end, 10);
  // Rejects a value with no digits or with anything after them, such as "12x".
  if (end == pid.c_str() || *end != '\0') return std::nullopt;
  return holder;
}

bool ProcessRuns(long pid) {
  if (pid <= 0) return false;
#ifndef _WIN32
  // Signal 0 only checks that the process exists. EPERM means it exists under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
  return true;  // cannot tell: never take such a lock over
#endif
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::exchange(other.file_, {})),
      lockPath_(std::exchange(other.lockPath_, {})),
      text_(std::exchange(other.text_, {})) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    file_ = std::exchange(other.file_, {});
    lockPath_ = std::exchange(other.lockPath_, {});
    text_ = std::exchange(other.text_, {});
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

LockAttempt FileLock::Acquire(const std::string& competitionFile, const LockHolder& me) {
  LockAttempt attempt;
  const std::string lockPath = LockFileName(competitionFile);
  const std::string text = LockFileText(me);
  // Two rounds: the second follows the removal of a stale lock.
  for (int round = 0; round < 2; ++round) {
    const int error = CreateExclusively(lockPath, text);
    if (error == 0) {
      attempt.lock.file_ = competitionFile;
      attempt.lock.lockPath_ = lockPath;
      attempt.lock.text_ = text;
      return attempt;
    }
    if (error != EEXIST) {
      attempt.error = "cannot create " + lockPath + ": " + std::strerror(error);
      return attempt;
    }
    const std::optional<std::string> existing = ReadWholeFile(lockPath);
    if (!existing) {
      attempt.error = "cannot read " + lockPath;
      return attempt;
    }
    const std::optional<LockHolder> holder = ParseLockFileText(*existing);
    // A lock from another host is never judged stale, as its process cannot be checked from here.
    const bool stale = !holder || (holder->host == me.host && !ProcessRuns(holder->pid));
    if (!stale) {
      attempt.heldBy = holder;
      return attempt;
    }
    std::error_code ignored;
    // The next round's exclusive create decides between this process and any other that removed
    // the same stale lock.
    std::filesystem::remove(lockPath, ignored);
  }
  attempt.error = "cannot take over " + lockPath;
  return attempt;
}

void FileLock::Release() noexcept {
  if (lockPath_.empty()) return;
  // A lock taken over by another program (after ours was removed by hand) stays.
  const std::optional<std::string> current = ReadWholeFile(lockPath_);
  // The whole text, pid and time included, must match, so a lock rewritten by another holder is
  // left in place.
  if (current && *current == text_) {
    std::error_code ignored;
    std::filesystem::remove(lockPath_, ignored);
  }
  file_.clear();
  lockPath_.clear();
  text_.clear();
}

}  // namespace quenchel
