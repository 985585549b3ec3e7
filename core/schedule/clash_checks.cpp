/*
 * Checks a placement on the schedule table against the rules of a round, a fire and time.
 * RoundClashTest and FireTeamCheck scan the table's rows of one round directly. Time clashes go
 * through a ClashIndex, built once from the timed ScheduleList records of the other classes and
 * keyed by competitor number; a DisplayNameIndex turns each record's active striker name into a
 * number for it. TimePlace turns a table row into the interval that ClashIndex::Check compares
 * with those entries, and each clash found appends a status line built by AddClashLine.
 */
#include "schedule/clash_checks.h"

#include "schedule/place_table.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/grid.h"

namespace quenchel {

namespace {

// The blanks at both ends keep the kind apart from the name before it and from the " in " after
// it.
constexpr std::string_view kCompeting = " Already Competing ";
constexpr std::string_view kStriking = " Already Striking ";

// Builds one status line from the clashing entry's record: the person's number and display name,
// the kind, then the entry's class name, and its round, start and finish cells as stored.
void AddClashLine(const Competition& competition, const DSNode& entry, int person, std::string_view kind,
                  std::vector<std::string>& lines) {
  std::string line = std::to_string(person);
  line += ' ';
  line += DisplayNameOf(competition, person);
  line += kind;
  line += " in ";
  line += FindClassName(competition, ReadInt(entry.Cell(schedule_cell::kClass)));
  line += " Round ";
  line += entry.Cell(schedule_cell::kRound);
  line += " Start= ";
  line += entry.Cell(schedule_cell::kStart);
  line += " Finish = ";
  line += entry.Cell(schedule_cell::kFinish);
  lines.push_back(std::move(line));
}

}  // namespace

DisplayNameIndex::DisplayNameIndex(const Competition& competition) {
  // Reserving one slot per competitor avoids rehashing while the list is walked.
  numbers_.reserve(static_cast<std::size_t>(competition.CompetitorList.Count()));
  for (const DSNode& competitor : competition.CompetitorList)
    numbers_[DisplayName(competitor)] = ReadInt(competitor.Cell(competitor_cell::kNumber));
}

int DisplayNameIndex::NumberOf(std::string_view displayName) const {
  // An empty name returns 0 before any lookup; the key is copied into a std::string because the
  // map is keyed by std::string.
  if (displayName.empty()) return 0;
  const auto found = numbers_.find(std::string(displayName));
  return found == numbers_.end() ? 0 : found->second;
}

std::string RoundClashTest(const Competition& competition, const Grid& table, int perFire, std::string_view name,
                           int round) {
  if (name.empty()) return {};
  std::string result;
  // Row 0 is never scanned: every loop below starts at row 1.
  const auto inRound = [&](int row) { return ReadInt(table.Cell(place_col::kRound, row)) == round; };
  const std::string prefix = "Commpetitor : " + std::string(name);
  // A striker cell that matches the name counts as a clash only with one competitor per fire.
  if (perFire == 1) {
    for (int row = 1; row < table.RowCount(); ++row)
      if (inRound(row) && table.Cell(place_col::kStriker, row) == name) result = prefix + " is already in this round (Test 1)";
  }
  // Each later match overwrites result, so when several tests hit, the message of the last
  // matching row of the last test wins: Test 4 over Test 2 over Test 1.
  for (int row = 1; row < table.RowCount(); ++row)
    if (inRound(row) && table.Cell(place_col::kCompetitor, row) == name) result = prefix + " is already in this round (Test 2)";
  // The striker found for the name is compared with each place's striker cell; empty cells never
  // match.
  const std::string striker = StrikerByName(competition, name);
  if (!striker.empty()) {
    for (int row = 1; row < table.RowCount(); ++row) {
      const std::string_view placeStriker = table.Cell(place_col::kStriker, row);
      if (inRound(row) && !placeStriker.empty() && placeStriker == striker)
        result = std::string(name) + "'s striker " + striker + " is already striking in this round (Test 4)";
    }
  }
  return result;
}

bool FireTeamCheck(const Grid& table, int perFire, int fire, int round, std::string_view team) {
  if (perFire == 1) return true;
  // Rows of other fires or rounds are skipped, and a place with an empty team cell accepts any
  // team, so an empty fire passes; the first other team found returns false at once.
  for (int row = 1; row < table.RowCount(); ++row) {
    if (ReadInt(table.Cell(place_col::kFire, row)) != fire || ReadInt(table.Cell(place_col::kRound, row)) != round)
      continue;
    const std::string_view placeTeam = table.Cell(place_col::kTeam, row);
    if (!placeTeam.empty() && placeTeam != team) return false;
  }
  return true;
}

std::optional<PlaceTiming> TimePlace(const Grid& table, int row, DateTimeSeconds prepTime) {
  // The date is joined to each time text, so "15/02/2007" and "08:50" parse as one date-time.
  const std::string date(table.Cell(place_col::kDate, row));
  const auto start = ParseDateTime(date + " " + std::string(table.Cell(place_col::kStart, row)));
  const auto finish = ParseDateTime(date + " " + std::string(table.Cell(place_col::kFinish, row)));
  // An empty date must be refused here: the joined text " 08:50" would otherwise still parse as a
  // bare time of day on the base date.
  if (date.empty() || !start || !finish) return std::nullopt;
  // Example: start 08:50, finish 09:30 and a prep time of 900 seconds give the interval 08:35 to
  // 09:30 on that date.
  return PlaceTiming{*start - prepTime, *finish};
}

DateTimeSeconds PrepTimeOf(const Competition& competition, int classNo) {
  const DSNode* record = ClassRecord(competition, classNo);
  if (record == nullptr) return 0;
  // The prep cell is read as a time of day, so "0:15" gives 900 seconds; a class with no record
  // also gives 0.
  return ParseTimeOfDay(record->Cell(class_setting_cell::kPrepTime)).value_or(0);
}

ClashIndex::ClashIndex(const Competition& competition, const DisplayNameIndex& names, int activeClass) {
  // Caches each class's preparation time so that PrepTimeOf runs once per class, however many
  // records the class has.
  std::unordered_map<int, DateTimeSeconds> prepTimes;
  for (const DSNode& record : competition.ScheduleList) {
    const int classNo = ReadInt(record.Cell(schedule_cell::kClass));
    if (classNo == activeClass) continue;
    const std::string_view tdStart = record.Cell(schedule_cell::kTDStart);
    // A record counts only when TD Start reads non-zero and both TD texts parse as date-times;
    // records unplaced by the schedule form have empty TD cells and drop out here.
    if (!ReadsNonZero(tdStart)) continue;
    const auto start = ParseDateTime(tdStart);
    const auto finish = ParseDateTime(record.Cell(schedule_cell::kTDFinish));
    if (!start || !finish) continue;
    auto prep = prepTimes.find(classNo);
    if (prep == prepTimes.end()) prep = prepTimes.emplace(classNo, PrepTimeOf(competition, classNo)).first;
    // The striker number comes from the active striker's display name, giving 0 for an empty or
    // unknown name. tdStart keeps the start unshifted and is used only to find the weekday.
    const Entry entry{&record, ReadInt(record.Cell(schedule_cell::kCompetitor)),
                      names.NumberOf(record.Cell(schedule_cell::kActiveStriker)), *start, *start - prep->second,
                      *finish};
    // Positions in entries_ are stored rather than pointers, since push_back may move the vector's
    // elements.
    const int index = static_cast<int>(entries_.size());
    entries_.push_back(entry);
    if (entry.competitor != 0) byPerson_[entry.competitor].push_back(index);
    // A person who strikes for themself is listed once for the entry, so each person's list holds
    // an entry at most once.
    if (entry.striker != 0 && entry.striker != entry.competitor) byPerson_[entry.striker].push_back(index);
  }
}

int ClashIndex::Check(const Competition& competition, const PlaceTiming& place, int person, int placeStriker,
                      std::vector<std::string>& lines) const {
  // Person 0, or a person in no entry, has no clashes.
  if (person == 0) return 0;
  const auto found = byPerson_.find(person);
  if (found == byPerson_.end()) return 0;
  const std::chrono::weekday placeDay = WeekdayOf(place.start);
  int count = 0;
  for (const int index : found->second) {
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    // The kind names what the entry has the person doing; when the place has a striker, a match
    // with that striker is assigned later and so decides the word.
    std::string_view kind;
    if (person == entry.competitor) kind = kCompeting;
    if (person == entry.striker) kind = kStriking;
    if (placeStriker != 0) {
      if (placeStriker == entry.competitor) kind = kCompeting;
      if (placeStriker == entry.striker) kind = kStriking;
    }
    // Only entries whose TD Start falls on the place's weekday are compared.
    if (WeekdayOf(entry.tdStart) != placeDay) continue;
    // Both ends are inclusive, so a place that starts exactly when an entry finishes clashes with
    // it.
    const bool startsInside = entry.start <= place.start && place.start <= entry.finish;
    const bool finishesInside = entry.start <= place.finish && place.finish <= entry.finish;
    const bool encloses = entry.start > place.start && entry.finish < place.finish;
    // Each of the three tests that holds adds one to the count and one line. Example: for an entry
    // from 08:45 (prep included) to 10:00, a place 09:15–09:45 both starts and finishes inside, so
    // it adds 2; a place 09:30–10:30 adds 1.
    for (const bool clash : {startsInside, finishesInside, encloses}) {
      if (!clash) continue;
      ++count;
      AddClashLine(competition, *entry.record, person, kind, lines);
    }
  }
  return count;
}

}  // namespace quenchel
