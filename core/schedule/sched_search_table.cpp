#include "schedule/sched_search_table.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

constexpr std::string_view kNameNotFound = "Not Found";
constexpr std::string_view kTeamNotFound = "Not Found in FindCompTeam()";
constexpr std::string_view kClassNotFound = "Class Not Found";

// A cell read as a number, as ReadInt reads it. Record numbers are mostly a few digits
// and nothing else, which this reads at once; anything else goes to ReadInt.
int ReadNumber(std::string_view text) noexcept {
  constexpr std::size_t kSafeDigits = 9;  // any 9 digits fit an int
  int value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    if (digits == kSafeDigits) return ReadInt(text);
    value = value * 10 + (text[digits++] - '0');
  }
  return digits == 0 ? ReadInt(text) : value;
}

// The names a record's row and search line take from other lists.
struct RecordNames {
  int number = 0;  // the competitor number cell 0 reads
  std::string_view displayName = kNameNotFound;
  std::string_view team = kTeamNotFound;
  std::string_view className = kClassNotFound;
};

// The competitor and class look-ups by number, made once for the whole index, so that a
// record costs two hash look-ups and no text is built for its names. A competitor number finds
// the first competitor keyed by the number's decimal text, as the display-name and team
// look-ups do; a class number the first class whose number reads the same, as the class
// name look-up does.
class SearchLookups {
 public:
  explicit SearchLookups(const Competition& competition) {
    competitors_.reserve(static_cast<std::size_t>(competition.CompetitorList.Count()));
    for (const DSNode& competitor : competition.CompetitorList) {
      const int number = ReadInt(competitor.Cell(0));
      if (competitor.Cell(0) != std::to_string(number) || competitors_.contains(number)) continue;
      std::string name(competitor.Cell(1));
      name += ' ';
      name += competitor.Cell(2);
      competitors_.emplace(number, Competitor{std::move(name), &competitor});
    }
    for (const DSNode& record : competition.ClassList) classes_.try_emplace(ReadInt(record.Cell(0)), record.Cell(1));
  }

  RecordNames NamesOf(const DSNode& record) const {
    RecordNames names;
    names.number = ReadNumber(record.Cell(0));
    if (const auto found = competitors_.find(names.number); found != competitors_.end()) {
      names.displayName = found->second.displayName;
      names.team = found->second.record->Cell(3);
    }
    if (const auto found = classes_.find(ReadNumber(record.Cell(1))); found != classes_.end())
      names.className = found->second;
    return names;
  }

 private:
  struct Competitor {
    std::string displayName;
    const DSNode* record;
  };
  std::unordered_map<int, Competitor> competitors_;
  std::unordered_map<int, std::string_view> classes_;
};

void AppendSearchLine(const DSNode& record, const RecordNames& names, std::string& line) {
  line.append(record.Cell(0)).append(1, ',');
  line.append(names.displayName).append(1, ',');
  line.append(names.team).append(1, ',');
  line.append(names.className).append(1, ',');
  line.append(record.Cell(2)).append(" Round,");
  line.append(record.Cell(3)).append(" Fire,");
  line.append(record.Cell(9)).append(1, ',');
  line.append(record.Cell(10)).append(1, ',');
  line.append(record.Cell(4)).append(1, ',');
  line.append(record.Cell(8));
}

// `count` characters of the text from `from` on; what there is of them.
std::string_view Part(std::string_view text, std::size_t from, std::size_t count) {
  return from >= text.size() ? std::string_view() : text.substr(from, count);
}

// Appends the record's row cells, column by column, marking where each ends.
void AppendRowCells(const DSNode& record, const RecordNames& names, std::string& cells,
                    std::vector<std::size_t>& cellStarts) {
  const auto add = [&](std::string_view text, std::string_view suffix = {}) {
    cells.append(text).append(suffix);
    cellStarts.push_back(cells.size());
  };
  const auto numbered = [&](std::string_view cell, std::string_view suffix) {
    if (ReadNumber(cell) == 0)
      add({});
    else
      add(cell, suffix);
  };
  const std::string_view start = record.Cell(9);
  add(record.Cell(0));
  add(names.displayName);
  add(names.number == 0 ? std::string_view() : names.className);
  numbered(record.Cell(2), " Round");
  numbered(record.Cell(3), " Fire");
  add(record.Cell(8));
  add(record.Cell(4));
  add(names.team);
  add(Part(start, 0, 10));
  add(Part(start, 11, 5));
  add(Part(record.Cell(10), 11, 5));
}

}  // namespace

SchedSearchIndex::SchedSearchIndex(const Competition& competition) {
  const SearchLookups lookups(competition);
  const auto records = static_cast<std::size_t>(competition.ScheduleList.Count());
  lineStarts_.reserve(records + 1);
  cellStarts_.reserve(records * kSearchColumns + 1);
  for (const DSNode& record : competition.ScheduleList) {
    const RecordNames names = lookups.NamesOf(record);
    AppendSearchLine(record, names, lines_);
    lines_.push_back('\0');
    lineStarts_.push_back(lines_.size());
    AppendRowCells(record, names, cells_, cellStarts_);
  }
}

std::string_view SchedSearchIndex::RowCell(int record, int column) const noexcept {
  const std::size_t at = static_cast<std::size_t>(record) * kSearchColumns + static_cast<std::size_t>(column);
  return std::string_view(cells_).substr(cellStarts_[at], cellStarts_[at + 1] - cellStarts_[at]);
}

std::vector<int> SchedSearchIndex::Matching(std::string_view searchText) const {
  std::vector<int> shown;
  if (searchText.empty()) {
    shown.resize(static_cast<std::size_t>(Records()));
    for (int record = 0; record < Records(); ++record) shown[static_cast<std::size_t>(record)] = record;
    return shown;
  }
  // No line holds a NUL, so a text with one is found nowhere, and a match of any other
  // text lies within one line.
  if (searchText.find('\0') != std::string_view::npos) return shown;
  const std::string_view lines(lines_);
  std::size_t line = 0;  // matches come in line order, so the line only moves on
  for (std::size_t at = lines.find(searchText); at != std::string_view::npos;) {
    while (lineStarts_[line + 1] <= at) ++line;
    shown.push_back(static_cast<int>(line));
    at = lines.find(searchText, lineStarts_[line + 1]);
  }
  return shown;
}

void SchedSearchIndex::Fill(std::string_view searchText, Grid& grid) const {
  const std::vector<int> shown = Matching(searchText);
  // The table as if it had been cut to two rows and grown by one row per shown record:
  // row 1 keeps its tags, every row past it has tag 0, and every cell not written is
  // empty. The rows it already has are written over rather than made anew, so that their
  // texts' memory is used again.
  const int rows = std::max(2, static_cast<int>(shown.size()) + 1);
  const int kept = std::min(grid.RowCount(), rows);
  for (int row = 2; row < kept; ++row)
    for (int column = 0; column < grid.ColCount(); ++column)
      if (grid.Tag(column, row) != 0) grid.SetTag(column, row, 0);
  grid.SetRowCount(rows);
  for (int column = shown.empty() ? 0 : kSearchColumns; column < grid.ColCount(); ++column)
    for (int row = 1; row < kept; ++row) grid.SetCell(column, row, {});
  int row = 1;
  for (const int record : shown) {
    for (int column = 0; column < kSearchColumns; ++column) grid.SetCell(column, row, RowCell(record, column));
    ++row;
  }
}

void FillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid) {
  SchedSearchIndex(competition).Fill(searchText, grid);
}

}  // namespace quenchel
