#pragma once
// The clear-data utility: prepares a competition for the next show by deleting the
// competitors who take no part in it (or all of them), the scores and the schedule, and
// by renumbering the competitors at random. Four boxes choose the steps; each box's rule
// keeps the others consistent and says in the status texts what will happen.

#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"

namespace quenchel {

class Competition;

// The competitors who are neither entered in a class nor named as the active striker of
// a schedule entry. A striker is named by display name, so every competitor with that
// name counts as the striker: none of them is taken for a non-active one.
std::vector<DSNode*> NonActiveCompetitors(Competition& competition);

class TfmClearData final : public Form {
 public:
  static constexpr std::string_view kFormName = "TfmClearData";
  static constexpr std::string_view kCaption = "Clear Data";
  static constexpr std::string_view kCompetitorsGroup = "Competitors";
  static constexpr std::string_view kNonActiveBox = "Delete those who are not active in this competition";
  static constexpr std::string_view kNonActiveNote = "(Are not competing or striking in competition)";
  static constexpr std::string_view kDeleteAllBox = "Delete all Competitors, Scores and Schedule data";
  static constexpr std::string_view kDeleteAllNote = "(Retain competition classes and reports) ";
  static constexpr std::string_view kScoresGroup = "Schedule and Scores";
  static constexpr std::string_view kDeleteScoresBox = "Delete All Scores and Schedule entries";
  static constexpr std::string_view kRenumberNote = "(Renumbering only possible when there are no scores)";
  static constexpr std::string_view kActionButton = "&Activate selected options and Save";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr std::string_view kBackupWarning = "Backup data before using - Save afterwards with a different file name";

  struct Box {
    bool checked = false;
    bool enabled = true;
  };

  // Uses the competition, the dialogs, the random numbers and the services' Save As.
  explicit TfmClearData(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  std::string Heading() const;          // "Clear data from " and the product name
  std::string RenumberCaption() const;  // "Randomly renumber competitors from " and the number
  const Box& NonActive() const noexcept { return nonActive_; }
  const Box& DeleteAll() const noexcept { return deleteAll_; }
  const Box& DeleteScores() const noexcept { return deleteScores_; }
  const Box& Renumber() const noexcept { return renumber_; }
  const std::string& StatusLabel() const noexcept { return statusLabel_; }
  const std::vector<std::string>& StatusList() const noexcept { return statusList_; }
  bool ActionEnabled() const noexcept { return actionEnabled_; }
  // The status text each step of the last action left, in the order the steps ran.
  const std::vector<std::string>& StepTexts() const noexcept { return stepTexts_; }

  // --- events ----------------------------------------------------------------------------
  void FormActivate();
  // The user ticks (true) or clears (false) a box; a disabled box ignores it.
  void NonActiveClick(bool checked);
  void DeleteAllClick(bool checked);
  void DeleteScoresClick(bool checked);
  void RenumberClick(bool checked);
  // "Activate selected options and Save": asks, then runs the ticked steps in order.
  void ActionClick();
  ModalResult CloseClick() const noexcept { return ModalResult::OK; }

 private:
  // Setting a box runs its rule only when its state changes, as a click does.
  void SetNonActive(bool checked);
  void SetDeleteAll(bool checked);
  void SetDeleteScores(bool checked);
  void SetRenumber(bool checked);
  void DisableRenumber();
  void ShowCompetitorsToDelete(const std::vector<DSNode*>& competitors);
  void StepDone(std::string text);

  int DeleteNonActive();
  int DeleteAllCompetitors();
  void DeleteScoresAndSchedule();

  Competition& competition_;
  Dialogs& dialogs_;
  RandomNumbers& random_;
  std::function<bool()> saveAs_;
  Box nonActive_;
  Box deleteAll_;
  Box deleteScores_;
  Box renumber_;
  std::string statusLabel_;
  std::vector<std::string> statusList_;
  bool actionEnabled_ = true;
  std::vector<std::string> stepTexts_;
};

}  // namespace quenchel
