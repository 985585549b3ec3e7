/*
 * Maps each ListId to the competition's record list and to that list's name. It also carries out
 * the whole-competition operations: applying the start-up headings, clearing every list along with
 * the per-competition state, and swapping lists with another competition. The status line is
 * published through the onStatus callback.
 */
#include "store/competition.h"

#include "store/list_headings.h"

namespace quenchel {

Competition::Competition() { ApplyListHeadings(); }

DSList& Competition::List(ListId id) noexcept {
  // Reuses the const switch below, so the id-to-list mapping is written only once.
  return const_cast<DSList&>(static_cast<const Competition&>(*this).List(id));
}

const DSList& Competition::List(ListId id) const noexcept {
  switch (id) {
    case ListId::Competitor: return CompetitorList;
    case ListId::Class: return ClassList;
    case ListId::Field: return FieldList;
    case ListId::Score: return ScoreList;
    case ListId::Report: return ReportList;
    case ListId::RepField: return RepFieldList;
    case ListId::Team: return TeamList;
    case ListId::Round: return RoundList;
    case ListId::Horse: return HorseList;
    case ListId::Forge: return ForgeList;
    case ListId::Schedule: return ScheduleList;
    case ListId::Label: return LabelList;
    case ListId::Batch: return BatchList;
    case ListId::Unused: return UnusedList;
  }
  // Reached only for an id outside the enumerators, such as a cast integer. The unused list
  // answers then, and ListName gives an empty name.
  return UnusedList;
}

std::string_view Competition::ListName(ListId id) noexcept {
  switch (id) {
    case ListId::Competitor: return "CompetitorList";
    case ListId::Class: return "ClassList";
    case ListId::Field: return "FieldList";
    case ListId::Score: return "ScoreList";
    case ListId::Report: return "ReportList";
    case ListId::RepField: return "RepFieldList";
    case ListId::Team: return "TeamList";
    case ListId::Round: return "RoundList";
    case ListId::Horse: return "HorseList";
    case ListId::Forge: return "ForgeList";
    case ListId::Schedule: return "ScheduleList";
    case ListId::Label: return "LabelList";
    case ListId::Batch: return "BatchList";
    case ListId::Unused: return "UnusedList";
  }
  return {};
}

void Competition::ApplyListHeadings() {
  for (const ListHeadings& headings : StartupListHeadings()) {
    DSList& list = List(headings.list);
    list.SetColumnCount(headings.columnCount);
    list.SetTitleText(1, headings.title1);
    // Title 2 is always emptied, whatever the heading entry holds.
    list.SetTitleText(2, "");
    list.SetTitleText(3, headings.title3);
    list.SetTitleRow(headings.upper, 0);
    list.SetTitleRow(headings.lower, 1);
  }
}

void Competition::ClearAllData() {
  // The order in which the lists are emptied, as the program has always done it.
  for (DSList* list : {&ClassList, &CompetitorList, &TeamList, &RoundList, &FieldList, &HorseList,
                       &ScoreList, &ForgeList, &ReportList, &RepFieldList, &ScheduleList, &LabelList,
                       &BatchList, &UnusedList})
    list->Clear();
  // Other settings, such as fonts and label layout, are kept. The title becomes empty rather than
  // its default "Competition Title".
  state.ActiveReport = 0;
  state.ActiveClass = 0;
  settings.LowestCompetitorNumber = 500;
  state.UnsavedData = false;
  state.CompetitionTitle.clear();
}

void Competition::SwapLists(Competition& other) {
  // Walks every ListId, so each list is swapped with the other competition's list of the same id.
  for (const ListId id : FileOrder()) List(id).Swap(other.List(id));
}

void Competition::SetStatus(std::string_view text) {
  statusText_.assign(text);
  // The callback is handed the stored copy, so it sees the new text even after the caller's view
  // has gone away.
  if (onStatus) onStatus(statusText_);
}

}  // namespace quenchel
