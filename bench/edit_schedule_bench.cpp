// The schedule form's edits against the literal rebuild and scan they replace. Class 1
// has 500 places (10 rounds, 25 fires, 2 per fire), 300 of them taken and 100 more
// competitors waiting; 40 other classes hold 80,000 schedule records (2,000 each, half
// with a striker) among 20,000 competitors, and half of class 1's strikers are among
// them. Each edit (a drop from the free list, a move, a return to the free list, a round
// change) writes its records and builds the table again with its clash scan. The literal
// way builds the table with a list walk per place and checks every place with a walk of
// every schedule record (timed on a sample of places and scaled to the table);
// `literal_x_<edit>` is its time over the edit's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "file/atomic_file.h"
#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "schedule/edit_sched_form.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "support/literal_schedule.h"

namespace quenchel {
namespace {

constexpr int kOtherPeople = 20000;
constexpr int kOtherClasses = 40;
constexpr int kOtherPlaces = 2000;  // 20 rounds of 50 fires, 2 per fire
constexpr int kRounds = 10;
constexpr int kFires = 25;
constexpr int kPerFire = 2;
constexpr int kPlaced = 300;
constexpr int kWaiting = 100;
constexpr int kFirstOwn = 30000;  // class 1's competitors
constexpr const char* kOwnDate = "14/02/2007";
constexpr int kSampledPlaces = 4;

std::string ClockText(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

void AddClass(Competition& competition, int classNo, int rounds, int fires, const std::string& date) {
  const std::string cls = std::to_string(classNo);
  competition.ClassList.AddSorted(MakeRecord({cls, "Class " + cls, "4", std::to_string(rounds), std::to_string(fires),
                                              "0", "", "", "00:10", "", "", "Ring", "", std::to_string(kPerFire), "Y",
                                              "", "", "", "1", "1"}));
  for (int r = 1; r <= rounds; ++r) {
    const int start = 7 * 60 + (r - 1) * 40 + classNo % 30;
    competition.RoundList.AddSorted(MakeRecord({cls, std::to_string(r), ClockText(start), ClockText(start + 35), "",
                                                "", date + " " + ClockText(start) + ":00"}));
  }
}

std::unique_ptr<Competition> MakeCompetition() {
  auto competition = std::make_unique<Competition>();
  for (int i = 0; i < kOtherPeople; ++i)
    competition->CompetitorList.AddSorted(
        MakeRecord({std::to_string(1000 + i), "First" + std::to_string(i), "Last" + std::to_string(i), "", ""}));
  for (int i = 0; i < kPlaced + kWaiting; ++i) {
    const std::string striker = i % 2 == 0 ? "First" + std::to_string(i * 7) + " Last" + std::to_string(i * 7) : "";
    competition->CompetitorList.AddSorted(MakeRecord({std::to_string(kFirstOwn + i), "Own" + std::to_string(i),
                                                      "Smith", i % 3 == 0 ? "Reds" : "Blues", striker}));
  }
  // Class 1 is shod the day before the others, so its edits are checked against their
  // entries (the same people strike there) without clashing.
  AddClass(*competition, 1, kRounds, kFires, kOwnDate);
  std::vector<DSNode> entries;
  for (int c = 2; c <= kOtherClasses + 1; ++c) {
    AddClass(*competition, c, 20, 50, "15/02/2007");
    for (int place = 0; place < kOtherPlaces; ++place) {
      const int r = place / 100 + 1;
      const int person = (place + kOtherPlaces * (c % 10)) % kOtherPeople;
      const DSNode* round = competition->RoundList.FindKey2(std::to_string(c), std::to_string(r));
      const std::string start(round->Cell(2));
      const std::string finish(round->Cell(3));
      entries.push_back(MakeRecord({std::to_string(1000 + person), std::to_string(c), std::to_string(r),
                                    std::to_string(place / 2 % 50 + 1),
                                    place % 2 == 0 ? "First" + std::to_string((person + 977) % kOtherPeople) + " Last" +
                                                         std::to_string((person + 977) % kOtherPeople)
                                                   : "",
                                    "Y", start, finish, "", "15/02/2007 " + start + ":00", "15/02/2007 " + finish + ":00",
                                    "", std::to_string(place % 2 + 1)}));
    }
  }
  // Class 1: the first 300 places taken in order, 100 competitors waiting.
  for (int i = 0; i < kPlaced + kWaiting; ++i) {
    const bool placed = i < kPlaced;
    const int r = i / (kFires * kPerFire) + 1;
    const DSNode* round = competition->RoundList.FindKey2("1", std::to_string(r));
    const std::string start = placed ? std::string(round->Cell(2)) : "";
    const std::string finish = placed ? std::string(round->Cell(3)) : "";
    entries.push_back(MakeRecord({std::to_string(kFirstOwn + i), "1", placed ? std::to_string(r) : "",
                                  placed ? std::to_string(i / kPerFire % kFires + 1) : "", "", placed ? "Y" : "N",
                                  start, finish, "", placed ? std::string(kOwnDate) + " " + start + ":00" : "",
                                  placed ? std::string(kOwnDate) + " " + finish + ":00" : "", "",
                                  placed ? std::to_string(i % kPerFire + 1) : ""}));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const DSNode& a, const DSNode& b) {
    return ReadInt(a.Cell(0)) < ReadInt(b.Cell(0));
  });
  for (const DSNode& entry : entries) competition->ScheduleList.AddSorted(entry);
  competition->state.ActiveClass = 1;
  return competition;
}

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

// The first place of the shown table with no competitor; 0 when there is none.
int FirstFreeRow(const TEditSchedForm& form) {
  for (int row = 1; row < form.Table().RowCount(); ++row)
    if (form.IsFreePlace(row)) return row;
  return 0;
}

void BM_ScheduleEditsVsLiteral(benchmark::State& state) {
  const std::unique_ptr<Competition> competition = MakeCompetition();
  ScriptedPlatform platform;
  const FormServices services(*competition, platform.Get());
  TEditSchedForm form(services, nullptr, DefaultFileWriter());
  form.FormActivate();
  if (form.Model().PlaceCount() != kRounds * kFires * kPerFire || form.Model().Entered() != kPlaced ||
      competition->ScheduleList.Count() != kOtherClasses * kOtherPlaces + kPlaced + kWaiting) {
    state.SkipWithError("the benchmark competition has the wrong size");
    return;
  }

  std::vector<double> drops, moves, returns, rounds;
  const auto timed = [](std::vector<double>& times, const auto& edit) {
    const SteadyClock::time_point start = SteadyClock::now();
    edit();
    times.push_back(MillisecondsSince(start));
  };
  for (auto _ : state) {
    const SteadyClock::time_point began = SteadyClock::now();
    form.FreeCompLBMouseDown(0);
    const int target = FirstFreeRow(form);
    timed(drops, [&] { form.FreeListDropOnGrid(target); });
    const int next = FirstFreeRow(form);
    timed(moves, [&] { form.GridDragDrop(target, next); });
    timed(returns, [&] { form.FreeCompLBDragDrop(next); });
    timed(rounds, [&] { form.RoundCBChange("2"); });
    timed(rounds, [&] { form.RoundCBChange("All Rounds"); });
    state.SetIterationTime(MillisecondsSince(began) / 1e3);
  }
  if (platform.dialogs.UnexpectedQuestions() != 0 || form.Model().Entered() != kPlaced) {
    state.SkipWithError("an edit was refused or left the schedule changed");
    return;
  }

  // The literal rebuild and scan: the table by list walks, then each place's competitor
  // checked with a walk of every schedule record. The checks are timed on a sample of
  // places spread over the table and scaled to all of them.
  SteadyClock::time_point start = SteadyClock::now();
  const Grid table = LiteralPlaceTable(*competition, 1, 0, form.Model().Shape());
  double literalMs = MillisecondsSince(start);
  std::vector<std::string> lines;
  const int places = table.RowCount() - 1;
  start = SteadyClock::now();
  for (int sample = 0; sample < kSampledPlaces; ++sample) {
    const int row = 1 + sample * (kPlaced / kSampledPlaces);
    LiteralTimeClashCheck(*competition, table, row, 1, ReadInt(table.Cell(place_col::kNumber, row)), lines);
  }
  literalMs += MillisecondsSince(start) / kSampledPlaces * places;

  const double dropMs = Median(drops), moveMs = Median(moves), returnMs = Median(returns), roundMs = Median(rounds);
  state.counters["drop_ms"] = dropMs;
  state.counters["move_ms"] = moveMs;
  state.counters["return_ms"] = returnMs;
  state.counters["round_change_ms"] = roundMs;
  state.counters["literal_ms"] = literalMs;
  state.counters["literal_x_drop"] = literalMs / dropMs;
  state.counters["literal_x_move"] = literalMs / moveMs;
  state.counters["literal_x_return"] = literalMs / returnMs;
  state.counters["literal_x_round_change"] = literalMs / roundMs;
  state.counters["records"] = competition->ScheduleList.Count();
}

BENCHMARK(BM_ScheduleEditsVsLiteral)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
