#include <memory>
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
    if (!Line(kMaxTextLine, kHeaderEnds)) return false;  // the version line; the version is kept
    if (!ReadCommonHeader(lines_, competition_)) return Stopped(kHeaderEnds);
    if (!Line(kMaxTextLine, SectionEnds(Sections()[0]))) return false;  // the competitor section line
    competition_.SetStatus("Loading Competitors");
    for (int i = 0; i < kVersion1Sections; ++i) {
      const SectionFormat& section = Sections()[static_cast<std::size_t>(i)];
      if (!ReadSection(section)) return false;
      if (i + 1 < kVersion1Sections) {
        const SectionFormat& next = Sections()[static_cast<std::size_t>(i + 1)];
        if (!Line(kMaxTextLine, SectionEnds(next))) return false;  // the next section line
        competition_.SetStatus(next.oldLoadingStart);
      }
    }
    return true;
  }

  const ReadStop& Stop() const noexcept { return stop_; }

 private:
  static constexpr std::string_view kHeaderEnds = "the header is complete";
  static constexpr std::string_view kRecordEnds = "the record is complete";

  static std::string SectionEnds(const SectionFormat& section) {
    return "the section end \"" + std::string(section.endLine) + "\"";
  }

  bool Stopped(std::string_view expected) {
    stop_ = LineStop(lines_, expected);
    return false;
  }

  // The next line; at a failure the stop is noted with what the file ends before.
  std::optional<std::string_view> Line(std::size_t limit, std::string_view expected) {
    std::optional<std::string_view> line = lines_.Next(limit);
    if (!line) Stopped(expected);
    return line;
  }

  bool ReadSection(const SectionFormat& section) {
    DSList& list = competition_.List(section.list);
    SectionRecords records;
    const bool complete = ReadRecords(section, list, records);
    // Records read before a failure stay, as the caller decides what to keep.
    AddSectionRecords(list, std::move(records));
    return complete;
  }

  bool ReadRecords(const SectionFormat& section, DSList& list, SectionRecords& records) {
    const std::string sectionEnds = SectionEnds(section);
    for (int title = 1; title <= 3; ++title) {
      const std::optional<std::string_view> caption = Line(kMaxTextLine, sectionEnds);
      if (!caption) return false;
      list.SetTitle(title, *caption, dialogs_);
    }
    const bool limited = section.list == ListId::Competitor;
    const int cellLines = section.list == ListId::Team ? 3 : kOldCellLines;
    int steps = 0;
    while (true) {
      const std::optional<std::string_view> line = Line(kMaxTextLine, sectionEnds);
      if (!line) return false;
      if (*line == section.endLine) return true;
      if (limited && ++steps > kMaxCompetitorSteps) {
        stop_ = CompetitorLimitStop(lines_);
        return false;
      }
      if (*line != section.recordLine) continue;
      auto record = std::make_unique<DSNode>();
      for (int cell = 0; cell < cellLines; ++cell) {
        const std::optional<std::string_view> value = Line(kMaxCellLine, kRecordEnds);
        if (!value) return false;
        record->SetCell(cell, *value);
      }
      for (int cell = cellLines; cell < DSNode::kCellCount; ++cell) record->SetCell(cell, ".");
      if (section.list == ListId::Report)
        for (int extra = 0; extra < 2; ++extra)
          if (!Line(kMaxTextLine, kRecordEnds)) return false;
      records.push_back(std::move(record));
    }
  }

  Competition& competition_;
  LineReader lines_;
  Dialogs& dialogs_;
  ReadStop stop_;
};

}  // namespace

bool ReadOldStructure(Competition& competition, std::string_view text, Dialogs& dialogs, ReadStop& stop) {
  OldCompetitionReader reader(competition, text, dialogs);
  const bool complete = reader.Read();
  if (!complete) stop = reader.Stop();
  return complete;
}

}  // namespace quenchel
