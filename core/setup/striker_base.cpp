/*
 * Drives the striker picker. FormActivate lists the team names and clears the filter, and each
 * change of team text refills the striker list. A choice is held as an index into that list.
 * PickStriker runs the picker modally and turns OK with a valid choice into the display name.
 */
#include "setup/striker_base.h"

#include <algorithm>

#include "schedule/schedule_lookups.h"
#include "store/competition.h"

namespace quenchel {

std::string TStrikerBase::Chosen() const {
  // Checked again here so that a missing or out-of-range index yields an empty name.
  if (!strikerIndex_ || *strikerIndex_ < 0 || *strikerIndex_ >= static_cast<int>(strikerItems_.size())) return {};
  return strikerItems_[static_cast<std::size_t>(*strikerIndex_)];
}

void TStrikerBase::FormActivate() {
  teamItems_.clear();
  for (const DSNode& team : competition_.TeamList) teamItems_.emplace_back(team.Cell(0));
  teamText_.clear();
  FillStrikers();
}

void TStrikerBase::TeamCBChange(std::string_view text) {
  teamText_ = text;
  FillStrikers();
}

void TStrikerBase::StrikerCBChange(std::optional<int> index) {
  // A missing or out-of-range index clears the choice.
  strikerIndex_ = index && *index >= 0 && *index < static_cast<int>(strikerItems_.size()) ? index : std::nullopt;
}

void TStrikerBase::FillStrikers() {
  strikerItems_.clear();
  // The choice is cleared because its index referred to the list before the refill.
  strikerIndex_.reset();
  // An empty filter lists every competitor; otherwise the team cell must equal the typed text
  // exactly, so "Blue" does not match "blue".
  for (const DSNode& competitor : competition_.CompetitorList)
    if (teamText_.empty() || competitor.Cell(competitor_cell::kTeam) == teamText_)
      strikerItems_.push_back(DisplayName(competitor));
  // std::sort on strings orders by byte value, so upper-case names come before lower-case ones.
  std::sort(strikerItems_.begin(), strikerItems_.end());
}

std::optional<std::string> PickStriker(const Competition& competition, FormHost& forms) {
  TStrikerBase picker(competition);
  picker.FormActivate();
  if (forms.ShowModal(picker) != ModalResult::OK) return std::nullopt;
  std::string chosen = picker.Chosen();
  // An empty name means OK was pressed with nobody chosen.
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace quenchel
