#pragma once
// The score grid filled the plain way: the grid grows by one row per score record of the
// class, each competitor is found by walking the competitor list, and the rows are put in
// order by the literal gap sort. The oracle and baseline for the score grid's fill.

#include <string>

namespace quenchel {
class Competition;
class Dialogs;
class Grid;
}  // namespace quenchel

namespace quenchel::testsupport {

struct LiteralScoreSummary {
  std::string count;
  std::string average;
  std::string total;
};

// The grid's remembered sort (its heading tags) orders the rows, as in the window.
LiteralScoreSummary LiteralFillScoreGrid(const Competition& competition, int classNo, Grid& grid, Dialogs& dialogs);

}  // namespace quenchel::testsupport
