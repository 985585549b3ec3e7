/*
 * Looks competitors up by shown name or by number and proposes the next free number; each scan
 * reads a competitor's number from cell 0.
 */
#include "setup/competitor_lookup.h"

#include <unordered_set>

#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

int CompetitorNumberByName(const Competition& competition, std::string_view name) {
  if (name.empty()) return 0;
  for (const DSNode& record : competition.CompetitorList)
    if (DisplayName(record) == name) return ReadInt(record.Cell(0));
  return 0;
}

std::string CompetitorNameByNumber(const Competition& competition, int competitorNo) {
  return DisplayNameOf(competition, competitorNo);
}

int NextFreeCompetitorNumber(const Competition& competition) {
  // Numbers are read as the file holds them, so "0501" counts as 501.
  std::unordered_set<int> used;
  for (const DSNode& record : competition.CompetitorList) used.insert(ReadInt(record.Cell(0)));
  // With LowestCompetitorNumber 500 and 501 and 502 taken, the search tries 501 and 502, then
  // returns 503; the lowest number itself is never proposed.
  int number = competition.settings.LowestCompetitorNumber + 1;
  while (used.contains(number)) ++number;
  return number;
}

}  // namespace quenchel
