// Reading and writing whole competition files of synthetic competitions: N competitors,
// each entered in 4 of 10 classes (4N score and 4N schedule records). Reading score
// sections whose records are in key order, in reverse order and shuffled shows whether
// loading stays linear whatever the order of a hand-made or damaged file.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "synthetic_competition.h"

namespace quenchel {
namespace {

// Competitions are built once per size and kept for the whole run.
Competition& SyntheticCompetition(int competitors) {
  static std::map<int, std::unique_ptr<Competition>> made;
  std::unique_ptr<Competition>& competition = made[competitors];
  if (!competition) {
    competition = std::make_unique<Competition>();
    FillSyntheticCompetition(*competition, SyntheticShape{.competitors = competitors});
  }
  return *competition;
}

const std::string& SyntheticFileText(int competitors) {
  static std::map<int, std::string> texts;
  std::string& text = texts[competitors];
  if (text.empty()) text = CompetitionFileText(SyntheticCompetition(competitors));
  return text;
}

void ReturnFreeMemoryToSystem() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

int RecordCount(const Competition& competition) {
  int records = 0;
  for (const ListId id : Competition::FileOrder()) records += competition.List(id).Count();
  return records;
}

// One untimed read, so that the timed reads reuse memory the process already has.
bool WarmUp(const std::string& text, int expected) {
  Competition competition;
  ScriptedDialogs dialogs;
  return ReadCompetitionText(competition, text, dialogs) == 1 && RecordCount(competition) == expected;
}

// `freshMemory`: before every read, freed memory goes back to the system, so the read
// pays for touching new pages as the first file opened after start does. Otherwise the
// memory of the previous read is reused, as when another file is opened.
void LoadCompetitionText(benchmark::State& state, bool freshMemory) {
  const int competitors = static_cast<int>(state.range(0));
  const std::string& text = SyntheticFileText(competitors);
  const int expected = RecordCount(SyntheticCompetition(competitors));
  if (!freshMemory && !WarmUp(text, expected)) state.SkipWithError("the synthetic file did not load");
  std::unique_ptr<Competition> competition;
  for (auto _ : state) {
    // Making and releasing the competition is not part of reading the file.
    state.PauseTiming();
    competition = std::make_unique<Competition>();
    if (freshMemory) ReturnFreeMemoryToSystem();
    ScriptedDialogs dialogs;
    state.ResumeTiming();
    const int loaded = ReadCompetitionText(*competition, text, dialogs);
    state.PauseTiming();
    if (loaded != 1 || RecordCount(*competition) != expected) {
      state.SkipWithError("the synthetic file did not read back completely");
      break;
    }
    competition.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["records"] = expected;
}

void BM_LoadCompetitionText(benchmark::State& state) { LoadCompetitionText(state, false); }
void BM_LoadCompetitionTextFreshMemory(benchmark::State& state) { LoadCompetitionText(state, true); }

void BM_SaveCompetitionText(benchmark::State& state) {
  Competition& competition = SyntheticCompetition(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = CompetitionFileText(competition);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["records"] = RecordCount(competition);
}

enum class RecordOrder { InKeyOrder, Reversed, Shuffled };

// A file holding only `count` score records, four classes per competitor number, laid
// out in the given order.
const std::string& ScoreFileText(int count, RecordOrder order) {
  static std::map<std::pair<int, RecordOrder>, std::string> texts;
  std::string& text = texts[{count, order}];
  if (!text.empty()) return text;
  std::vector<DSNode> records;
  records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    records.push_back(MakeRecord({std::to_string(500 + i / 4), std::to_string(i % 4 + 1), "7.5", "8.0", "6.5",
                                  "9.0", "", "", "", "", "", "", "", "", "", "", "", "", "31.0", "Entered"}));
  if (order == RecordOrder::Reversed) std::reverse(records.begin(), records.end());
  if (order == RecordOrder::Shuffled) std::shuffle(records.begin(), records.end(), std::mt19937(20240601));
  Competition competition;
  for (const DSNode& record : records) competition.ScoreList.Append(record);
  text = CompetitionFileText(competition);
  return text;
}

void BM_LoadScoreRecords(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& text = ScoreFileText(count, static_cast<RecordOrder>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    auto competition = std::make_unique<Competition>();
    ScriptedDialogs dialogs;
    state.ResumeTiming();
    const int loaded = ReadCompetitionText(*competition, text, dialogs);
    state.PauseTiming();
    if (loaded != 1 || competition->ScoreList.Count() != count) {
      state.SkipWithError("the score file did not read back completely");
      break;
    }
    competition.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_LoadCompetitionText)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCompetitionTextFreshMemory)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCompetitionText)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Arguments: score records, then the order (0 in key order, 1 reversed, 2 shuffled).
BENCHMARK(BM_LoadScoreRecords)
    ->ArgsProduct({{20000, 100000}, {0, 1, 2}})
    ->ArgNames({"records", "order"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
