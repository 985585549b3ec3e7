#pragma once
// A label layout: the sheet (labels down and across, margins, gaps and label size in
// millimetres or centimetres) and the content (a large top line and five lines, each
// chosen from the choices of the label type). Kept as one LabelList record each.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

class Competition;
class DSNode;

namespace label_text {
inline constexpr std::string_view kSchedule = "Schedule";
inline constexpr std::string_view kAddress = "Address";
inline constexpr std::string_view kAllRounds = "All Rounds";
inline constexpr std::string_view kCompetitorNumber = "Competitor Number";
inline constexpr std::string_view kCompetitorName = "Competitor Name";
inline constexpr std::string_view kCompetitorNameTeam = "Competitor Name & Team";
inline constexpr std::string_view kClassName = "Class Name";
inline constexpr std::string_view kRound = "Round";
inline constexpr std::string_view kFireHorseFoot = "Fire/Horse/Foot";
}  // namespace label_text

inline constexpr int kLabelLines = 6;  // the top line and lines 1 to 5

// The texts of the label window's controls, as the record holds them.
struct LabelLayout {
  std::string number, name;
  std::string down, across, start;
  std::array<std::string, kLabelLines> lines;  // [0] the top line, [k] line k
  std::string sideMargin, topMargin, horGap, verGap, width, height;
  std::string type{label_text::kSchedule};
  std::string round{label_text::kAllRounds};
  std::string sortCol{"1"}, sortDir{"D"}, repeat{"1"};
  bool allNames = false;
  bool millimetres = false;
  bool layoutGrid = false;
  bool operator==(const LabelLayout&) const = default;
};

LabelLayout LoadLabelLayout(const DSNode& record);
DSNode LabelLayoutRecord(const LabelLayout& layout);

// The layout added when the list has none: "8 x 2 Default", A4 stock of 8 × 2 labels of
// 98 × 34 mm.
DSNode DefaultLabelRecord();
// The template "Add" starts from when no layout exists: 7 × 3 labels of 6.35 × 3.81 cm.
LabelLayout BuiltInLabelTemplate();

// One line box: its caption and its choices, the empty choice (a blank line) last.
struct LineChoice {
  std::string caption;
  std::vector<std::string> choices;
};
// The six line boxes for a label type ("Schedule" or "Address"); line 5 of a schedule
// label offers the titles of the class's score fields.
std::array<LineChoice, kLabelLines> LineChoicesFor(const Competition& competition, std::string_view type, int classNo);

// Each line keeps its text when it is one of its box's choices (or empty); any other
// text becomes the box's first choice.
void KeepLineChoices(std::array<std::string, kLabelLines>& lines, const std::array<LineChoice, kLabelLines>& boxes);

// What opening the label window does to a layout: a type other than "Address" becomes
// "Schedule"; an address layout has no round, a schedule layout "All Rounds" for an empty
// round and an empty round for one beyond the class's rounds (both print every round);
// every line keeps its stored choice of the type (or a blank) and takes the first choice
// otherwise. Answers the six line boxes.
std::array<LineChoice, kLabelLines> OpenLabelLayout(const Competition& competition, int classNo, LabelLayout& layout);

// The stored sort column, 0 when it is outside 0..5.
int LabelSortColumn(const LabelLayout& layout);

// A measurement rewritten with two decimals ("%3.2f"); a text that is not a number
// becomes "0.00".
std::string TwoDecimals(std::string_view text);
// A measurement scaled by `factor` (10 turning centimetres into millimetres, 0.1 back) and
// written in the standard number format: "6.35" × 10 is "63.5".
std::string ScaledMeasure(std::string_view text, double factor);

}  // namespace quenchel
