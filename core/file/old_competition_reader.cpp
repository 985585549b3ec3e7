/*
 * Reads the old competition structure into a Competition. It takes the version line, the nine
 * common header lines, then each section as a section line, three title lines and records up to
 * the section's end line. Each section's records are gathered first, then placed into the
 * section's list even when the read fails. The first stop is kept for the caller.
 */
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "file/file_format.h"
#include "file/line_reader.h"
#include "file/reader_parts.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The old structure: 10 header lines and 12 sections whose records have 25 cell lines;
// team records have 3, and report records carry two free-text lines after their cells.
class OldCompetitionReader {
 public:
  OldCompetitionReader(Competition& competition, std::string_view text, Dialogs& dialogs)
      : competition_(competition), lines_(text), dialogs_(dialogs) {}

  bool Read() {
    if (!lines_.Next(kMaxTextLine, kHeaderEnds)) return false;  // the version line; the version is kept
    // ReadCommonHeader reads through the plain LineReader, so its failure is noted here.
    if (!ReadCommonHeader(lines_.Lines(), competition_)) return lines_.StopBefore(kHeaderEnds);
    // The competitor section line.
    if (!lines_.Next(kMaxTextLine, SectionEndExpected(Sections()[0].endLine))) return false;
    competition_.SetStatus("Loading Competitors");
    for (int i = 0; i < kVersion1Sections; ++i) {
      const SectionFormat& section = Sections()[static_cast<std::size_t>(i)];
      if (!ReadSection(section)) return false;
      // No section line follows the last section.
      if (i + 1 < kVersion1Sections) {
        const SectionFormat& next = Sections()[static_cast<std::size_t>(i + 1)];
        if (!lines_.Next(kMaxTextLine, SectionEndExpected(next.endLine))) return false;  // the next section line
        competition_.SetStatus(next.oldLoadingStart);
      }
    }
    return true;
  }

  const ReadStop& Stop() const noexcept { return lines_.Stop(); }

 private:
  bool ReadSection(const SectionFormat& section) {
    DSList& list = competition_.List(section.list);
    SectionRecords records;
    const bool complete = ReadRecords(section, list, records);
    // Records read before a failure stay, as the caller decides what to keep.
    AddSectionRecords(list, std::move(records));
    return complete;
  }

  bool ReadRecords(const SectionFormat& section, DSList& list, SectionRecords& records) {
    const std::string sectionEnds = SectionEndExpected(section.endLine);
    for (int title = 1; title <= 3; ++title) {
      const std::optional<std::string_view> caption = lines_.Next(kMaxTextLine, sectionEnds);
      if (!caption) return false;
      list.SetTitle(title, *caption, dialogs_);
    }
    // Only the competitor section has a step limit.
    const bool limited = section.list == ListId::Competitor;
    const int cellLines = section.list == ListId::Team ? 3 : kOldCellLines;
    int steps = 0;
    while (true) {
      const std::optional<std::string_view> line = lines_.Next(kMaxTextLine, sectionEnds);
      if (!line) return false;
      // The end line is tested before the limit, so it never counts as a step. Cell lines read
      // below are never tested or counted.
      if (*line == section.endLine) return true;
      if (limited && ++steps > kMaxCompetitorSteps) {
        return lines_.StopAtCompetitorLimit();
      }
      // A line that is neither the end nor a record start is skipped, but it still counts as a
      // step in the competitor section.
      if (*line != section.recordLine) continue;
      std::array<std::string_view, DSNode::kCellCount> cells;
      for (int cell = 0; cell < cellLines; ++cell) {
        const std::optional<std::string_view> value = lines_.Next(kMaxCellLine, kRecordEnds);
        if (!value) return false;
        cells[static_cast<std::size_t>(cell)] = *value;
      }
      // Cells the file does not hold are set to ".". A team record takes 3 from the file and has
      // the rest filled.
      for (int cell = cellLines; cell < DSNode::kCellCount; ++cell) cells[static_cast<std::size_t>(cell)] = ".";
      // The two free-text lines of a report record are read and dropped.
      if (section.list == ListId::Report)
        for (int extra = 0; extra < 2; ++extra)
          if (!lines_.Next(kMaxTextLine, kRecordEnds)) return false;
      DSList::UnplacedRecord record = list.MakeUnplaced();
      record->SetCells(cells);
      records.push_back(std::move(record));
    }
  }

  Competition& competition_;
  StopNotingLines lines_;
  Dialogs& dialogs_;
};

}  // namespace

// stop is written only when the read is incomplete.
bool ReadOldStructure(Competition& competition, std::string_view text, Dialogs& dialogs, ReadStop& stop) {
  OldCompetitionReader reader(competition, text, dialogs);
  const bool complete = reader.Read();
  if (!complete) stop = reader.Stop();
  return complete;
}

}  // namespace quenchel
