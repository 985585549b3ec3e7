#include "sheets/label_grid.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "sheets/label_layout.h"
#include "sheets/sheet_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_sort.h"

namespace quenchel {

namespace {

using namespace label_text;
using Label = std::array<std::string, kLabelColumns>;

constexpr int kFirstAddressCell = 5;  // CompetitorList: address line 1

// Keeps the first two capital letters in the foot text and skips every other character: "Left
// Fore" gives "LF", and fewer capitals give a shorter code.
std::string FootCode(std::string_view text) {
  std::string code;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') code += c;
    if (code.size() == 2) break;
  }
  return code;
}

Label ScheduleLabel(const Competition& competition, const LabelLayout& layout, int classNo, const DSNode& record) {
  const auto& lines = layout.lines;
  const int number = ReadInt(record.Cell(schedule_cell::kCompetitor));
  Label label;
  if (lines[0] == kCompetitorNumber) label[0] = record.CellString(schedule_cell::kCompetitor);
  if (lines[1] == kCompetitorName) label[1] = DisplayNameOf(competition, number);
  if (lines[1] == kCompetitorNameTeam) label[1] = DisplayNameOf(competition, number) + TeamSuffix(competition, number);
  if (lines[2] == kClassName) label[2] = "Class: " + FindClassName(competition, classNo);
  if (lines[3] == kRound) label[3] = "Round: " + record.CellString(schedule_cell::kRound);
  if (lines[4] == kFireHorseFoot) label[4] = FireHorseFootText(competition, classNo, record);
  label[5] = lines[5];
  return label;
}

Label AddressLabel(const LabelLayout& layout, const DSNode& competitor) {
  const auto& lines = layout.lines;
  Label label;
  if (lines[0] == kCompetitorName) label[0] = DisplayName(competitor);
  for (int k = 1; k < kLabelColumns; ++k)
    if (lines[static_cast<std::size_t>(k)] == "Address Line " + std::to_string(k))
      label[static_cast<std::size_t>(k)] = competitor.CellString(kFirstAddressCell + k - 1);
  return label;
}

}  // namespace

void SetLabelHeadings(Grid& table) {
  table.SetCell(0, 0, " Top Line");
  for (int k = 1; k < kLabelColumns; ++k) table.SetCell(k, 0, " Line " + std::to_string(k));
}

int LabelRoundChoice(std::string_view round) { return round == kAllRounds ? 0 : std::max(0, ReadInt(round)); }

std::string FireHorseFootText(const Competition& competition, int classNo, const DSNode& scheduleRecord) {
  std::string text = ForgeTitleOf(competition, classNo, ReadInt(scheduleRecord.Cell(schedule_cell::kFire)));
  const std::string_view foot = scheduleRecord.Cell(schedule_cell::kHorseFoot);
  if (foot.empty()) return text;
  const DSNode* horse = competition.HorseList.FindKey2(std::to_string(classNo), std::to_string(ReadInt(foot)));
  // A horse that is not found leaves its name empty between the two spaces.
  text += " " + (horse == nullptr ? std::string() : horse->CellString(horse_cell::kName)) + " " + FootCode(foot);
  return text;
}

void BuildLabelGrid(const Competition& competition, Dialogs& dialogs, const LabelLayout& layout, int classNo,
                    Grid& table) {
  const int repeat = std::max(1, ReadInt(layout.repeat));
  std::vector<Label> labels;
  // Each label goes in `repeat` times in a row; a repeat below 1 counts as 1.
  const auto add = [&](const Label& label) { labels.insert(labels.end(), static_cast<std::size_t>(repeat), label); };

  const std::string classText = std::to_string(classNo);
  if (layout.type == kAddress) {
    if (layout.allNames) {
      for (const DSNode& competitor : competition.CompetitorList) add(AddressLabel(layout, competitor));
    } else {
      // One label per schedule record of the class, so a competitor with several records gets
      // several labels; records whose competitor is not found are skipped.
      for (const DSNode& record : competition.ScheduleList) {
        if (ReadInt(record.Cell(schedule_cell::kClass)) != classNo) continue;
        if (const DSNode* competitor = FindCompetitor(competition, ReadInt(record.Cell(schedule_cell::kCompetitor))))
          add(AddressLabel(layout, *competitor));
      }
    }
  } else {
    const int round = LabelRoundChoice(layout.round);
    for (const DSNode& record : competition.ScheduleList) {
      if (ReadInt(record.Cell(schedule_cell::kClass)) != classNo) continue;
      // Round 0 means every round.
      if (round != 0 && ReadInt(record.Cell(schedule_cell::kRound)) != round) continue;
      add(ScheduleLabel(competition, layout, classNo, record));
    }
  }

  // One heading row sits above the labels, so label r goes in row r + 1.
  table = Grid(kLabelColumns, static_cast<int>(labels.size()) + 1);
  table.SetFixedRows(1);
  table.SetFixedCols(0);
  SetLabelHeadings(table);
  for (std::size_t r = 0; r < labels.size(); ++r)
    for (int c = 0; c < kLabelColumns; ++c)
      table.SetCell(c, static_cast<int>(r) + 1, labels[r][static_cast<std::size_t>(c)]);

  const int column = LabelSortColumn(layout);
  // Column 0 of a schedule table holds competitor numbers, which sort as numbers so that 10
  // follows 9; every other column sorts as text.
  const bool asText = !(column == 0 && layout.type != kAddress);
  // A table with only the heading and a single label needs no sort.
  if (table.RowCount() > 2) SortGridColumn(table, column, layout.sortDir, asText, false, dialogs);
}

}  // namespace quenchel
