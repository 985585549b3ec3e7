/*
 * Tests AutoAllocate on the schedule model for class 1. Shape sets the rounds, fires and places
 * per fire, then BuildPlaceTable lays out places for one round or "All Rounds". AutoAllocate
 * returns how many places it filled. It writes the time, fire, round and foot into each
 * competitor's schedule record and the competitor number into the horse record owning the foot.
 * One run fills at most 99 places, and later runs continue. Team members fill a fire together
 * unless the team column is zero. Unallocating the class returns every foot it held.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "schedule/horse_feet.h"
#include "schedule/place_table.h"
#include "schedule/schedule_records.h"
#include "schedule_fixture.h"
#include "store/cell_text.h"

namespace quenchel {
namespace {

using Shown = ScriptedDialogs::Shown;
using Kind = ScriptedDialogs::Kind;
// The dialog expected when a run stops after 99 placements, or when team members fill a fire and
// leave others unplaced.
const Shown kIncomplete{Kind::Information, "Error", "Could not complete Allocate Procedure"};

class AutoAllocateTest : public ScheduleFixture, public ::testing::Test {
 protected:
  // Class cells 3, 4 and 13 take the rounds, fires and places per fire; a round record is added
  // for each round from 3 up to the count.
  void Shape(int rounds, int fires, int perFire) {
    SetClassCell(1, 3, std::to_string(rounds));
    SetClassCell(1, 4, std::to_string(fires));
    SetClassCell(1, 13, std::to_string(perFire));
    for (int r = 3; r <= rounds; ++r)
      competition.RoundList.AddSorted(MakeRecord({"1", std::to_string(r), "12:00", "13:00", "", "", "15/02/2007 12:00:00"}));
  }
  int Placed(int classNo) { return CountAllocated(competition, classNo); }
};

TEST_F(AutoAllocateTest, OnePlaceTakesOneCompetitorWithTheFirstFootOfItsFire) {
  Shape(1, 1, 1);
  for (const int competitor : {501, 502, 503, 504}) Enter(competitor, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 1);
  EXPECT_EQ(Placed(1), 1);

  // The only place is row 1. Its record is marked "Y" in cell 5 with round 1, fire 1 and place 1,
  // a one-hour slot from 08:00 and the first foot of horse 1.
  const int number = ReadInt(model.Table().Cell(place_col::kNumber, 1));
  const DSNode& record = Record(number, 1);
  EXPECT_EQ(record.Cell(5), "Y");
  EXPECT_EQ(record.Cell(2), "1");
  EXPECT_EQ(record.Cell(3), "1");
  EXPECT_EQ(record.Cell(12), "1");
  EXPECT_EQ(record.Cell(6), "08:00");
  EXPECT_EQ(record.Cell(8), " 1 LF Horse A");
  EXPECT_EQ(record.Cell(9), "15/02/2007 08:00:00");
  EXPECT_EQ(record.Cell(10), "15/02/2007 09:00:00");
  // Horse record (1, 1) now holds the competitor in cell 4, so that foot is no longer free.
  EXPECT_EQ(competition.HorseList.FindKey2("1", "1")->Cell(4), std::to_string(number));
  EXPECT_EQ(model.Entered(), 1);
  EXPECT_EQ(model.FreeList().size(), 3u);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(competition.state.UnsavedData);

  // With every place taken, a second run places nothing and shows no dialog.
  EXPECT_EQ(model.AutoAllocate(), 0) << "a full table allocates nothing";
}

TEST_F(AutoAllocateTest, ARunPlacesAtMost99AndTheNextRunContinues) {
  Shape(1, 150, 1);
  SetClassCell(1, 5, "0");
  for (int i = 0; i < 120; ++i) {
    AddCompetitor(600 + i, "Smith", std::to_string(i), "", "");
    Enter(600 + i, 1);
  }
  model.BuildPlaceTable("All Rounds", 1);
  // 120 competitors against 150 places: the first run stops at 99 with the dialog, and the second
  // places the remaining 21 without another dialog.
  EXPECT_EQ(model.AutoAllocate(), 99);
  EXPECT_EQ(dialogs.Messages(), std::vector<Shown>{kIncomplete});
  EXPECT_EQ(model.AutoAllocate(), 21);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(Placed(1), 120);
  for (int row = 1; row <= 120; ++row) EXPECT_FALSE(model.Table().Cell(place_col::kCompetitor, row).empty()) << row;
}

TEST_F(AutoAllocateTest, TheLastPlaceIsTriedWithOnePick) {
  Shape(1, 1, 1);
  Enter(501, 1);
  Enter(502, 1);
  // Both competitors have timed records overlapping the only place's hour. Neither fits, and the
  // run returns 0 with no dialog and no status lines.
  Timed(501, 2, "15/02/2007 08:30:00", "15/02/2007 08:40:00");
  Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 08:40:00");
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 0);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(model.StatusLines().empty());
  EXPECT_EQ(model.FreeList().size(), 2u);
}

TEST_F(AutoAllocateTest, AStrikerInARoundIsNotPlacedInThatRound) {
  Shape(2, 2, 1);
  // These records fill round 1, fires 1 and 2, and round 2, fire 1, and the round 2 record carries
  // a name in cell 4. The only free place, row 4 in round 2, stays empty.
  competition.ScheduleList.Update2(MakeRecord({"502", "1", "1", "1", "", "Y", "", "", "", "", "", "", "1"}));
  competition.ScheduleList.Update2(MakeRecord({"503", "1", "1", "2", "", "Y", "", "", "", "", "", "", "1"}));
  competition.ScheduleList.Update2(MakeRecord({"504", "1", "2", "1", "Ann Smith", "Y", "", "", "", "", "", "", "1"}));
  Enter(501, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 0);
  EXPECT_EQ(Record(501, 1).Cell(5), "N");
  EXPECT_EQ(model.Table().Cell(place_col::kCompetitor, 4), "");
}

TEST_F(AutoAllocateTest, NoHorsesHandOutNoFeet) {
  Shape(1, 2, 1);
  SetClassCell(1, 5, "0");
  // Without horses the foot column header is empty, places are still filled and every foot cell
  // stays empty.
  competition.HorseList.Clear();
  Enter(501, 1);
  Enter(502, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.Table().Cell(place_col::kFoot, 0), "");
  EXPECT_EQ(model.AutoAllocate(), 2);
  for (const int competitor : {501, 502}) EXPECT_EQ(Record(competitor, 1).Cell(8), "") << competitor;
  EXPECT_EQ(model.Table().Cell(place_col::kFoot, 1), "");
}

TEST_F(AutoAllocateTest, UnsortedFeetGiveARandomFootOfTheFirstFreeHorse) {
  Shape(1, 1, 1);
  // "N" in cell 14 picks a random foot of the first free horse. The foot text starts with the
  // horse number, and FootCellOf finds the horse cell now holding the competitor.
  SetClassCell(1, 14, "N");
  Enter(501, 1);
  model.BuildPlaceTable("All Rounds", 1);
  model.AutoAllocate();
  const std::string foot(Record(501, 1).Cell(8));
  EXPECT_EQ(ReadInt(foot), 1);
  EXPECT_EQ(foot.substr(5), " Horse A");
  EXPECT_EQ(competition.HorseList.FindKey2("1", "1")->Cell(*FootCellOf(foot)), "501");
}

TEST_F(AutoAllocateTest, TeamMembersShareAFireUntilItIsFull) {
  // Two fires of two places: the two Reds members fill fire 1 and the third competitor is not
  // placed, so fire 2 stays empty.
  Shape(1, 2, 2);
  SetClassCell(1, 5, "0");
  AddCompetitor(505, "Eve", "Lowe", "Reds", "");
  for (const int competitor : {501, 503, 505}) Enter(competitor, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 2);
  const Grid& table = model.Table();
  EXPECT_EQ(table.Cell(place_col::kTeam, 1), "Reds");
  EXPECT_EQ(table.Cell(place_col::kTeam, 2), "Reds");
  EXPECT_EQ(table.Cell(place_col::kCompetitor, 3), "");
  EXPECT_EQ(table.Cell(place_col::kCompetitor, 4), "");
  EXPECT_EQ(model.FreeList().size(), 1u);
  EXPECT_EQ(dialogs.Messages(), std::vector<Shown>{kIncomplete});
}

TEST_F(AutoAllocateTest, WithoutTheTeamColumnCompetitorsAreTreatedAsTeamless) {
  Shape(1, 2, 2);
  // "0" in cell 19 makes every competitor teamless, so all four places are filled.
  SetClassCell(1, 19, "0");
  SetClassCell(1, 5, "0");
  AddCompetitor(505, "Eve", "Lowe", "Reds", "");
  AddCompetitor(506, "Flo", "Pike", "Reds", "");
  for (const int competitor : {501, 503, 505, 506}) Enter(competitor, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 4);
  EXPECT_EQ(Placed(1), 4);
}

TEST_F(AutoAllocateTest, UnallocatingTheClassFreesEveryFootItHeld) {
  Shape(2, 2, 1);
  for (const int competitor : {501, 502, 503, 504}) Enter(competitor, 1);
  model.BuildPlaceTable("All Rounds", 1);
  const std::vector<std::string> before = ListFreeFeet(competition, random, 1, 1, false);
  EXPECT_EQ(model.AutoAllocate(), 4);
  // Each placement takes one free foot, and unallocating the four returns exactly the original
  // list.
  EXPECT_EQ(ListFreeFeet(competition, random, 1, 1, false).size(), before.size() - 4);
  EXPECT_EQ(UnallocateClass(competition, dialogs, 1), 4);
  EXPECT_EQ(ListFreeFeet(competition, random, 1, 1, false), before);
}

TEST_F(AutoAllocateTest, OnlyThePlacesOfTheShownRoundAreFilled) {
  Shape(2, 2, 1);
  for (const int competitor : {501, 502, 503, 504}) Enter(competitor, 1);
  // Only round 2's two places are built and filled, while Entered and Free still count places of
  // every round.
  model.BuildPlaceTable("2", 1);
  EXPECT_EQ(model.AutoAllocate(), 2);
  for (const int competitor : {501, 502, 503, 504}) {
    const DSNode& record = Record(competitor, 1);
    if (record.Cell(5) == "Y") {
      EXPECT_EQ(record.Cell(2), "2") << competitor;
    }
  }
  EXPECT_EQ(model.Entered(), 2);
  EXPECT_EQ(model.Free(), 2) << "the counters count the places of every round";
}

TEST_F(AutoAllocateTest, AllocationSkipsPlacesOfRoundsWithoutARecord) {
  Shape(2, 1, 1);
  // Round 1 has no record, so its place in row 1 is skipped and row 2 in round 2 is filled.
  competition.RoundList.Remove(competition.RoundList.FindKey2("1", "1"));
  Enter(501, 1);
  Enter(502, 1);
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.AutoAllocate(), 1);
  EXPECT_EQ(model.Table().Cell(place_col::kCompetitor, 1), "");
  EXPECT_FALSE(model.Table().Cell(place_col::kCompetitor, 2).empty());

  // With two places per fire and the schedule cleared, the one competitor still lands in round 2.
  SetClassCell(1, 13, "2");
  competition.ScheduleList.Clear();
  Enter(501, 1);
  model.BuildPlaceTable("All Rounds", 1);
  model.AutoAllocate();
  EXPECT_EQ(Record(501, 1).Cell(2), "2");
}

}  // namespace
}  // namespace quenchel
