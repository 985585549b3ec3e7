#pragma once
// Generations: timestamped copies of a competition kept in a folder beside its file,
// "<name> backups/<name> yyyy-mm-dd hh-mm-ss.FCR", the newest ten of them. The automatic
// backup adds one when the competition changed, and a save or an upgrade that replaces
// the file first keeps a copy of what it replaces.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file/atomic_file.h"
#include "platform/clock.h"

namespace quenchel {

inline constexpr std::size_t kGenerationsKept = 10;

// "/shows/Spring.2024.FCR" -> "/shows/Spring.2024 backups".
std::filesystem::path GenerationFolder(std::string_view competitionFile);
// The generation's name for this moment: "<folder>/<name> yyyy-mm-dd hh-mm-ss.FCR".
std::filesystem::path GenerationFileName(std::string_view competitionFile, const LocalDateTime& when);
// The file's generations, newest first; files of any other naming are not generations.
std::vector<std::filesystem::path> Generations(std::string_view competitionFile);
// The competition file a generation belongs to, or nothing when `path` is not one.
std::optional<std::string> GenerationOwner(std::string_view path);

// Adds `bytes` as the newest generation unless they equal the newest one, then removes
// generations beyond the newest kGenerationsKept. Writes through `writer`.
WriteResult KeepGeneration(std::string_view competitionFile, std::string_view bytes, const LocalDateTime& when,
                           FileWriter& writer = DefaultFileWriter());
// Keeps the file as it is on disk now as a generation, before something replaces it; a
// file that does not exist yet needs no copy.
WriteResult KeepCopyOfFile(std::string_view competitionFile, const LocalDateTime& when,
                           FileWriter& writer = DefaultFileWriter());

}  // namespace quenchel
