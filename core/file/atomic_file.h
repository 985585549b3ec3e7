#pragma once
// Whole-file reading and crash-safe whole-file writing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "file/file_system_calls.h"

namespace quenchel {

struct WriteResult {
  bool ok = false;
  // "<path>: <cause>", naming the file the caller asked for, for messages and logs.
  std::string error;
};

// Reads the written file back before it takes the target's place; answers why it is not
// what was meant to be written, or nothing when it is.
using WrittenFileCheck = std::function<std::string(const std::string& writtenPath)>;

// Writes files whole. A failed write leaves any existing file of that name untouched.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) = 0;
  // As WriteWholeFile, and a cause answered by `check` fails the write with the old file
  // kept. Writers that put nothing on disk have nothing to check.
  virtual WriteResult WriteCheckedFile(const std::string& path, std::string_view bytes,
                                       const WrittenFileCheck& check) {
    static_cast<void>(check);
    return WriteWholeFile(path, bytes);
  }
};

// Writes to a temporary file in the target's folder, checks every write, flushes it to
// disk, runs the check, renames it over the target and flushes the folder; on any
// failure before the rename the temporary file is removed and the target is untouched.
//
// The target is what `path` finally names: a symbolic link is written through (the link
// stays a link). A target that is not a regular file (a folder, device, FIFO, socket),
// has no write permission or has other hard links is refused, nothing written. The new
// file keeps the old one's permissions, and its owner and group where allowed. After a
// successful save, temporary files that killed saves of the same target left are removed.
class DiskFileWriter final : public FileWriter {
 public:
  explicit DiskFileWriter(FileSystemCalls& calls = SystemFileCalls()) : calls_(calls) {}

  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override;
  WriteResult WriteCheckedFile(const std::string& path, std::string_view bytes,
                               const WrittenFileCheck& check) override;

 private:
  FileSystemCalls& calls_;
};

DiskFileWriter& DefaultFileWriter();

// Every temporary file of a save to a target of this file name (no folder) starts with
// this; it stays short so that names near the system's limit can still be saved.
std::string TemporaryFilePrefix(std::string_view targetFileName);

// True when both paths name one existing file (the same device and inode, whatever links
// lead there).
bool IsSameFile(const std::string& first, const std::string& second);

// The whole file as bytes, or nothing when it cannot be opened or read; then `reason`,
// when given, receives the system's reason ("No such file or directory").
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* reason = nullptr);

// True when the file holds exactly these bytes, no more and no fewer; read in pieces, so
// a large file is checked without a second copy of it in memory.
bool FileHoldsExactly(const std::string& path, std::string_view bytes);

}  // namespace quenchel
