/*
 * Tests BuildScoreSheet and the field-choice grid it reads. FillSheetFields lists class 1's score
 * fields, then Notes, each flagged Included. ToggleSheetField flips a flag. BuildScoreSheet writes
 * one row per scheduled place in fire and position order, leaves out excluded columns, and gives
 * each round a heading. With showEnteredScores it copies entered scores and writes running totals.
 * The fixture's Score and Place helpers add records before a build.
 */
#include "sheets/score_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets_fixture.h"

namespace quenchel::sheets_test {
namespace {

std::vector<std::string> Row(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < grid.ColCount(); ++c) cells.emplace_back(grid.Cell(c, row));
  return cells;
}

class ScoreSheetTest : public ::testing::Test, public SheetsFixture {
 protected:
  // The field grid is filled once for class 1. Tests toggle it and then build the sheet again.
  ScoreSheetTest() { FillSheetFields(competition, 1, fields); }
  // Overwrites the member sheet for class 1 and returns its table.
  const Grid& Build(int round, ScoreSheetOptions options = {}) {
    BuildScoreSheet(competition, fields, options, round, 1, sheet);
    return sheet.table;
  }
  Grid fields;
  ScoreSheet sheet;
};

TEST_F(ScoreSheetTest, FieldChoicesListEveryFieldAndNotesIncluded) {
  ASSERT_EQ(fields.RowCount(), 5);
  EXPECT_EQ(Row(fields, 0), (std::vector<std::string>{"Score Field", "Show in Printout", ""}));
  EXPECT_EQ(Row(fields, 1), (std::vector<std::string>{"Shape", "Included", "1"}));
  EXPECT_EQ(Row(fields, 3), (std::vector<std::string>{"Finish", "Included", "3"}));
  EXPECT_EQ(Row(fields, 4), (std::vector<std::string>{"Notes", "Included", ""}));

  // ToggleSheetField(grid, column, row) returns true only when it flips a flag. Column 0 and row 0
  // are refused.
  EXPECT_FALSE(ToggleSheetField(fields, 0, 2));  // the title column does not toggle
  EXPECT_FALSE(ToggleSheetField(fields, 1, 0));  // nor the heading row
  EXPECT_TRUE(ToggleSheetField(fields, 1, 2));
  EXPECT_EQ(fields.Cell(1, 2), "Excluded");
  EXPECT_TRUE(ToggleSheetField(fields, 1, 2));
  EXPECT_EQ(fields.Cell(1, 2), "Included");
}

TEST_F(ScoreSheetTest, AllRoundsGiveEveryPlaceInFireAndPositionOrder) {
  const Grid& table = Build(0);
  EXPECT_EQ(Row(table, 0),
            (std::vector<std::string>{"No.", "Name", "Fire", "Foot", " ", "Shape", "Fit", "Finish", "Total", "Notes"}));
  // One heading plus 2 rounds times 2 fires times 2 positions. Within North, 503 comes before 501.
  ASSERT_EQ(table.RowCount(), 1 + 2 * 2 * 2);
  EXPECT_EQ(Row(table, 1), (std::vector<std::string>{"503", "Cy Moss", "North", " 1 LF Dobbin", "1", "", "", "", "", ""}));
  EXPECT_EQ(Row(table, 2), (std::vector<std::string>{"501", "Ann Smith", "North", " 1 RH Dobbin", "1", "", "", "", "", ""}));
  EXPECT_EQ(Row(table, 3), (std::vector<std::string>{"502", "Bob Hall", "South", "", "1", "", "", "", "", ""}));
  // Round 2: free places show only their fire.
  EXPECT_EQ(Row(table, 5), (std::vector<std::string>{"", "", "North", "", "2", "", "", "", "", ""}));
  EXPECT_EQ(Row(table, 7), (std::vector<std::string>{"505", "Eve Lamb", "South", "", "2", "", "", "", "", ""}));
  EXPECT_EQ(Row(table, 8), (std::vector<std::string>{"", "", "South", "", "2", "", "", "", "", ""}));

  ASSERT_EQ(sheet.headings.size(), 2u);
  EXPECT_EQ(sheet.headings[0].className, "Shoeing");
  EXPECT_EQ(sheet.headings[0].competitionTitle, "Spring Show");
  EXPECT_EQ(sheet.headings[0].round, "Round : 1");
  EXPECT_EQ(sheet.headings[0].times, "Start : 08:00  End : 09:30");
  EXPECT_EQ(sheet.headings[1].times, "Start : 00:00  End : 00:00");  // round 2 has no record
}

TEST_F(ScoreSheetTest, OneRoundKeepsOnlyItsPlacesButEveryHeading) {
  const Grid& table = Build(2);
  // Round 2 alone gives the heading plus its four places, each with "2" in column 4. Both round
  // headings are kept.
  ASSERT_EQ(table.RowCount(), 5);
  for (int r = 1; r < table.RowCount(); ++r) EXPECT_EQ(table.Cell(4, r), "2");
  EXPECT_EQ(table.Cell(0, 3), "505");
  EXPECT_EQ(sheet.headings.size(), 2u);
}

TEST_F(ScoreSheetTest, EnteredScoresShowAsEnteredAndRunningTotalsReadThemAsTheScoreGridDoes) {
  Score("503", "7,5", "2", "dnf");  // 9.5
  Score("501", "3", "", "x");        // 3: empty and not-a-number count 0
  Score("502", "1.5", "1.5", "1");   // 4
  Score("505", "6", "0", "4");       // 10, in round 2
  // The three totals are the place's own sum, the sum so far in its round, and the sum so far on
  // the sheet. Here "7,5" reads as 7.5, so 7.5 + 2 + 0 = 9.5.
  const Grid& table = Build(0, {.showEnteredScores = true});
  EXPECT_EQ(table.Cell(8, 0), "Total / Rd. / GT");
  EXPECT_EQ(Row(table, 1), (std::vector<std::string>{"503", "Cy Moss", "North", " 1 LF Dobbin", "1", "7,5", "2", "dnf",
                                                     "   9.5 /    9.5 /    9.5", ""}));
  // 9.5 + 3 makes 12.5 for both the round and the sheet.
  EXPECT_EQ(table.Cell(8, 2), "   3.0 /   12.5 /   12.5");
  EXPECT_EQ(table.Cell(5, 2), "3");
  EXPECT_EQ(table.Cell(7, 2), "x");
  EXPECT_EQ(table.Cell(8, 3), "   4.0 /   16.5 /   16.5");
  // A place without a score record adds 0.0, but it still gets a total, unlike a free place.
  EXPECT_EQ(table.Cell(8, 4), "   0.0 /   16.5 /   16.5");  // 504 has no score record
  // The round total starts again in round 2; the sheet total runs on.
  EXPECT_EQ(table.Cell(8, 5), "");  // a free place
  // Round 2 starts again from 10, while the sheet total runs on: 16.5 + 10 = 26.5.
  EXPECT_EQ(table.Cell(8, 7), "  10.0 /   10.0 /   26.5");
  EXPECT_EQ(table.Cell(9, 7), "");  // Notes stay empty
  EXPECT_EQ(sheet.table.Cell(8, 0), "Total / Rd. / GT");
}

TEST_F(ScoreSheetTest, ExcludedFieldsLeaveTheirColumnsOutAndTotalsCountOnlyTheIncluded) {
  Score("503", "7", "2", "1");
  // This excludes Fit. The total counts only Shape 7 and Finish 1, giving 8.0, and leaves out
  // Fit's 2.
  ToggleSheetField(fields, 1, 2);  // Fit
  const Grid& some = Build(1, {.showEnteredScores = true});
  EXPECT_EQ(Row(some, 0), (std::vector<std::string>{"No.", "Name", "Fire", "Foot", " ", "Shape", "Finish",
                                                    "Total / Rd. / GT", "Notes"}));
  EXPECT_EQ(some.Cell(6, 1), "1");
  EXPECT_EQ(some.Cell(7, 1), "   8.0 /    8.0 /    8.0");

  // With every field and Notes excluded, and no entered scores, only the fixed columns and a plain
  // "Total" remain.
  ToggleSheetField(fields, 1, 1);
  ToggleSheetField(fields, 1, 3);
  ToggleSheetField(fields, 1, 4);  // Notes
  const Grid& none = Build(1);
  EXPECT_EQ(Row(none, 0), (std::vector<std::string>{"No.", "Name", "Fire", "Foot", " ", "Total"}));
}

TEST_F(ScoreSheetTest, TeamNamesFollowTheNameOnlyWhenThereIsATeam) {
  // showTeams adds the team in brackets only where there is one.
  const Grid& table = Build(1, {.showTeams = true});
  EXPECT_EQ(table.Cell(1, 1), "Cy Moss (Blues)");
  EXPECT_EQ(table.Cell(1, 2), "Ann Smith (Reds)");
  EXPECT_EQ(table.Cell(1, 3), "Bob Hall");
  // A schedule record of a competitor no longer in the list.
  competition.ScheduleList.Delete(competition.ScheduleList.FindKey2("504", "1"));
  Place("599", "1", "2", "2", "");
  EXPECT_EQ(Build(1, {.showTeams = true}).Cell(1, 4), "Not Found (Not Found in FindCompTeam())");
}

}  // namespace
}  // namespace quenchel::sheets_test
