#pragma once
// The judges' scoring sheet as tables: the field choice list (which score fields and
// whether the Notes column go on the sheet) and the sheet table built from the schedule,
// one row per place, with the heading texts of every round.

#include <string>
#include <string_view>
#include <vector>

#include "print/surface.h"
#include "store/grid.h"

namespace quenchel {

class Competition;

namespace sheet_fields {
inline constexpr std::string_view kIncluded = "Included";
inline constexpr std::string_view kExcluded = "Excluded";
inline constexpr std::string_view kNotes = "Notes";
inline constexpr int kTitleColumn = 0;
inline constexpr int kChoiceColumn = 1;
inline constexpr int kFieldColumn = 2;  // hidden: the field's number; empty on the Notes row
}  // namespace sheet_fields

namespace sheet_col {
inline constexpr int kNumber = 0;
inline constexpr int kName = 1;
inline constexpr int kFire = 2;
inline constexpr int kFoot = 3;
inline constexpr int kRound = 4;  // not printed: it separates the rounds into pages
inline constexpr int kFirstValue = 5;
}  // namespace sheet_col

// Fills the choice list for the class: the heading row, one row per score field of the
// class (its title, "Included" and its number) and the Notes row "Included" last.
void FillSheetFields(const Competition& competition, int classNo, Grid& fields);

// The Notes row: the last row of the choice list.
inline int NotesRow(const Grid& fields) noexcept { return fields.RowCount() - 1; }
inline bool IsIncluded(const Grid& fields, int row) {
  return fields.Cell(sheet_fields::kChoiceColumn, row) == sheet_fields::kIncluded;
}

// A press on a cell of the choice column in a data row switches it between "Included"
// and "Excluded"; answers whether the row changed.
bool ToggleSheetField(Grid& fields, int column, int row);

// The outline of a choice cell: green for "Included", red otherwise.
inline Rgb ChoiceFrameColour(const Grid& fields, int row) {
  return IsIncluded(fields, row) ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
}

struct ScoreSheetOptions {
  bool showEnteredScores = false;
  bool showTeams = false;
};

// The four heading texts of one round of the sheet.
struct RoundHeadingTexts {
  std::string className;
  std::string competitionTitle;
  std::string round;  // "Round : k"
  std::string times;  // "Start : hh:mm  End : hh:mm"
};

struct ScoreSheet {
  Grid table{5, 2};
  std::vector<RoundHeadingTexts> headings;  // rounds 1 to R, in order
  int rounds = 0;                           // R
  int fires = 0;                            // F
  int perFire = 0;                          // N
};

// Rebuilds the sheet for `round` of the class (0: every round). With entered scores, the
// values are shown as entered and the totals read each value as the score grid reads it
// (did-not-finish forms, empty and non-numbers count 0, "7,5" counts 7.5).
void BuildScoreSheet(Competition& competition, const Grid& fields, ScoreSheetOptions options, int round, int classNo,
                     ScoreSheet& sheet);

// The total column's heading.
inline constexpr std::string_view kTotalHeading = "Total";
inline constexpr std::string_view kRunningTotalHeading = "Total / Rd. / GT";

}  // namespace quenchel
