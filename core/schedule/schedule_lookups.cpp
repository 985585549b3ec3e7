/*
 * Answers the schedule's questions about competitors and classes. Number look-ups go through
 * FindKey on the number's decimal text. Name look-ups walk CompetitorList, comparing first name, a
 * blank and last name without building the text. The class getters share one check that reports
 * class 0 through the dialogs before reading a cell, and only SetClassFlag writes, marking the
 * data unsaved.
 */
#include "schedule/schedule_lookups.h"

#include "platform/dialogs.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The length test comes first, so the blank's index is in range. "Ann Lee" matches first "Ann" and
// last "Lee" only when its length is 3+1+3=7, byte 3 is the blank and the rest is "Lee".
bool HasDisplayName(const DSNode& competitor, std::string_view name) {
  const std::string_view first = competitor.Cell(competitor_cell::kFirstName);
  const std::string_view last = competitor.Cell(competitor_cell::kLastName);
  return name.size() == first.size() + 1 + last.size() && name.substr(0, first.size()) == first &&
         name[first.size()] == ' ' && name.substr(first.size() + 1) == last;
}

// Walks front to back, so among duplicate display names the first wins; null when none matches.
const DSNode* FirstByName(const Competition& competition, std::string_view name) {
  for (const DSNode& competitor : competition.CompetitorList)
    if (HasDisplayName(competitor, name)) return &competitor;
  return nullptr;
}

// Class number 0 shows the caller's error and answers no record.
const DSNode* CheckedClass(const Competition& competition, Dialogs& dialogs, int classNo, std::string_view getter) {
  // A 0 shows the box and answers no record without searching. Any other unknown number answers
  // null with no box, which the callers turn into 0, false or empty text.
  if (classNo == 0) {
    dialogs.ShowInfo("Error", "Call to " + std::string(getter) + " AClass==0");
    return nullptr;
  }
  return ClassRecord(competition, classNo);
}

int ClassInt(const Competition& competition, Dialogs& dialogs, int classNo, int cell, std::string_view getter) {
  const DSNode* record = CheckedClass(competition, dialogs, classNo, getter);
  // A missing record gives 0, the same as a zero setting, so callers cannot tell the two apart.
  return record == nullptr ? 0 : ReadInt(record->Cell(cell));
}

bool ClassFlag(const Competition& competition, Dialogs& dialogs, int classNo, int cell, std::string_view getter) {
  const DSNode* record = CheckedClass(competition, dialogs, classNo, getter);
  // Only the exact text "1" reads as on; anything else, empty included, reads false.
  return record != nullptr && record->Cell(cell) == "1";
}

void SetClassFlag(Competition& competition, int classNo, int cell, bool on) {
  // Unlike the getters, class 0 shows no box here; it is looked up as the key "0" like any other
  // number.
  DSNode* record = competition.ClassList.FindKey(std::to_string(classNo));
  if (record == nullptr) return;
  record->SetCell(cell, on ? "1" : "0");
  // Set only after a write, so an unknown class leaves the flag as it was. It is set even when the
  // cell already held that value.
  competition.state.UnsavedData = true;
}

}  // namespace

DSNode* FindCompetitor(const Competition& competition, int competitorNo) {
  // std::to_string gives no padding or sign for positive numbers, so 7 is looked up as the key
  // "7".
  return competition.CompetitorList.FindKey(std::to_string(competitorNo));
}

std::string DisplayName(const DSNode& competitor) {
  std::string name(competitor.Cell(competitor_cell::kFirstName));
  name += ' ';
  name += competitor.Cell(competitor_cell::kLastName);
  return name;
}

std::string DisplayNameOf(const Competition& competition, int competitorNo) {
  const DSNode* competitor = FindCompetitor(competition, competitorNo);
  return competitor == nullptr ? "Not Found" : DisplayName(*competitor);
}

std::string CompNumberText(const Competition& competition, std::string_view displayName) {
  const DSNode* competitor = FirstByName(competition, displayName);
  return competitor == nullptr ? "Number Not Found" : competitor->CellString(competitor_cell::kNumber);
}

int CompNumber(const Competition& competition, std::string_view displayName) {
  // An empty name could never match, since a display name holds at least the blank; this return
  // only skips the walk.
  if (displayName.empty()) return 0;
  // Walks back from the last record with Before, so among duplicates the latest in list order
  // wins, unlike the other by-name look-ups.
  for (const DSNode* competitor = competition.CompetitorList.Last(); competitor != nullptr;
       competitor = competition.CompetitorList.Before(competitor))
    if (HasDisplayName(*competitor, displayName)) return ReadInt(competitor->Cell(competitor_cell::kNumber));
  return 0;
}

std::string StrikerByName(const Competition& competition, std::string_view displayName) {
  const DSNode* competitor = FirstByName(competition, displayName);
  return competitor == nullptr ? "Not Found" : competitor->CellString(competitor_cell::kStriker);
}

std::string TeamByName(const Competition& competition, std::string_view displayName) {
  const DSNode* competitor = FirstByName(competition, displayName);
  return competitor == nullptr ? "Not Found" : competitor->CellString(competitor_cell::kTeam);
}

std::string FindCompTeam(const Competition& competition, int competitorNo) {
  const DSNode* competitor = FindCompetitor(competition, competitorNo);
  // On an unknown number the fallback text itself is returned in place of a team, so it can be
  // compared or listed like one.
  return competitor == nullptr ? "Not Found in FindCompTeam()" : competitor->CellString(competitor_cell::kTeam);
}

const DSNode* ClassRecord(const Competition& competition, int classNo) {
  return competition.ClassList.FindKey(std::to_string(classNo));
}

std::string FindClassName(const Competition& competition, int classNo) {
  const DSNode* record = ClassRecord(competition, classNo);
  return record == nullptr ? "Not Found in FindClassName()" : record->CellString(class_setting_cell::kName);
}

int GetRounds(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassInt(competition, dialogs, classNo, class_setting_cell::kRounds, "GetRounds");
}

int GetForges(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassInt(competition, dialogs, classNo, class_setting_cell::kForges, "GetForges");
}

int GetHorses(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassInt(competition, dialogs, classNo, class_setting_cell::kHorses, "GetHorses");
}

int GetCompsPerFire(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassInt(competition, dialogs, classNo, class_setting_cell::kCompsPerFire, "GetCompsPerFire");
}

std::string GetLocation(const Competition& competition, Dialogs& dialogs, int classNo) {
  const DSNode* record = CheckedClass(competition, dialogs, classNo, "GetLocation");
  return record == nullptr ? std::string() : record->CellString(class_setting_cell::kLocation);
}

bool GetShowSchedStriker(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassFlag(competition, dialogs, classNo, class_setting_cell::kShowStrikers, "GetShowSchedStriker");
}

bool GetShowSchedTeam(const Competition& competition, Dialogs& dialogs, int classNo) {
  return ClassFlag(competition, dialogs, classNo, class_setting_cell::kShowTeams, "GetShowSchedTeam");
}

void SetShowSchedStriker(Competition& competition, int classNo, bool show) {
  SetClassFlag(competition, classNo, class_setting_cell::kShowStrikers, show);
}

void SetShowSchedTeam(Competition& competition, int classNo, bool show) {
  SetClassFlag(competition, classNo, class_setting_cell::kShowTeams, show);
}

}  // namespace quenchel
