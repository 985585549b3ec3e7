/*
 * Pieces shared by the readers: the nine common header lines, placing a section's records into its
 * list, and turning where and why a read stopped into the text kept in LastFileError.
 * FinishReading closes each read. It either sets that error, or clears it along with the unsaved
 * flag and the status line.
 */
#include "file/reader_parts.h"

#include <optional>
#include <string>

#include "file/file_format.h"
#include "file/line_reader.h"
#include "store/add_sorted_order.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

bool ReadCommonHeader(LineReader& lines, Competition& competition) {
  // All nine lines are read before any is stored, so a header cut short leaves the competition
  // unchanged.
  std::optional<std::string_view> line[9];
  for (auto& value : line)
    if (!(value = lines.Next(kMaxTextLine))) return false;
  competition.state.ActiveClass = ReadInt(*line[0]);
  competition.state.ActiveReport = ReadInt(*line[1]);
  competition.settings.LowestCompetitorNumber = ReadInt(*line[2]);
  // Longer score formats are cut to kScoreFormatCapacity bytes.
  competition.settings.ScoreFormat = std::string(line[3]->substr(0, kScoreFormatCapacity));
  competition.settings.PrintFontName = std::string(*line[4]);
  competition.settings.PrintFontSize = std::string(*line[5]);
  competition.settings.LabelRows = ReadInt(*line[6]);
  competition.settings.LabelCols = ReadInt(*line[7]);
  competition.settings.LabelStart = ReadInt(*line[8]);
  return true;
}

// --- placing the records of a section -----------------------------------------------------

bool InOrder(const SectionRecords& records) {
  for (std::size_t i = 1; i < records.size(); ++i) {
    // Keys come from cell 0, and only neighbouring pairs are compared, in one pass over the
    // records.
    const DSList::SortKey before(records[i - 1]->Cell(0));
    const DSList::SortKey after(records[i]->Cell(0));
    if (DSList::IsGreater(before, after) && !DSList::IsGreater(after, before)) return false;
  }
  return true;
}

void AddSectionRecords(DSList& list, SectionRecords records) {
  // AddSorted is called record by record, in file order, so each call sees the records added
  // before it.
  if (!list.Empty()) {
    // Records read into a list that already holds some go where AddSorted puts them.
    for (const auto& record : records) list.AddSorted(*record);
    return;
  }
  list.Reserve(records.size());
  if (InOrder(records)) {
    for (auto& record : records) list.Append(std::move(record));
    return;
  }
  std::vector<std::string_view> keys;
  keys.reserve(records.size());
  for (const auto& record : records) keys.push_back(record->Cell(0));
  // The records are appended in the order of the indices AddSortedOrder answers for their cell-0
  // keys.
  const std::vector<std::size_t> order = AddSortedOrder(keys);
  for (const std::size_t index : order) list.Append(std::move(records[index]));
}

// --- why a read stopped ---------------------------------------------------------------------

ReadStop LineStop(const LineReader& lines, std::string_view expected) {
  if (lines.StopReason() == LineReader::Stop::LongLine)
    return {lines.LineNumber(), "the line is longer than " + std::to_string(lines.BrokenLimit()) + " characters"};
  // No line was taken: the text was empty, or held only a byte-order mark.
  if (lines.LineNumber() == 0) return {0, "the file is empty"};
  return {lines.LineNumber(), "the file ends before " + std::string(expected)};
}

ReadStop CompetitorLimitStop(const LineReader& lines) {
  return {lines.LineNumber(), "more than " + std::to_string(kMaxCompetitorSteps) + " competitor lines"};
}

std::string SectionEndExpected(std::string_view endLine) {
  return "the section end \"" + std::string(endLine) + "\"";
}

bool StopNotingLines::StopBefore(std::string_view expected) {
  stop_ = LineStop(lines_, expected);
  return false;
}

bool StopNotingLines::StopAtCompetitorLimit() {
  stop_ = CompetitorLimitStop(lines_);
  return false;
}

ReadStop UnreadableFileStop(std::string_view reason) {
  // An empty reason becomes "a read error".
  return {0, "the file cannot be read (" + std::string(reason.empty() ? "a read error" : reason) + ")"};
}

std::string FileErrorText(std::string_view path, int line, std::string_view cause) {
  std::string text(path);
  if (line > 0) {
    if (!text.empty()) text += ", ";
    text += "line " + std::to_string(line);
  }
  if (!text.empty()) text += ": ";
  return text.append(cause);
}

int FinishReading(Competition& competition, bool complete, const ReadStop& stop, std::string_view path) {
  if (!complete) {
    // An incomplete read returns 0 and leaves the unsaved flag and the status line as they are.
    competition.state.LastFileError = FileErrorText(path, stop.line, stop.cause);
    return 0;
  }
  competition.state.LastFileError.clear();
  competition.state.UnsavedData = false;
  competition.SetStatus("");
  return 1;
}

}  // namespace quenchel
