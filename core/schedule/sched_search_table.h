#pragma once
// The schedule search table: one row per schedule record of every class whose search
// line holds the search text, under the heading row. A record's search line joins, with
// single commas, its competitor number, the competitor's display name and team, the class
// name, round + " Round", fire + " Fire", TD Start, TD Finish, the striker and the foot;
// the text is looked for byte for byte (case-sensitive), and an empty text shows every
// record.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

class Competition;
class Grid;

inline constexpr int kSearchColumns = 11;
inline constexpr std::array<std::string_view, kSearchColumns> kSearchHeadings{
    "CompNo", "Competitor", "Class", "Round", "Forge", "Foot", "Striker", "Team", "Date", "Start", "Finish"};

// Every record's search line and row cells, made once from the lists: the search window
// makes it as it opens and refills its table from it at each key release (nothing can
// change the lists while it is open). The texts are copies, so the index never points
// into the lists; after the lists change it shows them as they were until made again.
class SchedSearchIndex {
 public:
  SchedSearchIndex() = default;
  explicit SchedSearchIndex(const Competition& competition);

  // Refills the grid's data rows for the search text: n shown records give rows 1 to n;
  // with none one empty row stays under the heading. The heading row and its tags (the
  // sort state) are left as they are; the column count is not changed.
  void Fill(std::string_view searchText, Grid& grid) const;

  int Records() const noexcept { return static_cast<int>(lineStarts_.size()) - 1; }

 private:
  // The records whose search line holds the text, in list order.
  std::vector<int> Matching(std::string_view searchText) const;
  std::string_view RowCell(int record, int column) const noexcept;

  // The search lines one after another, each ended by a NUL, which no cell holds.
  std::string lines_;
  std::vector<std::size_t> lineStarts_{0};  // where each line starts, and the end
  // The row cells of every record, column by column, one after another.
  std::string cells_;
  std::vector<std::size_t> cellStarts_{0};  // kSearchColumns per record, and the end
};

// The same refill in one go, for a single search.
void FillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid);

}  // namespace quenchel
