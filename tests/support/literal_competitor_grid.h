#pragma once
// The competitor list filled the plain way: for every key, every competitor's search text
// is built again, and each listed competitor's row is written as the grid grows by one
// row. The baseline the prepared listing's refill is measured against.

#include <string_view>

#include "setup/competitor_grid.h"

namespace quenchel {
class Competition;
class Grid;
}  // namespace quenchel

namespace quenchel::testsupport {

void LiteralFillCompetitorGrid(const Competition& competition, const CompetitorDisplay& display,
                               std::string_view filter, Grid& grid);

}  // namespace quenchel::testsupport
