/*
 * Offers four ticked choices for clearing a competition: delete competitors who have no score and
 * are not an active striker in the schedule, delete all competitors, remove all scores and
 * schedule places, and randomly renumber competitors. The Set methods keep the boxes consistent:
 * deleting all ticks remove-scores and unticks the others, ticking non-active disables
 * renumbering, and unticking remove-scores disables it. ActionClick runs the ticked steps in a
 * fixed order, records each step's text, marks the data unsaved and calls saveAs_ when set. It
 * then stays disabled until FormActivate.
 */
#include "setup/clear_data_form.h"

#include <set>
#include <utility>

#include "platform/dialogs.h"
#include "schedule/horse_feet.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "setup/renumber_competitors.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/product.h"

namespace quenchel {

namespace {

// This is the tail of the label ShowCompetitorsToDelete writes.
constexpr std::string_view kToBeDeleted = " competitors to be deleted";
// SetRenumber compares the label with this text, so unticking renumber clears only its own
// message.
constexpr std::string_view kWillBeRenumbered = "Competitors will be renumbered";

// " 500John Smith": the line the status list shows for a competitor.
std::string StatusLine(const DSNode& competitor) {
  return " " + competitor.CellString(competitor_cell::kNumber) + competitor.CellString(competitor_cell::kFirstName) +
         " " + competitor.CellString(competitor_cell::kLastName);
}

}  // namespace

// A competitor is non-active when its number is not cell 0 of any score and its DisplayName text
// is not the active striker of any schedule place.
std::vector<DSNode*> NonActiveCompetitors(Competition& competition) {
  std::set<std::string, std::less<>> entered;
  for (const DSNode& score : competition.ScoreList) entered.insert(score.CellString(0));
  std::set<std::string, std::less<>> strikers;
  for (const DSNode& place : competition.ScheduleList) strikers.insert(place.CellString(schedule_cell::kActiveStriker));

  std::vector<DSNode*> nonActive;
  for (DSNode& competitor : competition.CompetitorList) {
    if (entered.contains(competitor.Cell(competitor_cell::kNumber))) continue;
    if (strikers.contains(DisplayName(competitor))) continue;
    nonActive.push_back(&competitor);
  }
  return nonActive;
}

TfmClearData::TfmClearData(const FormServices& services)
    : competition_(services.competition),
      dialogs_(services.platform.dialogs),
      random_(services.platform.random),
      saveAs_(services.saveAs) {}

std::string TfmClearData::Heading() const { return "Clear data from " + std::string(kProductName); }

std::string TfmClearData::RenumberCaption() const {
  return "Randomly renumber competitors from " + std::to_string(competition_.settings.LowestCompetitorNumber);
}

// Every box starts unticked. Renumber starts enabled only when no score exists.
void TfmClearData::FormActivate() {
  actionEnabled_ = true;
  nonActive_ = Box{};
  deleteAll_ = Box{};
  deleteScores_ = Box{};
  renumber_ = Box{false, competition_.ScoreList.Empty()};
  statusLabel_.clear();
  statusList_.clear();
  stepTexts_.clear();
}

// --- the boxes' rules ----------------------------------------------------------------------

void TfmClearData::NonActiveClick(bool checked) {
  // Clicks on a disabled box are ignored.
  if (nonActive_.enabled) SetNonActive(checked);
}

void TfmClearData::DeleteAllClick(bool checked) {
  if (deleteAll_.enabled) SetDeleteAll(checked);
}

void TfmClearData::DeleteScoresClick(bool checked) {
  if (deleteScores_.enabled) SetDeleteScores(checked);
}

void TfmClearData::RenumberClick(bool checked) {
  if (renumber_.enabled) SetRenumber(checked);
}

void TfmClearData::SetNonActive(bool checked) {
  if (nonActive_.checked == checked) return;
  nonActive_.checked = checked;
  if (checked) {
    // Non-active and delete-all exclude each other.
    SetDeleteAll(false);
    renumber_.enabled = false;
    ShowCompetitorsToDelete(NonActiveCompetitors(competition_));
  } else {
    // Nothing is to be deleted any more; renumbering is open again where it was before.
    statusList_.clear();
    statusLabel_.clear();
    renumber_.enabled = competition_.ScoreList.Empty() || deleteScores_.checked;
  }
}

void TfmClearData::SetDeleteAll(bool checked) {
  if (deleteAll_.checked == checked) return;
  deleteAll_.checked = checked;
  if (checked) {
    // Order matters here. Ticking remove-scores re-enables renumber while leaving it unticked, and
    // SetNonActive(false) may clear the status list, so the list is filled last.
    SetRenumber(false);
    SetDeleteScores(true);
    SetNonActive(false);
    std::vector<DSNode*> all;
    for (DSNode& competitor : competition_.CompetitorList) all.push_back(&competitor);
    ShowCompetitorsToDelete(all);
  } else {
    statusList_.clear();
    statusLabel_.clear();
  }
}

void TfmClearData::SetDeleteScores(bool checked) {
  if (deleteScores_.checked == checked) return;
  // Remove-scores stays ticked for as long as delete-all is.
  if (!checked && deleteAll_.checked) {
    dialogs_.ShowInfo("Please Note", "As Delete all Competitors is checked you can't change this setting");
    return;  // the box stays ticked
  }
  deleteScores_.checked = checked;
  if (checked) {
    // For example, 12 places and 30 scores give "42 Schedule and Score entries to be removed".
    statusLabel_ = std::to_string(competition_.ScheduleList.Count() + competition_.ScoreList.Count()) +
                   " Schedule and Score entries to be removed";
    // With the scores going, renumbering can no longer hand a score to another competitor.
    renumber_.enabled = true;
  } else {
    statusLabel_.clear();
    // Renumbering is unticked and disabled even when ScoreList is already empty.
    DisableRenumber();
  }
}

void TfmClearData::SetRenumber(bool checked) {
  if (renumber_.checked == checked) return;
  renumber_.checked = checked;
  if (checked)
    statusLabel_ = std::string(kWillBeRenumbered);
  else if (statusLabel_ == kWillBeRenumbered)
    statusLabel_.clear();
}

void TfmClearData::DisableRenumber() {
  SetRenumber(false);
  renumber_.enabled = false;
}

void TfmClearData::ShowCompetitorsToDelete(const std::vector<DSNode*>& competitors) {
  statusList_.clear();
  for (DSNode* competitor : competitors) statusList_.push_back(StatusLine(*competitor));
  // For example, 5 competitors out of 40 gives "5 of 40 competitors to be deleted".
  statusLabel_ = std::to_string(competitors.size()) + " of " + std::to_string(competition_.CompetitorList.Count()) +
                 std::string(kToBeDeleted);
}

// --- the action ----------------------------------------------------------------------------

void TfmClearData::ActionClick() {
  if (!actionEnabled_) return;
  if (!dialogs_.AskYesNo("Warning", "Are you sure you want to make these changes?")) return;
  stepTexts_.clear();
  bool changed = false;
  // The box rules never leave both this and delete-all ticked, so only one competitor deletion
  // runs.
  if (nonActive_.checked) {
    StepDone(std::to_string(DeleteNonActive()) + " Deleted");
    changed = true;
  }
  if (deleteAll_.checked) {
    StepDone(std::to_string(DeleteAllCompetitors()) + " Deleted");
    changed = true;
  }
  if (deleteScores_.checked) {
    DeleteScoresAndSchedule();
    StepDone("All Scores and Schedule entries removed");
    changed = true;
  }
  // Score records name competitors by number: renumbering while one exists would hand
  // the scores to other people. The box rules allow it only when none is left.
  if (renumber_.checked && competition_.ScoreList.Empty()) {
    RenumberCompetitors(competition_, random_);
    StepDone("Renumbering compleated");
    changed = true;
  }
  if (changed) competition_.state.UnsavedData = true;
  dialogs_.ShowInfo("Finished", "The requested changes have been made.\nSave before continuing");
  actionEnabled_ = false;
  // The save prompt is offered only when a save-as action was supplied.
  if (saveAs_) saveAs_();
}

void TfmClearData::StepDone(std::string text) {
  statusLabel_ = text;
  stepTexts_.push_back(std::move(text));
}

int TfmClearData::DeleteNonActive() {
  const std::vector<DSNode*> nonActive = NonActiveCompetitors(competition_);
  // Removal starts only after the whole list is gathered, so the scan never runs over a list it is
  // changing.
  for (DSNode* competitor : nonActive) competition_.CompetitorList.Remove(competitor);
  return static_cast<int>(nonActive.size());
}

int TfmClearData::DeleteAllCompetitors() {
  const int count = competition_.CompetitorList.Count();
  competition_.CompetitorList.Clear();
  return count;
}

void TfmClearData::DeleteScoresAndSchedule() {
  // The scores go first. The loop below takes First again after each Remove until the schedule is
  // empty.
  competition_.ScoreList.Clear();
  // Each place gives its horse's foot back before it goes, so the feet are free for the
  // next show's schedule.
  while (DSNode* place = competition_.ScheduleList.First()) {
    FreeFoot(competition_, place->Cell(schedule_cell::kHorseFoot), ReadInt(place->Cell(schedule_cell::kClass)));
    competition_.ScheduleList.Remove(place);
  }
}

}  // namespace quenchel
