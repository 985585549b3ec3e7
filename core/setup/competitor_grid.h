#pragma once
// The competitor list's grid: which columns the display boxes show, a search text per
// competitor, and the rows a filter text leaves. Everything a filter key needs is built
// once per fill (CompetitorListing), so each key only compares and copies.

#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

class Competition;
class Grid;

// The list window's display boxes.
struct CompetitorDisplay {
  bool teamStriker = false;       // "Team && Striker"
  bool addressTelephone = false;  // "Address && Telephone"
  bool classesEntered = false;    // "Classes Entered"
  bool shortClassNames = false;   // "Short Class Names"
  bool operator==(const CompetitorDisplay&) const = default;
};

// What a "Classes Entered" column shows for a competitor entered in its class.
inline constexpr std::string_view kEnteredMark = "Y";

class CompetitorListing {
 public:
  CompetitorListing() = default;
  // Reads every competitor in list order with the columns `display` asks for.
  CompetitorListing(const Competition& competition, const CompetitorDisplay& display);

  const std::vector<std::string>& Headings() const noexcept { return headings_; }
  int ColumnCount() const noexcept { return static_cast<int>(headings_.size()); }
  int CompetitorCount() const noexcept { return static_cast<int>(searchTexts_.size()); }
  // " 501John Smith Team Striker Add1 ...": a blank, the number, the first name, a blank
  // and the last name, then every shown team, striker, address and telephone text with a
  // blank before it.
  const std::string& SearchText(int competitor) const { return searchTexts_[static_cast<std::size_t>(competitor)]; }
  // Whether the competitor is listed: an empty filter lists all, otherwise the filter
  // must occur in the search text exactly as typed (case counts).
  bool Matches(int competitor, std::string_view filter) const;

  // Heading row and one row per listed competitor, in list order. The grid has exactly
  // that many rows and the listing's columns; tags and widths stay.
  void FillGrid(std::string_view filter, Grid& grid) const;

 private:
  std::string_view Cell(int competitor, int column) const {
    return cells_[static_cast<std::size_t>(competitor) * headings_.size() + static_cast<std::size_t>(column)];
  }

  std::vector<std::string> headings_;
  std::vector<std::string> cells_;  // competitor by competitor, a cell per column
  std::vector<std::string> searchTexts_;
};

// Export List: for every data row and every column, the cell text, " ," and "\n".
std::string ExportListText(const Grid& grid);

}  // namespace quenchel
