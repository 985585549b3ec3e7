// The clear-data utility: the boxes' rules and status texts, the action's question and
// steps in order, the non-active rule's protection of entered competitors and strikers,
// and the random renumbering with its distribution.

#include "setup/clear_data_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/setup/competitor_fixture.h"
#include "schedule/horse_feet.h"
#include "setup/renumber_competitors.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Class 1 with one horse; Ann (500) entered and placed on the horse's left fore with Bob
// as her striker; Bob (501) strikes only; Cy (502) and Dee (503) take no part.
class ClearDataTest : public testing::CompetitorFixture {
 protected:
  // Replaces the save-as service with a counter that reports success, so tests can check how many
  // times a save follows the action.
  ClearDataTest() {
    services.saveAs = [this] {
      ++saves;
      return true;
    };
    AddClass(1, "Open");
    competition.TeamList.AddSorted(MakeRecord({"Forge Team"}));
    AddCompetitor(500, "Ann", "Smith");
    AddCompetitor(501, "Bob", "Jones");
    AddCompetitor(502, "Cy", "Doe");
    AddCompetitor(503, "Dee", "Ray");
    // Entering Ann in class 1 creates the one score and one schedule record that the scores box
    // later counts as two entries.
    Enter(500, 1, "42");
    DSNode& place = *competition.ScheduleList.FindKey2("500", "1");
    // Cell 4 of Ann's schedule record names Bob Jones as her striker; this keeps Bob from counting
    // as non-active.
    place.SetCell(4, "Bob Jones");
    place.SetCell(5, "Y");
    place.SetCell(8, FootText(1, 0, "Bess"));
    // Cell 4 of the horse record holds Ann's number; deleting all competitors must blank it.
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Bess", "", "500", "", "", "", "1"}));
  }

  // Reads cell 0 of each competitor in list order, so tests can see which number each position in
  // the list holds.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (const DSNode& competitor : competition.CompetitorList) numbers.push_back(competitor.CellString(0));
    return numbers;
  }
  // Reads cell 1 in list order; renumbering must leave these names in place while the numbers move
  // between them.
  std::vector<std::string> FirstNames() const {
    std::vector<std::string> names;
    for (const DSNode& competitor : competition.CompetitorList) names.push_back(competitor.CellString(1));
    return names;
  }
  // Only competitors, numbered as given, no scores or schedule.
  void OnlyCompetitors(const std::vector<int>& numbers) {
    competition.ScoreList.Clear();
    competition.ScheduleList.Clear();
    competition.CompetitorList.Clear();
    const char* names[] = {"Ann", "Bob", "Cy", "Dee", "Eve"};
    for (std::size_t i = 0; i < numbers.size(); ++i) AddCompetitor(numbers[i], names[i % 5], "X");
  }

  // Number of times the scripted save-as service has been called.
  int saves = 0;
};

TEST_F(ClearDataTest, OpensWithEveryBoxClearAndRenumberingOnlyWithoutScores) {
  TfmClearData form(services);
  form.FormActivate();
  EXPECT_EQ(form.Heading(), "Clear data from QUENCHEL ");
  EXPECT_EQ(form.RenumberCaption(), "Randomly renumber competitors from 500");
  for (const TfmClearData::Box* box : {&form.NonActive(), &form.DeleteAll(), &form.DeleteScores(), &form.Renumber()})
    EXPECT_FALSE(box->checked);
  // The score from Ann's entry keeps renumbering disabled.
  EXPECT_FALSE(form.Renumber().enabled);
  EXPECT_TRUE(form.StatusLabel().empty());
  EXPECT_TRUE(form.StatusList().empty());
  EXPECT_TRUE(form.ActionEnabled());

  competition.ScoreList.Clear();
  // Opening the form again re-checks the scores, so the box becomes enabled once they are gone.
  form.FormActivate();
  EXPECT_TRUE(form.Renumber().enabled);
}

TEST_F(ClearDataTest, NonActiveBoxListsThoseNeitherEnteredNorStriking) {
  TfmClearData form(services);
  form.FormActivate();
  form.DeleteAllClick(true);
  // Ticking the non-active box clears delete-all, so the two are never ticked together.
  form.NonActiveClick(true);
  EXPECT_FALSE(form.DeleteAll().checked);
  EXPECT_FALSE(form.Renumber().enabled);
  // Entries show the number with a leading space, joined to the full name; Ann is entered and Bob
  // strikes, so only Cy and Dee qualify.
  EXPECT_EQ(form.StatusList(), (std::vector<std::string>{" 502Cy Doe", " 503Dee Ray"}));
  EXPECT_EQ(form.StatusLabel(), "2 of 4 competitors to be deleted");
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST_F(ClearDataTest, DeleteAllTicksTheScoresBoxAndRefusesToLetItGo) {
  TfmClearData form(services);
  form.FormActivate();
  form.NonActiveClick(true);
  form.DeleteAllClick(true);
  // Ticking delete-all also ticks the scores box and clears the non-active and renumber boxes.
  EXPECT_TRUE(form.DeleteScores().checked);
  EXPECT_FALSE(form.NonActive().checked);
  EXPECT_FALSE(form.Renumber().checked);
  EXPECT_EQ(form.StatusList().size(), 4u);
  EXPECT_EQ(form.StatusLabel(), "4 of 4 competitors to be deleted");

  // Trying to untick scores while delete-all is ticked shows a notice and leaves the box ticked.
  form.DeleteScoresClick(false);
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Please Note",
                                 "As Delete all Competitors is checked you can't change this setting"}}));
  EXPECT_TRUE(form.DeleteScores().checked);
  EXPECT_TRUE(form.DeleteAll().checked);
  EXPECT_EQ(form.StatusLabel(), "4 of 4 competitors to be deleted");
  // Clicking boxes changes nothing in the competition; only the action does.
  EXPECT_EQ(competition.CompetitorList.Count(), 4);
}

TEST_F(ClearDataTest, ScoresBoxCountsEntriesAndOpensRenumbering) {
  TfmClearData form(services);
  form.FormActivate();
  form.DeleteScoresClick(true);
  // The two entries are Ann's score and her schedule record.
  EXPECT_EQ(form.StatusLabel(), "2 Schedule and Score entries to be removed");
  EXPECT_TRUE(form.Renumber().enabled);
  form.RenumberClick(true);
  EXPECT_EQ(form.StatusLabel(), "Competitors will be renumbered");
  form.RenumberClick(false);
  EXPECT_EQ(form.StatusLabel(), "");
  form.RenumberClick(true);

  // Unticking scores also unticks and disables renumbering, and clears the status text.
  form.DeleteScoresClick(false);
  EXPECT_EQ(form.StatusLabel(), "");
  EXPECT_FALSE(form.Renumber().checked);
  EXPECT_FALSE(form.Renumber().enabled);
  form.RenumberClick(true);  // a disabled box cannot be ticked
  EXPECT_FALSE(form.Renumber().checked);
}

TEST_F(ClearDataTest, AnsweringNoChangesNothing) {
  TfmClearData form(services);
  form.FormActivate();
  form.DeleteAllClick(true);
  platform.dialogs.Answer(false);
  form.ActionClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Question, "Warning", "Are you sure you want to make these changes?"}}));
  EXPECT_EQ(competition.CompetitorList.Count(), 4);
  EXPECT_EQ(competition.ScoreList.Count(), 1);
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_TRUE(form.ActionEnabled());
  EXPECT_EQ(saves, 0);
}

TEST_F(ClearDataTest, DeleteAllEmptiesCompetitorsScoresScheduleAndFreesTheFeet) {
  TfmClearData form(services);
  form.FormActivate();
  form.DeleteAllClick(true);
  platform.dialogs.Answer(true);
  form.ActionClick();

  EXPECT_TRUE(competition.CompetitorList.Empty());
  EXPECT_TRUE(competition.ScoreList.Empty());
  EXPECT_TRUE(competition.ScheduleList.Empty());
  // Classes and teams are not touched by deleting all competitors.
  EXPECT_EQ(competition.ClassList.Count(), 1);
  EXPECT_EQ(competition.TeamList.Count(), 1);
  EXPECT_EQ(competition.HorseList.First()->Cell(4), "");
  // Step texts appear in the order the steps ran; the label keeps the last step's text.
  EXPECT_EQ(form.StepTexts(), (std::vector<std::string>{"4 Deleted", "All Scores and Schedule entries removed"}));
  EXPECT_EQ(form.StatusLabel(), "All Scores and Schedule entries removed");
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(platform.dialogs.CountShown("Finished", "The requested changes have been made.\nSave before continuing"), 1);
  // The finish notice is followed by one save-as call.
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(form.ActionEnabled());

  form.ActionClick();  // disabled until opened again
  // Still only the question and the finish notice: the disabled button raised nothing new.
  EXPECT_EQ(platform.dialogs.Messages().size(), 2u);
  EXPECT_EQ(saves, 1);
}

// Every competitor named "Bob Jones" counts as the striker, not only the one a look-up by
// name would find: the real striker is never deleted because of a namesake.
TEST_F(ClearDataTest, NonActiveNeverDeletesAnEnteredCompetitorOrAnyStrikerNamesake) {
  // A second "Bob Jones", number 504, so that two competitors share the striker's name.
  AddCompetitor(504, "Bob", "Jones");
  TfmClearData form(services);
  form.FormActivate();
  form.NonActiveClick(true);
  EXPECT_EQ(form.StatusLabel(), "2 of 5 competitors to be deleted");
  platform.dialogs.Answer(true);
  form.ActionClick();
  // Both namesakes stay; only Cy and Dee go, and scores and schedule are untouched because that
  // box was clear.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"500", "501", "504"}));
  EXPECT_EQ(form.StepTexts(), (std::vector<std::string>{"2 Deleted"}));
  EXPECT_EQ(competition.ScoreList.Count(), 1);
  EXPECT_EQ(competition.ScheduleList.Count(), 1);
}

TEST_F(ClearDataTest, StepsRunInOrderAndRenumberAfterTheScoresAreGone) {
  TfmClearData form(services);
  form.FormActivate();
  form.NonActiveClick(true);
  form.DeleteScoresClick(true);
  form.RenumberClick(true);
  platform.dialogs.Answer(true);
  form.ActionClick();
  EXPECT_EQ(form.StepTexts(), (std::vector<std::string>{"2 Deleted", "All Scores and Schedule entries removed",
                                                        "Renumbering compleated"}));
  std::vector<std::string> numbers = Numbers();
  std::sort(numbers.begin(), numbers.end());
  // After Cy and Dee are deleted, Ann and Bob share 500 and 501 in some order.
  EXPECT_EQ(numbers, (std::vector<std::string>{"500", "501"}));
  // The list order by position is kept, so Ann stays first whatever number she now holds.
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(ClearDataTest, RenumberingSharesTheSameNumbersAndKeepsTheListOrder) {
  OnlyCompetitors({500, 501, 502});
  bool shuffled = false;
  for (int run = 0; run < 20; ++run) {
    // Each run renumbers the result of the run before it, drawing from the platform's random
    // source.
    RenumberCompetitors(competition, platform.random);
    std::vector<std::string> numbers = Numbers();
    // The test needs at least one run whose order differs from 500, 501, 502.
    shuffled = shuffled || numbers != std::vector<std::string>{"500", "501", "502"};
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"500", "501", "502"}));
    EXPECT_EQ(FirstNames(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    // Every new number must be found by key look-up, so the list's index agrees with the
    // renumbered cells.
    for (const std::string& number : numbers) EXPECT_NE(competition.CompetitorList.FindKey(number), nullptr);
  }
  EXPECT_TRUE(shuffled);
}

TEST_F(ClearDataTest, RenumberingStartsFromTheLowestNumber) {
  // Old numbers 9, 700 and 702 become 100, 101 and 102: new numbers run up from the lowest
  // setting, whatever the old ones were.
  OnlyCompetitors({9, 700, 702});
  competition.settings.LowestCompetitorNumber = 100;
  RenumberCompetitors(competition, platform.random);
  std::vector<std::string> numbers = Numbers();
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<std::string>{"100", "101", "102"}));

  OnlyCompetitors({640});
  RenumberCompetitors(competition, platform.random);
  // A single competitor always gets the lowest number.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"100"}));
}

TEST_F(ClearDataTest, EveryAssignmentOfFourIsAboutEquallyLikely) {
  OnlyCompetitors({500, 501, 502, 503});
  // A fixed seed makes the 10000 runs repeat exactly from one test run to the next.
  SeededRandom random(7);
  std::map<std::vector<std::string>, int> seen;
  constexpr int kRuns = 10000;
  for (int run = 0; run < kRuns; ++run) {
    RenumberCompetitors(competition, random);
    ++seen[Numbers()];
  }
  // Four competitors have 4 × 3 × 2 × 1 = 24 possible assignments, and every one must occur.
  ASSERT_EQ(seen.size(), 24u);
  // 10000 / 24 ≈ 416.7, so each count must fall strictly between about 333.3 and 500.
  const double mean = kRuns / 24.0;
  for (const auto& [assignment, count] : seen) {
    // On failure, the four numbers of the assignment are printed in list order.
    EXPECT_GT(count, mean * 0.8) << assignment[0] << assignment[1] << assignment[2] << assignment[3];
    EXPECT_LT(count, mean * 1.2) << assignment[0] << assignment[1] << assignment[2] << assignment[3];
  }
}

}  // namespace
}  // namespace quenchel
