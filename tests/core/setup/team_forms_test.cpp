/*
 * Tests the team form, which lists teams in a grid and adds, renames and deletes them through a
 * name prompt and yes/no questions. It also tests the striker picker, which lists competitors as
 * "first last", either all of them or one team's. The fixture stores two teams and three
 * competitors with their team in cell 3. It then activates the form, so every test starts with the
 * grid filled and a row selected. Prompts are answered by handlers queued on platform.forms, and
 * questions by platform.dialogs.Answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "setup/edit_team_form.h"
#include "setup/striker_base.h"
#include "setup/team_grid_form.h"
#include "setup/team_records.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Collects one cell from each record, in stored list order.
std::vector<std::string> Cells(const DSList& list, int cell) {
  std::vector<std::string> cells;
  for (const DSNode& record : list) cells.emplace_back(record.Cell(cell));
  return cells;
}

class TeamFormTest : public ::testing::Test {
 protected:
  // The form gets no print services here.
  TeamFormTest() : form(FormServices{competition, platform.Get(), nullptr, {}}) {
    for (const char* team : {"Anvil", "Forge"}) competition.TeamList.AddSorted(NewTeamRecord(team));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Anvil"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Jones", "Forge"}));
    competition.CompetitorList.AddSorted(MakeRecord({"503", "Cy", "Hart", "Anvil"}));
    form.FormActivate();
  }
  // The user types `name` into the prompt and presses OK.
  void Type(std::string name) {
    platform.forms.Then([name](Form& shown) {
      auto& prompt = dynamic_cast<TEditTeamForm&>(shown);
      prompt.Name = name;
      return prompt.OKClick();
    });
  }
  // Row 0 is the header, so names are read from row 1 on, in column 1.
  std::vector<std::string> GridNames() const {
    std::vector<std::string> names;
    for (int row = 1; row < form.TeamGrid().RowCount(); ++row) names.emplace_back(form.TeamGrid().Cell(1, row));
    return names;
  }
  // Selects the grid row showing the name, as a mouse press would. If no row shows it, the test
  // fails.
  void Select(std::string_view name) {
    for (int row = 1; row < form.TeamGrid().RowCount(); ++row)
      if (form.TeamGrid().Cell(1, row) == name) return form.TeamGridMouseDown(row);
    FAIL() << "no row shows " << name;
  }

  Competition competition;
  ScriptedPlatform platform;
  TTeamForm form;
};

// Column 0 holds row numbers and column 1 holds names.
TEST_F(TeamFormTest, ListsTeamsWithRowNumbersAndSelectsTheFirst) {
  const Grid& grid = form.TeamGrid();
  EXPECT_EQ(grid.Cell(0, 0), "Number");
  EXPECT_EQ(grid.Cell(1, 0), "Name");
  EXPECT_EQ(grid.Cell(0, 2), "2");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"Anvil", "Forge"}));
  EXPECT_EQ(form.SelectedRow(), 1);
}

// "Bellows" is stored between "Anvil" and "Forge" by name, with "0.0" in both total cells.
TEST_F(TeamFormTest, AddStoresANewTeamInNameOrderWithZeroTotals) {
  Type("Bellows");
  form.AddClick();
  EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Anvil", "Bellows", "Forge"}));
  const DSNode* added = FindTeam(competition, "Bellows");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Cell(1), "0.0");
  EXPECT_EQ(added->Cell(2), "0.0");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"Anvil", "Bellows", "Forge"}));
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// Messages are cleared before each case, so each one expects a single error. Neither refused name
// reaches the list or marks the data unsaved. The 48-character name added afterwards shows the
// limit includes 48.
TEST_F(TeamFormTest, AddRefusesADuplicateOrOverLongNameAndChangesNothing) {
  struct Case {
    std::string name;
    std::string text;
  };
  const std::string tooLong(49, 'x');
  for (const Case& c : {Case{"Forge", "Team : Forge is already entered!"},
                        Case{tooLong, "Team : " + tooLong + " is longer than 48 characters!"}}) {
    platform.dialogs.ClearMessages();
    Type(c.name);
    form.AddClick();
    EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Error", c.text}})) << c.name;
    EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Anvil", "Forge"}));
    EXPECT_FALSE(competition.state.UnsavedData);
  }
  // 48 characters fit.
  Type(std::string(48, 'y'));
  form.AddClick();
  EXPECT_EQ(competition.TeamList.Count(), 3);
}

// OK is disabled and does nothing while the name is empty. Closing the prompt adds nothing, even
// with a name typed.
TEST_F(TeamFormTest, ThePromptCannotConfirmAnEmptyNameAndCloseAddsNothing) {
  TEditTeamForm& prompt = form.EditTeamForm();
  prompt.Name.clear();
  EXPECT_FALSE(prompt.OKEnabled());
  EXPECT_EQ(prompt.OKClick(), ModalResult::None);
  prompt.Name = "A";
  EXPECT_TRUE(prompt.OKEnabled());

  platform.forms.Then([](Form& shown) {
    auto& p = dynamic_cast<TEditTeamForm&>(shown);
    p.Name = "Bellows";
    return p.CloseClick();
  });
  form.AddClick();
  EXPECT_EQ(competition.TeamList.Count(), 2);
  EXPECT_FALSE(competition.state.UnsavedData);
}

// Renaming re-sorts the list to Forge, Tongs. Yes renames both of Anvil's competitors, 501 and
// 503, and the selection follows the renamed team.
TEST_F(TeamFormTest, RenameWithYesCarriesTheNewNameToTheTeamsCompetitors) {
  Select("Anvil");
  Type("Tongs");
  platform.dialogs.Answer(true);
  form.EditClick();
  EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Forge", "Tongs"}));
  EXPECT_EQ(Cells(competition.CompetitorList, 3), (std::vector<std::string>{"Tongs", "Forge", "Tongs"}));
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Question, "Up-date Competitors Team Names",
                                 "Change competitors with the old team name to the new team name?"}}));
  EXPECT_EQ(form.TeamGrid().Cell(1, form.SelectedRow()), "Tongs");
  EXPECT_TRUE(competition.state.UnsavedData);
}

// With No, the competitors keep "Anvil" even though no team of that name is left.
TEST_F(TeamFormTest, RenameWithNoLeavesTheCompetitorsWithTheOldName) {
  Select("Anvil");
  Type("Tongs");
  platform.dialogs.Answer(false);
  form.EditClick();
  EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Forge", "Tongs"}));
  EXPECT_EQ(Cells(competition.CompetitorList, 3), (std::vector<std::string>{"Anvil", "Forge", "Anvil"}));
  EXPECT_EQ(FindTeam(competition, "Anvil"), nullptr);
}

// No question is asked before the refusal, and neither list changes.
TEST_F(TeamFormTest, RenameToAnotherTeamsNameIsRefusedAndChangesNothing) {
  Select("Anvil");
  Type("Forge");
  form.EditClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Error", "Team : Forge is already entered!"}}));
  EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Anvil", "Forge"}));
  EXPECT_EQ(Cells(competition.CompetitorList, 3), (std::vector<std::string>{"Anvil", "Forge", "Anvil"}));
  EXPECT_FALSE(competition.state.UnsavedData);
}

// The prompt opens filled with the selected name. OK on an unchanged name asks nothing and leaves
// the data unmarked.
TEST_F(TeamFormTest, EditShowsTheOldNameAndAnUnchangedNameAsksNothing) {
  Select("Forge");
  platform.forms.Then([](Form& shown) {
    auto& prompt = dynamic_cast<TEditTeamForm&>(shown);
    EXPECT_EQ(prompt.Name, "Forge");
    return prompt.OKClick();
  });
  form.EditClick();
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_FALSE(competition.state.UnsavedData);
}

// The question is asked on each delete. Deleting leaves the competitors' team cells as they were.
TEST_F(TeamFormTest, DeleteAsksAndKeepsTheNameInTheCompetitors) {
  Select("Anvil");
  platform.dialogs.Answer(false);
  form.DeleteClick();
  EXPECT_EQ(competition.TeamList.Count(), 2);

  platform.dialogs.Answer(true);
  form.DeleteClick();
  EXPECT_EQ(platform.dialogs.CountShown("Delete", "Delete: Anvil?"), 2);
  EXPECT_EQ(Cells(competition.TeamList, 0), (std::vector<std::string>{"Forge"}));
  EXPECT_EQ(Cells(competition.CompetitorList, 3), (std::vector<std::string>{"Anvil", "Forge", "Anvil"}));
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"Forge"}));
  EXPECT_TRUE(competition.state.UnsavedData) << "a deleted team must be saved";
}

// With no teams, no row is selected (row 0), so edit and delete open no prompt and ask nothing.
TEST_F(TeamFormTest, WithoutTeamsEditAndDeleteDoNothing) {
  competition.TeamList.Clear();
  form.FormActivate();
  EXPECT_EQ(form.SelectedRow(), 0);
  EXPECT_FALSE(form.EditEnabled());
  form.EditClick();
  form.DeleteClick();
  EXPECT_TRUE(platform.forms.Shown().empty());
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// --- the striker picker ---------------------------------------------------------------------

TEST_F(TeamFormTest, StrikerPickerListsEveryoneOrOneTeamSorted) {
  // The picker starts with no team chosen, listing every competitor. An unknown team lists nobody,
  // and an empty team text lists all three again.
  TStrikerBase picker(competition);
  picker.FormActivate();
  EXPECT_EQ(picker.TeamItems(), (std::vector<std::string>{"Anvil", "Forge"}));
  EXPECT_EQ(picker.TeamText(), "");
  EXPECT_EQ(picker.StrikerItems(), (std::vector<std::string>{"Ann Smith", "Bob Jones", "Cy Hart"}));
  picker.TeamCBChange("Anvil");
  EXPECT_EQ(picker.StrikerItems(), (std::vector<std::string>{"Ann Smith", "Cy Hart"}));
  picker.TeamCBChange("Nobody");
  EXPECT_TRUE(picker.StrikerItems().empty());
  picker.TeamCBChange("");
  EXPECT_EQ(picker.StrikerItems().size(), 3U);
}

// After filtering to "Forge", item 0 is "Bob Jones", and Enter confirms it. Cancel gives
// std::nullopt even after an item was chosen.
TEST_F(TeamFormTest, PickStrikerAnswersTheChoiceOnOkOrEnterAndNothingOnCancel) {
  platform.forms.Then([](Form& shown) {
    auto& picker = dynamic_cast<TStrikerBase&>(shown);
    picker.TeamCBChange("Forge");
    picker.StrikerCBChange(0);
    return picker.StrikerCBKeyPress('\r');
  });
  EXPECT_EQ(PickStriker(competition, platform.forms), std::optional<std::string>("Bob Jones"));

  platform.forms.Then([](Form& shown) {
    auto& picker = dynamic_cast<TStrikerBase&>(shown);
    picker.StrikerCBChange(1);
    return picker.CancelClick();
  });
  EXPECT_EQ(PickStriker(competition, platform.forms), std::nullopt);
}

}  // namespace
}  // namespace quenchel
