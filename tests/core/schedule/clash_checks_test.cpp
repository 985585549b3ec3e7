/*
 * Exercises the place table's round, fire team and time clash checks against the schedule fixture.
 * Each test builds the table for a round view and then writes competitor, striker and team cells
 * straight into it, so the checks judge the grid as the form shows it. The round check returns a
 * message naming the test that found the person already in the round. The time check returns a
 * count of overlaps with other classes' timed entries, adds a status line per clash and frames the
 * clashing cell. After another class's times or preparation change, the table must be rebuilt or
 * the clash index forgotten before the next check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/place_table.h"
#include "schedule_fixture.h"

namespace quenchel {
namespace {

using Lines = std::vector<std::string>;

class ClashChecksTest : public ScheduleFixture, public ::testing::Test {
 protected:
  // Puts a competitor (and striker) into a place of the table as the form shows it.
  void Show(int row, const std::string& name, const std::string& striker, const std::string& team = "") {
    // Writes only the grid cells, never the schedule records, so the checks see just what the
    // table holds; leaving out the team clears the team cell.
    model.Table().SetCell(place_col::kCompetitor, row, name);
    model.Table().SetCell(place_col::kStriker, row, striker);
    model.Table().SetCell(place_col::kTeam, row, team);
  }
};

TEST_F(ClashChecksTest, RoundClashTestReportsTheLastClashOfTheRound) {
  model.BuildPlaceTable("All Rounds", 1);
  // An empty name never clashes, and an empty table gives a name nothing to clash with.
  EXPECT_EQ(model.RoundClashTest("", 1), "");
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 1), "");

  // The second argument of RoundClashTest is a round, not a row: row 3 lies in round 2, so the
  // same name stays clear in round 1.
  Show(3, "Dee Reed", "Ann Smith");  // round 2: Ann strikes for Dee
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 2), "Commpetitor : Ann Smith is already in this round (Test 1)");
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 1), "");

  Show(4, "Ann Smith", "");
  // Row 4 now has the name as a competitor as well, and the message becomes Test 2's.
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 2), "Commpetitor : Ann Smith is already in this round (Test 2)");

  Show(3, "Dee Reed", "Bob Hall");  // Ann's own striker is busy
  // Row 4 still holds the name as competitor, yet the striker clash of Test 4 is returned, so Test
  // 4's message replaces Test 2's.
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 2), "Ann Smith's striker Bob Hall is already striking in this round (Test 4)");
  // A name absent from round 2 whose striker strikes for nobody there gets an empty message.
  EXPECT_EQ(model.RoundClashTest("Cy Moss", 2), "");
}

TEST_F(ClashChecksTest, StrikingForAnotherIsNoRoundClashWithSeveralPerFire) {
  // Class cell 13 is the number of competitors per fire. With two, striking for another in the
  // round is not reported, unlike the Test 1 case with one per fire.
  SetClassCell(1, 13, "2");
  model.BuildPlaceTable("1", 1);
  Show(1, "Dee Reed", "Ann Smith");
  EXPECT_EQ(model.RoundClashTest("Ann Smith", 1), "");
}

TEST_F(ClashChecksTest, FireTeamCheckRefusesAnotherTeamOnASharedFire) {
  SetClassCell(1, 13, "2");
  model.BuildPlaceTable("1", 1);
  Show(1, "Ann Smith", "", "Reds");
  // Row 1 holds a Reds competitor. A matching team passes, while another team or no team is
  // refused.
  EXPECT_TRUE(model.FireTeamCheck(1, 1, "Reds"));
  EXPECT_FALSE(model.FireTeamCheck(1, 1, "Blues"));
  EXPECT_FALSE(model.FireTeamCheck(1, 1, ""));
  // Changing either number selects a fire with nobody on it, so any team passes.
  EXPECT_TRUE(model.FireTeamCheck(2, 1, "Blues"));
  EXPECT_TRUE(model.FireTeamCheck(1, 2, "Blues"));

  // With one competitor per fire nobody shares a fire, so even a different team passes.
  SetClassCell(1, 13, "1");
  model.BuildPlaceTable("1", 1);
  Show(1, "Ann Smith", "", "Reds");
  EXPECT_TRUE(model.FireTeamCheck(1, 1, "Blues"));
}

// Row 3 is round 2, 10:00 to 11:00, on Thursday 15/02/2007.
TEST_F(ClashChecksTest, TimeClashCheckCountsStartInsideFinishInsideAndEnclosing) {
  struct Case {
    const char* name;
    std::string tdStart, tdFinish;
    int clashes;
  };
  // The trailing space joins the date to each time.
  const std::string day = "15/02/2007 ";
  const Case cases[] = {
      {"start inside", day + "09:30:00", day + "10:30:00", 1},
      {"finish inside", day + "10:30:00", day + "11:30:00", 1},
      {"enclosing", day + "10:15:00", day + "10:45:00", 1},
      {"enclosed", day + "09:00:00", day + "12:00:00", 2},
      {"identical", day + "10:00:00", day + "11:00:00", 2},
      {"touching the start", day + "09:00:00", day + "10:00:00", 1},
      {"touching the finish", day + "11:00:00", day + "12:00:00", 1},
      {"one second apart", day + "11:00:01", day + "12:00:00", 0},
      {"before", day + "08:00:00", day + "09:00:00", 0},
      {"a week later", "22/02/2007 10:00:00", "22/02/2007 11:00:00", 0},
      {"another weekday", "16/02/2007 10:00:00", "16/02/2007 11:00:00", 0},
      {"untimed", "", day + "11:00:00", 0},
      {"starting at midnight", "15/02/2007", day + "10:30:00", 1},
  };
  // Each case replaces 502's entry in class 2 and rebuilds the table, so the status lines and
  // frames reflect this case alone.
  for (const Case& c : cases) {
    Timed(502, 2, c.tdStart, c.tdFinish);
    model.BuildPlaceTable("All Rounds", 1);
    const int expected = c.clashes;
    // Bounds are inclusive: an entry ending at 10:00 or starting at 11:00 counts once, and one
    // starting at 11:00:01 counts nothing. Each condition met counts separately: 09:00-12:00 holds
    // both the place's start and its finish and counts 2, while 10:15-10:45 lies inside the place
    // and counts 1.
    EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), expected) << c.name;
    EXPECT_EQ(model.StatusLines().size(), static_cast<std::size_t>(expected)) << c.name;
    // There is one status line per clash counted, but the cell is framed only once however many
    // clashes it has.
    EXPECT_EQ(model.ClashFrames().count({place_col::kCompetitor, 3}), expected > 0 ? 1u : 0u) << c.name;
  }
}

TEST_F(ClashChecksTest, StatusLinesNameThePersonTheirRoleAndTheOtherClassesPlace) {
  // The last argument gives 502's other-class entry a striker, so that entry can clash through its
  // competitor and through its striker.
  Timed(502, 2, "15/02/2007 10:30:00", "15/02/2007 11:30:00", "Dee Reed");
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), 1);
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kStriker, 504), 1);
  // Number 0 matches no entry and adds no line.
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kStriker, 0), 0);
  EXPECT_EQ(model.StatusLines(), (Lines{"502 Bob Hall Already Competing  in Novice Round 1 Start= 10:30 Finish = 11:30",
                                        "504 Dee Reed Already Striking  in Novice Round 1 Start= 10:30 Finish = 11:30"}));

  // The place's striker decides the kind when it is in the other entry.
  model.Table().SetCell(place_col::kStriker, 3, "Bob Hall");
  // Drops the two earlier lines so only the next check's line is compared.
  model.ClearStatus();
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 504), 1);
  EXPECT_EQ(model.StatusLines(), (Lines{"504 Dee Reed Already Competing  in Novice Round 1 Start= 10:30 Finish = 11:30"}));
}

TEST_F(ClashChecksTest, PreparationTimesWidenBothEntries) {
  Timed(502, 2, "15/02/2007 11:20:00", "15/02/2007 12:00:00");
  model.BuildPlaceTable("All Rounds", 1);
  // The place's 10:00-11:00 against 11:20-12:00 leaves a 20 minute gap, so there is no clash.
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), 0);
  // Class 2's cell 8 is its preparation time. Twenty minutes moves the other entry's start back to
  // 11:00, touching the place's finish.
  SetClassCell(2, 8, "00:20");
  // Other entries' times are held in the clash index, which is rebuilt only after it has been
  // forgotten.
  model.ForgetClashIndex();
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), 1);

  SetClassCell(2, 8, "");
  Timed(502, 2, "15/02/2007 09:00:00", "15/02/2007 09:50:00");
  model.ForgetClashIndex();
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), 0);
  // Ten minutes for the place's own class moves its start from 10:00 to 09:50, where the other
  // entry finishes. The clash is found without forgetting the index, so the place's own
  // preparation is read at check time.
  SetClassCell(1, 8, "00:10");
  EXPECT_EQ(model.TimeClashCheck(3, place_col::kCompetitor, 502), 1);
}

TEST_F(ClashChecksTest, APlaceWithoutARoundRecordNeverClashesAndTheScanFramesCompetitors) {
  Timed(501, 2, "15/02/2007 08:30:00", "15/02/2007 10:30:00");
  // Places 501 in class 1, round 1, fire 1, position 1, which is row 1 (08:00-09:00) and overlaps
  // his 08:30-10:30 entry in class 2.
  competition.ScheduleList.Update2(MakeRecord({"501", "1", "1", "1", "", "Y", "", "", "", "", "", "", "1"}));
  // Building the table scans every place, so the clash is listed and framed without calling the
  // check.
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_EQ(model.StatusLines().size(), 1u);
  EXPECT_EQ(model.ClashFrames(), (std::set<std::pair<int, int>>{{place_col::kCompetitor, 1}}));

  // Without its round record, row 1 has no times: the rebuild reports nothing and the row is not
  // timeable.
  competition.RoundList.Remove(competition.RoundList.FindKey2("1", "1"));
  model.BuildPlaceTable("All Rounds", 1);
  EXPECT_TRUE(model.StatusLines().empty());
  EXPECT_EQ(model.TimeClashCheck(1, place_col::kCompetitor, 501), 0);
  EXPECT_FALSE(model.IsTimeable(1));
}

}  // namespace
}  // namespace quenchel
