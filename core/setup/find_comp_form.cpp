/*
 * Fills the finder's name list from the competitor list, turns each typed or chosen name into a
 * number through CompetitorNumberByName, and reads that number back for OK.
 */
#include "setup/find_comp_form.h"

#include "schedule/schedule_lookups.h"
#include "setup/competitor_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

void TfmFindComp::FormActivate() {
  NameItems.clear();
  for (const DSNode& competitor : competition_.CompetitorList) NameItems.push_back(DisplayName(competitor));
  NameCB.clear();
  CompNo.clear();
}

void TfmFindComp::NameCBChange() {
  const int number = CompetitorNumberByName(competition_, NameCB);
  CompNo = number != 0 ? std::to_string(number) : std::string();
}

int TfmFindComp::Chosen() const noexcept { return ReadInt(CompNo); }

}  // namespace quenchel
