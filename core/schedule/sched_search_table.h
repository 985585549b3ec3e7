#pragma once
// The schedule search table: one row per schedule record of every class whose search
// line holds the search text, under the heading row. A record's search line joins, with
// single commas, its competitor number, the competitor's display name and team, the class
// name, round + " Round", fire + " Fire", TD Start, TD Finish, the striker and the foot;
// the text is looked for byte for byte (case-sensitive), and an empty text shows every
// record.

#include <array>
#include <string_view>

namespace quenchel {

class Competition;
class Grid;

inline constexpr int kSearchColumns = 11;
inline constexpr std::array<std::string_view, kSearchColumns> kSearchHeadings{
    "CompNo", "Competitor", "Class", "Round", "Forge", "Foot", "Striker", "Team", "Date", "Start", "Finish"};

// Refills the grid's data rows for the search text: n shown records give rows 1 to n; with
// none one empty row stays under the heading. The heading row and its tags (the sort
// state) are left as they are; the column count is not changed.
void FillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid);

}  // namespace quenchel
