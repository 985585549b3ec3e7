/*
 * Builds the place table of class 1 from the shared fixture and checks its rows: a heading row,
 * then one row per place in each round and fire, with the fire title, the entry placed there and
 * the round's times and date. Also covers how empty and zero positions are read and rewritten. It
 * checks the place and entry counters, and the list of unplaced entries with its sort order and
 * team filter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/place_table.h"
#include "schedule_fixture.h"
#include "store/cell_text.h"

namespace quenchel {
namespace {

using Row = std::vector<std::string>;

// Copies one row across every column so a whole row compares in one assertion.
Row RowOf(const Grid& table, int row) {
  Row cells;
  for (int column = 0; column < table.ColCount(); ++column) cells.emplace_back(table.Cell(column, row));
  return cells;
}

class PlaceTableTest : public ScheduleFixture, public ::testing::Test {
 protected:
  PlaceTableTest() {
    // Ann at round 2, fire 1 with an empty position; Bob at round 1, fire 2.
    competition.ScheduleList.Update2(MakeRecord({"501", "1", "2", "1", "Bob Hall", "Y", "10:00", "11:00",
                                                 " 1 LF Horse A", "15/02/2007 10:00:00", "15/02/2007 11:00:00", "", ""}));
    competition.ScheduleList.Update2(MakeRecord({"502", "1", "1", "2", "", "Y", "08:00", "09:00", "", "", "", "", "1"}));
    // Competitor 503 is entered in class 1 without a place, so it feeds the free list and the
    // counters.
    Enter(503, 1);
  }
};

TEST_F(PlaceTableTest, AllRoundsListEveryPlaceWithItsRecordAndRoundTimes) {
  // With "All Rounds" the rows go round by round and fire by fire: 2 rounds × 2 fires × 1 per fire
  // gives 4 place rows, plus the heading makes 5.
  model.BuildPlaceTable("All Rounds", 1);
  const Grid& table = model.Table();
  ASSERT_EQ(table.RowCount(), 5);
  EXPECT_EQ(RowOf(table, 0), (Row{"id Class", "Round", "Fire", "Index/Foot/Horse", "No.", "Competitor",
                                  "Striker Name    ", "Team", "Start", "Finish", "Date", "Day", "No on Fire",
                                  "Fire Ref."}));
  EXPECT_EQ(RowOf(table, 1), (Row{"1", "1", "   North", "", "", "", "", "", "08:00", "09:00", "15/02/2007",
                                  "Thursday", "1", "1"}));
  // A fire without a forge record is titled "Unallocated in Schedule", and with all rounds shown
  // each fire title carries three leading spaces.
  EXPECT_EQ(RowOf(table, 2), (Row{"1", "1", "   Unallocated in Schedule", "", "502", "Bob Hall", "", "Blues",
                                  "08:00", "09:00", "15/02/2007", "Thursday", "1", "2"}));
  EXPECT_EQ(RowOf(table, 3), (Row{"1", "2", "   North", " 1 LF Horse A", "501", "Ann Smith", "Bob Hall", "Reds",
                                  "10:00", "11:00", "15/02/2007", "Thursday", "1", "1"}));
  EXPECT_EQ(Record(501, 1).Cell(12), "1") << "an empty position is rewritten as it is read";
  // The times here span the rounds shown: 08:00 from round 1 and 11:00 from round 2.
  EXPECT_EQ(model.RoundInfoStart(), "08:00");
  EXPECT_EQ(model.RoundInfoFinish(), "11:00");
}

TEST_F(PlaceTableTest, OneRoundHasNoBlanksBeforeFireTitlesAndHiddenColumnsStayEmpty) {
  // Cells 18 and 19 turn off the striker and team columns and cell 5 sets the horse count to zero;
  // their headings go blank, though the foot text still shows in column 3.
  SetClassCell(1, 18, "0");
  SetClassCell(1, 19, "0");
  SetClassCell(1, 5, "0");
  model.BuildPlaceTable("2", 1);
  const Grid& table = model.Table();
  // One round: the heading plus 2 fires × 1 place gives 3 rows.
  ASSERT_EQ(table.RowCount(), 3);
  for (const int column : {3, 6, 7}) EXPECT_EQ(table.Cell(column, 0), "") << column;
  EXPECT_EQ(RowOf(table, 1), (Row{"1", "2", "North", " 1 LF Horse A", "501", "Ann Smith", "", "", "10:00", "11:00",
                                  "15/02/2007", "Thursday", "1", "1"}));
  EXPECT_EQ(table.Cell(2, 2), "Unallocated in Schedule");
  EXPECT_EQ(model.RoundInfoStart(), "10:00");
}

TEST_F(PlaceTableTest, SeveralPerFireGiveFirePositionsAndTheFireTitleOnTheFirstOnly) {
  // Cell 13 is the number per fire: 2 fires × 3 gives 6 rows in round 1, plus the heading, and
  // Bob's position 3 puts him on the last row of fire 2.
  SetClassCell(1, 13, "3");
  competition.ScheduleList.FindKey2("502", "1")->SetCell(12, "3");
  model.BuildPlaceTable("1", 1);
  const Grid& table = model.Table();
  ASSERT_EQ(table.RowCount(), 7);
  EXPECT_EQ(table.Cell(2, 1), "North");
  EXPECT_EQ(table.Cell(2, 2), "");
  EXPECT_EQ(table.Cell(12, 6), "3");
  EXPECT_EQ(table.Cell(5, 6), "Bob Hall");
  // The place count covers the whole class, not only the round shown: 2 rounds × 2 fires × 3 = 12.
  EXPECT_EQ(model.Places(), 12);
}

TEST_F(PlaceTableTest, FindPlaceReadsEmptyAndZeroPositionsAsOne) {
  competition.ScheduleList.Update2(MakeRecord({"504", "1", "1", "1", "", "Y", "", "", "", "", "", "", "0"}));
  // Record 504's zero position reads as 1, so no record answers position 2, and the zero is
  // written back as "1".
  EXPECT_EQ(FindPlace(competition, 1, 1, 1, 2), nullptr);
  EXPECT_EQ(Record(504, 1).Cell(12), "1");
  // Ann's empty position likewise reads as 1.
  EXPECT_EQ(FindPlace(competition, 1, 2, 1, 1), &Record(501, 1));
  EXPECT_EQ(FindPlace(competition, 1, 1, 2, 1), &Record(502, 1));
  EXPECT_EQ(FindPlace(competition, 2, 1, 2, 1), nullptr);
}

TEST_F(PlaceTableTest, CountersFreeListAndTeamFilter) {
  Enter(504, 1);
  model.BuildPlaceTable("1", 1);
  // 501 and 502 hold two of the 4 places, and 503 and 504 wait unplaced, which the caption counts.
  EXPECT_EQ(model.Places(), 4);
  EXPECT_EQ(model.Entered(), 2);
  EXPECT_EQ(model.Free(), 2);
  EXPECT_EQ(model.UnallocatedCaption(), " Un-Allocated ( 2 )");

  // An unplaced entry for number 9, which has no competitor record, so its name reads "Not Found".
  competition.ScheduleList.Update2(MakeRecord({"9", "1", "", "", "", "N"}));
  model.SetFreeListSorted(false);
  EXPECT_EQ(model.FreeList(), (std::vector<std::string>{"Not Found", "Cy Moss", "Dee Reed"}));
  model.SetFreeListSorted(true);
  EXPECT_EQ(model.FreeList(), (std::vector<std::string>{"Cy Moss", "Dee Reed", "Not Found"}));
  model.RebuildTeamChoices();
  // The choices are the unplaced entries' teams plus "All Teams", ordered as text; Dee Reed's
  // empty team shows as the empty string and the unknown number's as the team look-up's failure
  // text.
  EXPECT_EQ(model.TeamChoices(), (std::vector<std::string>{"", "All Teams", "Not Found in FindCompTeam()", "Reds"}));
  model.SetTeamFilter("Reds");
  EXPECT_EQ(model.FreeList(), (std::vector<std::string>{"Cy Moss"}));
  // An empty filter is a team of its own: it keeps only entries with no team, not all of them.
  model.SetTeamFilter("");
  EXPECT_EQ(model.FreeList(), (std::vector<std::string>{"Dee Reed"}));
}

}  // namespace
}  // namespace quenchel
