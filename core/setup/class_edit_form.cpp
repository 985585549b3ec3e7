/*
 * Holds the class form's state as plain strings and grids and drives its steps. Reset puts every
 * field back to its default, OpenAddMode walks a new class through its type, date and name
 * prompts, and PageControlChange refreshes the rounds table, the horse shortfall or the summary
 * when a step is shown. Counts are read from their display strings and clamped to 0..kMaxCount, so
 * an empty or unreadable entry counts as 0. Names, numbers and field titles are checked against
 * the competition by helper functions that report through dialogs. OK and Close both empty the
 * unused titles and mark the competition as having unsaved data.
 */
#include "setup/class_edit_form.h"

#include <algorithm>

#include "platform/platform.h"
#include "prompts/get_date_form.h"
#include "prompts/question_radio_form.h"
#include "schedule/schedule_records.h"
#include "setup/class_field_count.h"
#include "setup/class_forges_horses.h"
#include "setup/class_form_checks.h"
#include "setup/class_rounds_table.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/date_values.h"
#include "store/time_values.h"

namespace quenchel {

namespace {

void ClearAllCells(Grid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int column = 0; column < grid.ColCount(); ++column) grid.SetCell(column, row, "");
}

// One choice of the Add-mode type question: its name, the message shown once it is chosen, and the
// score-field titles it sets, one per field.
struct ClassType {
  std::string_view name;
  std::string_view settingsMade;  // the message once its settings are made
  std::vector<std::string_view> titles;
};

// Built on the first call; the order matters, because the answer to the type question is a 1-based
// index into this array.
const std::array<ClassType, 2>& ClassTypes() {
  static const std::array<ClassType, 2> types{{
      {"Shoeing Class",
       "The standard settings for a Shoeing Class have been made. You can edit them if required.",
       {"Prep.", "Shoe", "Fit", "Nail-Finish", "Specimen"}},
      {"Shoemaking Class",
       "The standard settings for a Shoeingmaking Class have been made. You need to edit the names of the "
       "Specimen Shoes.",
       {"Specimen A", "Specimen B"}},
  }};
  return types;
}

// The answer that picks the Shoeing type, whose horse count is derived from the rounds; any other
// chosen type uses kShoemakingHorses.
constexpr int kShoeingType = 1;
constexpr int kShoemakingHorses = 9;
constexpr int kNewClassRounds = 4;
constexpr int kNewClassForges = 6;

// Row labels of the summary grid, in the same order as the values ShowSummary writes into rows 1
// to 6 under the heading row.
constexpr std::array<std::string_view, 6> kSummaryLabels{"Competitors Active in Schedule",
                                                         "Competitor Capacity for class",
                                                         "Competitors per Forge",
                                                         "Rounds",
                                                         "Forges",
                                                         "Horses"};

}  // namespace

TClassEditForm::TClassEditForm(const FormServices& services)
    : competition_(services.competition), platform_(services.platform) {
  RoundsGrid.SetName("RoundsGrid");
  ForgesGrid.SetName("ForgesGrid");
  HorsesGrid.SetName("HorsesGrid");
  SumGrid.SetName("SumGrid");
  Reset();
}

// Clamping keeps F from being indexed out of range: a count of "20" gives 16, and an unreadable
// one gives 0.
int TClassEditForm::VisibleFieldCount() const noexcept {
  return std::clamp(ReadInt(NoScoreFields), 0, kMaxScoreFields);
}
int TClassEditForm::ClassNumberValue() const noexcept { return ReadInt(ClassNumber); }
// Each count comes from its displayed text, clamped to 0..kMaxCount, so a negative or oversized
// entry cannot enter the capacity products.
int TClassEditForm::RoundCount() const noexcept { return std::clamp(ReadInt(DispRounds), 0, kMaxCount); }
int TClassEditForm::ForgeCount() const noexcept { return std::clamp(ReadInt(DispForges), 0, kMaxCount); }
int TClassEditForm::HorseCount() const noexcept { return std::clamp(ReadInt(DispHorses), 0, kMaxCount); }
int TClassEditForm::CompsPerForge() const noexcept { return std::clamp(ReadInt(lblNoComps), 0, kMaxCount); }

void TClassEditForm::Reset() {
  ClassName.clear();
  ShortClassName.clear();
  LocationCB = kDefaultLocation;
  ClassNumber.clear();
  ClassNumberEnabled = true;
  NoScoreFields.clear();
  F.fill({});
  Duration = "00:50";
  lblChangeOverTime = "00:15";
  lblStartTime = "08:00";
  lblPrepTime = "00:15";
  lblNoComps = "1";
  DispForges = "6";
  DispRounds = "6";
  DispHorses = "9";
  lblDate.clear();
  lblDayName.clear();
  lblForgeTitles.clear();
  lblHorsesRequired.clear();
  AutoUpDate = true;
  FootOrder = false;
  SetRoundRows(RoundsGrid, 0);
  ResetForgeRows(ForgesGrid);
  ResetHorseRows(HorsesGrid);
  SumGrid.SetColCount(2);
  SumGrid.SetRowCount(1);
  ClearAllCells(SumGrid);
  loadedFieldCount_ = 0;
  activePage_ = kNameStep;
  activeControl_ = kClassNameControl;
  // The location list is refilled last because it reads the current class list, not the form's
  // fields.
  FillLocationItems();
}

// Starts with the default location, then adds each distinct non-empty location from cell 11 of the
// class records, in list order; a location already listed, including the default, is skipped.
void TClassEditForm::FillLocationItems() {
  LocationItems.assign(1, std::string(kDefaultLocation));
  for (const DSNode& record : competition_.ClassList) {
    const std::string location = record.CellString(11);
    if (!location.empty() && std::find(LocationItems.begin(), LocationItems.end(), location) == LocationItems.end())
      LocationItems.push_back(location);
  }
}

void TClassEditForm::OpenAddMode() {
  // A new class takes the lowest class number not yet in use.
  ClassNumber = std::to_string(LowestFreeClassNumber(competition_));
  DispRounds = std::to_string(kNewClassRounds);
  SetRoundRows(RoundsGrid, kNewClassRounds);
  DispForges = std::to_string(kNewClassForges);
  lblForgeTitles = LocationCB;
  BuildForgeRows(ForgesGrid, kNewClassForges, lblForgeTitles);

  QuestionRadioForm question;
  question.Question = "Which type of Class?";
  question.SetChoiceCount(static_cast<int>(ClassTypes().size()));
  for (std::size_t i = 0; i < ClassTypes().size(); ++i)
    question.SetChoiceText(static_cast<int>(i) + 1, ClassTypes()[i].name);
  platform_.forms.ShowModal(question);
  // An answer below 1 means no type was chosen; the field count, titles and horse count then keep
  // their Reset values.
  if (question.Answer() >= 1) {
    const ClassType& type = ClassTypes()[static_cast<std::size_t>(question.Answer() - 1)];
    NoScoreFields = std::to_string(type.titles.size());
    for (std::size_t i = 0; i < type.titles.size(); ++i) F[i] = type.titles[i];
    platform_.dialogs.ShowInfo(type.name, type.settingsMade);
    // Shoeing derives horses from the rounds: RoundCount() reads the 4 set above, so 4 * 6 / 4 =
    // 6; integer division truncates, so 5 rounds would give 30 / 4 = 7.
    DispHorses = std::to_string(question.Answer() == kShoeingType ? RoundCount() * 6 / 4 : kShoemakingHorses);
  }
  // Every class needs its horse rows, whichever type it is.
  BuildHorseRows(HorsesGrid, HorseCount(), ForgesGrid);

  platform_.dialogs.ShowInfo("Date of competition", "Please give the date this Class will take place.");
  // With keepOnCancel false, even a cancelled picker leaves its date (the current one or today) as
  // the class date.
  AskClassDate(kDateHeading, false);

  // SetRounds runs after the date is set so the new rows' empty date cells take it; the loop then
  // writes the class date into every row before the times are recalculated.
  SetRounds(kNewClassRounds);
  for (int row = 1; row <= kNewClassRounds; ++row) RoundsGrid.SetCell(rounds_col::kDate, row, lblDate);
  Recalculate();

  platform_.dialogs.ShowInfo("Class Name", "Please give this Class a Name (e.g. Class 1) and Short name (e.g. C1).");
  activePage_ = kNameStep;
  activeControl_ = kClassNameControl;
}

void TClassEditForm::Recalculate() {
  RecalculateRounds(RoundsGrid, RoundTimes{lblStartTime, Duration, lblChangeOverTime, lblDate});
}

void TClassEditForm::SetRounds(int rounds) {
  DispRounds = std::to_string(rounds);
  SetRoundRows(RoundsGrid, rounds);
  // New rounds carry the class date until the table works out their own.
  for (int row = 1; row <= rounds; ++row)
    if (RoundsGrid.Cell(rounds_col::kDate, row).empty()) RoundsGrid.SetCell(rounds_col::kDate, row, lblDate);
}

void TClassEditForm::SetClassDate(std::string_view date) {
  lblDate = date;
  const auto parsed = ParseDate(date);
  // An unparseable date leaves the day name empty rather than stale.
  lblDayName = parsed ? DayName(*parsed) : std::string();
}

// Answers true only when the class date actually changed.
bool TClassEditForm::AskClassDate(std::string_view heading, bool keepOnCancel) {
  GetDateForm picker;
  picker.Heading = heading;
  if (const auto current = ParseDate(lblDate))
    picker.SetDate(*current);
  else
    picker.SetToday(platform_.clock.Now());
  const bool chosen = platform_.forms.ShowModal(picker) == ModalResult::OK;
  // A class cannot do without a date: where none is set yet, the picker's date stands.
  if (!chosen && keepOnCancel) return false;
  const std::string date = picker.DateText();
  // The same date needs no update, so the day name is not recomputed and false is answered.
  if (date == lblDate) return false;
  SetClassDate(date);
  return true;
}

int TClassEditForm::PageControlChange(int page) {
  // An index outside the six steps is ignored and the current step stays shown.
  if (page < 0 || page >= kStepCount) return activePage_;
  // Every step but the first needs a class name; without one the form tells the user and falls
  // back to step 1.
  if (page != kNameStep && ClassName.empty()) {
    platform_.dialogs.ShowInfo("Class Name not Entered", "You have not entered a name for this Class!");
    page = kNameStep;
  }
  activePage_ = page;
  switch (page) {
    case kNameStep:
      activeControl_ = kClassNameControl;
      break;
    case kRoundsStep:
      Recalculate();
      break;
    case kHorsesStep:
      ShowHorsesRequired();
      break;
    case kSummaryStep:
      ShowSummary();
      break;
    default:
      break;
  }
  return activePage_;
}

void TClassEditForm::ShowHorsesRequired() {
  const long long places = static_cast<long long>(RoundCount()) * ForgeCount() * CompsPerForge();
  // The mark is blank only when the places equal four times the horse count, e.g. 4 rounds × 6
  // forges × 1 competitor = 24 places against 6 horses. Any other count, higher or lower, shows
  // places / 4 truncated, so 26 places show "6 Horses Required".
  lblHorsesRequired = places == 4LL * HorseCount() ? std::string() : std::to_string(places / 4) + " Horses Required";
}

void TClassEditForm::ShowSummary() {
  SumGrid.SetColCount(2);
  // Eight rows hold the heading row, the six value rows and one row left blank; clearing first
  // removes values from an earlier showing.
  SumGrid.SetRowCount(8);
  ClearAllCells(SumGrid);
  SumGrid.SetCell(0, 0, "Information");
  const long long capacity = static_cast<long long>(RoundCount()) * ForgeCount() * CompsPerForge();
  // The first value counts the competitors already allocated to this class number; the capacity is
  // rounds × forges × competitors per forge.
  const std::array<long long, 6> values{CountAllocated(competition_, ClassNumberValue()),
                                        capacity,
                                        CompsPerForge(),
                                        RoundCount(),
                                        ForgeCount(),
                                        HorseCount()};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    SumGrid.SetCell(0, row, kSummaryLabels[i]);
    SumGrid.SetCell(1, row, ": " + std::to_string(values[i]));
  }
}

bool TClassEditForm::ClassNameExit() {
  // Only a Duplicate result keeps the cursor in the field; any other check result lets it leave.
  if (CheckClassName(competition_, platform_.dialogs, ClassName, ClassNumberValue()) != NameCheck::Duplicate)
    return true;
  activeControl_ = kClassNameControl;
  return false;
}

bool TClassEditForm::ShortClassNameExit() {
  if (CheckShortClassName(competition_, platform_.dialogs, ShortClassName, ClassNumberValue()) != NameCheck::Duplicate)
    return true;
  activeControl_ = kShortClassNameControl;
  return false;
}

void TClassEditForm::ClassNumberExit() {
  // The number is fixed in Edit mode or while disabled; otherwise the checked number replaces the
  // typed one.
  if (EditMode() || !ClassNumberEnabled) return;
  ClassNumber = CheckClassNumber(competition_, platform_.dialogs, ClassNumber);
}

void TClassEditForm::NoScoreFieldsChange() {
  const int count = ReadInt(NoScoreFields);
  if (count < 0 || count > kMaxScoreFields) {
    platform_.dialogs.ShowInfo("Out of Range", "Range from 1 to 16 Score Fields");
    NoScoreFields.clear();
  }
}

void TClassEditForm::NoScoreFieldsExit() {
  // Add mode leaves the count as typed; only Edit mode brings the stored reports in line with it.
  if (!EditMode()) return;
  const int count = ReadInt(NoScoreFields);
  // An emptied count (after an out-of-range entry) is no request to drop every field.
  if (count < 1 || count > kMaxScoreFields) {
    NoScoreFields = std::to_string(loadedFieldCount_);
    return;
  }
  // Whatever count the helper answers becomes both the new baseline and the shown value.
  loadedFieldCount_ =
      ChangeScoreFieldCount(competition_, platform_.dialogs, ClassNumberValue(), loadedFieldCount_, count);
  NoScoreFields = std::to_string(loadedFieldCount_);
}

void TClassEditForm::FieldExit(int index) {
  // Only shown title edits are checked; an index at or past the field count is ignored.
  if (index < 0 || index >= VisibleFieldCount()) return;
  CheckFieldTitle(platform_.dialogs, std::span<const std::string>(F.data(), F.size()), index);
}

void TClassEditForm::EmptyUnusedTitles() {
  // Titles past the field count are cleared so the hidden ones hold no text when the class is
  // stored; a count of 5 empties F[5] to F[15].
  for (int i = VisibleFieldCount(); i < kMaxScoreFields; ++i) F[static_cast<std::size_t>(i)].clear();
}

ModalResult TClassEditForm::OKClick() {
  EmptyUnusedTitles();
  competition_.state.UnsavedData = true;
  return ModalResult::OK;
}

ModalResult TClassEditForm::CloseClick() {
  EmptyUnusedTitles();
  // The class list stores the class after Close as well, so the change is unsaved data.
  competition_.state.UnsavedData = true;
  return ModalResult::Cancel;
}

}  // namespace quenchel
