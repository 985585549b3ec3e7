#pragma once
// The striker picker: every competitor by display name, optionally only the members of
// one team, sorted. The schedule editor opens it with PickStriker and reads the choice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"

namespace quenchel {

class Competition;

class TStrikerBase final : public Form {
 public:
  static constexpr std::string_view kFormName = "TStrikerBase";
  static constexpr std::string_view kCaption = "Strikers";
  static constexpr std::string_view kTeamLabel = "Filter by team";
  static constexpr std::string_view kStrikerLabel = "Striker";
  static constexpr std::string_view kHint = "Strikers must be listed as a competitor to apear in this list.";
  static constexpr std::string_view kOKButton = "OK";
  static constexpr std::string_view kCancelButton = "Cancel";
  // Lines the striker drop-down shows at once.
  static constexpr int kDropDownCount = 16;

  explicit TStrikerBase(const Competition& competition) : competition_(competition) {}

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const std::vector<std::string>& TeamItems() const noexcept { return teamItems_; }
  const std::string& TeamText() const noexcept { return teamText_; }
  const std::vector<std::string>& StrikerItems() const noexcept { return strikerItems_; }
  // The chosen striker's index in StrikerItems; none while nobody is chosen.
  std::optional<int> StrikerIndex() const noexcept { return strikerIndex_; }
  // The chosen display name; empty while nobody is chosen.
  std::string Chosen() const;

  // --- events ----------------------------------------------------------------------------
  // Fills the team choices, empties the filter and lists every competitor.
  void FormActivate();
  // The team text changed (typed or chosen): the striker list follows it.
  void TeamCBChange(std::string_view text);
  void StrikerCBChange(std::optional<int> index);
  // Enter in the striker list closes the picker as OK does.
  ModalResult StrikerCBKeyPress(char key) const noexcept { return key == '\r' ? ModalResult::OK : ModalResult::None; }
  ModalResult OKClick() const noexcept { return ModalResult::OK; }
  ModalResult CancelClick() const noexcept { return ModalResult::Cancel; }

 private:
  void FillStrikers();

  const Competition& competition_;
  std::vector<std::string> teamItems_;
  std::string teamText_;
  std::vector<std::string> strikerItems_;
  std::optional<int> strikerIndex_;
};

// Opens the picker modally; the chosen display name after OK, none after Cancel or when
// nobody was chosen.
std::optional<std::string> PickStriker(const Competition& competition, FormHost& forms);

}  // namespace quenchel
