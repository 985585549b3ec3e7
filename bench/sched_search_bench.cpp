// Refilling the schedule search table for one key release, with 20,000 competitors each
// entered in 4 classes (80,000 schedule records), against the literal walk that makes
// its three look-ups per record. The texts: an empty field (every record shown), a text
// most records hold, and a name few hold.
//
// The window makes its search index as it opens (index_ms) and refills from it at each
// key release. The paired benchmark runs the literal walk and the refill on the same
// table in every iteration and reports the median ratio (literal_x_refill); the time it
// reports is the refill's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "schedule/sched_search_table.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/literal_sched_search.h"
#include "paired_timing.h"
#include "synthetic_competition.h"

namespace quenchel {
namespace {

constexpr int kCompetitors = 20000;

// The search texts by the benchmark's argument.
std::string TextOf(std::int64_t which) {
  switch (which) {
    case 0: return "";
    case 1: return "Fire,";
    default: {
      // The display name of a competitor in the middle of the list.
      const DSNode* competitor = SharedBigShow().CompetitorList.FindKey(std::to_string(500 + kCompetitors / 2));
      return competitor == nullptr ? "nobody" : std::string(competitor->Cell(1)) + " " + std::string(competitor->Cell(2));
    }
  }
}

Grid SearchGrid() { return Grid(kSearchColumns, 2); }

void BM_SearchRefill(benchmark::State& state) {
  const Competition& competition = SharedBigShow();
  const std::string text = TextOf(state.range(0));
  const SchedSearchIndex index(competition);
  Grid grid = SearchGrid();
  for (auto _ : state) {
    index.Fill(text, grid);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["records"] = static_cast<double>(competition.ScheduleList.Count());
  state.counters["rows"] = grid.RowCount() - 1;
}

using Clock = BenchClock;

void BM_SearchRefillVsLiteral(benchmark::State& state) {
  const Competition& competition = SharedBigShow();
  const std::string text = TextOf(state.range(0));
  Grid literal = SearchGrid();
  Grid fast = SearchGrid();
  Clock::time_point start = Clock::now();
  const SchedSearchIndex index(competition);
  state.counters["index_ms"] = SecondsSince(start) * 1e3;
  std::vector<double> literals, refills, ratios;
  for (auto _ : state) {
    start = Clock::now();
    testsupport::LiteralFillSearchTable(competition, text, literal);
    const double literalTime = SecondsSince(start);
    start = Clock::now();
    index.Fill(text, fast);
    const double refill = SecondsSince(start);
    if (fast.RowCount() != literal.RowCount() || fast.Cell(1, fast.RowCount() - 1) != literal.Cell(1, literal.RowCount() - 1)) {
      state.SkipWithError("the refill and the literal walk gave different tables");
      break;
    }
    state.SetIterationTime(refill);
    literals.push_back(literalTime);
    refills.push_back(refill);
    ratios.push_back(literalTime / refill);
  }
  state.counters["literal_ms"] = Median(literals) * 1e3;
  state.counters["refill_ms"] = Median(refills) * 1e3;
  state.counters["literal_x_refill"] = Median(ratios);
  state.counters["rows"] = fast.RowCount() - 1;
}

BENCHMARK(BM_SearchRefill)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRefillVsLiteral)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
