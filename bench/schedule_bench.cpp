// The schedule form's clash scan against the literal check it replaced: class 1 has
// 2,000 places (20 rounds, 50 fires, 2 per fire), every one taken; 39 other classes hold
// 78,000 more schedule records over the same day, half with a striker, among 20,000
// competitors, each in four classes. Each iteration runs the whole scan, the index of the other classes' timed
// entries included. The literal check walks every schedule record per place, with a
// name look-up for each striker, so it is timed on a sample of places and scaled to the
// whole table; `literal_x_indexed` is that estimate over the scan.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/random_numbers.h"
#include "schedule/place_table.h"
#include "schedule/schedule_model.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "support/literal_schedule.h"

namespace quenchel {
namespace {

constexpr int kCompetitors = 20000;
constexpr int kClasses = 40;
constexpr int kRounds = 20;
constexpr int kFires = 50;
constexpr int kPerFire = 2;
constexpr int kPlacesPerClass = kRounds * kFires * kPerFire;  // 2,000
constexpr const char* kDate = "15/02/2007";
constexpr int kSampledPlaces = 2;

class SilentDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  void ShowInfo(std::string_view, std::string_view) override {}
};

std::string Clock(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

std::string NameOf(int i) { return "First" + std::to_string(i) + " Last" + std::to_string(i); }

// Round r of class c starts at a time of its own, so the classes overlap one another in
// every way: some rounds start inside others, some finish inside, some enclose them.
int RoundStart(int c, int r) { return 7 * 60 + (r - 1) * 30 + (c * 7) % 45; }
int RoundLength(int c) { return 20 + (c * 13) % 50; }

std::unique_ptr<Competition> MakeCompetition() {
  auto competition = std::make_unique<Competition>();
  std::vector<DSNode> entries;
  for (int i = 0; i < kCompetitors; ++i)
    competition->CompetitorList.AddSorted(MakeRecord({std::to_string(1000 + i), "First" + std::to_string(i),
                                                      "Last" + std::to_string(i), "", ""}));
  for (int c = 1; c <= kClasses; ++c) {
    const std::string cls = std::to_string(c);
    competition->ClassList.AddSorted(MakeRecord({cls, "Class " + cls, "4", std::to_string(kRounds),
                                                 std::to_string(kFires), "0", "", "", c % 3 == 0 ? "00:10" : "", "",
                                                 "", "Ring", "", std::to_string(kPerFire), "Y", "", "", "", "1",
                                                 "0"}));
    for (int r = 1; r <= kRounds; ++r) {
      const std::string start = Clock(RoundStart(c, r));
      competition->RoundList.AddSorted(MakeRecord({cls, std::to_string(r), start,
                                                   Clock(RoundStart(c, r) + RoundLength(c)), "", "",
                                                   std::string(kDate) + " " + start + ":00"}));
    }
    for (int place = 0; place < kPlacesPerClass; ++place) {
      const int r = place / (kFires * kPerFire) + 1;
      const int f = place / kPerFire % kFires + 1;
      // Each competitor has four entries, in classes ten apart at the same place index, so
      // in the same round of classes whose rounds are shifted against each other.
      const int person = (place + kPlacesPerClass * ((c - 1) % 10)) % kCompetitors;
      const std::string striker = place % 2 == 0 ? NameOf((person + 977) % kCompetitors) : "";
      const std::string start = Clock(RoundStart(c, r));
      const std::string finish = Clock(RoundStart(c, r) + RoundLength(c));
      entries.push_back(MakeRecord(
          {std::to_string(1000 + person), cls, std::to_string(r), std::to_string(f), striker, "Y", start, finish, "",
           std::string(kDate) + " " + start + ":00", std::string(kDate) + " " + finish + ":00", "",
           std::to_string(place % kPerFire + 1)}));
    }
  }
  // In key order, as a saved file holds them: each record is then added at the end.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const DSNode& a, const DSNode& b) { return ReadInt(a.Cell(0)) < ReadInt(b.Cell(0)); });
  for (const DSNode& entry : entries) competition->ScheduleList.AddSorted(entry);
  competition->state.ActiveClass = 1;
  return competition;
}

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

void BM_ClashScanVsLiteral(benchmark::State& state) {
  const std::unique_ptr<Competition> competition = MakeCompetition();
  SilentDialogs dialogs;
  SeededRandom random(1);
  ScheduleModel model(*competition, dialogs, random);
  model.BuildPlaceTable(kAllRounds, 1);
  const Grid& table = model.Table();
  if (model.PlaceCount() != kPlacesPerClass || competition->ScheduleList.Count() != kClasses * kPlacesPerClass) {
    state.SkipWithError("the benchmark competition has the wrong size");
    return;
  }

  std::vector<double> scans;
  for (auto _ : state) {
    const SteadyClock::time_point start = SteadyClock::now();
    model.ForgetClashIndex();
    benchmark::DoNotOptimize(model.ClashScan());
    scans.push_back(MillisecondsSince(start));
    state.SetIterationTime(scans.back() / 1e3);
  }
  const int clashes = static_cast<int>(model.StatusLines().size());

  // The literal check on a sample of places spread over the table, each compared with
  // what the index found for it.
  double literalMs = 0;
  for (int sample = 0; sample < kSampledPlaces; ++sample) {
    const int row = 1 + sample * (model.PlaceCount() / kSampledPlaces);
    const int person = ReadInt(table.Cell(place_col::kNumber, row));
    std::vector<std::string> literal;
    const SteadyClock::time_point start = SteadyClock::now();
    LiteralTimeClashCheck(*competition, table, row, 1, person, literal);
    literalMs += MillisecondsSince(start);
    model.ClearStatus();
    model.TimeClashCheck(row, place_col::kCompetitor, person);
    if (model.StatusLines() != literal) {
      state.SkipWithError("the indexed check differs from the literal one");
      return;
    }
  }
  std::sort(scans.begin(), scans.end());
  const double scanMs = scans[scans.size() / 2];
  const double literalScanMs = literalMs / kSampledPlaces * model.PlaceCount();
  state.counters["scan_ms"] = scanMs;
  state.counters["literal_scan_ms_est"] = literalScanMs;
  state.counters["literal_x_indexed"] = literalScanMs / scanMs;
  state.counters["clashes"] = clashes;
  state.counters["records"] = competition->ScheduleList.Count();
}

BENCHMARK(BM_ClashScanVsLiteral)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
