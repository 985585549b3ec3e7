/*
 * Keeps and finds the generations of a competition file by their file names alone. A generation's
 * name is the file's stem, a time stamp and an optional number, and GenerationOrder both
 * recognises such a name and gives the key that sorts it. Generations lists the folder newest
 * first. KeepGeneration writes a new generation through the given FileWriter unless the newest one
 * holds the same bytes, then prunes beyond kGenerationsKept. KeepCopyOfFile feeds it the file as
 * it is on disk. GenerationOwner goes the other way, from a generation's path back to its
 * competition file.
 */
#include "file/backup_generations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <utility>

namespace quenchel {

namespace {

namespace fs = std::filesystem;

// Compared case for case, so a generation's name must end in exactly ".FCR".
constexpr std::string_view kExtension = ".FCR";
// Each 'd' must be a digit and every other character must match itself; the length matches what
// Stamp writes for four-digit years.
constexpr std::string_view kStampShape = "dddd-dd-dd dd-dd-dd";

// The stem drops the folder and only the last extension: "/shows/Spring.2024.FCR" gives
// "Spring.2024".
std::string BaseName(std::string_view competitionFile) { return fs::path(competitionFile).stem().string(); }

std::string Stamp(const LocalDateTime& when) {
  char text[32];
  // Zero-padded fields: 5 March 2024, 9:07:02 gives "2024-03-05 09-07-02", so the stamps of equal
  // width sort as text in time order.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", when.year, when.month, when.day, when.hour,
                when.minute, when.second);
  return text;
}

// Empty text is not all digits, so a name ending in a lone blank before ".FCR" is refused.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The order of a generation among its siblings: its time stamp, then the number that
// tells apart two kept in the same second ("<name> <stamp> 2.FCR"). Nothing when the
// file name is not "<base> <stamp>[ n].FCR".
std::optional<std::pair<std::string, long>> GenerationOrder(std::string_view fileName, std::string_view base) {
  // The shortest generation name is the base, a blank, the 19-character stamp and ".FCR": for
  // "Spring" that is 30 characters.
  if (fileName.size() < base.size() + 1 + kStampShape.size() + kExtension.size()) return std::nullopt;
  if (fileName.substr(0, base.size()) != base || fileName[base.size()] != ' ') return std::nullopt;
  if (fileName.substr(fileName.size() - kExtension.size()) != kExtension) return std::nullopt;
  const std::string_view stamp = fileName.substr(base.size() + 1, kStampShape.size());
  for (std::size_t i = 0; i < kStampShape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(stamp[i])) != 0;
    if (kStampShape[i] == 'd' ? !digit : stamp[i] != kStampShape[i]) return std::nullopt;
  }
  std::string_view rest = fileName.substr(base.size() + 1 + kStampShape.size());
  rest.remove_suffix(kExtension.size());
  // With no number the order is 1, so "<base> <stamp>.FCR" sorts just below "<base> <stamp> 2.FCR"
  // of the same second.
  long number = 1;
  if (!rest.empty()) {
    // Longer than 6 means more than five digits after the blank, which also keeps stol far from
    // overflowing.
    if (rest.front() != ' ' || !AllDigits(rest.substr(1)) || rest.size() > 6) return std::nullopt;
    number = std::stol(std::string(rest.substr(1)));
  }
  return std::pair{std::string(stamp), number};
}

bool SameBytes(const fs::path& file, std::string_view bytes) {
  // A generation that cannot be read counts as different, so a new one is written.
  const std::optional<std::string> existing = ReadWholeFile(file.string());
  return existing && *existing == bytes;
}

}  // namespace

fs::path GenerationFolder(std::string_view competitionFile) {
  const fs::path file(competitionFile);
  return file.parent_path() / (BaseName(competitionFile) + " backups");
}

fs::path GenerationFileName(std::string_view competitionFile, const LocalDateTime& when) {
  return GenerationFolder(competitionFile) / (BaseName(competitionFile) + " " + Stamp(when) + std::string(kExtension));
}

std::vector<fs::path> Generations(std::string_view competitionFile) {
  const std::string base = BaseName(competitionFile);
  std::vector<std::pair<std::pair<std::string, long>, fs::path>> found;
  std::error_code error;
  // A missing or unreadable folder sets `error`, ending the loop with an empty or partial list
  // instead of throwing.
  for (fs::directory_iterator it(GenerationFolder(competitionFile), error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    if (auto order = GenerationOrder(it->path().filename().string(), base)) found.emplace_back(*order, it->path());
  }
  // Sorts by stamp and then number, both descending: "Spring 2024-03-05 09-07-02 2.FCR" comes
  // before "Spring 2024-03-05 09-07-02.FCR".
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> newestFirst;
  for (auto& [order, path] : found) newestFirst.push_back(std::move(path));
  return newestFirst;
}

std::optional<std::string> GenerationOwner(std::string_view path) {
  const fs::path generation(path);
  const std::string folder = generation.parent_path().filename().string();
  constexpr std::string_view kSuffix = " backups";
  // The base is the folder's name without " backups". A folder named only " backups" has no base
  // and is refused.
  if (folder.size() <= kSuffix.size() || folder.substr(folder.size() - kSuffix.size()) != kSuffix) return std::nullopt;
  const std::string base = folder.substr(0, folder.size() - kSuffix.size());
  if (!GenerationOrder(generation.filename().string(), base)) return std::nullopt;
  // "/shows/Spring backups/Spring 2024-03-05 09-07-02.FCR" gives "/shows/Spring.FCR"; the owner's
  // extension is always taken to be ".FCR".
  return (generation.parent_path().parent_path() / (base + std::string(kExtension))).string();
}

WriteResult KeepGeneration(std::string_view competitionFile, std::string_view bytes, const LocalDateTime& when,
                           FileWriter& writer) {
  std::vector<fs::path> generations = Generations(competitionFile);
  // Only the newest generation is compared, so bytes equal to an older one still add a generation.
  if (!generations.empty() && SameBytes(generations.front(), bytes)) return WriteResult{true, {}};

  const fs::path folder = GenerationFolder(competitionFile);
  std::error_code error;
  // Succeeds without error when the folder already exists.
  fs::create_directories(folder, error);
  if (error) return WriteResult{false, "cannot create " + folder.string() + ": " + error.message()};

  // Two copies kept within one second are told apart by a number, never overwritten.
  const fs::path first = GenerationFileName(competitionFile, when);
  fs::path target = first;
  for (int number = 2; fs::exists(target, error) && number < 1000; ++number)
    target = fs::path(first).replace_extension().string() + " " + std::to_string(number) + std::string(kExtension);
  WriteResult written = writer.WriteWholeFile(target.string(), bytes);
  if (!written.ok) return written;

  // Listed again so that the new generation counts; everything from index kGenerationsKept on, the
  // oldest, is removed, with removal errors ignored.
  generations = Generations(competitionFile);
  for (std::size_t i = kGenerationsKept; i < generations.size(); ++i) fs::remove(generations[i], error);
  return written;
}

WriteResult KeepCopyOfFile(std::string_view competitionFile, const LocalDateTime& when, FileWriter& writer) {
  std::error_code error;
  // A path that is missing, is not a regular file, or cannot be examined leaves nothing to keep
  // and counts as success.
  if (!fs::is_regular_file(fs::path(competitionFile), error)) return WriteResult{true, {}};
  const std::optional<std::string> bytes = ReadWholeFile(std::string(competitionFile));
  // The system's reason is not asked for, so the message names only the file.
  if (!bytes) return WriteResult{false, "cannot read " + std::string(competitionFile)};
  return KeepGeneration(competitionFile, *bytes, when, writer);
}

}  // namespace quenchel
