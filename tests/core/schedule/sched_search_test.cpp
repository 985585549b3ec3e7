#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "schedule/sched_search_form.h"
#include "schedule/sched_search_table.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "support/literal_sched_search.h"

namespace quenchel {
namespace {

using Row = std::vector<std::string>;
using Column = std::vector<std::string>;

// Two classes and three known competitors. 501 is placed in class 1 and was placed once
// in class 2 (its old times stay); 502 is placed on fire 12; 503 and 99 are unknown
// competitors, 504 is entered in a class that does not exist, and 502 starts at midnight
// in class 2.
class SchedSearchTest : public ::testing::Test {
 protected:
  SchedSearchTest() : form(competition, dialogs) {
    competition.ClassList.AddSorted(MakeRecord({"1", "Open"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Novice"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Red"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Jones", ""}));
    competition.CompetitorList.AddSorted(MakeRecord({"504", "Cy", "Low", "Blue"}));
    Add({"501", "1", "1", "2", "Bob Jones", "Y", "08:00", "08:50", " 1 LF Horse A", "15/02/2007 08:00:00",
         "15/02/2007 08:50:00"});
    Add({"502", "1", "2", "12", "", "Y", "09:00", "09:50", " 2 RH Horse B", "15/02/2007 09:00:00",
         "15/02/2007 09:50:00"});
    Add({"501", "2", "", "", "", "N", "", "", "", "16/02/2007 10:00:00", "16/02/2007 11:00:00"});
    Add({"502", "2", "1", "1", "", "Y", "00:00", "00:40", "", "16/02/2007", "16/02/2007 00:40:00"});
    Add({"503", "2", "", "", "", "N"});
    Add({"504", "9", "", "", "", "N"});
    Add({"99", "1", "", "", "", "N"});
  }
  void Add(std::initializer_list<std::string_view> cells) { competition.ScheduleList.Append(MakeRecord(cells)); }

  Row GridRow(int row) const {
    Row cells;
    for (int column = 0; column < kSearchColumns; ++column) cells.emplace_back(form.SearchGrid().Cell(column, row));
    return cells;
  }
  // Column 0 of the data rows.
  Column Numbers() const {
    Column numbers;
    for (int row = 1; row < form.SearchGrid().RowCount(); ++row) numbers.emplace_back(form.SearchGrid().Cell(0, row));
    return numbers;
  }
  void Search(std::string_view text) {
    form.ebFilter = text;
    form.ebFilterKeyUp();
  }

  Competition competition;
  ScriptedDialogs dialogs;
  TSchedSearchForm form;
};

TEST_F(SchedSearchTest, OpeningShowsEveryRecordOfEveryClassUnderTheHeadings) {
  form.FormShow();
  const Grid& grid = form.SearchGrid();
  EXPECT_EQ(grid.ColCount(), 11);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(GridRow(0), (Row{"CompNo", "Competitor", "Class", "Round", "Forge", "Foot", "Striker", "Team", "Date",
                             "Start", "Finish"}));
  EXPECT_TRUE(SortArrowShown(grid));
  EXPECT_EQ(SortColumn(grid), 0);
  EXPECT_FALSE(SortDescending(grid));

  const std::vector<Row> expected{
      {"501", "Ann Smith", "Open", "1 Round", "2 Fire", " 1 LF Horse A", "Bob Jones", "Red", "15/02/2007", "08:00",
       "08:50"},
      {"502", "Bob Jones", "Open", "2 Round", "12 Fire", " 2 RH Horse B", "", "", "15/02/2007", "09:00", "09:50"},
      // Unplaced: no round or fire, but the times of its last place.
      {"501", "Ann Smith", "Novice", "", "", "", "", "Red", "16/02/2007", "10:00", "11:00"},
      // Midnight: the date-time text holds the date alone.
      {"502", "Bob Jones", "Novice", "1 Round", "1 Fire", "", "", "", "16/02/2007", "", "00:40"},
      {"503", "Not Found", "Novice", "", "", "", "", "Not Found in FindCompTeam()", "", "", ""},
      {"504", "Cy Low", "Class Not Found", "", "", "", "", "Blue", "", "", ""},
      {"99", "Not Found", "Open", "", "", "", "", "Not Found in FindCompTeam()", "", "", ""},
  };
  ASSERT_EQ(grid.RowCount(), 8);
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(GridRow(row), expected[static_cast<std::size_t>(row - 1)]) << row;
}

TEST_F(SchedSearchTest, TheSearchTextNarrowsTheTableByteForByte) {
  struct Case {
    const char* text;
    Column numbers;
  };
  const std::vector<Case> cases{
      {"2 Fire", {"501", "502"}},  // fire 2, and fire 12 too
      {"08:00", {"501"}},
      {"Smith", {"501", "501"}},
      {"smith", {""}},  // case-sensitive; nothing found leaves one empty row
      {"Not Found in FindCompTeam()", {"503", "99"}},
      {"Class Not Found", {"504"}},
      {"Novice, Round, Fire,16/02", {"501"}},  // the unplaced record's line
      {"Red,Open,1 Round,2 Fire,15/02/2007 08:00:00,15/02/2007 08:50:00,Bob Jones, 1 LF", {"501"}},
      {"", {"501", "502", "501", "502", "503", "504", "99"}},
  };
  form.FormShow();
  for (const Case& c : cases) {
    Search(c.text);
    EXPECT_EQ(Numbers(), c.numbers) << c.text;
  }
  Search("smith");
  EXPECT_EQ(GridRow(1), Row(11));
}

TEST_F(SchedSearchTest, TheSearchTextIsUsedWhenTheWindowOpensAgain) {
  form.ebFilter = "Jones";
  form.FormShow();
  EXPECT_EQ(Numbers(), (Column{"501", "502", "502"}));
}

TEST_F(SchedSearchTest, EachPressFlipsTheDirectionAndAHeadingPressSortsByItsColumnAsText) {
  form.FormShow();
  EXPECT_EQ(form.SortDirection(), "A");
  form.GridMouseDown(0, 0);  // the first press: "D", which puts text A to Z
  EXPECT_EQ(form.SortDirection(), "D");
  EXPECT_EQ(Numbers(), (Column{"501", "501", "502", "502", "503", "504", "99"}));
  form.GridMouseDown(0, 0);
  EXPECT_EQ(form.SortDirection(), "A");
  EXPECT_EQ(Numbers(), (Column{"99", "504", "503", "502", "502", "501", "501"}));
  EXPECT_EQ(SortColumn(form.SearchGrid()), 0);

  form.GridMouseDown(3, 2);  // a data row: the direction flips, nothing moves
  EXPECT_EQ(form.SortDirection(), "D");
  EXPECT_EQ(Numbers(), (Column{"99", "504", "503", "502", "502", "501", "501"}));
  form.GridMouseDown(std::nullopt, std::nullopt);  // outside the cells: ignored
  form.GridMouseDown(11, 0);
  EXPECT_EQ(form.SortDirection(), "D");

  form.GridMouseDown(1, 0);  // "A" on the names: Z to A
  EXPECT_EQ(form.SearchGrid().Cell(1, 1), "Not Found");
  EXPECT_EQ(form.SearchGrid().Cell(1, 7), "Ann Smith");
  EXPECT_EQ(SortColumn(form.SearchGrid()), 1);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Generated competitions: competitor keys that repeat or do not read back as their
// number, unknown competitors and classes, empty and short date-time texts. The refill
// from the index must give the literal walk's grid, cell for cell, through a run of
// searches on one grid.
TEST(SchedSearchOracleTest, TheRefillGivesTheLiteralWalksTable) {
  std::mt19937 random(1302);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::string> words{"Ann", "Bob", "Smith", "smith", "Red", "", "Fire", "2", "12", "08:00", "A,B"};
  const std::vector<std::string> keys{"7", "07", " 7", "12", "0", "x", "-3", "120", "99999999999", "2"};
  const std::vector<std::string> times{"", "15/02/2007", "15/02/2007 08:00:00", "16/02/2007 12:30:00", "1", "15/02/2007 0"};
  for (int trial = 0; trial < 60; ++trial) {
    Competition competition;
    for (int i = pick(4); i > 0; --i)
      competition.ClassList.AddSorted(MakeRecord({keys[static_cast<std::size_t>(pick(10))], words[static_cast<std::size_t>(pick(11))]}));
    for (int i = pick(12); i > 0; --i)
      competition.CompetitorList.AddSorted(MakeRecord({keys[static_cast<std::size_t>(pick(10))], words[static_cast<std::size_t>(pick(11))],
                                                       words[static_cast<std::size_t>(pick(11))], words[static_cast<std::size_t>(pick(11))]}));
    for (int i = pick(40); i > 0; --i) {
      const auto word = [&] { return words[static_cast<std::size_t>(pick(11))]; };
      const auto key = [&] { return keys[static_cast<std::size_t>(pick(10))]; };
      const auto time = [&] { return times[static_cast<std::size_t>(pick(6))]; };
      competition.ScheduleList.Append(
          MakeRecord({key(), key(), key(), key(), word(), "Y", "", "", word(), time(), time()}));
    }
    // Tags on data rows, which a refill keeps on row 1 and drops with the rows beyond it.
    Grid fast(kSearchColumns, 5);
    fast.SetTag(2, 1, 5);
    fast.SetTag(4, 3, 6);
    Grid literal = fast;
    // One index for the run of searches, as the window keeps it while open.
    const SchedSearchIndex index(competition);
    for (int search = 0; search < 7; ++search) {
      std::string text = search == 0 ? "" : words[static_cast<std::size_t>(pick(11))];
      if (search % 2 == 1) text += "," + words[static_cast<std::size_t>(pick(11))];
      if (search == 6) text = std::string("2\0", 2);  // no line holds a NUL
      index.Fill(text, fast);
      testsupport::LiteralFillSearchTable(competition, text, literal);
      ASSERT_EQ(fast.RowCount(), literal.RowCount()) << trial << " '" << text << "'";
      for (int row = 0; row < literal.RowCount(); ++row)
        for (int column = 0; column < kSearchColumns; ++column) {
          ASSERT_EQ(fast.Cell(column, row), literal.Cell(column, row)) << trial << " '" << text << "' " << row;
          ASSERT_EQ(fast.Tag(column, row), literal.Tag(column, row));
        }
    }
  }
}

}  // namespace
}  // namespace quenchel
