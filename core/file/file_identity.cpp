/*
 * Reads a path's modification time and size through the non-throwing filesystem calls, and answers
 * nothing on any error.
 */
#include "file/file_identity.h"

#include <system_error>

namespace quenchel {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  std::error_code error;
  // A missing path also ends here, since is_regular_file then answers false.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  FileIdentity identity;
  identity.modified = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  identity.size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return identity;
}

}  // namespace quenchel
