#pragma once
// Pieces shared by the two competition file readers.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file/line_reader.h"
#include "store/dslist.h"
#include "store/record.h"

namespace quenchel {

class Competition;
class Dialogs;

// Header lines 2 to 10: active class and report, lowest competitor number, score format,
// printed font, label layout. False when a line cannot be read.
bool ReadCommonHeader(LineReader& lines, Competition& competition);

// The records of one section in file order, gathered before they are placed. They are
// made in the memory of the section's list (DSList::MakeUnplaced), which takes them over
// without copying.
using SectionRecords = std::vector<DSList::UnplacedRecord>;

// Adds the records of one section, in file order, to its list. A list that held nothing
// before takes a section whose neighbouring records are all in order (InOrder) as it
// stands, so a file read and saved again keeps its bytes; any other section is placed
// exactly as adding each record with AddSorted would place it.
void AddSectionRecords(DSList& list, SectionRecords records);
// True unless some record is greater than its successor under the successor's rule while
// the successor is not greater than it under its own. A pair each greater than the other
// under the other's rule (such as "" and "-3") has no order to keep, so it counts as in
// order. A list filled by AddSorted alone is always in order.
bool InOrder(const SectionRecords& records);

// Why a read stopped: the line where it stopped (0 when no line applies) and the cause.
struct ReadStop {
  int line = 0;
  std::string cause;
};

// The stop of a failed line read: `expected` says what the file ends before, for example
// "the record is complete".
ReadStop LineStop(const LineReader& lines, std::string_view expected);
// The stop when the competitor section has too many lines.
ReadStop CompetitorLimitStop(const LineReader& lines);
// What a read expected when the file ended, for the stop's cause.
inline constexpr std::string_view kHeaderEnds = "the header is complete";
inline constexpr std::string_view kRecordEnds = "the record is complete";
// "the section end \"End Comp\"".
std::string SectionEndExpected(std::string_view endLine);

// A competition file's lines that note where and why reading stopped: each read names
// what the file must not end before, and the first failure is kept as the stop.
class StopNotingLines {
 public:
  explicit StopNotingLines(std::string_view text) noexcept : lines_(text) {}

  // The next line of at most `limit` bytes; none at a failure, noted as the stop.
  std::optional<std::string_view> Next(std::size_t limit, std::string_view expected) {
    std::optional<std::string_view> line = lines_.Next(limit);
    if (!line) StopBefore(expected);
    return line;
  }
  // Notes a stop before `expected` at the current line; answers false for the caller.
  bool StopBefore(std::string_view expected);
  // Notes the stop of a competitor section with too many lines; answers false.
  bool StopAtCompetitorLimit();
  LineReader& Lines() noexcept { return lines_; }
  const ReadStop& Stop() const noexcept { return stop_; }

 private:
  LineReader lines_;
  ReadStop stop_;
};

// The stop when a file cannot be read at all, with the system's reason.
ReadStop UnreadableFileStop(std::string_view reason);

// The text kept in LastFileError: "show.FCR, line 17: cause", without the path for a
// text read (empty path) and without the line when none applies.
std::string FileErrorText(std::string_view path, int line, std::string_view cause);

// Ends a read. A complete one clears the unsaved flag, the status line and LastFileError;
// an incomplete one keeps the reason in LastFileError. Answers the reader's result, 1 or 0.
int FinishReading(Competition& competition, bool complete, const ReadStop& stop, std::string_view path);

// The old structure whose records have 25 cell lines. On failure `stop` says why.
bool ReadOldStructure(Competition& competition, std::string_view text, Dialogs& dialogs, ReadStop& stop);

}  // namespace quenchel
