#pragma once
// The label window ("Labels"): one layout in three steps — the sheet (labels down and
// across, start position, measurements and unit), the content (label type, round, the six
// line choices, repeat count) and the output (the label table, one label shown, preview
// and print). Printing carries the next free position over to the next run.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"
#include "sheets/label_grid.h"
#include "sheets/label_layout.h"
#include "sheets/label_pages.h"
#include "store/grid.h"

namespace quenchel {

struct FormServices;

class TLabelsForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TLabelsForm";
  static constexpr std::string_view kCaption = "Labels";
  static constexpr std::array<std::string_view, 3> kSteps = {
      "Step 1 - Type of label sheet", "Step 2 - Label Content", "Step 3 - Output of label"};
  static constexpr std::string_view kPrintButton = "&Print";
  static constexpr std::string_view kPreviewButton = "Print Pre&view";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kNextLabel = "Next Label";
  static constexpr std::string_view kPreviousLabel = "Prevoius Label";
  static constexpr std::string_view kMillimetresBox = "Use Millimetres";
  static constexpr std::string_view kLayoutGridBox = "Show layout grid on Print Preview";
  static constexpr std::string_view kAllNamesBox = "Address labels for all Competitors on system";
  static constexpr std::string_view kInMillimetres = "Values in Millimetres";
  static constexpr std::string_view kInCentimetres = "Values in Centimetres";
  static constexpr std::array<std::string_view, 2> kTypes = {"Address", "Schedule"};
  static constexpr std::string_view kNewSheetCaption = "New Label Sheet?";
  static constexpr std::string_view kNewSheetText =
      "Have you put a new set of label sheet in printer? (Answer No, to re-use the same sheet)";
  static constexpr std::string_view kPrinterErrorCaption = "Printer Error";
  static constexpr std::string_view kPrinterErrorText = "Printer not Avaiable";

  // The fields a check can send the focus to.
  enum class Field { None, Name, Down, Across, Start, Height, Width, Repeat };
  // The six measurement fields.
  enum class Measure { Side, Top, HorGap, VerGap, Width, Height };

  explicit TLabelsForm(const FormServices& services);
  std::string_view FormName() const override { return kFormName; }

  // --- the layout ------------------------------------------------------------------------
  // The controls' texts; the window writes what the user types before each event.
  LabelLayout layout;
  // "Add Label" or "Edit" (the list window sets it).
  std::string Caption{kCaption};
  std::string Title() const;
  std::string& MeasureText(Measure which);
  std::string_view MeasureCaption() const { return layout.millimetres ? kInMillimetres : kInCentimetres; }

  // --- what the window shows -------------------------------------------------------------
  int Step() const noexcept { return step_; }
  Field Focused() const noexcept { return focused_; }
  const std::array<LineChoice, kLabelLines>& LineBoxes() const noexcept { return lineBoxes_; }
  const std::vector<std::string>& RoundItems() const noexcept { return roundItems_; }
  bool RoundEnabled() const noexcept { return layout.type != label_text::kAddress; }
  bool AllNamesEnabled() const noexcept { return layout.type == label_text::kAddress; }
  // The sheet picture: one cell per position, numbered row by row; the positions before
  // the start are crossed out.
  int PictureDown() const;
  int PictureAcross() const;
  bool PositionUsed(int position) const;
  const Grid& LabelGrid() const noexcept { return table_; }
  Grid& LabelGrid() noexcept { return table_; }
  int ShownLabel() const noexcept { return shownLabel_; }
  const std::array<std::string, kLabelLines>& ShownTexts() const noexcept { return shownTexts_; }
  const Grid& SingleLabelSG() const noexcept { return single_; }
  std::string PrintThisLabelCaption() const;

  // --- events ----------------------------------------------------------------------------
  // Opening: step 1; the start field shows the carried-over start; the type, round and
  // line boxes filled (each line keeps its stored choice); the table sorted by column 0.
  void FormShow();
  void StepChange(int step);
  void DownChange();
  void AcrossChange();
  void DownExit() { DownChange(); }
  void AcrossExit() { AcrossChange(); }
  // The start is kept when it is a position of the sheet, else it becomes 1.
  void StartExit();
  void MeasureExit(Measure which);
  void MillimetresClick(bool checked);
  void TypeChange(std::string_view type);
  void RoundChange(std::string_view round);
  void RepeatExit();
  void NextLabelClick();
  void PreviousLabelClick();
  // A press on the table: the sort direction flips; a heading cell sorts by its column, a
  // data row becomes the shown label.
  void GridMouseDown(int column, int row);
  void GridSelect(int row);
  void PrintClick();
  void PrintPreviewClick();
  void PrintThisLabelClick();
  // The "Alert" checks; None keeps the window open.
  ModalResult OKClick();

  // --- the rules behind the commands ------------------------------------------------------
  void BuildLabelGrid();
  // The "Error" checks before printing; false when any failed.
  bool ValidateLabelSheet();
  // Asks for a new sheet when printing would not start at position 1.
  void NewSheetQuestion();

 private:
  void RefillBoxes(bool keepStoredChoices);
  void ShowLabel();
  void Fail(std::string_view caption, std::string_view text, int step, Field field);
  // False, after its message, when the stock does not fit the printer's paper.
  bool StockFitsPaper();
  // Prints `table` on the printer after the print dialog; false when nothing was printed.
  bool PrintTable(const Grid& table);
  void KeepStart(int start);

  const FormServices& services_;
  int step_ = 0;
  Field focused_ = Field::None;
  std::array<LineChoice, kLabelLines> lineBoxes_;
  std::vector<std::string> roundItems_;
  Grid table_{kLabelColumns, 1};
  int shownLabel_ = 1;
  std::array<std::string, kLabelLines> shownTexts_;
  Grid single_{kLabelColumns, 1};
  std::string pressDirection_ = "D";
};

}  // namespace quenchel
