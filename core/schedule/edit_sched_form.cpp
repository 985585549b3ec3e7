/*
 * Drives the form that edits one class's schedule: a table of places kept by model_, a free list
 * of unplaced competitors, and handlers for clicks, drags and keys. A change to a place first
 * passes the model's round, fire-team and time-clash checks, each of which the user may override
 * through Allowed. It then writes the place's cells into the ScheduleList record found by number
 * and class, takes or frees horse feet, marks the data unsaved and rebuilds the table at the
 * current top row. Printing, the web page, search and fonts go to the services given at
 * construction.
 */
#include "schedule/edit_sched_form.h"


#include "file/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "print/schedule_pages.h"
#include "schedule/horse_feet.h"
#include "schedule/sched_search_form.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_web_page.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using namespace place_col;

// Captions and message texts shown by the dialogs below.
constexpr std::string_view kScheduleError = "Schedule Error";
constexpr std::string_view kTeamConflict = "Team Conflict";
constexpr std::string_view kAllow = "Allow?";
constexpr std::string_view kMoveTeamText = "The other competitors on this forge are on different team";
constexpr std::string_view kDropTeamText = "The other competitor on this on a different team";
constexpr std::string_view kCompetitorClash = "Competitor Clash - See Schedule status line";
constexpr std::string_view kStrikerClash = "Striker Clash - See Schedule status line";
constexpr std::string_view kUnallocateCaption = "Warning";
constexpr std::string_view kUnallocateText = "Un-Allocate competitors for selected round(s)?";

int RowRound(const Grid& table, int row) { return ReadInt(table.Cell(kRound, row)); }

// "15/02/2007 08:50" as the table shows the place; empty for a place whose round has no
// record, and so no date or times.
std::string PlaceTimeText(std::string_view date, std::string_view time) {
  // Only a place with neither a date nor a time gives empty text, so the record's TD cells are
  // cleared and ClashIndex then skips the entry.
  if (date.empty() && time.empty()) return {};
  return std::string(date) + " " + std::string(time);
}
int RowFire(const Grid& table, int row) { return ReadInt(table.Cell(kFire, row)); }

}  // namespace

void SetSchedulePrintTitles(PrintState& print, const Competition& competition, Dialogs& dialogs, int classNo,
                            std::string_view roundChoice) {
  // The title is the class name plus the schedule heading suffix; the note names either all rounds
  // or the chosen round.
  print.PrintTitle = FindClassName(competition, classNo) + std::string(TEditSchedForm::kHeadingSuffix);
  print.PrintSubTitle = "Location : " + GetLocation(competition, dialogs, classNo);
  print.PrintTitleNote = roundChoice == kAllRounds ? std::string(kAllRounds) : "Round " + std::string(roundChoice);
}

TEditSchedForm::TEditSchedForm(const FormServices& services, std::shared_ptr<TSchedSearchForm> search,
                               FileWriter& writer)
    : competition_(services.competition),
      platform_(services.platform),
      services_(services),
      search_(std::move(search)),
      writer_(writer),
      model_(services.competition, services.platform.dialogs, services.platform.random),
      footPicker_(services.competition, services.platform) {}

TEditSchedForm::~TEditSchedForm() = default;

// A place is free when its number cell is empty; HasCompetitor needs both the number and the
// competitor name.
bool TEditSchedForm::IsFreePlace(int row) const { return IsPlaceRow(row) && Table().Cell(kNumber, row).empty(); }

bool TEditSchedForm::HasCompetitor(int row) const {
  return IsPlaceRow(row) && !Table().Cell(kNumber, row).empty() && !Table().Cell(kCompetitor, row).empty();
}

// --- opening and navigation --------------------------------------------------------------

void TEditSchedForm::FormActivate() {
  model_.ClearStatus();
  const int rounds = GetRounds(competition_, platform_.dialogs, competition_.state.ActiveClass);
  const int shown = ReadInt(roundText_);
  if (roundText_ != kAllRounds && (shown < 1 || shown > rounds)) roundText_ = "1";
  // The round choices are "all rounds" first, then 1 to the class's round count, and the form
  // opens on all rounds from the top row.
  roundItems_.assign(1, std::string(kAllRounds));
  for (int round = 1; round <= rounds; ++round) roundItems_.push_back(std::to_string(round));
  roundText_ = std::string(kAllRounds);
  heading_ = FindClassName(competition_, competition_.state.ActiveClass) + std::string(kHeadingSuffix);
  // A pending cut, the hints and the hand pointer from an earlier visit are dropped before the
  // table is built.
  cutRow_.reset();
  gridHint_.clear();
  handPointer_ = false;
  model_.BuildPlaceTable(roundText_, 1);
  model_.SetFreeListSorted(true);
  model_.RebuildTeamChoices();
  RefreshLists();
}

void TEditSchedForm::Rebuild(std::string_view roundChoice, int topRow) {
  // Any pending cut is dropped, because its row number would name another place once the table is
  // rebuilt.
  roundText_ = std::string(roundChoice);
  cutRow_.reset();
  model_.BuildPlaceTable(roundText_, topRow, false);
}

void TEditSchedForm::RefreshLists() {
  model_.RebuildTeamChoices();
  model_.RefillFreeList();
  freeIndex_.reset();
  freeHint_.clear();
}

void TEditSchedForm::RoundCBChange(std::string_view choice) { Rebuild(choice, 1); }

void TEditSchedForm::AllRoundsClick() { Rebuild(kAllRounds, 1); }

void TEditSchedForm::BackClick() {
  const int round = ReadInt(roundText_);
  // Example: round 3 goes back to "2"; round 1 stays at "1".
  Rebuild(round > 1 ? std::to_string(round - 1) : "1", 1);
}

void TEditSchedForm::ForwardClick() {
  const int round = ReadInt(roundText_);
  // Forward stops at the class's last round and keeps the shown choice there.
  Rebuild(round < model_.Shape().rounds ? std::to_string(round + 1) : roundText_, 1);
}

void TEditSchedForm::cbShowStrikerClick(bool checked) {
  // The setting is stored for the class, then the table is rebuilt at the same top row, so the
  // view keeps its place.
  SetShowSchedStriker(competition_, competition_.state.ActiveClass, checked);
  Rebuild(roundText_, model_.TopRow());
}

void TEditSchedForm::cbShowTeamClick(bool checked) {
  SetShowSchedTeam(competition_, competition_.state.ActiveClass, checked);
  Rebuild(roundText_, model_.TopRow());
}

void TEditSchedForm::CheckClick() { model_.ClashScan(); }

// --- the free list ---------------------------------------------------------------------------

void TEditSchedForm::SortedClick() {
  // Toggling or filtering the list drops the remembered selection, since the same index may now
  // name another competitor.
  model_.SetFreeListSorted(!model_.FreeListSorted());
  freeIndex_.reset();
}

void TEditSchedForm::cbTeamsChange(std::string_view team) {
  model_.SetTeamFilter(team);
  freeIndex_.reset();
}

void TEditSchedForm::FreeCompLBMouseDown(std::optional<int> index) {
  const int count = static_cast<int>(model_.FreeList().size());
  // A click outside the list leaves the selection as it was.
  if (!index || *index < 0 || *index >= count) return;
  freeIndex_ = index;
  freeHint_ = "Striker : " + StrikerByName(competition_, model_.FreeList()[static_cast<std::size_t>(*index)]);
}

// --- the pointer over the table ------------------------------------------------------------

void TEditSchedForm::GridMouseMove(int column, int row) {
  gridHint_.clear();
  handPointer_ = false;
  // Hints appear only over place rows and real columns; the hand shows over the number and
  // competitor cells.
  if (!IsPlaceRow(row) || column < 0 || column >= kCount) return;
  if (column == kFoot) gridHint_ = std::string(kFootHint);
  if (column == kStriker) gridHint_ = std::string(kStrikerHint);
  handPointer_ = column == kNumber || column == kCompetitor;
}

void TEditSchedForm::GridClick(int column, int row) {
  // Clicks on free places do nothing.
  if (!HasCompetitor(row)) return;
  if (column == kFoot) PickFootFor(row);
  // The striker column is filled only while strikers are shown.
  if (column == kStriker && model_.Shape().showStrikers) PickStrikerFor(row);
}

void TEditSchedForm::PickFootFor(int row) {
  Grid& table = model_.Table();
  const int classNo = model_.ClassNo();
  const int number = ReadInt(table.Cell(kNumber, row));
  // The old foot is freed before picking so that it can be offered again; the pending mark and
  // onChanged let the table show that a pick is under way while the picker is open.
  FreeFootOf(competition_, table.Cell(kFoot, row), classNo, number);
  table.SetCell(kFoot, row, kFootPending);
  if (onChanged) onChanged();
  // A cancelled pick gives empty text, so the place ends with no foot and TakeFoot receives empty
  // text.
  const std::string chosen = PickFoot(footPicker_, platform_.forms, RowFire(table, row)).value_or("");
  table.SetCell(kFoot, row, chosen);
  TakeFoot(competition_, platform_.dialogs, classNo, chosen, number);
  // Without a record for the number and class, only the table and the foot state change.
  if (DSNode* record = competition_.ScheduleList.FindKey2(table.Cell(kNumber, row), table.Cell(kClass, row)))
    record->SetCell(schedule_cell::kHorseFoot, chosen);
  competition_.state.UnsavedData = true;
  Rebuild(roundText_, model_.TopRow());
}

void TEditSchedForm::PickStrikerFor(int row) {
  Grid& table = model_.Table();
  // The striker cell stays empty while the choice is made and tested, and is restored on cancel or
  // refusal, so the place's old striker is not in the table during the test.
  const std::string remembered(table.Cell(kStriker, row));
  table.SetCell(kStriker, row, "");
  std::optional<std::string> chosen;
  if (services_.pickStriker) chosen = services_.pickStriker();
  if (!chosen) {
    table.SetCell(kStriker, row, remembered);
    return;
  }
  const std::string clash = model_.RoundClashTest(*chosen, RowRound(table, row));
  if (!clash.empty()) {
    // Refused: the place and the record keep the striker they had.
    platform_.dialogs.ShowInfo(kScheduleError, clash);
    table.SetCell(kStriker, row, remembered);
    return;
  }
  table.SetCell(kStriker, row, *chosen);
  if (DSNode* record = competition_.ScheduleList.FindKey2(table.Cell(kNumber, row), table.Cell(kClass, row))) {
    record->SetCell(schedule_cell::kActiveStriker, *chosen);
    // UnsavedData is set only when a record was changed.
    competition_.state.UnsavedData = true;
  }
  Rebuild(roundText_, model_.TopRow());
}

// --- drops ---------------------------------------------------------------------------------

bool TEditSchedForm::Allowed(std::string_view caption, std::string_view text) {
  // The message is shown first; a yes then lets the user override the refused check.
  platform_.dialogs.ShowInfo(caption, text);
  return platform_.dialogs.AskYesNo(caption, kAllow);
}

bool TEditSchedForm::GridAcceptsDrop(int targetRow, std::optional<int> sourceRow) const {
  if (!IsFreePlace(targetRow)) return false;
  if (sourceRow) return HasCompetitor(*sourceRow);
  // A drop from the free list needs a selected name that is still within the list.
  return freeIndex_ && *freeIndex_ < static_cast<int>(model_.FreeList().size());
}

void TEditSchedForm::WriteDroppedPlace(int row, std::string_view activeStriker) {
  const Grid& table = model_.Table();
  // No record for the place's number and class means nothing is written.
  DSNode* record = competition_.ScheduleList.FindKey2(table.Cell(kNumber, row), table.Cell(kClass, row));
  if (record == nullptr) return;
  const std::string_view date = table.Cell(kDate, row);
  record->SetCell(schedule_cell::kInSched, "Y");
  record->SetCell(schedule_cell::kRound, table.Cell(kRound, row));
  record->SetCell(schedule_cell::kPosition, table.Cell(kPosition, row));
  record->SetCell(schedule_cell::kFire, table.Cell(kFire, row));
  record->SetCell(schedule_cell::kActiveStriker, activeStriker);
  record->SetCell(schedule_cell::kStart, table.Cell(kStart, row));
  record->SetCell(schedule_cell::kFinish, table.Cell(kFinish, row));
  record->SetCell(schedule_cell::kHorseFoot, table.Cell(kFoot, row));
  // The TD texts join the place's date with its times, the form that ClashIndex parses.
  record->SetCell(schedule_cell::kTDStart, PlaceTimeText(date, table.Cell(kStart, row)));
  record->SetCell(schedule_cell::kTDFinish, PlaceTimeText(date, table.Cell(kFinish, row)));
}

void TEditSchedForm::GridDragDrop(int sourceRow, int targetRow) {
  if (!GridAcceptsDrop(targetRow, sourceRow)) return;
  Grid& table = model_.Table();
  const int classNo = model_.ClassNo();
  const std::string name(table.Cell(kCompetitor, sourceRow));
  const std::string team(table.Cell(kTeam, sourceRow));
  const int number = ReadInt(table.Cell(kNumber, sourceRow));
  const std::string striker = StrikerByName(competition_, name);
  const int targetRound = RowRound(table, targetRow);
  const int targetFire = RowFire(table, targetRow);

  // The round test runs only for a move to another round: within the same round, the competitor's
  // own source place would report them as already there.
  if (RowRound(table, sourceRow) != targetRound) {
    const std::string clash = model_.RoundClashTest(name, targetRound);
    if (!clash.empty() && !Allowed(kScheduleError, clash)) return;
  }
  // The checks run in this order: round, fire team, competitor time, striker time. The first one
  // the user refuses stops the move with nothing changed.
  if (!model_.FireTeamCheck(targetFire, targetRound, team) && !Allowed(kTeamConflict, kMoveTeamText)) return;
  if (model_.TimeClashCheck(targetRow, kCompetitor, number) > 0 && !Allowed(kScheduleError, kCompetitorClash)) return;
  if (model_.TimeClashCheck(targetRow, kStriker, CompNumber(competition_, striker)) > 0 &&
      !Allowed(kScheduleError, kStrikerClash))
    return;

  competition_.state.UnsavedData = true;
  // The old foot is freed before a new one is chosen from the target fire's feet.
  FreeFootOf(competition_, table.Cell(kFoot, sourceRow), classNo, number);
  for (int column = kNumber; column <= kTeam; ++column) table.SetCell(column, targetRow, table.Cell(column, sourceRow));
  table.SetCell(kFoot, targetRow, FirstFreeFoot(competition_, platform_.random, classNo, targetFire));
  TakeFoot(competition_, platform_.dialogs, classNo, table.Cell(kFoot, targetRow), number);
  // The source cells are cleared only after they have been copied, since clearing first would lose
  // them.
  for (int column = kFoot; column <= kTeam; ++column) table.SetCell(column, sourceRow, "");
  // The record is rewritten from the target place, with the striker as the target cell now shows
  // it.
  WriteDroppedPlace(targetRow, std::string(table.Cell(kStriker, targetRow)));
  Rebuild(roundText_, model_.TopRow());
}

bool TEditSchedForm::SetStriker(int row, std::string_view striker) {
  Grid& table = model_.Table();
  // For a refused striker the cell is emptied, and false tells the caller to refuse the drop.
  const std::string clash = model_.RoundClashTest(striker, RowRound(table, row));
  if (!clash.empty()) {
    platform_.dialogs.ShowInfo(kScheduleError, clash);
    table.SetCell(kStriker, row, "");
    return false;
  }
  table.SetCell(kStriker, row, striker);
  return true;
}

void TEditSchedForm::FreeListDropOnGrid(int targetRow) {
  if (!GridAcceptsDrop(targetRow, std::nullopt)) return;
  // Status lines are cleared so that those left afterwards come from this drop's checks.
  model_.ClearStatus();
  Grid& table = model_.Table();
  const int classNo = model_.ClassNo();
  // GridAcceptsDrop has already checked that freeIndex_ is set and within the list.
  const std::string name = model_.FreeList()[static_cast<std::size_t>(*freeIndex_)];
  const std::string numberText = CompNumberText(competition_, name);
  const int number = ReadInt(numberText);
  const std::string striker = StrikerByName(competition_, name);
  const int strikerNo = CompNumber(competition_, striker);
  const std::string team = TeamByName(competition_, name);
  const int targetRound = RowRound(table, targetRow);
  const int targetFire = RowFire(table, targetRow);
  // A refusal leaves the place as it was: SetStriker may have filled its striker cell.
  // The status lines of the checks stay for the user to read.
  const auto refuse = [&] { table.SetCell(kStriker, targetRow, ""); };

  // The order here is fire team, round, striker (only while strikers are shown), competitor time,
  // then striker time; each refusal runs refuse and returns.
  if (!model_.FireTeamCheck(targetFire, targetRound, team) && !Allowed(kTeamConflict, kDropTeamText)) return refuse();
  if (const std::string clash = model_.RoundClashTest(name, targetRound);
      !clash.empty() && !Allowed(kScheduleError, clash))
    return refuse();
  if (model_.Shape().showStrikers && !SetStriker(targetRow, striker)) return refuse();
  if (model_.TimeClashCheck(targetRow, kCompetitor, number) > 0 && !Allowed(kScheduleError, kCompetitorClash))
    return refuse();
  if (model_.TimeClashCheck(targetRow, kStriker, strikerNo) > 0 && !Allowed(kScheduleError, kStrikerClash))
    return refuse();

  competition_.state.UnsavedData = true;
  table.SetCell(kNumber, targetRow, numberText);
  table.SetCell(kCompetitor, targetRow, name);
  // The striker and team cells are filled only while their columns are shown, but the record
  // always gets the striker found for the name.
  table.SetCell(kStriker, targetRow, model_.Shape().showStrikers ? striker : std::string());
  table.SetCell(kTeam, targetRow, model_.Shape().showTeams ? team : std::string());
  table.SetCell(kFoot, targetRow, FirstFreeFoot(competition_, platform_.random, classNo, targetFire));
  TakeFoot(competition_, platform_.dialogs, classNo, table.Cell(kFoot, targetRow), number);
  WriteDroppedPlace(targetRow, striker);
  // The free list is refilled to match the new placement, and the selection is reset.
  RefreshLists();
  Rebuild(roundText_, model_.TopRow());
}

void TEditSchedForm::Unplace(DSNode& record, bool clearPosition) {
  // Every timing cell is emptied, so ClashIndex ignores the record; the position survives unless
  // clearPosition is set.
  record.SetCell(schedule_cell::kInSched, "N");
  for (const int cell : {schedule_cell::kRound, schedule_cell::kFire, schedule_cell::kActiveStriker,
                         schedule_cell::kStart, schedule_cell::kFinish, schedule_cell::kHorseFoot,
                         schedule_cell::kTDStart, schedule_cell::kTDFinish})
    record.SetCell(cell, "");
  if (clearPosition) record.SetCell(schedule_cell::kPosition, "");
  competition_.state.UnsavedData = true;
}

void TEditSchedForm::FreeCompLBDragDrop(int sourceRow) {
  // Dragging a place back to the free list frees its foot and unplaces its record, clearing its
  // position as well.
  if (!HasCompetitor(sourceRow)) return;
  const Grid& table = model_.Table();
  const int classNo = model_.ClassNo();
  const int number = ReadInt(table.Cell(kNumber, sourceRow));
  FreeFootOf(competition_, table.Cell(kFoot, sourceRow), classNo, number);
  if (DSNode* record = competition_.ScheduleList.FindKey2(table.Cell(kNumber, sourceRow), table.Cell(kClass, sourceRow)))
    Unplace(*record, true);
  RefreshLists();
  Rebuild(roundText_, model_.TopRow());
}

void TEditSchedForm::UnallocateClick() {
  if (!platform_.dialogs.AskYesNo(kUnallocateCaption, kUnallocateText)) return;
  const Grid& table = model_.Table();
  const int classNo = model_.ClassNo();
  // Every occupied row of the shown table is unallocated, whether it shows all rounds or one. Both
  // the table's foot and the foot stored in the record are freed, and positions are kept.
  for (int row = 1; row < table.RowCount(); ++row) {
    if (table.Cell(kNumber, row).empty()) continue;
    const int number = ReadInt(table.Cell(kNumber, row));
    FreeFootOf(competition_, table.Cell(kFoot, row), classNo, number);
    DSNode* record = competition_.ScheduleList.FindKey2(table.Cell(kNumber, row), table.Cell(kClass, row));
    if (record == nullptr) continue;
    FreeFootOf(competition_, record->Cell(schedule_cell::kHorseFoot), classNo, number);
    Unplace(*record, false);
  }
  Rebuild(roundText_, model_.TopRow());
  RefreshLists();
}

void TEditSchedForm::AllocateClick() {
  // Auto allocation changes records, so the table is rebuilt and the free-list selection is reset.
  model_.AutoAllocate();
  Rebuild(roundText_, model_.TopRow());
  freeIndex_.reset();
}

void TEditSchedForm::GridKeyPress(GridKey key, int column, int row) {
  if (!IsPlaceRow(row)) return;
  switch (key) {
    case GridKey::Enter:
      // Enter on a free place pastes a pending cut first, or else drops the selected free-list
      // name; on an occupied place it acts as a click.
      if (IsFreePlace(row) && cutRow_) return GridKeyPress(GridKey::Paste, column, row);
      if (IsFreePlace(row)) return FreeListDropOnGrid(row);
      return GridClick(column, row);
    // Delete returns the place's competitor to the free list.
    case GridKey::Delete: return FreeCompLBDragDrop(row);
    case GridKey::Cut:
      // Cut only remembers the row; nothing moves until Paste on a free place, which goes through
      // GridDragDrop's checks.
      if (HasCompetitor(row)) cutRow_ = row;
      return;
    case GridKey::Paste:
      if (cutRow_ && IsFreePlace(row)) {
        const int source = *cutRow_;
        // The cut is cleared before the move, so a refused move does not leave it pending.
        cutRow_.reset();
        GridDragDrop(source, row);
      }
      return;
    case GridKey::F4: return GridClick(column, row);
  }
}

// --- printing, web page, search, fonts ---------------------------------------------------------

void TEditSchedForm::SetPrintTitles() const {
  // Without printing services, titles are not set and pages are not drawn.
  if (!services_.printing) return;
  SetSchedulePrintTitles(services_.printing->context.print, competition_, platform_.dialogs, model_.ClassNo(),
                         roundText_);
}

void TEditSchedForm::RenderPage(Surface& surface, int page) const {
  if (!services_.printing) return;
  PrintSchedulePages(services_.printing->context, Table(), surface, page,
                     {model_.Shape().showStrikers, model_.Shape().showTeams});
}

void TEditSchedForm::PrintPreviewClick() {
  if (!services_.printing) {
    platform_.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  SetPrintTitles();
  platform_.printing.SetOrientation(PageOrientation::Portrait);
  // The printout is plugged in only while the preview shows it: the program connects its
  // printing after this form is made, and either may go first at the end of the run.
  TPrintPreviewForm& preview = services_.printing->preview;
  preview.RegisterPrintout(
      TPrintPreviewForm::kSchedule, [this](Surface& surface, int page) { RenderPage(surface, page); },
      [this] { PrintClick(); });
  ShowPrintPreview(platform_.forms, preview, TPrintPreviewForm::kSchedule);
  preview.RegisterPrintout(TPrintPreviewForm::kSchedule, {}, {});
}

void TEditSchedForm::PrintClick() {
  if (!services_.printing) return;
  SetPrintTitles();
  // Prints one copy of every page, from 1 to the preview's page count.
  const int pages = services_.printing->preview.PageCount();
  PrintRequest base;
  base.copies = 1;
  base.pages = PrintPages::All;
  PrintSchedule(services_.printing->context, services_.printing->dialog, Table(),
                {model_.Shape().showStrikers, model_.Shape().showTeams}, 1, pages, pages, base);
}

void TEditSchedForm::SetUpPrintClick() {
  if (PrinterInstalled(platform_.printing, platform_.dialogs)) platform_.printing.ShowPrinterSetup();
}

void TEditSchedForm::btn_FontsClick() {
  if (!services_.showFonts) {
    // Without a fonts service an error message is shown instead.
    platform_.dialogs.ShowInfo("Error", "Calling SetUpFontsForm");
    return;
  }
  services_.showFonts();
}

void TEditSchedForm::bnSchedSearchClick() {
  if (search_) platform_.forms.ShowModal(*search_);
}

void TEditSchedForm::SaveHTMLClick() {
  // The page is built from the table with the current time; only a build that has lines replaces
  // webpage_ and is offered for saving.
  ScheduleWebPage page = BuildScheduleWebPage(competition_, Table(), platform_.clock.Now());
  if (!page.lines) {
    // The page of an earlier build is never saved in its place.
    if (!page.error.empty()) platform_.dialogs.ShowInfo("Error", page.error);
    return;
  }
  webpage_ = std::move(*page.lines);
  AskAndSaveWebPage(competition_, platform_, writer_, webpage_);
}

}  // namespace quenchel
