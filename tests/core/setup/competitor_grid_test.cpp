/*
 * Checks the listing that fills a grid from the competition: its columns, its search text, its
 * filtering and the plain-text export, along with the name and number lookups, the next free
 * number and the CSV export. The fixture has two classes with short names and three competitors,
 * and competitor 510 is in lower case to test case. Fill builds a fresh Grid for each call and
 * flattens it, heading row included, so each test sees only the display and filter it passes.
 */
#include "setup/competitor_grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "competitor_fixture.h"
#include "setup/competitor_csv.h"
#include "setup/competitor_lookup.h"
#include "store/grid.h"

namespace quenchel {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Row 0, the heading, is included. Cells are read column by column within each row.
Rows RowsOf(const Grid& grid) {
  Rows rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < grid.ColCount(); ++column) cells.emplace_back(grid.Cell(column, row));
    rows.push_back(std::move(cells));
  }
  return rows;
}

class CompetitorGridTest : public testing::CompetitorFixture {
 protected:
  void SetUp() override {
    AddClass(1, "Open Shoeing", "Open");
    AddClass(2, "Apprentice", "App");
    DSNode& ann = AddCompetitor(501, "Ann", "Ash", "Reds", "Bob Birch");
    // Cell 5 shows as Add1, cell 10 as Tel1, and cell 9 appears only in the CSV.
    ann.SetCell(5, "1 Lane");
    ann.SetCell(9, "Line five");
    ann.SetCell(10, "0123");
    AddCompetitor(502, "Bob", "Birch", "Blues");
    AddCompetitor(510, "ann", "lee");
    Enter(501, 2);
    Enter(502, 1);
    Enter(502, 2);
  }
  Rows Fill(const CompetitorDisplay& display, std::string_view filter = "") {
    Grid grid;
    CompetitorListing(competition, display).FillGrid(filter, grid);
    return RowsOf(grid);
  }
};

// Names must match "First Last" exactly: a double blank or an empty name gives 0, and an unknown
// number gives "Not Found".
TEST_F(CompetitorGridTest, LookUpsByNameAndNumber) {
  EXPECT_EQ(CompetitorNumberByName(competition, "Bob Birch"), 502);
  EXPECT_EQ(CompetitorNumberByName(competition, "Bob  Birch"), 0);
  EXPECT_EQ(CompetitorNumberByName(competition, ""), 0);
  EXPECT_EQ(CompetitorNameByNumber(competition, 510), "ann lee");
  EXPECT_EQ(CompetitorNameByNumber(competition, 999), "Not Found");
}

// 501 and 502 are taken, so 503. With lowest 509, 510 is taken, so 511. An empty list with lowest
// 500 gives 501.
TEST_F(CompetitorGridTest, NextFreeNumberStartsAboveTheLowestAndSkipsUsedOnes) {
  EXPECT_EQ(NextFreeCompetitorNumber(competition), 503);
  competition.settings.LowestCompetitorNumber = 509;
  EXPECT_EQ(NextFreeCompetitorNumber(competition), 511);
  competition.CompetitorList.Clear();
  competition.settings.LowestCompetitorNumber = 500;
  EXPECT_EQ(NextFreeCompetitorNumber(competition), 501);
}

// Class columns show "Y" where a competitor is entered. With every flag set, the class headings
// are the short names, and address line five (cell 9) has no column.
TEST_F(CompetitorGridTest, DisplayBoxesChooseTheColumns) {
  EXPECT_EQ(Fill({}), (Rows{{"No.", "First", "Last"}, {"501", "Ann", "Ash"}, {"502", "Bob", "Birch"}, {"510", "ann", "lee"}}));
  EXPECT_EQ(Fill({.teamStriker = true, .classesEntered = true}),
            (Rows{{"No.", "First", "Last", "Team", "Striker", "Open Shoeing", "Apprentice"},
                  {"501", "Ann", "Ash", "Reds", "Bob Birch", "", "Y"},
                  {"502", "Bob", "Birch", "Blues", "", "Y", "Y"},
                  {"510", "ann", "lee", "", "", "", ""}}));
  const Rows all = Fill({true, true, true, true});
  EXPECT_EQ(all[0], (std::vector<std::string>{"No.", "First", "Last", "Team", "Striker", "Add1", "Add2", "Add3",
                                              "Add4", "Tel1", "Tel2", "Open", "App"}));
  EXPECT_EQ(all[1], (std::vector<std::string>{"501", "Ann", "Ash", "Reds", "Bob Birch", "1 Lane", "", "", "", "0123",
                                              "", "", "Y"}));
}

// The search text starts with a blank and has none between number and first name, which is why
// "501Ann" matches. Hidden columns are left out.
TEST_F(CompetitorGridTest, SearchTextHoldsTheShownTextsOnly) {
  EXPECT_EQ(CompetitorListing(competition, {}).SearchText(0), " 501Ann Ash");
  EXPECT_EQ(CompetitorListing(competition, {true, true, false, false}).SearchText(0),
            " 501Ann Ash Reds Bob Birch 1 Lane    0123 ");
}

// Matching is a case-sensitive substring test over the shown text only. Birch matches 501 through
// its striker as well.
TEST_F(CompetitorGridTest, FilterMatchesExactlyAndCaseCounts) {
  struct Case {
    std::string filter;
    CompetitorDisplay display;
    std::vector<std::string> numbers;
  };
  const std::vector<Case> cases{
      {"", {}, {"501", "502", "510"}},
      {"Ann", {}, {"501"}},
      {"ann", {}, {"510"}},
      {"ANN", {}, {}},
      {"501Ann", {}, {"501"}},
      {"Reds", {}, {}},  // the team is searched only while it is shown
      {"Reds", {.teamStriker = true}, {"501"}},
      {"Birch", {.teamStriker = true}, {"501", "502"}},  // as striker and as name
      {"0123", {.addressTelephone = true}, {"501"}},
      {"Line five", {.addressTelephone = true}, {}},  // address line 5 is not a column
  };
  for (const Case& c : cases) {
    std::vector<std::string> numbers;
    for (const auto& row : Fill(c.display, c.filter)) numbers.push_back(row[0]);
    // Drops the heading row's "No.".
    numbers.erase(numbers.begin());
    EXPECT_EQ(numbers, c.numbers) << '"' << c.filter << '"';
  }
}

// Every cell of every data row is written with " ,\n" after it, and the heading is skipped. When
// the filter hides every row, the text is empty.
TEST_F(CompetitorGridTest, ExportWritesEveryCellOfEveryDataRowWithABlankAndComma) {
  Grid grid;
  CompetitorListing(competition, {}).FillGrid("", grid);
  EXPECT_EQ(ExportListText(grid),
            "501 ,\nAnn ,\nAsh ,\n502 ,\nBob ,\nBirch ,\n510 ,\nann ,\nlee ,\n");
  CompetitorListing(competition, {}).FillGrid("nobody", grid);
  EXPECT_EQ(ExportListText(grid), "");
}

// Fields holding a quote, a comma or a line break are quoted, with inner quotes doubled. The
// single byte in 520's first name comes out as the two bytes shown. Cell 6 becomes the seventh
// field. The last field lists the entered class numbers with blanks between them, and is empty
// when there are none.
TEST_F(CompetitorGridTest, CsvQuotesWhereNeededConvertsToUtf8AndListsEnteredClasses) {
  AddClass(3, "Later");
  Enter(501, 3);
  DSNode& odd = AddCompetitor(520, "Zo\xEB", "O\"Neil, Jr", "", "");
  odd.SetCell(6, "two\r\nlines");
  const std::string heading(kCompetitorCsvHeading);
  EXPECT_EQ(CompetitorCsv(competition),
            heading + "\r\n" +
                "501,Ann,Ash,Reds,Bob Birch,1 Lane,,,,Line five,0123,,2 3\r\n"
                "502,Bob,Birch,Blues,,,,,,,,,1 2\r\n"
                "510,ann,lee,,,,,,,,,,\r\n"
                "520,Zo\xC3\xAB,\"O\"\"Neil, Jr\",,,,\"two\r\nlines\",,,,,,\r\n");
}

}  // namespace
}  // namespace quenchel
