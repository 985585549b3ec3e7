/*
 * Builds the score grid for the active class and routes its buttons and clicks into the score
 * entry form. FillScoreGridFor walks ScoreList twice: once to size the grid, once to write a row
 * per record with names, formatted field values and the total. It then re-sorts by the grid's
 * remembered sort column and direction. TScoreGridForm wraps that fill, keeps the marked row
 * across refills and fits column widths with the current measure. Its batch and edit loops show
 * the one entry form modally and save through SaveScoreFromEntryForm only when the typed number
 * names a stored competitor.
 */
#include "scoring/score_grid_form.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/dialogs.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"
#include "store/text_measure.h"
#include "store/values.h"

namespace quenchel {

namespace {

// Written in both name columns when a score's competitor number has no competitor record.
constexpr std::string_view kNotFound = "Not Found";
// Appended only after a non-empty total text.
constexpr std::string_view kTotalPad = "      ";

// Estimates width as eight units per byte, so "Total     " (10 bytes) measures 80. It is used
// until SetGridMeasure is called and again after ClearGridMeasure.
class ByteCountMeasure final : public TextMeasure {
 public:
  int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 8; }
};
// A static object, so measure_ can point at it for the whole run without an owner.
const ByteCountMeasure kFallbackMeasure;

// Marks the Last (3) and First (4) columns for the fourth argument of SortGridColumn, both on a
// heading press and on the re-sort after a fill.
bool IsNameColumn(int column) noexcept { return column == 3 || column == 4; }

// Score texts repeat a great deal (a sheet's marks are a few dozen different values),
// so each different stored text is formatted once per fill. A text that is not a number
// is formatted every time, so that its message is shown as often as before.
class ScoreTextFormatter {
 public:
  ScoreTextFormatter(std::string_view format, Dialogs& dialogs) : format_(format), dialogs_(dialogs) {}

  // The returned view points into known_, whose elements keep their addresses as the map grows, or
  // into scratch_, which the next call overwrites. A caller that keeps the text past the next
  // Format call must copy it, as the total does.
  std::string_view Format(std::string_view text) {
    // The transparent Hash and std::equal_to<> let a string_view look up a std::string key without
    // building a string.
    if (const auto found = known_.find(text); found != known_.end()) return found->second;
    // Blank-only prefixes are skipped before the DNF test, so "  DNF" is cached like a number.
    // "abc" read twice reaches FormatScore twice, and so reaches dialogs twice.
    if (!text.empty() && !IsDidNotFinish(SkipBlanks(text)) && !TryScoreValue(text)) {
      scratch_ = FormatScore(format_, text, dialogs_);
      return scratch_;
    }
    // Empty texts, DNF texts and numbers are formatted once and kept for the rest of this fill.
    return known_.emplace(std::string(text), FormatScore(format_, text, dialogs_)).first->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
  };
  // Only spaces are skipped. An all-blank text yields an empty view rather than npos.
  static std::string_view SkipBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
  }

  std::string_view format_;
  Dialogs& dialogs_;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> known_;
  std::string scratch_;
};

// Clears whichever row MarkedRow reports, before another row is marked.
void Unmark(Grid& grid) { MarkRow(grid, MarkedRow(grid), false); }

// Layout for fields = 3: columns 0 to 4 are row, class, number, Last and First; 5 to 7 are the
// field titles; 8 is Total. That gives the fields + 6 columns set by the fill.
void WriteHeadings(const Competition& competition, int classNo, int fields, Grid& grid) {
  grid.SetCell(0, 0, "");
  grid.SetCell(1, 0, "Class");
  grid.SetCell(2, 0, "No.   ");
  grid.SetCell(3, 0, "Last");
  grid.SetCell(4, 0, "First");
  for (int i = 1; i <= fields; ++i)
    grid.SetCell(TScoreGridForm::kFirstFieldColumn + i - 1, 0, ScoreFieldTitle(competition, classNo, i));
  grid.SetCell(fields + 5, 0, "Total     ");
}

}  // namespace

// The summary counts non-empty formatted field cells but sums the parsed totals. Two rows of three
// filled fields with totals 10 and 20 give Count 6, Grid Total 30 and Average 5.
ScoreGridSummary FillScoreGridFor(const Competition& competition, int classNo, Grid& grid, Dialogs& dialogs) {
  const int fields = ClassFieldCount(competition, classNo);
  const std::string classText = std::to_string(classNo);
  const std::string& format = competition.settings.ScoreFormat;

  int rows = 0;
  // Records are matched to the class as text against std::to_string(classNo).
  for (const DSNode& score : competition.ScoreList)
    if (score.Cell(score_cell::kClass) == classText) ++rows;
  grid.SetColCount(fields + 6);
  // A class with no scores still gets the heading row plus one empty row, which EditSelectedClick
  // and ScoreGridDblClick recognise by its empty number cell.
  grid.SetRowCount(std::max(2, rows + 1));
  ClearGrid(grid);
  WriteHeadings(competition, classNo, fields, grid);

  // The cache lives only for this fill, so texts are formatted again on every refill.
  ScoreTextFormatter formatter(format, dialogs);
  int count = 0;
  double total = 0.0;
  int row = 0;
  for (const DSNode& score : competition.ScoreList) {
    if (score.Cell(score_cell::kClass) != classText) continue;
    ++row;
    const int competitorNo = ReadInt(score.Cell(score_cell::kCompetitor));
    const DSNode* competitor = FindCompetitor(competition, competitorNo);
    // Column 0 numbers rows in ScoreList order; the sort at the end moves them.
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, classText);
    grid.SetCell(2, row, std::to_string(competitorNo));
    grid.SetCell(3, row, competitor ? competitor->Cell(competitor_cell::kLastName) : kNotFound);
    grid.SetCell(4, row, competitor ? competitor->Cell(competitor_cell::kFirstName) : kNotFound);
    for (int i = 1; i <= fields; ++i) {
      // Used at once, before the next Format call can overwrite a scratch view.
      const std::string_view value = formatter.Format(score.Cell(score_cell::kFirstField + i - 1));
      if (!value.empty()) ++count;
      grid.SetCell(TScoreGridForm::kFirstFieldColumn + i - 1, row, value);
    }
    // Copied into a string because the view may sit in scratch_ and the padding is appended to it.
    std::string totalText(formatter.Format(score.Cell(score_cell::kTotal)));
    // A total that does not parse as a number adds 0 to the grand total.
    total += TryScoreValue(totalText).value_or(0.0);
    // An empty total stays empty: six blanks alone would read as a text that is not a
    // number when the column is sorted.
    if (!totalText.empty()) totalText += kTotalPad;
    grid.SetCell(fields + 5, row, totalText);
  }

  ScoreGridSummary summary;
  summary.count = "Count: " + std::to_string(count);
  // With no counted fields the division is skipped and the average reads 0.
  summary.average = count == 0 ? std::string("Average: 0") : "Average: " + FormatFloat(format, total / count);
  summary.total = "Grid Total: " + FormatFloat(format, total);

  const int sortColumn = SortColumn(grid);
  // Rows were written in ScoreList order, so the remembered column and direction are applied
  // again.
  SortGridColumn(grid, sortColumn, SortDescending(grid) ? "D" : "A", IsNameColumn(sortColumn), true, dialogs);
  return summary;
}

// Widths are counted in bytes until the window supplies its font measure.
TScoreGridForm::TScoreGridForm(const FormServices& services, std::function<void()> changeClass)
    : competition_(services.competition),
      platform_(services.platform),
      changeClass_(std::move(changeClass)),
      measure_(&kFallbackMeasure),
      entry_(services) {
  grid_.SetName(kGridName);
}

void TScoreGridForm::ClearGridMeasure() noexcept { measure_ = &kFallbackMeasure; }

void TScoreGridForm::FormActivate() {
  // With no active class the change-class callback runs first. The class may still be 0 afterwards
  // if the callback is empty or nothing is chosen.
  if (competition_.state.ActiveClass == 0 && changeClass_) changeClass_();
  Heading = std::string(kHeadingPrefix) + FindClassName(competition_, competition_.state.ActiveClass);
  ClearGrid(grid_);
  // Row 1 always exists, since a fill leaves at least two rows, so the mark survives the refill
  // below.
  MarkRow(grid_, 1, true);
  // Resets the remembered sort to the competitor number column, with the flag that SortDescending
  // reads back set to false.
  SetSortState(grid_, 2, false);
  FillScoreGrid();
}

void TScoreGridForm::FillScoreGrid() {
  // Read before the fill rebuilds the rows.
  const int marked = MarkedRow(grid_);
  ScoreGridSummary summary = FillScoreGridFor(competition_, competition_.state.ActiveClass, grid_, platform_.dialogs);
  lblCount = std::move(summary.count);
  lblAvrage = std::move(summary.average);
  lblTotal = std::move(summary.total);
  // The marked row stays marked while it is still a row of the grid.
  Unmark(grid_);
  // The mark follows the row index, not the competitor: after a re-sort the same index can hold
  // someone else.
  if (marked > 0 && marked < grid_.RowCount()) MarkRow(grid_, marked, true);
  FitColumnWidths(grid_, *measure_);
}

void TScoreGridForm::ScoreGridMouseDown(int column, int row) {
  // Presses outside the grid's cells are ignored.
  if (!grid_.Contains(column, row)) return;
  if (row > 0) {
    Unmark(grid_);
    MarkRow(grid_, row, true);
    return;
  }
  // The direction flips after each sort, so the first heading press sorts "A".
  SortGridColumn(grid_, column, headingDirection_, IsNameColumn(column), true, platform_.dialogs);
  headingDirection_ = headingDirection_ == "A" ? "D" : "A";
}

bool TScoreGridForm::CompetitorTyped() const {
  // The number box's text must name a stored competitor, otherwise the sheet is not saved.
  return FindCompetitor(competition_, ReadInt(entry_.CompNo)) != nullptr;
}

void TScoreGridForm::SaveAndRefill() {
  SaveScoreFromEntryForm(competition_, entry_);
  FillScoreGrid();
}

// Sheets keep coming until the form closes with anything but OK. An OK with an unknown number
// saves nothing but still opens a fresh sheet.
void TScoreGridForm::BatchEnterClick() {
  for (;;) {
    // Every sheet starts in batch mode: a loaded sheet turned the caption to "Edit Score".
    entry_.Caption = TScoreEditForm::kByCompNoCaption;
    entry_.ResetEntryForm();
    const ModalResult result = platform_.forms.ShowModal(entry_);
    if (result != ModalResult::OK) break;
    if (CompetitorTyped()) SaveAndRefill();
  }
  FillScoreGrid();
}

void TScoreGridForm::EditScoreLoop(std::string_view modeCaption, int row) {
  // The number box is fixed, so the loaded sheet's competitor cannot change.
  entry_.CompNoEnabled = false;
  entry_.Caption = std::string(modeCaption);
  entry_.ClassNo = std::to_string(competition_.state.ActiveClass);
  // Only selected-score mode resets and reloads the sheet; any other caption reopens the sheet as
  // it stands.
  if (modeCaption == TScoreEditForm::kSelectedScoreCaption) {
    entry_.ResetEntryForm();
    // Column 2 holds the competitor number written by the fill.
    entry_.LoadScoreIntoEntryForm(competition_.state.ActiveClass, ReadInt(grid_.Cell(2, row)));
  }
  for (;;) {
    // An OK whose number names no competitor shows the same sheet again. Any other result leaves
    // without saving.
    const ModalResult result = platform_.forms.ShowModal(entry_);
    if (result != ModalResult::OK) return;
    if (CompetitorTyped()) {
      SaveAndRefill();
      return;
    }
  }
}

void TScoreGridForm::EditSelectedClick() {
  const int row = MarkedRow(grid_);
  // The empty row of a class without scores holds no competitor to edit.
  if (row <= 0 || grid_.Cell(2, row).empty()) return;
  // Puts the cursor on field 1 when the sheet opens.
  entry_.RadioClick(1);
  EditScoreLoop(TScoreEditForm::kSelectedScoreCaption, row);
}

void TScoreGridForm::ScoreGridDblClick(int column, int row) {
  // Column 0 (row numbers), the heading row and the empty row of a class without scores do
  // nothing.
  if (column <= 0 || row <= 0 || !grid_.Contains(column, row) || grid_.Cell(2, row).empty()) return;
  // A field column chooses its field; the total and the other columns choose field 1.
  const int totalColumn = grid_.ColCount() - 1;
  // With three fields the total is column 8: column 6 chooses field 2, while columns 3 and 8
  // choose field 1.
  const int field = column >= kFirstFieldColumn && column < totalColumn ? column - kFirstFieldColumn + 1 : 1;
  entry_.RadioClick(field);
  EditScoreLoop(TScoreEditForm::kSelectedScoreCaption, row);
  // The refill after a save re-marks the old row index; this clears it.
  Unmark(grid_);
}

void TScoreGridForm::ChangeClassClick() {
  if (changeClass_) changeClass_();
  // The heading and rows are rebuilt even if the callback changed nothing.
  Heading = std::string(kHeadingPrefix) + FindClassName(competition_, competition_.state.ActiveClass);
  FillScoreGrid();
}

ModalResult TScoreGridForm::CloseClick() {
  // The mark is cleared on closing; FormActivate marks row 1 on the next opening.
  Unmark(grid_);
  return ModalResult::Cancel;
}

}  // namespace quenchel
