// The class form's setting buttons and the prompts behind the cells of its rounds table.

#include <optional>

#include "platform/platform.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/text_edit_form.h"
#include "prompts/time_form.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_records.h"
#include "setup/class_edit_form.h"
#include "setup/class_forges_horses.h"
#include "setup/class_rounds_table.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/date_values.h"

namespace quenchel {

namespace {

// The number prompt; none when it was cancelled or the number is not a count the form
// can hold.
std::optional<int> AskCount(FormHost& forms, GetValueForm& prompt, std::string_view heading, std::string_view caption,
                            int current) {
  // The prompt is filled before it is shown. A cancel and a typed number outside 0 to kMaxCount
  // both give none, so a caller never sees a negative count and treats both the same way.
  prompt.Heading = heading;
  prompt.InputText = caption;
  prompt.SetValue(current);
  if (forms.ShowModal(prompt) != ModalResult::OK) return std::nullopt;
  const int value = prompt.Value();
  if (value < 0 || value > TClassEditForm::kMaxCount) return std::nullopt;
  return value;
}

// This overload shows a plain prompt of its own. ForgesClick uses the other overload so it can
// read the forge titles back from its own prompt after it closes.
std::optional<int> AskCount(FormHost& forms, std::string_view heading, std::string_view caption, int current) {
  GetValueForm prompt;
  return AskCount(forms, prompt, heading, caption, current);
}

// For example, row 3 gives "Round 3", which heads that round's time and date pickers.
std::string RoundHeading(int row) { return "Round " + std::to_string(row); }

// Cells 1 and 2 of the competitor's record are joined with a space. A number not found in
// CompetitorList gives an empty name, so the removal notice is still shown.
std::string DisplayName(const Competition& competition, std::string_view competitor) {
  const DSNode* record = competition.CompetitorList.FindKey(competitor);
  return record == nullptr ? std::string() : record->CellString(1) + " " + record->CellString(2);
}

}  // namespace

// The return value says only whether the text changed. For example, picking "01:30" again over
// "01:30" returns false and leaves time alone, so callers skip Recalculate when nothing moved.
bool TClassEditForm::PickTime(std::string_view heading, std::string& time) {
  TTimeForm picker;
  picker.pnlTopCaption = heading;
  picker.PickedTime = time;
  platform_.forms.ShowModal(picker);  // the picked time stands however the picker closed
  if (picker.PickedTime == time) return false;
  time = picker.PickedTime;
  return true;
}

// With no competitor of the class allocated there is nothing to lose, so no question is asked.
bool TClassEditForm::ConfirmRemovalFromSchedule() {
  if (CountAllocated(competition_, ClassNumberValue()) == 0) return true;
  return platform_.dialogs.AskYesNo("Warning",
                                    "Some Competitors for this Class may be removed from the Schedule - Continue?");
}

// After unallocating, each horse's four foot cells are read again from its HorseList record, found
// by class and row number. Rows whose horse has no record keep what they show.
void TClassEditForm::RefreshHorseFeet() {
  for (int row = 1; row < HorsesGrid.RowCount(); ++row) {
    const DSNode* horse = competition_.HorseList.FindKey2(ClassNumber, std::to_string(row));
    if (horse == nullptr) continue;
    for (int foot = 0; foot < 4; ++foot)
      HorsesGrid.SetCell(horses_col::kFirstFoot + foot, row, horse->Cell(horse_cell::kFirstFoot + foot));
  }
}

// For example, going from 6 horses to 4 passes 5 and 6. For each removed horse, every schedule
// place of this class on it is announced first. The horse is unallocated only after that, so the
// names are read while the places still exist.
void TClassEditForm::ReportHorsesRemoved(int firstRemoved, int lastRemoved) {
  const int classNo = ClassNumberValue();
  for (int horse = firstRemoved; horse <= lastRemoved; ++horse) {
    for (const DSNode& record : competition_.ScheduleList) {
      const std::string_view foot = record.Cell(schedule_cell::kHorseFoot);
      // Places with an empty foot cell are skipped before the number is read.
      if (ReadInt(record.Cell(schedule_cell::kClass)) != classNo || foot.empty() || ReadInt(foot) != horse) continue;
      const std::string competitor = record.CellString(schedule_cell::kCompetitor);
      platform_.dialogs.ShowInfo(
          "Plese Note:",
          "Competitor " + competitor + " " + DisplayName(competition_, competitor) + " was removed from Schedule");
    }
    UnallocateHorse(competition_, classNo, horse);
  }
}

void TClassEditForm::RoundsClick() {
  // A cancel or an unchanged count leaves the schedule and the table untouched.
  const auto rounds = AskCount(platform_.forms, "Number of Rounds", "No Rounds", RoundCount());
  if (!rounds || *rounds == RoundCount()) return;
  // Only fewer rounds can strand allocations, so adding rounds asks nothing. Allocations beyond
  // the new round count are dropped, all current forges are kept, and the freed feet are shown
  // again.
  if (*rounds < RoundCount()) {
    if (!ConfirmRemovalFromSchedule()) return;
    UnallocateBeyond(competition_, ClassNumberValue(), *rounds, ForgeCount());
    RefreshHorseFeet();
  }
  SetRounds(*rounds);
  Recalculate();
}

void TClassEditForm::ForgesClick() {
  GetValueForm prompt;
  prompt.ForgeTitles = lblForgeTitles;
  prompt.ForgeTitlesVisible = true;
  // The titles go into the prompt with the count. Unlike rounds, an unchanged count does not
  // return early, so edited titles still rebuild the forge rows.
  const auto forges = AskCount(platform_.forms, prompt, "Number of Forges", "No Forges", ForgeCount());
  if (!forges) return;
  if (*forges < ForgeCount()) {
    if (!ConfirmRemovalFromSchedule()) return;
    // This keeps the current rounds and cuts only the allocations beyond the new forge count.
    UnallocateBeyond(competition_, ClassNumberValue(), RoundCount(), *forges);
    RefreshHorseFeet();
  }
  lblForgeTitles = prompt.ForgeTitles;
  DispForges = std::to_string(*forges);
  // The forge rows are rebuilt first because the horse titles are then copied from ForgesGrid.
  BuildForgeRows(ForgesGrid, *forges, lblForgeTitles);
  UpdateHorseForgeTitles(HorsesGrid, ForgesGrid);
  Recalculate();
}

void TClassEditForm::HorsesClick() {
  // The count is kept because HorseCount changes once BuildHorseRows runs. This question is asked
  // on any reduction, even when nobody is allocated.
  const int before = HorseCount();
  const auto horses = AskCount(platform_.forms, "Number Horses", "No Horses", before);
  if (!horses) return;
  if (*horses < before) {
    if (!platform_.dialogs.AskYesNo(
            "Warning", "Any competitors found on horses being removed will have to be reschduled - Continue?"))
      return;
    // This runs before the rows are rebuilt, while the schedule still names the horses being
    // removed.
    ReportHorsesRemoved(*horses + 1, before);
  }
  DispHorses = std::to_string(*horses);
  BuildHorseRows(HorsesGrid, *horses, ForgesGrid);
  ShowHorsesRequired();
  Recalculate();
}

void TClassEditForm::NoCompsClick() {
  const auto comps = AskCount(platform_.forms, "No. of Comps. per Round", "No Rounds", CompsPerForge());
  // Any other count changes the places on every forge, so it reaches the whole class rather than
  // only some of it.
  if (!comps || *comps == CompsPerForge()) return;
  // The places on a forge change, so nobody of the class keeps a place.
  if (CountAllocated(competition_, ClassNumberValue()) > 0) {
    if (!platform_.dialogs.AskYesNo("Warning",
                                    "All Competitors for this Class will be removed from the Schedule - Continue?"))
      return;
    UnallocateClass(competition_, platform_.dialogs, ClassNumberValue());
    RefreshHorseFeet();
  }
  lblNoComps = std::to_string(*comps);
  Recalculate();
}

void TClassEditForm::DurationClick() {
  // The table is worked out again only when the duration text actually changed.
  if (PickTime("Duration of Round", Duration)) Recalculate();
}

void TClassEditForm::GetReadyClick() {
  if (PickTime("Get ready time before start of Round", lblPrepTime)) Recalculate();
}

void TClassEditForm::StartTimeClick() {
  // The warning appears before the picker, even if the time ends up unchanged.
  platform_.dialogs.ShowInfo("Warning", "You will be updating all the start times in the table");
  if (PickTime("Start of First Round", lblStartTime)) Recalculate();
}

void TClassEditForm::ChangeOverClick() {
  platform_.dialogs.ShowInfo("Warning",
                             "You will be updating all the change over times in the table and any date changes!");
  PickTime("Change over time", lblChangeOverTime);
  // Also when the default stays: every round goes back to it.
  for (int row = 1; row < RoundsGrid.RowCount(); ++row)
    RoundsGrid.SetCell(rounds_col::kChangeOver, row, lblChangeOverTime);
  Recalculate();
}

void TClassEditForm::DateClick() {
  platform_.dialogs.ShowInfo("Warning", "You will be updating all the dates in the table");
  if (AskClassDate(kDateHeading, true)) Recalculate();
}

void TClassEditForm::AutoUpDateClick(bool checked) {
  // Unticking only stores the flag. Ticking it works the table out at once.
  AutoUpDate = checked;
  if (checked) Recalculate();
}

void TClassEditForm::RoundsGridSelectCell(int column, int row) {
  // Row 0 (the headings) and rows past the table are ignored. Columns other than the four editable
  // ones do nothing.
  if (row < 1 || row >= RoundsGrid.RowCount()) return;
  switch (column) {
    case rounds_col::kStart:
      EditRoundStart(row);
      break;
    case rounds_col::kChangeOver:
      EditRoundChangeOver(row);
      break;
    case rounds_col::kMessage:
      EditRoundMessage(row);
      break;
    case rounds_col::kDate:
      EditRoundDate(row);
      break;
    default:
      break;
  }
}

// A later round is moved by the change-over before it, so that working the table out
// again keeps it where it was put.
void TClassEditForm::EditRoundStart(int row) {
  std::string start(RoundsGrid.Cell(rounds_col::kStart, row));
  TTimeForm picker;
  picker.pnlTopCaption = RoundHeading(row);
  picker.PickedTime = start;
  platform_.forms.ShowModal(picker);
  if (picker.PickedTime == start) return;
  // Round 1 has no round before it, so its start becomes the class's first start instead of a
  // change-over.
  if (row == 1) {
    lblStartTime = picker.PickedTime;
    Recalculate();
    return;
  }
  // The gap is counted from the previous round's finish to the picked start, and it becomes the
  // previous row's change-over. For example, a finish at 10:30 and a pick of 11:15 give 45, stored
  // as "00:45".
  const int gap =
      MinutesAfterRoundBefore(RoundsGrid, row, picker.PickedTime, RoundsGrid.Cell(rounds_col::kDate, row), Duration);
  const auto changeOver = ChangeOverText(gap);
  // There is no text when the gap is negative or beyond 99:59.
  if (!changeOver) {
    platform_.dialogs.ShowInfo("Time Error",
                               "You can't set a time which is less than the Finish time of the round before!");
    return;
  }
  RoundsGrid.SetCell(rounds_col::kChangeOver, row - 1, *changeOver);
  Recalculate();
}

void TClassEditForm::EditRoundChangeOver(int row) {
  std::string changeOver(RoundsGrid.Cell(rounds_col::kChangeOver, row));
  if (!PickTime(RoundHeading(row), changeOver)) return;
  RoundsGrid.SetCell(rounds_col::kChangeOver, row, changeOver);
  Recalculate();
}

void TClassEditForm::EditRoundMessage(int row) {
  TextEditForm prompt;
  prompt.Heading = "Change-over Message";
  prompt.Edit = RoundsGrid.Cell(rounds_col::kMessage, row);
  // The text is stored however the prompt closed.
  platform_.forms.ShowModal(prompt);
  RoundsGrid.SetCell(rounds_col::kMessage, row, prompt.Edit);
  Recalculate();
}

void TClassEditForm::EditRoundDate(int row) {
  GetDateForm picker;
  picker.Heading = RoundHeading(row);
  const std::string current(RoundsGrid.Cell(rounds_col::kDate, row));
  // An empty or unreadable date starts the picker at today's date instead.
  if (const auto date = ParseDate(current))
    picker.SetDate(*date);
  else
    picker.SetToday(platform_.clock.Now());
  // A cancel or the same date leaves the table as it was.
  if (platform_.forms.ShowModal(picker) != ModalResult::OK || picker.DateText() == current) return;
  const std::string date = picker.DateText();
  if (row == 1) {
    // Round 1's date is the class date, which the later rounds follow.
    SetClassDate(date);
    Recalculate();
    return;
  }
  // If the round before has no valid date, the day check is skipped.
  const auto before = ParseDate(RoundsGrid.Cell(rounds_col::kDate, row - 1));
  if (before && DaysBetween(*before, picker.Date()) < 0) {
    platform_.dialogs.ShowInfo("Date Error", "You can't select a date before the previous rounds date!");
    return;
  }
  // The start time stays as it is. Only the day moves, so the gap is measured from the previous
  // finish to this start on the new date.
  const int gap = MinutesAfterRoundBefore(RoundsGrid, row, RoundsGrid.Cell(rounds_col::kStart, row), date, Duration);
  if (gap < 0) {
    platform_.dialogs.ShowInfo("Time Error",
                               "You can't set a time which is less than the Finish time of the round before!");
    return;
  }
  // Beyond what a change-over can hold the round stays where it is.
  if (const auto changeOver = ChangeOverText(gap)) {
    RoundsGrid.SetCell(rounds_col::kChangeOver, row - 1, *changeOver);
    Recalculate();
  }
}

}  // namespace quenchel
