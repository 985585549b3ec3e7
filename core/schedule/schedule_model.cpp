/*
 * Holds the schedule window's state for the active class. BuildPlaceTable reads the class's shape,
 * fills the place table, recounts places and waiting records and rescans for time clashes. The
 * free list and team choices come from the class's schedule records whose in-schedule cell is "N",
 * and WritePlace copies one table row back into its record. The name and clash indexes are built
 * on first use and dropped together when the class or other classes change.
 */
#include "schedule/schedule_model.h"

#include <algorithm>
#include <cctype>

#include "platform/dialogs.h"
#include "schedule/date_time_text.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "schedule/schedule_records.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kAllTeams = "All Teams";

// The list box's alphabetical order: letters compared without case, ties by bytes.
bool ListBoxLess(const std::string& a, const std::string& b) {
  // Taking unsigned char keeps tolower from seeing a negative value for bytes above 127.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                    [&](char x, char y) { return lower(x) < lower(y); });
  // a is less when it sorts below b without case, or when neither sorts below the other and its
  // bytes come first. "adam" < "Bob" by letters alone; "Bob" < "bob" because 'B' (66) < 'b' (98).
  return less || (!greater && a < b);
}

// The date-time text of a date and a clock time from the table; empty when they do not
// make one.
std::string PlaceDateTime(std::string_view date, std::string_view time) {
  // A failed parse gives empty text, which WritePlace still writes, replacing any earlier TD
  // value.
  const auto value = ParseDateTime(std::string(date) + " " + std::string(time));
  return value ? DateTimeText(*value) : std::string();
}

}  // namespace

ScheduleModel::ScheduleModel(Competition& competition, Dialogs& dialogs, RandomNumbers& random)
    : competition_(competition), dialogs_(dialogs), random_(random) {}

ScheduleModel::~ScheduleModel() = default;

void ScheduleModel::BuildPlaceTable(std::string_view roundChoice, int topRow, bool otherClassesChanged) {
  // A change of active class drops the indexes even when the caller passed false, since the clash
  // index is built for one class.
  if (classNo_ != competition_.state.ActiveClass) otherClassesChanged = true;
  classNo_ = competition_.state.ActiveClass;
  roundChoice_ = std::string(roundChoice);
  shape_ = ReadPlaceTableShape(competition_, dialogs_, classNo_);
  // "All Rounds" gives 0, which FillPlaceTable takes as every round; any other choice is read as a
  // number.
  const int round = roundChoice == kAllRounds ? 0 : ReadInt(roundChoice);
  FillPlaceTable(competition_, classNo_, round, shape_, table_);
  // Keeps the top row on a data row. With 10 rows (heading plus 9), a topRow of 15 becomes 9; with
  // only the heading row it stays 1.
  topRow_ = std::clamp(topRow, 1, std::max(1, table_.RowCount() - 1));
  if (otherClassesChanged) ForgetClashIndex();
  RefreshCounters();
  ClashScan();
}

std::string ScheduleModel::RoundInfoStart() const {
  // With all rounds chosen, the start comes from round 1 and the finish from the class's last
  // round. Either is empty when RoundList has no record for it.
  const int round = roundChoice_ == kAllRounds ? 1 : ReadInt(roundChoice_);
  const DSNode* record = competition_.RoundList.FindKey2(std::to_string(classNo_), std::to_string(round));
  return record == nullptr ? std::string() : record->CellString(2);
}

std::string ScheduleModel::RoundInfoFinish() const {
  const int round = roundChoice_ == kAllRounds ? shape_.rounds : ReadInt(roundChoice_);
  const DSNode* record = competition_.RoundList.FindKey2(std::to_string(classNo_), std::to_string(round));
  return record == nullptr ? std::string() : record->CellString(3);
}

void ScheduleModel::RefreshCounters() {
  // Counts every place of the class whatever round is chosen: 3 rounds × 4 fires × 5 per fire
  // gives 60.
  places_ = shape_.rounds * shape_.fires * shape_.perFire;
  entered_ = CountAllocated(competition_, classNo_);
  const std::string classText = std::to_string(classNo_);
  int waiting = 0;
  for (const DSNode& record : competition_.ScheduleList)
    if (record.Cell(schedule_cell::kClass) == classText && record.Cell(schedule_cell::kInSched) == "N") ++waiting;
  unallocatedCaption_ = " Un-Allocated ( " + std::to_string(waiting) + " )";
}

void ScheduleModel::RefillFreeList() {
  freeList_.clear();
  const std::string classText = std::to_string(classNo_);
  const bool allTeams = teamFilter_ == kAllTeams;
  for (const DSNode& record : competition_.ScheduleList) {
    if (record.Cell(schedule_cell::kClass) != classText || record.Cell(schedule_cell::kInSched) != "N") continue;
    const int number = ReadInt(record.Cell(schedule_cell::kCompetitor));
    if (!allTeams && FindCompTeam(competition_, number) != teamFilter_) continue;
    freeList_.push_back(DisplayNameOf(competition_, number));
  }
  // stable_sort keeps list order only for identical names, the only ones ListBoxLess holds equal.
  if (freeListSorted_) std::stable_sort(freeList_.begin(), freeList_.end(), ListBoxLess);
}

void ScheduleModel::SetFreeListSorted(bool sorted) {
  freeListSorted_ = sorted;
  RefillFreeList();
}

void ScheduleModel::SetTeamFilter(std::string_view team) {
  teamFilter_ = std::string(team);
  RefillFreeList();
}

void ScheduleModel::RebuildTeamChoices() {
  std::set<std::string> teams;
  const std::string classText = std::to_string(classNo_);
  for (const DSNode& record : competition_.ScheduleList)
    if (record.Cell(schedule_cell::kClass) == classText && record.Cell(schedule_cell::kInSched) == "N")
      teams.insert(FindCompTeam(competition_, ReadInt(record.Cell(schedule_cell::kCompetitor))));
  // The set drops duplicate teams and always holds "All Teams". Its byte order is then replaced by
  // ListBoxLess order.
  teams.insert(std::string(kAllTeams));
  teamChoices_.assign(teams.begin(), teams.end());
  std::stable_sort(teamChoices_.begin(), teamChoices_.end(), ListBoxLess);
}

std::string ScheduleModel::RoundClashTest(std::string_view name, int round) const {
  return quenchel::RoundClashTest(competition_, table_, shape_.perFire, name, round);
}

bool ScheduleModel::FireTeamCheck(int fire, int round, std::string_view team) const {
  return quenchel::FireTeamCheck(table_, shape_.perFire, fire, round, team);
}

const DisplayNameIndex& ScheduleModel::Names() {
  // Kept until ForgetClashIndex, so it shows the competitors as they were when first built.
  if (!names_) names_ = std::make_unique<DisplayNameIndex>(competition_);
  return *names_;
}

const ClashIndex& ScheduleModel::Clashes() {
  if (!clashes_) clashes_ = std::make_unique<ClashIndex>(competition_, Names(), classNo_);
  return *clashes_;
}

void ScheduleModel::ForgetClashIndex() {
  clashes_.reset();
  names_.reset();
}

int ScheduleModel::NumberOf(std::string_view displayName) { return Names().NumberOf(displayName); }

bool ScheduleModel::IsTimeable(int row) const {
  return TimePlace(table_, row, PrepTimeOf(competition_, classNo_)).has_value();
}

int ScheduleModel::TimeClashCheck(int row, int column, int person) {
  // Person 0, or a row TimePlace cannot time, counts no clash and adds no status line.
  if (person == 0) return 0;
  const std::optional<PlaceTiming> timing = TimePlace(table_, row, PrepTimeOf(competition_, classNo_));
  if (!timing) return 0;
  const int placeStriker = NumberOf(table_.Cell(place_col::kStriker, row));
  const int count = Clashes().Check(competition_, *timing, person, placeStriker, statusLines_);
  if (count > 0) clashFrames_.insert({column, row});
  return count;
}

void ScheduleModel::ClearStatus() {
  statusLines_.clear();
  clashFrames_.clear();
}

int ScheduleModel::ClashScan() {
  // Clears earlier lines and frames first, so the result covers only this scan; row 0 is the
  // heading and is skipped.
  ClearStatus();
  int count = 0;
  for (int row = 1; row < table_.RowCount(); ++row)
    count += TimeClashCheck(row, place_col::kCompetitor, ReadInt(table_.Cell(place_col::kNumber, row)));
  return count;
}

void ScheduleModel::WritePlace(int row) {
  using namespace place_col;
  // The record is found by the row's competitor number and class; a row with no matching record
  // writes nothing and leaves the unsaved flag alone.
  DSNode* record = competition_.ScheduleList.FindKey2(table_.Cell(kNumber, row), table_.Cell(kClass, row));
  if (record == nullptr) return;
  const std::string_view date = table_.Cell(kDate, row);
  // Marking "Y" takes the record out of the free list and the waiting count, which take only "N"
  // records.
  record->SetCell(schedule_cell::kInSched, "Y");
  record->SetCell(schedule_cell::kRound, table_.Cell(kRound, row));
  record->SetCell(schedule_cell::kPosition, table_.Cell(kPosition, row));
  record->SetCell(schedule_cell::kFire, table_.Cell(kFire, row));
  record->SetCell(schedule_cell::kActiveStriker, table_.Cell(kStriker, row));
  record->SetCell(schedule_cell::kStart, table_.Cell(kStart, row));
  record->SetCell(schedule_cell::kFinish, table_.Cell(kFinish, row));
  record->SetCell(schedule_cell::kHorseFoot, table_.Cell(kFoot, row));
  record->SetCell(schedule_cell::kTDStart, PlaceDateTime(date, table_.Cell(kStart, row)));
  record->SetCell(schedule_cell::kTDFinish, PlaceDateTime(date, table_.Cell(kFinish, row)));
  competition_.state.UnsavedData = true;
}

}  // namespace quenchel
