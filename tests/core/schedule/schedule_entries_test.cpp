/*
 * Checks the calls that change schedule entries on the shared fixture. They enter a competitor in
 * a class, remove an entry and free its horse's foot, and tell whether a competitor is named as a
 * striker. The last writes one row of the place table back into its entry record.
 */
#include <gtest/gtest.h>

#include "schedule/place_table.h"
#include "schedule/schedule_records.h"
#include "schedule_fixture.h"

namespace quenchel {
namespace {

class ScheduleEntriesTest : public ScheduleFixture, public ::testing::Test {};

TEST_F(ScheduleEntriesTest, EnteringReplacesEveryCellOfAnEarlierEntry) {
  competition.ScheduleList.Update2(MakeRecord({"501", "1", "2", "1", "Old", "Y", "10:00", "11:00", " 1 LF Horse A",
                                               "15/02/2007 10:00:00", "15/02/2007 11:00:00", "", "2"}));
  // Entering treats an existing entry like a new one; 502 had no entry, so the list ends with two.
  EnterInSchedule(competition, 501, 1, "Bob Hall");
  EnterInSchedule(competition, 502, 1, "");
  const DSNode& entry = Record(501, 1);
  EXPECT_EQ(entry.Cell(4), "Bob Hall");
  EXPECT_EQ(entry.Cell(5), "N");
  for (const int cell : {2, 3, 6, 7, 8, 9, 10, 12}) EXPECT_EQ(entry.Cell(cell), "") << cell;
  EXPECT_EQ(competition.ScheduleList.Count(), 2);
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(ScheduleEntriesTest, RemovingFreesTheFootAndDeletesOnlyThatEntry) {
  // Cell 4 of horse 1 holds competitor 501 on that foot; removing the placed entry must empty it
  // again.
  competition.HorseList.FindKey2("1", "1")->SetCell(4, "501");
  competition.ScheduleList.Update2(MakeRecord({"501", "1", "1", "1", "", "Y", "", "", " 1 LF Horse A"}));
  Enter(501, 2);
  EXPECT_TRUE(RemoveFromSchedule(competition, 501, 1));
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1"), nullptr);
  EXPECT_NE(competition.ScheduleList.FindKey2("501", "2"), nullptr);
  EXPECT_EQ(competition.HorseList.FindKey2("1", "1")->Cell(4), "");
  EXPECT_TRUE(RemoveFromSchedule(competition, 501, 1)) << "an absent entry is no error";
}

TEST_F(ScheduleEntriesTest, AScheduledStrikerIsNamedInSomeEntryOfAnyClass) {
  // The striker is matched to a competitor through the display name, so the name Dee Reed makes
  // 504 a scheduled striker.
  Enter(501, 2, "Dee Reed");
  EXPECT_TRUE(IsScheduledStriker(competition, 504));
  EXPECT_FALSE(IsScheduledStriker(competition, 502)) << "a competitor's own striker setting does not count";
  EXPECT_FALSE(IsScheduledStriker(competition, 999));
  AddCompetitor(505, "Dee", "Reed", "", "");
  EXPECT_FALSE(IsScheduledStriker(competition, 504)) << "a shared display name names the last competitor";
  EXPECT_TRUE(IsScheduledStriker(competition, 505));
}

TEST_F(ScheduleEntriesTest, WritePlaceCopiesThePlaceIntoItsRecord) {
  Enter(501, 1, "Bob Hall");
  // Round 2 now starts at midnight and its date cell holds a bare date, which shapes the start
  // date-time written below.
  competition.RoundList.FindKey2("1", "2")->SetCell(2, "00:00");
  competition.RoundList.FindKey2("1", "2")->SetCell(6, "16/02/2007");
  model.BuildPlaceTable("All Rounds", 1);
  Grid& table = model.Table();
  // Row 3 is round 2, fire 1: the first place of round 2 in the all-rounds table.
  table.SetCell(place_col::kNumber, 3, "501");
  table.SetCell(place_col::kFoot, 3, " 2 RH Horse B");
  model.WritePlace(3);
  const DSNode& record = Record(501, 1);
  EXPECT_EQ(record.Cell(5), "Y");
  EXPECT_EQ(record.Cell(2), "2");
  EXPECT_EQ(record.Cell(3), "1");
  EXPECT_EQ(record.Cell(12), "1");
  EXPECT_EQ(record.Cell(4), "") << "the place shows no striker, so none is written";
  EXPECT_EQ(record.Cell(6), "00:00");
  EXPECT_EQ(record.Cell(7), "11:00");
  EXPECT_EQ(record.Cell(8), " 2 RH Horse B");
  EXPECT_EQ(record.Cell(9), "16/02/2007") << "midnight gives the date alone";
  EXPECT_EQ(record.Cell(10), "16/02/2007 11:00:00");

  // A number with no entry in class 1 writes nothing and creates no record.
  table.SetCell(place_col::kNumber, 3, "999");
  model.WritePlace(3);
  EXPECT_EQ(competition.ScheduleList.FindKey2("999", "1"), nullptr);
}

}  // namespace
}  // namespace quenchel
