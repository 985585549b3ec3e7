#include "file/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quenchel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryStart = ".~q";
constexpr int kCreateTries = 8;
constexpr int kMaxLinkHops = 40;
// Earlier versions named their temporary files "<target>.~saving-<pid>-<n>".
constexpr std::string_view kEarlierTemporaryMark = ".~saving-";

std::string Hex8(std::uint32_t value) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return hex;
}

bool IsHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

WriteResult Failure(const std::string& path, std::string_view cause) {
  return {false, path + ": " + std::string(cause)};
}

WriteResult ErrnoFailure(const std::string& path, int error) { return Failure(path, std::strerror(error)); }

std::string FolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

#ifndef _WIN32

// The file a save to `path` replaces: symbolic links followed to their end, so that the
// link stays a link and its target gets the new text. The end need not exist yet.
std::optional<fs::path> FinalTarget(const std::string& path, std::string& cause) {
  fs::path target(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) {
      cause = error.message();
      return std::nullopt;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  cause = std::strerror(ELOOP);
  return std::nullopt;
}

// Why the existing file must not be replaced; nothing when it may, or does not exist.
std::optional<std::string> Refusal(const fs::path& target, struct stat& existing, bool& exists) {
  exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists) return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
  if (!S_ISREG(existing.st_mode)) return "is not a regular file";
  // The owner's own write bit counts too: even an administrator must not replace a file
  // that somebody made read-only without being asked.
  if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return "is read-only";
  // Saving writes a new file in its place, which would separate this name from the
  // file's other names, and those would keep the old text.
  if (existing.st_nlink > 1)
    return "has " + std::to_string(existing.st_nlink) + " hard links, which saving would break apart";
  return std::nullopt;
}

// Whoever holds the lock is still writing; a killed save's lock is gone with it.
bool LockForWriting(int fd) { return ::flock(fd, LOCK_EX) == 0; }

void KeepOwnerAndMode(int fd, const struct stat& existing) {
  // Only an administrator may give the file away; for others keeping the group may work,
  // and losing it is no reason to fail the save.
  if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
    // the new file stays the saver's
  }
  ::fchmod(fd, existing.st_mode & 07777);
}

// Removes a temporary file nobody is writing to any more.
void RemoveIfAbandoned(const fs::path& file) {
  struct stat entry {};
  if (::lstat(file.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(file.c_str());
  ::close(fd);
}

bool IsOwnTemporary(std::string_view name, std::string_view prefix, std::string_view targetName) {
  if (name.starts_with(prefix)) return name.size() == prefix.size() + 8 && IsHex(name.substr(prefix.size()));
  // "<target>.~saving-<pid>-<n>"
  if (!name.starts_with(targetName) || !name.substr(targetName.size()).starts_with(kEarlierTemporaryMark))
    return false;
  const std::string_view numbers = name.substr(targetName.size() + kEarlierTemporaryMark.size());
  const std::size_t dash = numbers.find('-');
  return dash != std::string_view::npos && IsDigits(numbers.substr(0, dash)) && IsDigits(numbers.substr(dash + 1));
}

void RemoveStaleTemporaries(const fs::path& target) {
  const std::string targetName = target.filename().string();
  const std::string prefix = TemporaryFilePrefix(targetName);
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (IsOwnTemporary(name, prefix, targetName)) RemoveIfAbandoned(entry->path());
  }
}

#else

std::optional<fs::path> FinalTarget(const std::string& path, std::string&) { return fs::path(path); }

std::optional<std::string> Refusal(const fs::path& target, struct stat& existing, bool& exists) {
  exists = ::stat(target.string().c_str(), &existing) == 0;
  if (exists && (existing.st_mode & S_IFMT) != S_IFREG) return "is not a regular file";
  if (exists && (existing.st_mode & S_IWRITE) == 0) return "is read-only";
  return std::nullopt;
}

bool LockForWriting(int) { return true; }
void KeepOwnerAndMode(int, const struct stat&) {}
void RemoveStaleTemporaries(const fs::path&) {}

#endif

// A new temporary file beside the target, locked for writing; another name is tried when
// one is taken.
int CreateTemporary(FileSystemCalls& calls, const fs::path& target, std::string& temporary) {
  const std::string prefix = TemporaryFilePrefix(target.filename().string());
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    temporary = (folder / (prefix + Hex8(calls.RandomNumber()))).string();
#ifdef _WIN32
    const int fd = calls.Open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
#else
    const int fd = calls.Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
    if (fd >= 0) {
      if (LockForWriting(fd)) return fd;
      const int error = errno;
      calls.Close(fd);
      ::unlink(temporary.c_str());
      errno = error;
      return -1;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// A large file is written in pieces, and after each the system is asked to start putting
// it on disk: the flush at the end then waits for the last pieces, not for the whole file
// (about a third less time for a file of 18 MB). Only a hint; the flush decides.
constexpr std::size_t kWritePiece = std::size_t{2} << 20;

void StartWritingBack([[maybe_unused]] int fd, [[maybe_unused]] std::size_t from, [[maybe_unused]] std::size_t size) {
#if defined(SYNC_FILE_RANGE_WRITE)
  ::sync_file_range(fd, static_cast<off_t>(from), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
#endif
}

bool WriteAll(FileSystemCalls& calls, int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const long n = calls.Write(fd, bytes.data() + done, std::min(kWritePiece, bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    StartWritingBack(fd, done, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs the check on a thread of its own; where no thread can be started, at once.
std::future<std::string> CheckAside(const WrittenFileCheck& check, const std::string& written) {
  if (!check) return {};
  try {
    return std::async(std::launch::async, [&check, &written] { return check(written); });
  } catch (const std::system_error&) {
    std::promise<std::string> answered;
    answered.set_value(check(written));
    return answered.get_future();
  }
}

}  // namespace

std::string TemporaryFilePrefix(std::string_view targetFileName) {
  // FNV-1a: temporaries of different targets in one folder get different names.
  std::uint32_t hash = 2166136261u;
  for (const char c : targetFileName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return std::string(kTemporaryStart) + Hex8(hash);
}

WriteResult DiskFileWriter::WriteWholeFile(const std::string& path, std::string_view bytes) {
  return WriteCheckedFile(path, bytes, {});
}

WriteResult DiskFileWriter::WriteCheckedFile(const std::string& path, std::string_view bytes,
                                             const WrittenFileCheck& check) {
  std::string cause;
  const std::optional<fs::path> target = FinalTarget(path, cause);
  if (!target) return Failure(path, cause);
  struct stat existing {};
  bool exists = false;
  if (const std::optional<std::string> refused = Refusal(*target, existing, exists)) return Failure(path, *refused);

  std::string temporary;
  const int fd = CreateTemporary(calls_, *target, temporary);
  if (fd < 0) return ErrnoFailure(path, errno);
  if (exists) KeepOwnerAndMode(fd, existing);

  // Up to the rename a failure removes the temporary file and leaves the target as it was.
  auto abandon = [&](std::string_view why) {
    calls_.Close(fd);
    ::unlink(temporary.c_str());
    return Failure(path, why);
  };
  if (!WriteAll(calls_, fd, bytes)) return abandon(std::strerror(errno));
  // The file is read back while it is flushed to disk: the check reads the same bytes
  // before the flush ends as after it, and the two wait on different things.
  std::future<std::string> checking = CheckAside(check, temporary);
  const bool flushed = calls_.Sync(fd) == 0;
  const int flushError = errno;
  const std::string wrong = checking.valid() ? checking.get() : std::string();
  if (!flushed) return abandon(std::strerror(flushError));
  if (!wrong.empty()) return abandon(wrong);
  // The lock is held until the file has its final name, so no other save takes it for
  // an abandoned one.
  if (calls_.Rename(temporary, target->string()) != 0) return abandon(std::strerror(errno));

  // From here on the new file is in place; a failure means it may not survive a power
  // cut, which the caller must hear about all the same.
  const bool synced = calls_.SyncFolder(FolderOf(*target)) == 0;
  const int syncError = errno;
  const bool closed = calls_.Close(fd) == 0;
  const int closeError = errno;
  if (!synced)
    return Failure(path, "written, but not made durable (flushing the folder failed: " +
                             std::string(std::strerror(syncError)) + ")");
  if (!closed) return ErrnoFailure(path, closeError);
  RemoveStaleTemporaries(*target);
  return {true, ""};
}

DiskFileWriter& DefaultFileWriter() {
  static DiskFileWriter writer;
  return writer;
}

bool IsSameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  return fs::equivalent(first, second, error) && !error;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* reason) {
  const auto fail = [reason](int error) -> std::optional<std::string> {
    if (reason != nullptr) *reason = std::generic_category().message(error);
    return std::nullopt;
  };
#ifdef _WIN32
  std::error_code error;
  if (fs::is_directory(path, error)) return fail(EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(errno != 0 ? errno : EIO);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail(EIO);
  return bytes;
#else
  // One open, one size query and as few reads as the file needs: a competition file is
  // read whole, at the pace of the disk.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(errno);
  if (S_ISDIR(info.st_mode)) return fail(EISDIR);
  std::string bytes;
  std::size_t size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  bytes.resize(size + 1);  // one byte more shows the end without another call
  std::size_t done = 0;
  while (true) {
    if (done == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);  // it grew while being read
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
#endif
}

bool FileHoldsExactly(const std::string& path, std::string_view bytes) {
#ifdef _WIN32
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::string piece(kPiece, '\0');
  std::size_t done = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    if (n > bytes.size() - done || bytes.compare(done, n, std::string_view(piece.data(), n)) != 0) return false;
    done += n;
  }
  return !in.bad() && done == bytes.size();
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uint64_t>(info.st_size) != bytes.size())
    return false;
  // Read in pieces that stay in the processor's cache while they are compared. (Mapping
  // the file would save a copy, but a file cut short by another program meanwhile would
  // then end the program instead of failing the check.)
  constexpr std::size_t kPiece = std::size_t{1} << 18;
  std::string piece(kPiece, '\0');
  std::size_t done = 0;
  while (true) {
    const ssize_t n = ::read(fd, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return done == bytes.size();
    const std::size_t got = static_cast<std::size_t>(n);
    if (got > bytes.size() - done || std::memcmp(piece.data(), bytes.data() + done, got) != 0) return false;
    done += got;
  }
#endif
}

}  // namespace quenchel
