#pragma once
// The score grid: every score record of the active class with the competitor's names,
// the field values and the total, a count, average and grand total of the values, and
// the ways into the entry form: batch entry by competitor number, Edit Selected and a
// double click on a row.

#include <functional>
#include <string>
#include <string_view>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "scoring/score_edit_form.h"
#include "store/grid.h"

namespace quenchel {

class Competition;
class TextMeasure;

// Fills `grid` from ScoreList for the class (N + 6 columns, row 0 the headings) and
// answers the three summary texts; the rows are then sorted by the grid's remembered sort.
struct ScoreGridSummary {
  std::string count;
  std::string average;
  std::string total;
};
ScoreGridSummary FillScoreGridFor(const Competition& competition, int classNo, Grid& grid, Dialogs& dialogs);

class TScoreGridForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TScoreGridForm";
  static constexpr std::string_view kCaption = "Active Scores Form";
  static constexpr std::string_view kGridName = "ScoreGrid";
  static constexpr std::string_view kHeadingPrefix = "Scores for ";
  static constexpr std::string_view kTotalsBox = "Totals";
  static constexpr std::string_view kBatchButton = "&Batch Enter by Comp No.";
  static constexpr std::string_view kEditButton = "&Edit Selected";
  static constexpr std::string_view kChangeClassButton = "C&hange Class";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr int kDefaultRowHeight = 20;
  static constexpr int kFirstFieldColumn = 5;

  // `changeClass` shows the change-class dialog (the set-up subsystem's); none: the class
  // cannot be changed from here.
  TScoreGridForm(const FormServices& services, std::function<void()> changeClass);

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  std::string Heading;
  std::string lblCount;
  std::string lblAvrage;
  std::string lblTotal;
  const Grid& ScoreGrid() const noexcept { return grid_; }
  Grid& ScoreGrid() noexcept { return grid_; }
  // Column widths are fitted with this measure (the window's grid font).
  void SetGridMeasure(const TextMeasure& measure) noexcept { measure_ = &measure; }
  // Back to counting bytes, for when the window that measured goes.
  void ClearGridMeasure() noexcept;
  TScoreEditForm& EntryForm() noexcept { return entry_; }

  // --- operations and events ---------------------------------------------------------------
  void FormActivate();
  void FillScoreGrid();
  // A press on a cell marks its row; on the heading row it sorts by the column, the
  // direction alternating "A", "D", ... from one heading press to the next.
  void ScoreGridMouseDown(int column, int row);
  void BatchEnterClick();
  void EditSelectedClick();
  void ScoreGridDblClick(int column, int row);
  void ChangeClassClick();
  ModalResult CloseClick();

 private:
  void EditScoreLoop(std::string_view modeCaption, int row);
  bool CompetitorTyped() const;
  void SaveAndRefill();

  Competition& competition_;
  Platform platform_;
  std::function<void()> changeClass_;
  const TextMeasure* measure_;
  TScoreEditForm entry_;
  Grid grid_;
  std::string headingDirection_ = "A";
};

}  // namespace quenchel
