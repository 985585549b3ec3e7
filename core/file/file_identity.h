#pragma once
// What a file looked like when this program last read or wrote it, so that a change made
// by another program can be noticed before it is overwritten.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quenchel {

struct FileIdentity {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file's modification time and size, or nothing when it does not exist or is not a
// regular file.
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace quenchel
