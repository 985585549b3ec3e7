/*
 * Tests what happens when the active report is run while a scored competitor has no team, and
 * tests the guard on the competitors command. The fixture builds one class with one field and two
 * scored competitors, where only 501 is in team "Reds". Each platform.forms.Then handler answers
 * the next modal form, in the order queued. So the first test scripts, in turn, each reopening of
 * the competitor form and then the report grid.
 */
#include <gtest/gtest.h>

#include "competitor_fixture.h"
#include "forms/command_table.h"
#include "reports/active_report_form.h"
#include "reports/rep_fields.h"
#include "reports/report_commands.h"
#include "setup/add_edit_comp_form.h"
#include "setup/setup_commands.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// A team report over class 1, in which 501 (team "Reds") and 502 (no team) have scores.
class MissingTeamNameTest : public testing::CompetitorFixture {
 protected:
  // Both competitors get scores in class 1 (6 and 4), and cell 2 of each score record holds the
  // same value. Team "Reds" starts with "0.0" totals, so any total the report shows must come from
  // the scores.
  MissingTeamNameTest() {
    AddClass(1, "Open");
    competition.FieldList.AddSorted(MakeRecord({"1", "1", "Shoe"}));
    AddCompetitor(501, "Ann", "Ash", "Reds");
    AddCompetitor(502, "Bob", "Birch");
    Enter(501, 1, "6");
    Enter(502, 1, "4");
    competition.ScoreList.FindKey2("501", "1")->SetCell(2, "6");
    competition.ScoreList.FindKey2("502", "1")->SetCell(2, "4");
    competition.TeamList.AddSorted(MakeRecord({"Reds", "0.0", "0.0"}));
    DSNode report = MakeRecord({"1", "Teams", "Team Results", "", "", "D", "T", "N", "", "", "N"});
    for (int cell : {15, 16, 17}) report.SetCell(cell, "N");
    competition.ReportList.AddSorted(report);
    SetRepFieldFlag(competition, 1, 1, 1, "Y");
    // Command::ActiveReport runs the report numbered here, which is the team report built just
    // above.
    competition.state.ActiveReport = 1;
    // Both command sets go into one table, so a report run can open the setup competitor form.
    RegisterSetupCommands(commands, services);
    RegisterReportCommands(commands, services);
  }

  CommandTable commands;
};

// Four forms are queued. The first is closed while the team is still missing. The second is OKed
// while the team is still missing. The third gets a team and is OKed. The fourth is the report
// grid. The "Team Name Missing!" notice comes before the first form, and each of the two refused
// closings adds one "Team Name Required" message.
TEST_F(MissingTeamNameTest, CompetitorFormOpensUntilTheMarkIsGoneAndTheTeamCounts) {
  const std::string missing =
      "502 Bob Birch is not in a Team !\nYou Must Give This Competitor\na Team Name for this Report";
  // Closed with the mark still shown: told why, and shown again.
  platform.forms.Then([](Form& shown) {
    auto& form = dynamic_cast<TAddEditCompForm&>(shown);
    EXPECT_EQ(form.Caption, TAddEditCompForm::kEditCaption);
    // The form opens on competitor 502, the one without a team, and its number cannot be edited.
    EXPECT_EQ(form.NoEdit, "502");
    EXPECT_FALSE(form.NoEditEnabled);
    EXPECT_TRUE(form.TeamNameNeeded);
    return form.CloseClick();
  });
  // OK while the mark shows keeps the form open.
  platform.forms.Then([](Form& shown) { return dynamic_cast<TAddEditCompForm&>(shown).OKClick(); });
  platform.forms.Then([](Form& shown) {
    auto& form = dynamic_cast<TAddEditCompForm&>(shown);
    form.TeamCB = "Reds";
    // TeamCBExit runs after the team text is set, so the form sees the new team before OK is
    // checked.
    form.TeamCBExit();
    return form.OKClick();
  });
  Grid shownGrid;
  platform.forms.Then([&shownGrid](Form& shown) {
    shownGrid = dynamic_cast<TActiveReportGridForm&>(shown).ResultsGrid;
    return ModalResult::Cancel;
  });
  EXPECT_TRUE(commands.Run(Command::ActiveReport));

  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Team Name Missing!", missing},
                                {Kind::Information, "Team Name Required", "You have to enter a team name"},
                                {Kind::Information, "Team Name Required", "You have to enter a team name"}}));
  // Cell 3 of the competitor record holds the team name.
  EXPECT_EQ(competition.CompetitorList.FindKey("502")->Cell(3), "Reds");
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
  // One header row and one team row.
  ASSERT_EQ(shownGrid.RowCount(), 2);
  EXPECT_EQ(shownGrid.Cell(1, 1), "Reds");
  // 6 from 501 plus 4 from 502 gives 10.0, so 502's score counts once it has the team.
  EXPECT_EQ(shownGrid.Cell(2, 1), "  10.0");
}

// Run returns true both times. The second run, with no class, shows only the advice, so just one
// form is ever shown.
TEST_F(MissingTeamNameTest, CompetitorsCommandNeedsAClassAndOpensTheList) {
  platform.forms.Then([](Form& shown) {
    EXPECT_EQ(shown.FormName(), "TCompForm");
    return ModalResult::Cancel;
  });
  EXPECT_TRUE(commands.Run(Command::Competitors));
  competition.ClassList.Clear();
  EXPECT_TRUE(commands.Run(Command::Competitors));
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Advice!", "You must first create a Class"}}));
  EXPECT_EQ(platform.forms.Shown().size(), 1u);
}

}  // namespace
}  // namespace quenchel
