/*
 * Reads competition text into the Competition's lists. The version line decides how many header
 * lines and sections follow. Each section then gives three title lines and records, each a record
 * line followed by DSNode::kCellCount cell lines, until its end line. CompetitionReader walks a
 * StopNotingLines reader in strict order, so any line that is missing ends the read. The public
 * Load and Read functions get the text, from a file or as given, and pass the reader's outcome and
 * Stop() to FinishReading. The status line and an optional WorkProgress follow the records as they
 * are read.
 */
#include "file/competition_file.h"

#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "file/file_format.h"
#include "file/line_reader.h"
#include "file/reader_parts.h"
#include "platform/background_work.h"
#include "platform/dialogs.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// Report records get the defaults of the cells that older versions left empty.
void CorrectReportRecord(DSNode& record) {
  // Cell index and default pairs, applied only to empty cells, so values the file holds are kept.
  static constexpr std::pair<int, std::string_view> kDefaults[] = {
      {11, "Arial Narrow"}, {12, "10"},   {13, "Black"},        {14, "Yellow Light"}, {18, "Italic OFF"},
      {19, "Bold"},         {22, "Arial Narrow"}, {23, "20"}};
  for (const auto& [cell, value] : kDefaults)
    if (record.Cell(cell).empty()) record.SetCell(cell, value);
  // A cell 20 shorter than 40 characters is replaced whole by 41 'N's, dropping what it held.
  if (record.Cell(20).size() < 40) record.SetCell(20, std::string(41, 'N'));
}

// Header lines 12 to 15 once held the placeholders "2" to "5"; those, and empty lines,
// stand for the default.
std::string WebSetting(std::string_view line, std::string_view placeholder, std::string_view fallback) {
  // For the font size, a line "3" or an empty line gives "20", while any other text, "24" say, is
  // kept.
  if (line.empty() || line == placeholder) return std::string(fallback);
  return std::string(line);
}

class CompetitionReader {
 public:
  CompetitionReader(Competition& competition, std::string_view text, Dialogs& dialogs, WorkProgress* progress)
      : competition_(competition), lines_(text), dialogs_(dialogs), progress_(progress) {}

  bool Read() {
    const std::optional<std::string_view> versionLine = lines_.Next(kMaxTextLine, kHeaderEnds);
    if (!versionLine) return false;
    // The version is stored as its number written again as text, so the later check for "2"
    // compares that form.
    const int version = VersionNumber(*versionLine);
    competition_.state.FileFormatVersion = std::to_string(version);
    ShowVersionNotes(version);
    if (!ReadCommonHeader(lines_.Lines(), competition_)) return lines_.StopBefore(kHeaderEnds);
    // Only versions above 1 carry the web header; versions 0 and 1 go straight from the common
    // header to the sections.
    if (version > 1 && !ReadWebHeader()) return false;

    // A version above 2 reads the web header, yet its text is not "2", so only kVersion1Sections
    // sections are read.
    const int sectionCount = competition_.state.FileFormatVersion == "2" ? kListCount : kVersion1Sections;
    // Sections come in the order of Sections(), and the first incomplete one ends the read with
    // later lists left untouched.
    for (int i = 0; i < sectionCount; ++i)
      if (!ReadSection(Sections()[static_cast<std::size_t>(i)])) return false;
    return true;
  }

  // Why Read stopped, when it answered false.
  const ReadStop& Stop() const noexcept { return lines_.Stop(); }

 private:
  void ShowVersionNotes(int version) {
    if (version == 0) {
      dialogs_.ShowInfo("Warning", "File version '0' is before 2006 and not a not for the latest version of Quenchel");
      dialogs_.ShowInfo("Important!",
                        "You may have to set a date for each class before using this file.\n"
                        " Go to Set Up-->Classes and Edit Class and enter the date when requested.");
    } else if (version == 1) {
      dialogs_.ShowInfo("Please Note", "The file you are opening is an earler file version.");
    }
  }

  bool ReadWebHeader() {
    // Twelve lines, all of which must be present: the title, four web settings, and seven that are
    // read but not used.
    std::optional<std::string_view> line[12];
    for (auto& value : line)
      if (!(value = lines_.Next(kMaxTextLine, kHeaderEnds))) return false;
    Settings& settings = competition_.settings;
    competition_.state.CompetitionTitle = std::string(*line[0]);
    settings.WebFontName = WebSetting(*line[1], "2", "Arial Narrow");
    settings.WebFontSize = WebSetting(*line[2], "3", "20");
    settings.WebFontColour = WebSetting(*line[3], "4", "Black");
    settings.WebBackColour = WebSetting(*line[4], "5", "Yellow Light");
    return true;  // lines 16 to 22 are reserved
  }

  bool ReadSection(const SectionFormat& section) {
    DSList& list = competition_.List(section.list);
    SectionRecords records;
    const bool complete = ReadRecords(section, list, records);
    // Shown before the records join the list, and only when no status watcher saw the running
    // counts.
    ShowLastRecordCount(section, records.size());
    // Records read before a failure stay, as the caller decides what to keep.
    AddSectionRecords(list, std::move(records));
    return complete;
  }

  bool ReadRecords(const SectionFormat& section, DSList& list, SectionRecords& records) {
    const std::string sectionEnds = SectionEndExpected(section.endLine);
    // The section line's text is not compared; whatever line stands here is taken as it.
    if (!lines_.Next(kMaxTextLine, sectionEnds)) return false;  // the section line, recognised by position
    if (!section.loadingStart.empty()) competition_.SetStatus(section.loadingStart);
    for (int title = 1; title <= 3; ++title) {
      const std::optional<std::string_view> caption = lines_.Next(kMaxTextLine, sectionEnds);
      if (!caption) return false;
      list.SetTitle(title, *caption, dialogs_);
    }

    const bool limited = section.list == ListId::Competitor;
    int steps = 0;
    std::array<std::string_view, DSNode::kCellCount> cells;
    while (true) {
      const std::optional<std::string_view> line = lines_.Next(kMaxTextLine, sectionEnds);
      if (!line) return false;
      // The end line is tested before the record line, so a line equal to both ends the section.
      if (*line == section.endLine) return true;
      // At most 20000 competitor lines (records or stray lines) are examined.
      if (limited && ++steps > kMaxCompetitorSteps) {
        return lines_.StopAtCompetitorLimit();
      }
      // Lines that are neither the end line nor a record line are skipped.
      if (*line != section.recordLine) continue;
      for (std::string_view& cell : cells) {
        // Cells use the cell-line limit. Text that ends inside a record ends the whole read, and
        // that partial record is not added.
        const std::optional<std::string_view> value = lines_.Next(kMaxCellLine, kRecordEnds);
        if (!value) return false;
        cell = *value;
      }
      // Held in `records` until the section ends; AddSectionRecords then gives them to the list.
      DSNode& record = *records.emplace_back(list.MakeUnplaced());
      record.SetCells(cells);
      if (section.list == ListId::Report) CorrectReportRecord(record);
      // Progress follows the byte position in the text, matching the total that
      // LoadCompetitionFile set.
      if (progress_ != nullptr) progress_->SetDone(lines_.Lines().Position());
      if (competition_.onStatus) ShowRecordCount(section, records.size());
    }
  }

  // The status line counts the records of a section from 0 as they are read. Only a
  // watcher of the status line can see a count before the next one replaces it, so
  // without one the count is set once, after the section (ShowLastRecordCount).
  void ShowRecordCount(const SectionFormat& section, std::size_t records) {
    // With no records there is nothing to show; the count starts at 0, so after 5 records the
    // status shows loadingRecord followed by "4".
    if (section.loadingRecord.empty() || records == 0) return;
    statusText_.assign(section.loadingRecord);
    char digits[24];
    // 24 characters hold any size_t in decimal, so to_chars cannot run out of room.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), records - 1);
    statusText_.append(digits, written.ptr);
    competition_.SetStatus(statusText_);
  }

  void ShowLastRecordCount(const SectionFormat& section, std::size_t records) {
    if (!competition_.onStatus) ShowRecordCount(section, records);
  }

  Competition& competition_;
  StopNotingLines lines_;
  Dialogs& dialogs_;
  WorkProgress* progress_;
  std::string statusText_;  // kept, so counting records makes no new string each time
};

// The readers proper; the callers have already shown "Loading Dynamic Files......".
int ReadText(Competition& competition, std::string_view text, Dialogs& dialogs, std::string_view path,
             WorkProgress* progress = nullptr) {
  CompetitionReader reader(competition, text, dialogs, progress);
  const bool complete = reader.Read();
  // FinishReading gets the reader's stop even after a complete read; the path is empty for text
  // not read from a file.
  return FinishReading(competition, complete, reader.Stop(), path);
}

int ReadOldText(Competition& competition, std::string_view text, Dialogs& dialogs, std::string_view path) {
  ReadStop stop;
  const bool complete = ReadOldStructure(competition, text, dialogs, stop);
  return FinishReading(competition, complete, stop, path);
}

// A file that cannot be read: the status line says so and LastFileError says why.
int Unreadable(Competition& competition, const std::string& fileName, std::string_view reason) {
  // A file that cannot be read has its status set here, before FinishReading records the system's
  // reason as the stop.
  competition.SetStatus("Unable to Load Files");
  return FinishReading(competition, false, UnreadableFileStop(reason), fileName);
}

}  // namespace

int ReadCompetitionText(Competition& competition, std::string_view text, Dialogs& dialogs) {
  competition.SetStatus("Loading Dynamic Files......");
  // An empty path, since no file is named for text that is passed in directly.
  return ReadText(competition, text, dialogs, "");
}

int LoadCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs,
                        WorkProgress* progress) {
  competition.SetStatus("Loading Dynamic Files......");
  std::string reason;
  const std::optional<std::string> text = ReadWholeFile(fileName, &reason);
  if (!text) {
    // Shown for any read failure, not only a missing file; LoadOldCompetitionFile shows no such
    // box.
    dialogs.ShowInfo("QUENCHEL File Loading Error", "Unable to find file : " + fileName);
    return Unreadable(competition, fileName, reason);
  }
  // The total is set before reading, and done is set to it afterwards, so the progress ends full
  // even when the read stopped early.
  if (progress != nullptr) progress->SetTotal(text->size());
  const int read = ReadText(competition, *text, dialogs, fileName, progress);
  if (progress != nullptr) progress->SetDone(text->size());
  return read;
}

int ReadOldCompetitionText(Competition& competition, std::string_view text, Dialogs& dialogs) {
  competition.SetStatus("Loading Dynamic Files......");
  return ReadOldText(competition, text, dialogs, "");
}

int LoadOldCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs) {
  competition.SetStatus("Loading Dynamic Files......");
  std::string reason;
  const std::optional<std::string> text = ReadWholeFile(fileName, &reason);
  if (!text) return Unreadable(competition, fileName, reason);
  return ReadOldText(competition, *text, dialogs, fileName);
}

std::string LoadFailureText(const Competition& competition) {
  const std::string& cause = competition.state.LastFileError;
  // "Unable to Load file! " alone when no cause was recorded, otherwise the cause on the next
  // line.
  return cause.empty() ? std::string("Unable to Load file! ") : "Unable to Load file! \n" + cause;
}

}  // namespace quenchel
