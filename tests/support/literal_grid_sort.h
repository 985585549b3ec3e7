#pragma once
// The two grid sorts exactly as first described: an exchange sort that passes over the
// rows until nothing moves, and a gap sort whose inner walk goes on to the top after a
// pair in order; both swap whole rows and read numbers at every comparison. Slow on
// purpose: tests compare the grid sorts against them, and the benchmarks measure the
// speed-up over them.

#include <string_view>

namespace quenchel {
class Dialogs;
class Grid;
}  // namespace quenchel

namespace quenchel::literal {

void SortGridRows(Grid& grid, int column, std::string_view direction, bool asText, bool keepColumn0,
                  Dialogs& dialogs);
void SortGridColumn(Grid& grid, int column, std::string_view direction, bool asText, bool keepColumn0,
                    Dialogs& dialogs);

}  // namespace quenchel::literal
