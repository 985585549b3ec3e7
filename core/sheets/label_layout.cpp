/*
 * Moves label layouts between their LabelList records and the LabelLayout texts that the label
 * window edits. It also gives the two starting layouts, builds the choices each line box offers
 * and tidies a layout when the window opens. LoadLabelLayout and LabelLayoutRecord use the same
 * cell numbers, storing the three flags as Y/N or 1/0. The number helpers rewrite typed
 * measurements for the millimetre and centimetre units.
 */
#include "sheets/label_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "reports/rep_fields.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/record.h"
#include "store/values.h"

namespace quenchel {

namespace {

using namespace label_text;

namespace cell {
// The six lines fill cells 5 to 10 (kTopLine + k), so the sheet measurements start at cell 11.
constexpr int kNumber = 0, kName = 1, kDown = 2, kAcross = 3, kStart = 4, kTopLine = 5;
constexpr int kSide = 11, kTop = 12, kHorGap = 13, kVerGap = 14, kWidth = 15, kHeight = 16;
constexpr int kType = 17, kRound = 18, kSortCol = 19, kSortDir = 20, kRepeat = 21, kAllNames = 22, kUnit = 23;
constexpr int kGrid = 25;
}  // namespace cell

constexpr int kFieldCountCell = 2;  // ClassList

// Writes into a 64-character buffer; snprintf cuts any longer output short.
std::string Format(const char* format, double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

}  // namespace

LabelLayout LoadLabelLayout(const DSNode& record) {
  LabelLayout layout;
  layout.number = record.CellString(cell::kNumber);
  layout.name = record.CellString(cell::kName);
  layout.down = record.CellString(cell::kDown);
  layout.across = record.CellString(cell::kAcross);
  layout.start = record.CellString(cell::kStart);
  for (int k = 0; k < kLabelLines; ++k) layout.lines[static_cast<std::size_t>(k)] = record.CellString(cell::kTopLine + k);
  layout.sideMargin = record.CellString(cell::kSide);
  layout.topMargin = record.CellString(cell::kTop);
  layout.horGap = record.CellString(cell::kHorGap);
  layout.verGap = record.CellString(cell::kVerGap);
  layout.width = record.CellString(cell::kWidth);
  layout.height = record.CellString(cell::kHeight);
  layout.type = record.CellString(cell::kType);
  layout.round = record.CellString(cell::kRound);
  layout.sortCol = record.CellString(cell::kSortCol);
  layout.sortDir = record.CellString(cell::kSortDir);
  layout.repeat = record.CellString(cell::kRepeat);
  // Only a cell starting with 'Y' sets the flag; "N", an empty cell or anything else clears it.
  layout.allNames = record.Cell(cell::kAllNames).starts_with('Y');
  const std::string_view unit = record.Cell(cell::kUnit);
  // An empty unit cell, or one starting with '0', means centimetres; anything else means
  // millimetres, which matches the "1"/"0" written back.
  layout.millimetres = !unit.empty() && !unit.starts_with('0');
  layout.layoutGrid = record.Cell(cell::kGrid).starts_with('Y');
  return layout;
}

DSNode LabelLayoutRecord(const LabelLayout& layout) {
  DSNode record;
  record.SetCell(cell::kNumber, layout.number);
  record.SetCell(cell::kName, layout.name);
  record.SetCell(cell::kDown, layout.down);
  record.SetCell(cell::kAcross, layout.across);
  record.SetCell(cell::kStart, layout.start);
  for (int k = 0; k < kLabelLines; ++k) record.SetCell(cell::kTopLine + k, layout.lines[static_cast<std::size_t>(k)]);
  record.SetCell(cell::kSide, layout.sideMargin);
  record.SetCell(cell::kTop, layout.topMargin);
  record.SetCell(cell::kHorGap, layout.horGap);
  record.SetCell(cell::kVerGap, layout.verGap);
  record.SetCell(cell::kWidth, layout.width);
  record.SetCell(cell::kHeight, layout.height);
  record.SetCell(cell::kType, layout.type);
  record.SetCell(cell::kRound, layout.round);
  record.SetCell(cell::kSortCol, layout.sortCol);
  record.SetCell(cell::kSortDir, layout.sortDir);
  record.SetCell(cell::kRepeat, layout.repeat);
  record.SetCell(cell::kAllNames, layout.allNames ? "Y" : "N");
  record.SetCell(cell::kUnit, layout.millimetres ? "1" : "0");
  record.SetCell(cell::kGrid, layout.layoutGrid ? "Y" : "N");
  return record;
}

DSNode DefaultLabelRecord() {
  LabelLayout layout;
  layout.number = "1";
  layout.name = "8 x 2 Default";
  layout.down = "8";
  layout.across = "2";
  layout.start = "1";
  layout.lines = {std::string(kCompetitorNumber), std::string(kCompetitorName), std::string(kClassName),
                  std::string(kRound), "Fire/Horst/Foot", ""};
  layout.sideMargin = "6.00";
  layout.topMargin = "14.00";
  layout.horGap = "0";
  layout.verGap = "5";
  layout.width = "98.00";
  layout.height = "34.00";
  layout.millimetres = true;
  // Goes through LabelLayoutRecord so the record has the same cell order as a saved layout; fields
  // not set here keep LabelLayout's defaults.
  return LabelLayoutRecord(layout);
}

LabelLayout BuiltInLabelTemplate() {
  LabelLayout layout;
  layout.number = "0";
  layout.name = "default";
  layout.down = "7";
  layout.across = "3";
  layout.start = "1";
  layout.lines = {std::string(kCompetitorNumber), std::string(kCompetitorName), std::string(kClassName),
                  std::string(kRound), std::string(kFireHorseFoot), ""};
  layout.sideMargin = "0.5";
  layout.topMargin = "1.5";
  layout.horGap = "0";
  layout.verGap = ".5";
  layout.width = "6.35";
  layout.height = "3.81";
  // These measurements are in centimetres: a width of 6.35 cm is 63.5 mm.
  layout.millimetres = false;
  return layout;
}

std::array<LineChoice, kLabelLines> LineChoicesFor(const Competition& competition, std::string_view type, int classNo) {
  std::array<LineChoice, kLabelLines> boxes;
  if (type == kAddress) {
    boxes[0] = {"Name", {std::string(kCompetitorName)}};
    for (int k = 1; k < kLabelLines; ++k)
      boxes[static_cast<std::size_t>(k)] = {"Address / Blank", {"Address Line " + std::to_string(k)}};
  } else {
    boxes[0] = {"Comp No.", {std::string(kCompetitorNumber)}};
    boxes[1] = {"Competitor Name / +Team / Blank", {std::string(kCompetitorName), std::string(kCompetitorNameTeam)}};
    boxes[2] = {"Class name / Blank", {std::string(kClassName)}};
    boxes[3] = {"Round / Blank", {std::string(kRound)}};
    boxes[4] = {"Fire-Horse-Foot / Blank", {std::string(kFireHorseFoot)}};
    boxes[5].caption = "A Score field / Blank";
    const DSNode* classRecord = ClassRecord(competition, classNo);
    // The field count is clamped to 0..16; a missing class record offers no field titles, leaving
    // only the blank choice.
    const int fields = classRecord == nullptr ? 0 : std::clamp(ReadInt(classRecord->Cell(kFieldCountCell)), 0, 16);
    for (int i = 1; i <= fields; ++i) boxes[5].choices.push_back(FieldTitleFor(competition, 0, classNo, i));
  }
  // Every box ends with the empty choice, so no choice list is empty and KeepLineChoices can
  // always take front().
  for (LineChoice& box : boxes) box.choices.emplace_back();
  return boxes;
}

void KeepLineChoices(std::array<std::string, kLabelLines>& lines, const std::array<LineChoice, kLabelLines>& boxes) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::vector<std::string>& choices = boxes[k].choices;
    if (lines[k].empty() || std::find(choices.begin(), choices.end(), lines[k]) != choices.end()) continue;
    // For example, switching a layout to Address turns a top line of "Competitor Number" into
    // "Competitor Name", the Address box's first choice.
    lines[k] = choices.front();
  }
}

std::array<LineChoice, kLabelLines> OpenLabelLayout(const Competition& competition, int classNo, LabelLayout& layout) {
  // The type is settled first because the round and the line boxes depend on it.
  if (layout.type != kAddress) layout.type = kSchedule;
  if (layout.type == kAddress) {
    layout.round.clear();
  } else if (layout.round.empty()) {
    layout.round = kAllRounds;
  } else if (layout.round != kAllRounds) {
    const DSNode* classRecord = ClassRecord(competition, classNo);
    const int rounds = classRecord == nullptr ? 0 : ReadInt(classRecord->Cell(class_setting_cell::kRounds));
    // For example, round "4" in a class of 3 rounds is cleared.
    if (ReadInt(layout.round) > rounds) layout.round.clear();
  }
  std::array<LineChoice, kLabelLines> boxes = LineChoicesFor(competition, layout.type, classNo);
  KeepLineChoices(layout.lines, boxes);
  return boxes;
}

int LabelSortColumn(const LabelLayout& layout) {
  const std::optional<double> column = ParseNumber(layout.sortCol);
  // The number is truncated, so "2.7" gives column 2; negatives, values above 5 and texts that are
  // not numbers give 0.
  if (!column || *column < 0 || *column > kLabelLines - 1) return 0;
  return static_cast<int>(*column);
}

std::string TwoDecimals(std::string_view text) {
  // The width 3 is only a minimum, so a longer value is not cut: "123.456" becomes "123.46".
  return Format("%3.2f", ParseNumber(text).value_or(0.0));
}

std::string ScaledMeasure(std::string_view text, double factor) {
  // "%.15g" drops trailing zeros and hides tiny binary errors in the product, so the result is
  // written "63.5" and not "63.500000".
  return Format("%.15g", ParseNumber(text).value_or(0.0) * factor);
}

}  // namespace quenchel
