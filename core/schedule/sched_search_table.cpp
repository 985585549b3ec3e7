#include "schedule/sched_search_table.h"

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

// The names a record's row and search line take from other lists.
struct RecordNames {
  std::string_view displayName = kNameNotFound;
  std::string_view team = kTeamNotFound;
  std::string_view className = kClassNotFound;
};

// The competitor and class look-ups by number, made once per refill, so that a record
// costs two hash look-ups and no text is built for its names. A competitor number finds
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
    if (const auto found = competitors_.find(ReadInt(record.Cell(0))); found != competitors_.end()) {
      names.displayName = found->second.displayName;
      names.team = found->second.record->Cell(3);
    }
    if (const auto found = classes_.find(ReadInt(record.Cell(1))); found != classes_.end())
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

void WriteSearchRow(const DSNode& record, const RecordNames& names, Grid& grid, int row, std::string& scratch) {
  const std::string_view number = record.Cell(0);
  grid.SetCell(0, row, number);
  grid.SetCell(1, row, names.displayName);
  grid.SetCell(7, row, names.team);
  grid.SetCell(2, row, ReadInt(number) == 0 ? std::string_view() : names.className);
  const auto numbered = [&scratch](std::string_view cell, std::string_view suffix) -> std::string_view {
    if (ReadInt(cell) == 0) return {};
    scratch.assign(cell).append(suffix);
    return scratch;
  };
  grid.SetCell(3, row, numbered(record.Cell(2), " Round"));
  grid.SetCell(4, row, numbered(record.Cell(3), " Fire"));
  const std::string_view start = record.Cell(9);
  grid.SetCell(8, row, Part(start, 0, 10));
  grid.SetCell(9, row, Part(start, 11, 5));
  grid.SetCell(10, row, Part(record.Cell(10), 11, 5));
  grid.SetCell(6, row, record.Cell(4));
  grid.SetCell(5, row, record.Cell(8));
}

}  // namespace

void FillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid) {
  const SearchLookups lookups(competition);
  struct Shown {
    const DSNode* record;
    RecordNames names;
  };
  std::vector<Shown> shown;
  std::string line;
  for (const DSNode& record : competition.ScheduleList) {
    const RecordNames names = lookups.NamesOf(record);
    if (!searchText.empty()) {
      line.clear();
      AppendSearchLine(record, names, line);
      if (line.find(searchText) == std::string::npos) continue;
    }
    shown.push_back(Shown{&record, names});
  }

  // Row 1 keeps its cells' tags, the rows beyond it are made anew, as when the table grows
  // one row per shown record from two rows.
  grid.SetRowCount(2);
  for (int column = 0; column < grid.ColCount(); ++column) grid.SetCell(column, 1, {});
  grid.SetRowCount(std::max(2, static_cast<int>(shown.size()) + 1));
  std::string scratch;
  int row = 1;
  for (const Shown& entry : shown) WriteSearchRow(*entry.record, entry.names, grid, row++, scratch);
}

}  // namespace quenchel
