/*
 * Drives the label window: event handlers edit the layout's texts, check them, and turn them into
 * a label table that is shown, previewed or printed. Changing the type or round rebuilds the table
 * through BuildLabelGrid, which always ends in ShowLabel, so the shown label and the single-label
 * grid follow the table. The start position lives both in layout.start and in the competition
 * settings. KeepStart writes both and marks the data unsaved on a change. Printing runs
 * NewSheetQuestion, the field checks and the paper check before LabelSheetPages draws, and the
 * run's next start is kept for the next print.
 */
#include "sheets/labels_form.h"

#include <algorithm>

#include "forms/form_services.h"
#include "platform/print_dialog.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "schedule/schedule_lookups.h"
#include "sheets/sheet_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"
#include "store/values.h"

namespace quenchel {

namespace {

using namespace label_text;

// A count field: its leading number; texts that are not numbers read 0.
int CountOf(std::string_view text) { return ReadInt(text); }

// True when the text gives neither a non-zero number nor a non-zero leading count, so "0" fails a
// check while "0.5" passes. A text ParseNumber cannot read counts as 0.
bool ReadsZero(std::string_view text) { return ParseNumber(text).value_or(0.0) == 0.0 && CountOf(text) == 0; }

}  // namespace

TLabelsForm::TLabelsForm(const FormServices& services) : services_(services) { SetLabelHeadings(table_); }

std::string TLabelsForm::Title() const {
  return "Labels for " + FindClassName(services_.competition, services_.competition.state.ActiveClass);
}

// Height is returned after the switch, so it is also the answer for any value outside the six
// listed.
std::string& TLabelsForm::MeasureText(Measure which) {
  switch (which) {
    case Measure::Side: return layout.sideMargin;
    case Measure::Top: return layout.topMargin;
    case Measure::HorGap: return layout.horGap;
    case Measure::VerGap: return layout.verGap;
    case Measure::Width: return layout.width;
    case Measure::Height: break;
  }
  return layout.height;
}

int TLabelsForm::PictureDown() const { return std::max(0, CountOf(layout.down)); }
int TLabelsForm::PictureAcross() const { return std::max(0, CountOf(layout.across)); }
// Positions are numbered from 1, so a start of 4 crosses out positions 1 to 3.
bool TLabelsForm::PositionUsed(int position) const { return position < CountOf(layout.start); }

std::string TLabelsForm::PrintThisLabelCaption() const { return "Print this label x " + layout.repeat; }

// --- opening and the sheet ------------------------------------------------------------------

void TLabelsForm::FormShow() {
  step_ = 0;
  focused_ = Field::None;
  layout.start = std::to_string(services_.competition.settings.LabelStart);
  pressDirection_ = "D";
  // true keeps the line choices stored in the layout; only a type change resets them.
  RefillBoxes(true);
  SetLabelHeadings(table_);
  SetSortState(table_, 0, false);
  ShowSortArrow(table_, true);
}

void TLabelsForm::StepChange(int step) {
  // Only the output step (index 2) needs the table, so the table is built on entering it and on no
  // other step.
  step_ = std::clamp(step, 0, 2);
  if (step_ != 2) return;
  BuildLabelGrid();
  ShowLabel();
}

void TLabelsForm::DownChange() { services_.competition.settings.LabelRows = CountOf(layout.down); }

void TLabelsForm::AcrossChange() { services_.competition.settings.LabelCols = CountOf(layout.across); }

void TLabelsForm::KeepStart(int start) {
  layout.start = std::to_string(start);
  Settings& settings = services_.competition.settings;
  // Only a real change marks the competition unsaved; keeping the same start again does not.
  if (settings.LabelStart != start) {
    settings.LabelStart = start;
    services_.competition.state.UnsavedData = true;
  }
}

void TLabelsForm::StartExit() {
  const int start = CountOf(layout.start);
  // For example, 8 down and 2 across give 16 positions, and a start of 17 or 0 becomes 1. With
  // either count 0, every start becomes 1.
  const int perSheet = CountOf(layout.down) * CountOf(layout.across);
  KeepStart(start < 1 || start > perSheet ? 1 : start);
}

void TLabelsForm::MeasureExit(Measure which) {
  std::string& text = MeasureText(which);
  text = TwoDecimals(text);
}

void TLabelsForm::MillimetresClick(bool checked) {
  // Returning on an unchanged state keeps a repeated click from scaling the six values twice.
  if (checked == layout.millimetres) return;
  layout.millimetres = checked;
  // Centimetres to millimetres multiplies by 10 (2.5 becomes 25), and the way back multiplies by
  // 0.1.
  const double factor = checked ? 10.0 : 0.1;
  for (const Measure which : {Measure::Side, Measure::Top, Measure::HorGap, Measure::VerGap, Measure::Width,
                              Measure::Height}) {
    std::string& text = MeasureText(which);
    text = ScaledMeasure(text, factor);
  }
}

// --- the content ------------------------------------------------------------------------------

void TLabelsForm::RefillBoxes(bool keepStoredChoices) {
  const int classNo = services_.competition.state.ActiveClass;
  const int rounds = ClassShapeOf(services_.competition, classNo).rounds;
  // The round box starts with the all-rounds item, then one item per round of the active class; 3
  // rounds give 4 items.
  roundItems_ = {std::string(kAllRounds)};
  for (int k = 1; k <= rounds; ++k) roundItems_.push_back(std::to_string(k));
  lineBoxes_ = OpenLabelLayout(services_.competition, classNo, layout);
  if (!keepStoredChoices) {
    // A fresh fill sets every line to its box's first choice, replacing the stored choices.
    for (std::size_t k = 0; k < lineBoxes_.size(); ++k) layout.lines[k] = lineBoxes_[k].choices.front();
  }
}

void TLabelsForm::TypeChange(std::string_view type) {
  layout.type = type;
  // A type change refills the line boxes with their first choices and rebuilds the table; a round
  // change only rebuilds.
  RefillBoxes(false);
  BuildLabelGrid();
}

void TLabelsForm::RoundChange(std::string_view round) {
  layout.round = round;
  BuildLabelGrid();
}

void TLabelsForm::RepeatExit() {
  // Non-numeric, zero or negative repeat counts become 1.
  if (CountOf(layout.repeat) <= 0) layout.repeat = "1";
}

// --- the output -------------------------------------------------------------------------------

void TLabelsForm::BuildLabelGrid() {
  quenchel::BuildLabelGrid(services_.competition, services_.platform.dialogs, layout,
                           services_.competition.state.ActiveClass, table_);
  ShowLabel();
}

void TLabelsForm::ShowLabel() {
  // Row 0 holds the headings, so last is the number of label rows.
  const int last = table_.RowCount() - 1;
  // Kept within 1..last, or 1 when the table has no labels; showing row 9 of 5 becomes 5.
  shownLabel_ = std::clamp(shownLabel_, 1, std::max(1, last));
  for (int k = 0; k < kLabelLines; ++k) shownTexts_[static_cast<std::size_t>(k)] = table_.Cell(k, shownLabel_);
  const int repeat = std::max(1, CountOf(layout.repeat));
  // One heading row plus one row per copy: a repeat of 3 gives 4 rows, each data row holding the
  // shown label's texts. Without labels there is only the heading row.
  single_ = Grid(kLabelColumns, last >= 1 ? repeat + 1 : 1);
  single_.SetFixedRows(1);
  single_.SetFixedCols(0);
  SetLabelHeadings(single_);
  if (last < 1) return;
  for (int r = 1; r <= repeat; ++r)
    for (int k = 0; k < kLabelLines; ++k) single_.SetCell(k, r, shownTexts_[static_cast<std::size_t>(k)]);
}

void TLabelsForm::NextLabelClick() {
  if (shownLabel_ < table_.RowCount() - 1) ++shownLabel_;
  ShowLabel();
}

void TLabelsForm::PreviousLabelClick() {
  if (shownLabel_ > 1) --shownLabel_;
  ShowLabel();
}

void TLabelsForm::GridSelect(int row) {
  if (row < 1 || row >= table_.RowCount()) return;
  shownLabel_ = row;
  ShowLabel();
}

void TLabelsForm::GridMouseDown(int column, int row) {
  // The direction flips on every press, data rows included, so the next heading press may sort
  // either way.
  pressDirection_ = pressDirection_ == "A" ? "D" : "A";
  if (row == 0 && column >= 0 && column < kLabelColumns) {
    // Column 0 sorts as a number except on address labels, where it sorts as text.
    const bool asText = !(column == 0 && layout.type != kAddress);
    SortGridColumn(table_, column, pressDirection_, asText, false, services_.platform.dialogs);
    // Column and direction are kept in the layout so they are stored with it.
    layout.sortCol = std::to_string(column);
    layout.sortDir = pressDirection_;
    // Sorting reorders the rows, so the shown label is re-read by its row number.
    ShowLabel();
  } else {
    GridSelect(row);
  }
}

// --- checks -----------------------------------------------------------------------------------

void TLabelsForm::Fail(std::string_view caption, std::string_view text, int step, Field field) {
  services_.platform.dialogs.ShowInfo(caption, text);
  step_ = step;
  focused_ = field;
}

ModalResult TLabelsForm::OKClick() {
  // The name is checked first, then across, down, height and width in that order, stopping at the
  // first that reads zero.
  if (layout.name.empty()) {
    Fail("Alert", "You have Not named this label report", 0, Field::Name);
    return ModalResult::None;
  }
  const struct {
    const std::string& text;
    std::string_view message;
    Field field;
  } checks[] = {{layout.across, "You have not entered Label Across", Field::Across},
                {layout.down, "You have not entered Label Down", Field::Down},
                {layout.height, "You have not entered Label Height", Field::Height},
                {layout.width, "You have not entered Label Width", Field::Width}};
  for (const auto& check : checks) {
    if (ReadsZero(check.text)) {
      Fail("Alert", check.message, 0, check.field);
      return ModalResult::None;
    }
  }
  Settings& settings = services_.competition.settings;
  settings.LabelCols = CountOf(layout.across);
  settings.LabelRows = CountOf(layout.down);
  // The table is unmarked and emptied to its heading row before the window closes with OK.
  MarkRow(table_, MarkedRow(table_), false);
  table_ = Grid(kLabelColumns, 1);
  SetLabelHeadings(table_);
  services_.competition.state.UnsavedData = true;
  return ModalResult::OK;
}

bool TLabelsForm::ValidateLabelSheet() {
  bool ok = true;
  // Unlike OKClick, every check runs and shows its message. The last failure decides the step and
  // focus, and the repeat check sends the user to the content step.
  const auto check = [&](const std::string& text, std::string_view message, int step, Field field) {
    if (!ReadsZero(text)) return;
    Fail("Error", message, step, field);
    ok = false;
  };
  check(layout.down, "You have not entered the number Labels Down", 0, Field::Down);
  check(layout.across, "You have not entered the number Labels Across", 0, Field::Across);
  check(layout.repeat, "You have not entered Number of Labels for each Name", 1, Field::Repeat);
  check(layout.height, "You have not entered Label Height", 0, Field::Height);
  check(layout.width, "You have not entered Label Width", 0, Field::Width);
  return ok;
}

bool TLabelsForm::StockFitsPaper() {
  const PrintServices* printing = services_.printing;
  // Without print services the paper check passes, and PrintClick and PrintPreviewClick then
  // report the missing printer.
  if (printing == nullptr) return true;
  const Surface& paper = printing->context.printer;
  const std::string problem = LabelStockProblem(LabelStockOf(layout), PaperWidthMm(paper), PaperHeightMm(paper));
  if (problem.empty()) return true;
  Fail("Error", problem, 0, Field::None);
  return false;
}

void TLabelsForm::NewSheetQuestion() {
  // Compared as text, so only a start of exactly "1" skips the question. Yes resets the start to
  // 1; No keeps it for the partly used sheet.
  if (layout.start == "1") return;
  if (services_.platform.dialogs.AskYesNo(kNewSheetCaption, kNewSheetText)) KeepStart(1);
}

// --- printing ---------------------------------------------------------------------------------

bool TLabelsForm::PrintTable(const Grid& table) {
  const PrintServices* printing = services_.printing;
  if (printing == nullptr) return false;
  const PrintContext& context = printing->context;
  PrintRequest oneCopy;
  oneCopy.copies = 1;
  // A cancelled print dialog prints nothing and leaves the start unchanged.
  if (!printing->dialog.Ask(oneCopy)) return false;
  services_.platform.printing.SetOrientation(PageOrientation::Portrait);
  context.printer.BeginDocument("Labels Created by Quenchel");
  // PrintToPrinter is true only while drawing, so LabelSheetPages draws every sheet here, while
  // the preview draws with it false.
  context.print.PrintToPrinter = true;
  const LabelRun run = LabelSheetPages(context, layout, CountOf(layout.start), table, context.printer, 0);
  context.print.PrintToPrinter = false;
  context.printer.EndDocument();
  // The next print continues where this run stopped. From start 5 with 16 per sheet, 14 labels end
  // on position 2 of sheet 2, and the start becomes 3.
  KeepStart(run.nextStart);
  return true;
}

void TLabelsForm::PrintClick() {
  Dialogs& dialogs = services_.platform.dialogs;
  // The new-sheet question comes before the table is rebuilt and checked, so its answer sets the
  // start that is validated and printed.
  NewSheetQuestion();
  BuildLabelGrid();
  if (!ValidateLabelSheet() || !StockFitsPaper()) return;
  if (services_.printing == nullptr) {
    dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  if (!PrinterInstalled(services_.platform.printing, dialogs)) return;
  PrintTable(table_);
}

void TLabelsForm::PrintThisLabelClick() {
  Dialogs& dialogs = services_.platform.dialogs;
  if (services_.printing == nullptr) {
    dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  if (!PrinterInstalled(services_.platform.printing, dialogs)) return;
  NewSheetQuestion();
  if (!ValidateLabelSheet() || !StockFitsPaper()) return;
  // ShowLabel rebuilds the single-label grid from the current repeat count just before printing,
  // without rebuilding the main table.
  ShowLabel();
  PrintTable(single_);
}

void TLabelsForm::PrintPreviewClick() {
  const PrintServices* printing = services_.printing;
  BuildLabelGrid();
  if (!ValidateLabelSheet() || !StockFitsPaper()) return;
  if (printing == nullptr) {
    services_.platform.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  const PrintContext& context = printing->context;
  context.print.PrintToPrinter = false;
  // The layout grid option holds only while the preview is shown and is switched off after
  // ShowPrintPreview returns.
  printing->preview.ShowLayoutGrid = layout.layoutGrid;
  printing->preview.RegisterPrintout(
      TPrintPreviewForm::kLabels,
      [this, &context](Surface& surface, int wanted) {
        // The preview draws from the stored start and discards the run, so previewing never moves
        // the start.
        LabelSheetPages(context, layout, CountOf(layout.start), table_, surface, wanted);
      },
      [this] { PrintClick(); });
  ShowPrintPreview(services_.platform.forms, printing->preview, TPrintPreviewForm::kLabels);
  printing->preview.ShowLayoutGrid = false;
}

}  // namespace quenchel
