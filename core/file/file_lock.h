#pragma once
// A lock file beside an open competition ("show.FCR.lock") so that two copies of the
// program, on one machine or on two machines sharing a folder, never both edit it. The
// file names who holds the lock; it is removed when the holder lets go.

#include <optional>
#include <string>
#include <string_view>

namespace quenchel {

struct LockHolder {
  std::string user;
  std::string host;
  long pid = 0;
  std::string since;  // date and time the lock was taken, as shown to people
  bool operator==(const LockHolder&) const = default;
};

// This process: its user, host and process id, holding since `since`.
LockHolder ThisProcess(std::string since);

std::string LockFileName(std::string_view competitionFile);
std::string LockFileText(const LockHolder& holder);
// Nothing when the text is not a lock file's (for example one left empty by a crash).
std::optional<LockHolder> ParseLockFileText(std::string_view text);
// Whether a process with this id runs on this machine.
bool ProcessRuns(long pid);

struct LockAttempt;

// Owns one lock file and removes it when destroyed or released; moves, never copies.
class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Creates the lock file exclusively. A lock left by a process of this host that no
  // longer runs (or an unreadable one) is stale and taken over.
  static LockAttempt Acquire(const std::string& competitionFile, const LockHolder& me);

  bool Held() const noexcept { return !lockPath_.empty(); }
  // The competition file this lock guards; empty when nothing is held.
  const std::string& File() const noexcept { return file_; }
  // Removes the lock file, unless another program has taken it over meanwhile.
  void Release() noexcept;

 private:
  std::string file_;
  std::string lockPath_;
  std::string text_;
};

struct LockAttempt {
  FileLock lock;                     // held when the lock was taken
  std::optional<LockHolder> heldBy;  // who holds it when another program does
  std::string error;                 // why no lock could be made (a read-only folder, say)
};

}  // namespace quenchel
