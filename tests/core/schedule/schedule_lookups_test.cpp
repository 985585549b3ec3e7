/*
 * Checks the look-ups that answer competitor and class questions by number or by display name,
 * including the failure value each returns. It also covers the setters of a class's show-striker
 * and show-team flags. A class number of zero is treated apart from a class that is merely absent:
 * only zero raises a message through the scripted dialogs.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_dialogs.h"
#include "schedule/schedule_lookups.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Shown = ScriptedDialogs::Shown;
using Kind = ScriptedDialogs::Kind;

// Two competitors share the display name "Ann Smith": the text look-ups take the first,
// the number look-up the last.
class ScheduleLookupsTest : public ::testing::Test {
 protected:
  ScheduleLookupsTest() {
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Reds", "Bob Hall"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Hall", "", ""}));
    competition.CompetitorList.AddSorted(MakeRecord({"503", "Ann", "Smith", "Blues", "Cy Moss"}));
    // Cells 3, 4, 5, 11 and 13 give 3 rounds, 6 fires, 2 horses, location "Ring A" and 2 per fire;
    // cell 18 "1" shows the striker and cell 19 "0" hides the team.
    competition.ClassList.AddSorted(
        MakeRecord({"1", "Open Shoeing", "4", "3", "6", "2", "", "", "00:10", "", "", "Ring A", "", "2", "N", "",
                    "", "", "1", "0"}));
  }
  Competition competition;
  ScriptedDialogs dialogs;
};

TEST_F(ScheduleLookupsTest, CompetitorsByNumberAndByDisplayName) {
  // The display name is the first and last name joined by one space.
  EXPECT_EQ(DisplayNameOf(competition, 502), "Bob Hall");
  EXPECT_EQ(DisplayNameOf(competition, 999), "Not Found");
  EXPECT_EQ(FindCompTeam(competition, 503), "Blues");
  EXPECT_EQ(FindCompTeam(competition, 999), "Not Found in FindCompTeam()");

  EXPECT_EQ(CompNumberText(competition, "Ann Smith"), "501");
  EXPECT_EQ(CompNumber(competition, "Ann Smith"), 503);
  EXPECT_EQ(StrikerByName(competition, "Ann Smith"), "Bob Hall");
  EXPECT_EQ(TeamByName(competition, "Ann Smith"), "Reds");

  // Name matching is exact, byte for byte: a doubled or missing space, other case, a prefix or an
  // empty text all fail, each look-up with its own failure value.
  for (const char* unknown : {"Ann  Smith", "AnnSmith", "ann smith", "Ann Smit", ""}) {
    EXPECT_EQ(CompNumberText(competition, unknown), "Number Not Found") << unknown;
    EXPECT_EQ(CompNumber(competition, unknown), 0) << unknown;
    EXPECT_EQ(StrikerByName(competition, unknown), "Not Found") << unknown;
    EXPECT_EQ(TeamByName(competition, unknown), "Not Found") << unknown;
  }
}

TEST_F(ScheduleLookupsTest, ClassSettingsByNumber) {
  EXPECT_EQ(FindClassName(competition, 1), "Open Shoeing");
  EXPECT_EQ(FindClassName(competition, 7), "Not Found in FindClassName()");
  EXPECT_EQ(GetRounds(competition, dialogs, 1), 3);
  EXPECT_EQ(GetForges(competition, dialogs, 1), 6);
  EXPECT_EQ(GetHorses(competition, dialogs, 1), 2);
  EXPECT_EQ(GetCompsPerFire(competition, dialogs, 1), 2);
  EXPECT_EQ(GetLocation(competition, dialogs, 1), "Ring A");
  EXPECT_TRUE(GetShowSchedStriker(competition, dialogs, 1));
  EXPECT_FALSE(GetShowSchedTeam(competition, dialogs, 1));

  // An absent class quietly gives zero, false or the empty string; no message is shown.
  EXPECT_EQ(GetRounds(competition, dialogs, 7), 0);
  EXPECT_FALSE(GetShowSchedStriker(competition, dialogs, 7));
  EXPECT_EQ(GetLocation(competition, dialogs, 7), "");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ScheduleLookupsTest, ClassZeroIsACallersErrorShownOncePerCall) {
  // Each getter handed zero shows one information box titled "Error" that names the getter, and
  // returns its empty value.
  EXPECT_EQ(GetRounds(competition, dialogs, 0), 0);
  EXPECT_EQ(GetForges(competition, dialogs, 0), 0);
  EXPECT_EQ(GetHorses(competition, dialogs, 0), 0);
  EXPECT_FALSE(GetShowSchedStriker(competition, dialogs, 0));
  EXPECT_FALSE(GetShowSchedTeam(competition, dialogs, 0));
  EXPECT_EQ(dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Error", "Call to GetRounds AClass==0"},
                                                  {Kind::Information, "Error", "Call to GetForges AClass==0"},
                                                  {Kind::Information, "Error", "Call to GetHorses AClass==0"},
                                                  {Kind::Information, "Error", "Call to GetShowSchedStriker AClass==0"},
                                                  {Kind::Information, "Error", "Call to GetShowSchedTeam AClass==0"}}));
}

TEST_F(ScheduleLookupsTest, SettersWriteTheShowFlagsOfAnExistingClassOnly) {
  // The flags are written as "0" or "1" into cells 18 and 19, and the competition is marked
  // unsaved.
  SetShowSchedStriker(competition, 1, false);
  SetShowSchedTeam(competition, 1, true);
  const DSNode& record = *competition.ClassList.FindKey("1");
  EXPECT_EQ(record.Cell(18), "0");
  EXPECT_EQ(record.Cell(19), "1");
  EXPECT_TRUE(competition.state.UnsavedData);

  competition.state.UnsavedData = false;
  // For a missing class no record is created and nothing is marked unsaved.
  SetShowSchedTeam(competition, 7, true);
  EXPECT_EQ(competition.ClassList.Count(), 1);
  EXPECT_FALSE(competition.state.UnsavedData);
}

}  // namespace
}  // namespace quenchel
