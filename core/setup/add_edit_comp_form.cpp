/*
 * Adds or edits one competitor: its number, names, team, striker, address and telephone lines,
 * plus the classes entered. Toggling a class row at once creates or removes the pair's score
 * record and schedule entry. When the number is not yet stored, those entries go into
 * unstoredEntries_ and are withdrawn if the number is abandoned or the form is closed. loaded_
 * snapshots the fields after each reset, load or open, so CloseClick can detect edits. OKClick
 * validates in a fixed order before writing the CompetitorList record and resetting for the next
 * competitor.
 */
#include "setup/add_edit_comp_form.h"

#include <algorithm>
#include <exception>

#include "schedule/schedule_lookups.h"
#include "schedule/schedule_records.h"
#include "scoring/score_records.h"
#include "setup/competitor_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/whole_number.h"

namespace quenchel {

namespace {

// CompetitorList cells the form edits.
constexpr int kFirstAddressCell = 5;
// Telephone lines occupy consecutive cells from 10; Load reads them and OKClick writes them.
constexpr int kFirstTelephoneCell = 10;

constexpr std::string_view kNumbersCaption = "Competitor Numbers";

// A lowest number of 100 gives "Lowest Competitor Number allowed is 100".
std::string LowestNumberText(int lowest) { return "Lowest Competitor Number allowed is " + std::to_string(lowest); }

}  // namespace

bool TAddEditCompForm::AcceptsTypedNumber(std::string_view typed) noexcept {
  // An empty text passes, because all_of on no characters is true. Signs, blanks and non-ASCII
  // digits are refused.
  return typed.size() <= static_cast<std::size_t>(kNumberLength) &&
         std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TAddEditCompForm::TAddEditCompForm(const FormServices& services)
    : Caption(kAddCaption), InClassGrid(3, 1), competition_(services.competition), platform_(services.platform) {}

// FillClassGrid treats 0 as no number and shows no marks.
int TAddEditCompForm::Number() const { return WholeNumberOrZero(NoEdit); }

TAddEditCompForm::Fields TAddEditCompForm::CurrentFields() const {
  return Fields{NoEdit, FirstName, LastName, TeamCB, StrikerCB, Address, Telephone};
}

// Pending class entries count as changes even when every field matches loaded_.
bool TAddEditCompForm::HasUnstoredChanges() const { return CurrentFields() != loaded_ || !unstoredEntries_.empty(); }

// The fields are cleared before FillClassGrid so the grid shows no marks. loaded_ is taken last,
// so a fresh form has no changes.
void TAddEditCompForm::Reset() {
  NoEdit.clear();
  NoEditEnabled = true;
  FirstName.clear();
  LastName.clear();
  TeamCB.clear();
  StrikerCB.clear();
  TeamNameNeeded = false;
  for (std::string& line : Address) line.clear();
  for (std::string& line : Telephone) line.clear();
  unstoredEntries_.clear();
  activePage_ = kNamePageIndex;
  activeControl_ = kNoEditControl;
  FillCombos();
  FillClassGrid();
  loaded_ = CurrentFields();
}

// A number already in the box is kept. An automatic number is proposed only when the box is empty,
// and only then are the grid refilled and the cursor moved to the first name.
void TAddEditCompForm::OpenAddMode() {
  Caption = kAddCaption;
  activePage_ = kNamePageIndex;
  activeControl_ = kNoEditControl;
  if (AutoNumbers && NoEdit.empty()) {
    NoEdit = std::to_string(NextFreeCompetitorNumber(competition_));
    activeControl_ = kFirstNameControl;
    FillClassGrid();
  }
  loaded_ = CurrentFields();
}

// An unknown number returns false and leaves the form as it was.
bool TAddEditCompForm::OpenEditMode(int competitorNo) {
  const DSNode* record = FindCompetitor(competition_, competitorNo);
  if (record == nullptr) return false;
  Caption = kEditCaption;
  Load(*record);
  return true;
}

bool TAddEditCompForm::OpenForTeamName(int competitorNo) {
  if (!OpenEditMode(competitorNo)) return false;
  TeamNameNeeded = true;
  activeControl_ = kTeamControl;
  return true;
}

// The number box is disabled because the number is the record's key.
void TAddEditCompForm::Load(const DSNode& record) {
  NoEdit = record.CellString(0);
  NoEditEnabled = false;
  FirstName = record.CellString(1);
  LastName = record.CellString(2);
  TeamCB = record.CellString(3);
  StrikerCB = record.CellString(4);
  for (std::size_t line = 0; line < Address.size(); ++line)
    Address[line] = record.CellString(kFirstAddressCell + static_cast<int>(line));
  for (std::size_t line = 0; line < Telephone.size(); ++line)
    Telephone[line] = record.CellString(kFirstTelephoneCell + static_cast<int>(line));
  activePage_ = kNamePageIndex;
  activeControl_ = kFirstNameControl;
  FillCombos();
  FillClassGrid();
  loaded_ = CurrentFields();
}

// Team items keep TeamList order; striker items are sorted by display name.
void TAddEditCompForm::FillCombos() {
  TeamItems.clear();
  for (const DSNode& team : competition_.TeamList) TeamItems.emplace_back(team.Cell(0));
  StrikerItems.clear();
  for (const DSNode& competitor : competition_.CompetitorList) StrikerItems.push_back(DisplayName(competitor));
  std::sort(StrikerItems.begin(), StrikerItems.end());
}

// One row per class after the heading. The third column is empty, kEntered, or kEntered followed
// by kScoresFound when the entry has a total.
void TAddEditCompForm::FillClassGrid() {
  InClassGrid.SetColCount(3);
  InClassGrid.SetRowCount(competition_.ClassList.Count() + 1);
  InClassGrid.SetCell(0, 0, "Class No.");
  InClassGrid.SetCell(1, 0, "Name");
  InClassGrid.SetCell(2, 0, "Entered in Class");
  const int number = Number();
  int row = 1;
  for (const DSNode& classRecord : competition_.ClassList) {
    const int classNo = ReadInt(classRecord.Cell(0));
    InClassGrid.SetCell(0, row, classRecord.Cell(0));
    InClassGrid.SetCell(1, row, classRecord.Cell(1));
    std::string mark;
    if (number != 0 && ScoreExists(competition_, classNo, number)) {
      mark = kEntered;
      if (HasScore(competition_, classNo, number)) mark += kScoresFound;
    }
    InClassGrid.SetCell(2, row, mark);
    ++row;
  }
}

// Always returns false. It shows the message, returns to the name page and puts the cursor on the
// given control.
bool TAddEditCompForm::Refuse(std::string_view caption, std::string_view text, std::string_view control) {
  platform_.dialogs.ShowInfo(caption, text);
  activePage_ = kNamePageIndex;
  activeControl_ = control;
  return false;
}

// --- the number --------------------------------------------------------------------------

void TAddEditCompForm::AutoNumbersClick(bool checked) {
  // Fills the number only while the box is editable and empty, so a typed number is never
  // replaced.
  AutoNumbers = checked;
  if (checked && NoEditEnabled && NoEdit.empty()) {
    NoEdit = std::to_string(NextFreeCompetitorNumber(competition_));
    FillClassGrid();
    activeControl_ = kFirstNameControl;
  }
}

// Ignored in edit mode, where the number box is disabled.
void TAddEditCompForm::NoEditEnter() {
  if (!NoEditEnabled) return;
  const int number = Number();
  const int lowest = competition_.settings.LowestCompetitorNumber;
  // A box that reads as 0 is refused here whenever the lowest number is above 0.
  if (number < lowest) {
    // Entries made under the abandoned number are withdrawn before the box is cleared.
    WithdrawUnstoredEntries();
    NoEdit.clear();
    FillClassGrid();
    Refuse("Please Note", LowestNumberText(lowest), kNoEditControl);
    return;
  }
  if (FindCompetitor(competition_, number) != nullptr) {
    WithdrawUnstoredEntries();
    // Typing a stored number switches the form to editing that competitor.
    OpenEditMode(number);
    return;
  }
  // The box is rewritten from the parsed number.
  NoEdit = std::to_string(number);
  FillClassGrid();
  activeControl_ = kFirstNameControl;
}

// --- names, team and striker ---------------------------------------------------------------

bool TAddEditCompForm::CheckName() {
  // Runs only when both names are filled. It compares exact text and skips the record with this
  // form's own number, so an edited competitor does not match itself.
  if (FirstName.empty() || LastName.empty()) return true;
  const int number = Number();
  for (const DSNode& record : competition_.CompetitorList) {
    if (ReadInt(record.Cell(0)) == number || record.Cell(1) != FirstName || record.Cell(2) != LastName) continue;
    platform_.dialogs.ShowInfo("Already Entered", record.CellString(0) + " " + record.CellString(1) + " " +
                                                      record.CellString(2) + " ");
    FirstName.clear();
    LastName.clear();
    // An edited competitor keeps its number: the field is fixed and the number is its key.
    if (!EditMode()) {
      WithdrawUnstoredEntries();
      NoEdit.clear();
      FillClassGrid();
    }
    activePage_ = kNamePageIndex;
    activeControl_ = EditMode() ? kFirstNameControl : kNoEditControl;
    return false;
  }
  return true;
}

bool TAddEditCompForm::FirstNameExit() {
  if (!CheckName()) return false;
  activeControl_ = kLastNameControl;
  return true;
}

bool TAddEditCompForm::LastNameExit() {
  if (!CheckName()) return false;
  activeControl_ = kTeamControl;
  return true;
}

// The cursor moves on even when no team is typed. Any non-empty team clears TeamNameNeeded, even
// if adding it is declined.
void TAddEditCompForm::TeamCBExit() {
  activeControl_ = kStrikerControl;
  if (TeamCB.empty()) return;
  TeamNameNeeded = false;
  if (competition_.TeamList.FindKey(TeamCB) != nullptr) return;
  if (!platform_.dialogs.AskYesNo("New Team", "Do you want to add this team?")) return;
  // A new team record is inserted in order with two "0.0" cells.
  competition_.TeamList.AddSorted(MakeRecord({TeamCB, "0.0", "0.0"}));
  competition_.state.UnsavedData = true;
  FillCombos();
}

void TAddEditCompForm::StrikerCBExit() {
  activeControl_ = kInClassGridControl;
  // A striker name is accepted only when CompetitorNumberByName finds a non-zero number for it.
  if (StrikerCB.empty() || CompetitorNumberByName(competition_, StrikerCB) != 0) return;
  platform_.dialogs.ShowInfo("Not valid striker name", "This Name is not listed");
  StrikerCB.clear();
  activeControl_ = kStrikerControl;
}

// --- classes entered -----------------------------------------------------------------------

void TAddEditCompForm::InClassGridToggle(int row) {
  // Row 0 is the heading, and rows past the classes are ignored.
  if (row < 1 || row >= InClassGrid.RowCount()) return;
  activeControl_ = kInClassGridControl;
  const int number = Number();
  const int lowest = competition_.settings.LowestCompetitorNumber;
  // Entries are keyed by the number: without a valid one they would belong to no one. A
  // typed number that is too low is told as Enter and OK tell it, not as a missing one.
  if (NoEdit.empty()) {
    Refuse(kNumbersCaption, "You Must Enter A Competitor Number", kNoEditControl);
    return;
  }
  if (number < lowest) {
    NoEdit.clear();
    Refuse("Please Note", LowestNumberText(lowest), kNoEditControl);
    return;
  }
  // An exception thrown while entering or withdrawing is reported in a dialog rather than
  // propagated.
  try {
    const int classNo = ReadInt(InClassGrid.Cell(0, row));
    // An empty mark enters the class; any mark withdraws from it.
    if (InClassGrid.Cell(2, row).empty()) EnterClass(classNo, row);
    else WithdrawClass(classNo, row);
  } catch (const std::exception&) {
    platform_.dialogs.ShowInfo("Exception Error", "InClassGridMouseDown() Try failed");
  }
}

void TAddEditCompForm::EnterClass(int classNo, int row) {
  const int number = Number();
  // Replaces any record of the pair with an empty one.
  CreateEmptyScore(competition_, classNo, number);
  EnterInSchedule(competition_, number, classNo, StrikerCB);
  // Entries of a stored competitor take effect at once. Only those of a number not yet stored wait
  // for OK or Close.
  if (FindCompetitor(competition_, number) == nullptr) unstoredEntries_.insert({number, classNo});
  InClassGrid.SetCell(2, row, kEntered);
  competition_.state.UnsavedData = true;
}

void TAddEditCompForm::WithdrawClass(int classNo, int row) {
  const int number = Number();
  // A scored entry is refused with the form's own message before DeleteScoreIfUnscored shows its
  // message.
  if (HasScore(competition_, classNo, number)) {
    platform_.dialogs.ShowInfo("Scores Found",
                               "Scores Found - Can't remove from class (Edit scores to Zero, then you can remove Entered)");
    return;
  }
  if (!DeleteScoreIfUnscored(competition_, classNo, number, platform_.dialogs)) return;
  // The schedule entry is removed only after the score record is gone.
  RemoveFromSchedule(competition_, number, classNo);
  unstoredEntries_.erase({number, classNo});
  InClassGrid.SetCell(2, row, "");
  competition_.state.UnsavedData = true;
}

void TAddEditCompForm::WithdrawUnstoredEntries() {
  for (const auto& [number, classNo] : unstoredEntries_) {
    // A scored entry keeps both its record and its schedule entry, but it is still dropped from
    // the list below.
    if (DeleteScoreIfUnscored(competition_, classNo, number, platform_.dialogs))
      RemoveFromSchedule(competition_, number, classNo);
  }
  unstoredEntries_.clear();
}

// --- OK and Close -----------------------------------------------------------------------------

ModalResult TAddEditCompForm::OKClick() {
  // Set before any check, so a refused OK also marks the data unsaved.
  competition_.state.UnsavedData = true;
  if (NoEdit.empty()) {
    Refuse(kNumbersCaption, "You Must Enter A Competitor Number", kNoEditControl);
    return ModalResult::None;
  }
  const int number = Number();
  const int lowest = competition_.settings.LowestCompetitorNumber;
  if (number < lowest) {
    NoEdit.clear();
    Refuse("Please Note", LowestNumberText(lowest), kNoEditControl);
    return ModalResult::None;
  }
  // A new competitor may not take the number of a stored one: storing would overwrite it.
  if (!EditMode() && FindCompetitor(competition_, number) != nullptr) {
    Refuse(kNumbersCaption, "Competitor Number " + std::to_string(number) + " is already in use", kNoEditControl);
    return ModalResult::None;
  }
  if (FirstName.empty()) {
    Refuse("Competitor Name", "You Must Enter A First Name", kFirstNameControl);
    return ModalResult::None;
  }
  if (LastName.empty()) {
    Refuse("Competitor Name", "You Must Enter A Last Name", kLastNameControl);
    return ModalResult::None;
  }
  if (!CheckName()) return ModalResult::None;
  bool entered = false;
  for (const DSNode& classRecord : competition_.ClassList)
    entered = entered || ScoreExists(competition_, ReadInt(classRecord.Cell(0)), number);
  // Answering Yes returns to the class grid without storing; No stores a competitor with no
  // classes.
  if (!entered && platform_.dialogs.AskYesNo(
                      "Warning!", "This competitor NOT entered in any Classes - Would you like to enter them?")) {
    activePage_ = kNamePageIndex;
    activeControl_ = kInClassGridControl;
    return ModalResult::None;
  }
  // Set by OpenForTeamName, this sends the cursor back to the team box with no message until
  // TeamCBExit sees a non-empty team.
  if (TeamNameNeeded) {
    activeControl_ = kTeamControl;
    return ModalResult::None;
  }

  // Cells past the telephones (the striker number) are kept as they are.
  const DSNode* existing = FindCompetitor(competition_, number);
  DSNode record = existing != nullptr ? *existing : DSNode();
  record.SetCell(0, std::to_string(number));
  record.SetCell(1, FirstName);
  record.SetCell(2, LastName);
  record.SetCell(3, TeamCB);
  // A striker of kLongStriker characters or more is cut to its first kStrikerLength characters.
  record.SetCell(4, StrikerCB.size() >= kLongStriker ? std::string_view(StrikerCB).substr(0, kStrikerLength)
                                                     : std::string_view(StrikerCB));
  for (std::size_t line = 0; line < Address.size(); ++line)
    record.SetCell(kFirstAddressCell + static_cast<int>(line), Address[line]);
  for (std::size_t line = 0; line < Telephone.size(); ++line)
    record.SetCell(kFirstTelephoneCell + static_cast<int>(line), Telephone[line]);
  // An existing record is replaced; a new one is inserted in order.
  if (existing != nullptr) competition_.CompetitorList.Update(record);
  else competition_.CompetitorList.AddSorted(record);
  // The entries now belong to a stored competitor and must not be withdrawn.
  unstoredEntries_.clear();
  // Leaves the form empty for the next competitor, with a fresh loaded_.
  Reset();
  return ModalResult::OK;
}

ModalResult TAddEditCompForm::CloseClick() {
  // Declining keeps the form open with nothing withdrawn.
  if (HasUnstoredChanges() &&
      !platform_.dialogs.AskYesNo("Closing", "You have not saved your changes, continue to close?"))
    return ModalResult::None;
  // Class entries made under a never-stored number are withdrawn. Edited fields are discarded
  // without being written.
  WithdrawUnstoredEntries();
  return ModalResult::Cancel;
}

}  // namespace quenchel
