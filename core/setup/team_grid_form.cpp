/*
 * Keeps a two-column grid (row number, team name) in step with the competition's TeamList, and
 * tracks one selected row for the keyboard and for Edit and Delete. Add, Edit and Delete each
 * change the list, mark the competition unsaved and then call Refill, which rewrites the grid and
 * clamps the selection. SelectTeam then moves the selection onto the team just added or renamed.
 * SelectedName reads the name from the grid, so the grid must have been refilled since the list
 * last changed.
 */
#include "setup/team_grid_form.h"

#include <algorithm>
#include <string>

#include "setup/team_records.h"
#include "store/competition.h"

namespace quenchel {

TTeamForm::TTeamForm(const FormServices& services)
    : competition_(services.competition), platform_(services.platform) {
  grid_.SetFixedCols(0);
  grid_.SetCell(0, 0, kNumberHeading);
  grid_.SetCell(1, 0, kNameHeading);
}

int TTeamForm::TeamCount() const noexcept { return competition_.TeamList.Count(); }

void TTeamForm::FormActivate() {
  selectedRow_ = 0;
  Refill();
}

void TTeamForm::Refill() {
  const int teams = TeamCount();
  // At least two rows, so the heading and one blank body row stay when there are no teams; rows
  // left over from a longer list are blanked by the second loop.
  grid_.SetRowCount(std::max(2, teams + 1));
  int row = 1;
  for (const DSNode& team : competition_.TeamList) {
    grid_.SetCell(0, row, std::to_string(row));
    grid_.SetCell(1, row, team.Cell(0));
    ++row;
  }
  for (; row < grid_.RowCount(); ++row) {
    grid_.SetCell(0, row, "");
    grid_.SetCell(1, row, "");
  }
  // The keyboard works on the selected team, so one is always selected while any exists.
  selectedRow_ = teams == 0 ? 0 : std::clamp(selectedRow_, 1, teams);
}

void TTeamForm::TeamGridMouseDown(std::optional<int> row) {
  // Row 0 is the heading, and rows past the last team are blank, so neither can become the
  // selection.
  if (row && *row >= 1 && *row <= TeamCount()) selectedRow_ = *row;
}

void TTeamForm::TeamGridMoveSelection(int rows) noexcept {
  const int teams = TeamCount();
  // Clamped to the teams: with 3 teams, row 2 moved by +5 stops at 3 and moved by -5 stops at 1.
  if (teams > 0) selectedRow_ = std::clamp(selectedRow_ + rows, 1, teams);
}

std::optional<std::string> TTeamForm::SelectedName() const {
  if (selectedRow_ < 1 || selectedRow_ > TeamCount()) return std::nullopt;
  return std::string(grid_.Cell(1, selectedRow_));
}

void TTeamForm::SelectTeam(std::string_view name) {
  int row = 1;
  for (const DSNode& team : competition_.TeamList) {
    if (team.Cell(0) == name) {
      selectedRow_ = row;
      return;
    }
    ++row;
  }
}

bool TTeamForm::NameAccepted(const std::string& name, const std::optional<std::string>& renamed) {
  if (name.size() > TEditTeamForm::kMaxNameLength) {
    platform_.dialogs.ShowInfo("Error", "Team : " + name + " is longer than " +
                                            std::to_string(TEditTeamForm::kMaxNameLength) + " characters!");
    return false;
  }
  // Competitors find their team by name, so two teams of one name could not be told apart.
  if (name != renamed && FindTeam(competition_, name) != nullptr) {
    platform_.dialogs.ShowInfo("Error", "Team : " + name + " is already entered!");
    return false;
  }
  return true;
}

void TTeamForm::AddClick() {
  // The prompt opens empty; a cancelled, empty or refused name adds nothing and only refills the
  // grid.
  prompt_.Name.clear();
  if (platform_.forms.ShowModal(prompt_) == ModalResult::OK && !prompt_.Name.empty() &&
      NameAccepted(prompt_.Name, std::nullopt)) {
    competition_.TeamList.AddSorted(NewTeamRecord(prompt_.Name));
    competition_.state.UnsavedData = true;
    Refill();
    SelectTeam(prompt_.Name);
  }
  Refill();
}

void TTeamForm::EditClick() {
  const std::optional<std::string> oldName = SelectedName();
  DSNode* team = oldName ? FindTeam(competition_, *oldName) : nullptr;
  if (team == nullptr) return;
  prompt_.Name = *oldName;
  if (platform_.forms.ShowModal(prompt_) != ModalResult::OK || prompt_.Name.empty() || prompt_.Name == *oldName ||
      !NameAccepted(prompt_.Name, oldName)) {
    Refill();
    return;
  }
  const std::string newName = prompt_.Name;
  // The renamed team moves to its place in name order, where the list keeps its teams.
  DSNode renamed = *team;
  renamed.SetCell(0, newName);
  competition_.TeamList.Remove(team);
  competition_.TeamList.AddSorted(renamed);
  competition_.state.UnsavedData = true;
  Refill();
  SelectTeam(newName);
  // Competitors are changed only on Yes; on No they keep the old name, which no team in the list
  // has any more.
  if (platform_.dialogs.AskYesNo("Up-date Competitors Team Names",
                                 "Change competitors with the old team name to the new team name?"))
    RenameCompetitorsTeam(competition_, *oldName, newName);
}

void TTeamForm::DeleteClick() {
  const std::optional<std::string> name = SelectedName();
  DSNode* team = name ? FindTeam(competition_, *name) : nullptr;
  if (team == nullptr) return;
  if (!platform_.dialogs.AskYesNo("Delete", "Delete: " + *name + "?")) return;
  // The competitors keep the name in their team cell.
  competition_.TeamList.Remove(team);
  // A deleted team is a change to the competition that saving must not miss.
  competition_.state.UnsavedData = true;
  Refill();
}

}  // namespace quenchel
