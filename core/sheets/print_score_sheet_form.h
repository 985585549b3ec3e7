#pragma once
// "Print Score Sheet": chooses the round, the score fields and the options of the judges'
// sheet, previews it and prints it. The form is made once: its field choices and option
// boxes stay for the run; the main window refills the choices when the active class
// changes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"
#include "sheets/score_sheet.h"
#include "store/grid.h"

namespace quenchel {

class Competition;
struct FormServices;

class TPrintScoreSheetForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TPrintScoreSheetForm";
  static constexpr std::string_view kCaption = "Print Score Sheet";
  static constexpr std::string_view kRoundLabel = "Select round to print";
  static constexpr std::string_view kOptionsGroup = "Options";
  static constexpr std::string_view kShowEnteredScores = "Show Entered Scores";
  static constexpr std::string_view kShowTeams = "Show Team Names";
  static constexpr std::string_view kPrintPreviewButton = "Print Preview";
  static constexpr std::string_view kPrintButton = "Print";
  static constexpr std::string_view kCancelButton = "Cancel";
  static constexpr std::string_view kAllRoundsItem = "All Rounds";
  // A class whose rounds, fires or competitors per fire give no place has no sheet.
  static constexpr std::string_view kNoPlacesCaption = "Score Sheet";
  static constexpr std::string_view kNoPlacesText =
      "This class has no places to print: it needs at least one round, one fire and one competitor per fire";

  explicit TPrintScoreSheetForm(const FormServices& services);
  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const Grid& FieldsSG() const noexcept { return fields_; }
  Grid& FieldsSG() noexcept { return fields_; }
  const std::string& RoundChoice() const noexcept { return roundChoice_; }
  const std::vector<std::string>& RoundItems() const noexcept { return roundItems_; }
  bool ShowEnteredScores() const noexcept { return options_.showEnteredScores; }
  bool ShowTeams() const noexcept { return options_.showTeams; }
  const ScoreSheet& Sheet() const noexcept { return sheet_; }
  // The round box read as a number: "All Rounds" is 0.
  int ChosenRound() const;

  // --- the field choices ---------------------------------------------------------------------
  // Every field of the class "Included" and Notes "Included" (also called by the main
  // window when the active class changes).
  void FillSheetFields(int classNo);

  // --- events ----------------------------------------------------------------------------
  // Opening: the field choices for the active class, the round box (its text kept when it
  // is still a choice, else "1") and the sheet.
  void FormShow();
  void RoundChange(std::string_view text);
  // A press on cell (column, row) of the field choices: the choice column toggles; any
  // press rebuilds the sheet.
  void FieldsMouseDown(int column, int row);
  void ShowEnteredScoresClick(bool checked);
  void ShowTeamsClick(bool checked);
  void PrintPreviewClick();
  void PrintClick();
  // The printer back to portrait; the window closes.
  ModalResult CancelClick();

  // Left edges of the bottom buttons laid out from the right, 10 units apart.
  struct ButtonLefts {
    int preview = 0, print = 0, cancel = 0;
  };
  static ButtonLefts LayOutButtons(int panelWidth, int previewWidth, int printWidth, int cancelWidth) noexcept;

 private:
  void Rebuild();
  // False, after its message, when the sheet has no place to lay out.
  bool HasPlaces() const;
  std::string ClassName() const;

  const FormServices& services_;
  Grid fields_{3, 2};
  std::string roundChoice_ = "1";
  std::vector<std::string> roundItems_;
  ScoreSheetOptions options_;
  ScoreSheet sheet_;
};

}  // namespace quenchel
