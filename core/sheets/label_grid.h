#pragma once
// The label table: one row per label to print, in print order, with the top line in
// column 0 and lines 1 to 5 in columns 1 to 5.

#include <string>
#include <string_view>

#include "store/grid.h"

namespace quenchel {

class Competition;
class Dialogs;
class DSNode;
struct LabelLayout;

inline constexpr int kLabelColumns = 6;

// " Top Line", " Line 1" ... " Line 5".
void SetLabelHeadings(Grid& table);

// The round box read as a number: "All Rounds" and texts that are not numbers are 0.
int LabelRoundChoice(std::string_view round);

// Line 4 of a schedule label: the fire's title and, for a record with a horse and foot, the
// horse's name and the foot code ("Forge 1 Dobbin LF").
std::string FireHorseFootText(const Competition& competition, int classNo, const DSNode& scheduleRecord);

// Fills the table for the layout with `classNo` active, then sorts it by the layout's sort
// column and direction (numerically for the competitor numbers of schedule labels).
void BuildLabelGrid(const Competition& competition, Dialogs& dialogs, const LabelLayout& layout, int classNo,
                    Grid& table);

}  // namespace quenchel
