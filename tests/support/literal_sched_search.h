#pragma once
// The schedule search table filled by the literal walk: per record, the search line is
// built from the display-name, team and class-name look-ups, searched, and the row
// written as the table grows by one row per shown record. The oracle for the refill that
// makes its look-ups once.

#include <string_view>

namespace quenchel {
class Competition;
class Grid;
}  // namespace quenchel

namespace quenchel::testsupport {

void LiteralFillSearchTable(const Competition& competition, std::string_view searchText, Grid& grid);

}  // namespace quenchel::testsupport
