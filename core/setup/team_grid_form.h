#pragma once
// The team list: every team by name with its row number, with Add, Edit and Delete. Teams
// are linked to competitors by name only (competitor cell 3), so a rename offers to carry
// the new name over to the team's competitors.

#include <optional>
#include <string>
#include <string_view>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "platform/platform.h"
#include "setup/edit_team_form.h"
#include "store/grid.h"

namespace quenchel {

class Competition;

class TTeamForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TTeamForm";
  static constexpr std::string_view kCaption = "Team Names";
  static constexpr std::string_view kNumberHeading = "Number";
  static constexpr std::string_view kNameHeading = "Name";
  static constexpr std::string_view kAddButton = "&Add";
  static constexpr std::string_view kEditButton = "&Edit";
  static constexpr std::string_view kDeleteButton = "&Delete";
  static constexpr std::string_view kCloseButton = "&Close";

  explicit TTeamForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const Grid& TeamGrid() const noexcept { return grid_; }
  // The grid the window's table shows; the same grid for the life of the form.
  Grid& TeamGrid() noexcept { return grid_; }
  void SetGridClientWidth(int width) noexcept { grid_.SetClientWidth(width); }
  bool EditEnabled() const noexcept { return TeamCount() > 0; }
  bool DeleteEnabled() const noexcept { return TeamCount() > 0; }
  // The selected team's row; 0 while there is no team.
  int SelectedRow() const noexcept { return selectedRow_; }
  // The prompt Add and Edit open; the same prompt for the life of the list.
  TEditTeamForm& EditTeamForm() noexcept { return prompt_; }

  // --- events ----------------------------------------------------------------------------
  void FormActivate();
  // A click on a grid row; the heading or outside the rows keeps the selection.
  void TeamGridMouseDown(std::optional<int> row);
  // An arrow key moves the selection by `rows` within the teams.
  void TeamGridMoveSelection(int rows) noexcept;
  void AddClick();
  void EditClick();
  void DeleteClick();
  void TeamGridDblClick() { EditClick(); }
  ModalResult CloseClick() const noexcept { return ModalResult::Cancel; }

 private:
  int TeamCount() const noexcept;
  void Refill();
  std::optional<std::string> SelectedName() const;
  // Whether `name` may become a team's name; `renamed` is the team being renamed, none on
  // Add. Shows why not.
  bool NameAccepted(const std::string& name, const std::optional<std::string>& renamed);
  void SelectTeam(std::string_view name);

  Competition& competition_;
  Platform platform_;
  TEditTeamForm prompt_;
  Grid grid_{2, 2};
  int selectedRow_ = 0;
};

}  // namespace quenchel
