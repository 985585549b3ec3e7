/*
 * CompetitorListing reads the competition once into headings, a flat table of cells and one search
 * text per competitor. FillGrid then copies only the rows the filter leaves into a Grid.
 * ExportListText flattens a grid's data rows into text.
 */
#include "setup/competitor_grid.h"

#include <algorithm>
#include <array>

#include "scoring/score_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

constexpr std::array<std::string_view, 3> kNameHeadings{"No.", "First", "Last"};
constexpr std::array<std::string_view, 2> kTeamHeadings{"Team", "Striker"};
constexpr std::array<std::string_view, 6> kAddressHeadings{"Add1", "Add2", "Add3", "Add4", "Tel1", "Tel2"};
// CompetitorList cells of the address columns: address lines 1 to 4, telephones 1 and 2.
constexpr std::array<int, 6> kAddressCells{5, 6, 7, 8, 10, 11};
// A class heading shows this cell when short names are chosen, and cell 1 otherwise.
constexpr int kClassShortNameCell = 10;

}  // namespace

CompetitorListing::CompetitorListing(const Competition& competition, const CompetitorDisplay& display) {
  headings_.assign(kNameHeadings.begin(), kNameHeadings.end());
  if (display.teamStriker) headings_.insert(headings_.end(), kTeamHeadings.begin(), kTeamHeadings.end());
  if (display.addressTelephone) headings_.insert(headings_.end(), kAddressHeadings.begin(), kAddressHeadings.end());
  std::vector<int> classNumbers;
  if (display.classesEntered) {
    for (const DSNode& classRecord : competition.ClassList) {
      classNumbers.push_back(ReadInt(classRecord.Cell(0)));
      headings_.emplace_back(classRecord.Cell(display.shortClassNames ? kClassShortNameCell : 1));
    }
  }

  const std::size_t count = static_cast<std::size_t>(competition.CompetitorList.Count());
  // Each competitor gets exactly ColumnCount cells, in heading order. Cell() relies on this for
  // its index, competitor * columns + column.
  cells_.reserve(count * headings_.size());
  searchTexts_.reserve(count);
  for (const DSNode& record : competition.CompetitorList) {
    std::string search = " ";
    search.append(record.Cell(0)).append(record.Cell(1)).append(" ").append(record.Cell(2));
    for (int cell = 0; cell <= 2; ++cell) cells_.emplace_back(record.Cell(cell));
    // Only texts added through shown() are searchable. The class columns are shown but never in
    // the search text.
    const auto shown = [&](int cell) {
      search.append(" ").append(record.Cell(cell));
      cells_.emplace_back(record.Cell(cell));
    };
    if (display.teamStriker) {
      shown(3);
      shown(4);
    }
    if (display.addressTelephone)
      for (const int cell : kAddressCells) shown(cell);
    const int competitorNo = ReadInt(record.Cell(0));
    for (const int classNo : classNumbers)
      cells_.emplace_back(ScoreExists(competition, classNo, competitorNo) ? kEnteredMark : std::string_view());
    searchTexts_.push_back(std::move(search));
  }
}

bool CompetitorListing::Matches(int competitor, std::string_view filter) const {
  return filter.empty() || SearchText(competitor).find(filter) != std::string::npos;
}

void CompetitorListing::FillGrid(std::string_view filter, Grid& grid) const {
  std::vector<int> listed;
  listed.reserve(searchTexts_.size());
  for (int competitor = 0; competitor < CompetitorCount(); ++competitor)
    if (Matches(competitor, filter)) listed.push_back(competitor);

  const int columns = ColumnCount();
  grid.SetColCount(columns);
  // The row count is the number of matches plus the heading row. For example, 3 matches give 4
  // rows. Every row is rewritten, so nothing from an earlier fill remains.
  grid.SetRowCount(static_cast<int>(listed.size()) + 1);
  for (int column = 0; column < columns; ++column) grid.SetCell(column, 0, headings_[static_cast<std::size_t>(column)]);
  int row = 1;
  for (const int competitor : listed) {
    for (int column = 0; column < columns; ++column) grid.SetCell(column, row, Cell(competitor, column));
    ++row;
  }
}

std::string ExportListText(const Grid& grid) {
  std::string text;
  for (int row = 1; row < grid.RowCount(); ++row)
    for (int column = 0; column < grid.ColCount(); ++column) text.append(grid.Cell(column, row)).append(" ,\n");
  return text;
}

}  // namespace quenchel
