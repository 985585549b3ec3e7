#pragma once
// The judges' sheet printed: every round on one landscape page, its rows sharing the
// height between the column headings and the footer, the Notes column to the page edge.

#include <vector>

#include "print/print_context.h"

namespace quenchel {

class Surface;
struct ScoreSheet;

// Which round's heading goes on `page`: the page's own round when every round is printed
// (roundChoice 0), else the chosen round.
int HeadingRound(int roundChoice, int page) noexcept;

// The sheet's heading for round `round`: the class name, the competition title, the round
// and its times, centred, one lineH apart. Returns 6 × lineH.
int ScoreSheetHeading(const PrintContext& context, Surface& surface, const ScoreSheet& sheet, int round);

// The column lefts colX[0 .. ColCount]: each column one pxX right of the one before; from
// column 5 on every column is at least as wide as the widest one before it (back to
// column 5), so the score boxes are all alike.
std::vector<int> ScoreSheetColumns(const ScoreSheet& sheet, const Surface& surface, int pxX);

// The height of one row on a page: the space from the first row's y down to the footer
// limit, shared by the places of one round. 0 when the class has no places.
int ScoreSheetRowHeight(const ScoreSheet& sheet, int firstRowY, int limit) noexcept;

// Lays the sheet out from page 1 and draws page `wanted` (every page when wanted is 0,
// which is how the printer gets the whole sheet, a new sheet of paper per round).
void PrintScoreSheetPages(const PrintContext& context, const ScoreSheet& sheet, int roundChoice, Surface& surface,
                          int wanted);

}  // namespace quenchel
