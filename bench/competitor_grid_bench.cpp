// Refilling the competitor list for one key in the filter, with 20,000 competitors each
// entered in 4 of 10 classes, names only and with every column, against the literal fill
// that builds every search text again at each key. The filter texts: empty (everyone
// listed), one letter most names hold, and a name few hold.
//
// The window builds its listing (search texts and cells) once per fill (listing_ms) and
// refills from it at each key. The paired benchmark runs the literal fill and the refill
// on the same filter in every iteration and reports the median ratio
// (literal_x_refill); the time it reports is the refill's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "setup/competitor_grid.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/literal_competitor_grid.h"
#include "paired_timing.h"
#include "synthetic_competition.h"

namespace quenchel {
namespace {

constexpr int kCompetitors = 20000;

CompetitorDisplay DisplayOf(std::int64_t which) {
  return which == 0 ? CompetitorDisplay{} : CompetitorDisplay{true, true, true, false};
}

std::string FilterOf(std::int64_t which) {
  switch (which) {
    case 0: return "";
    case 1: return "a";
    default: {
      const DSNode* competitor = SharedBigShow().CompetitorList.FindKey(std::to_string(500 + kCompetitors / 2));
      return competitor == nullptr ? "nobody" : std::string(competitor->Cell(1)) + " " + std::string(competitor->Cell(2));
    }
  }
}

void BM_CompetitorRefill(benchmark::State& state) {
  const CompetitorListing listing(SharedBigShow(), DisplayOf(state.range(0)));
  const std::string filter = FilterOf(state.range(1));
  Grid grid;
  for (auto _ : state) {
    listing.FillGrid(filter, grid);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["rows"] = grid.RowCount() - 1;
  state.counters["columns"] = grid.ColCount();
}

using Clock = BenchClock;

bool SameGrid(const Grid& a, const Grid& b) {
  if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount()) return false;
  for (int row = 0; row < a.RowCount(); ++row)
    for (int column = 0; column < a.ColCount(); ++column)
      if (a.Cell(column, row) != b.Cell(column, row)) return false;
  return true;
}

void BM_CompetitorRefillVsLiteral(benchmark::State& state) {
  const Competition& competition = SharedBigShow();
  const CompetitorDisplay display = DisplayOf(state.range(0));
  const std::string filter = FilterOf(state.range(1));
  Clock::time_point start = Clock::now();
  const CompetitorListing listing(competition, display);
  state.counters["listing_ms"] = SecondsSince(start) * 1e3;
  Grid literal, fast;
  std::vector<double> literals, refills, ratios;
  for (auto _ : state) {
    start = Clock::now();
    testsupport::LiteralFillCompetitorGrid(competition, display, filter, literal);
    const double literalTime = SecondsSince(start);
    start = Clock::now();
    listing.FillGrid(filter, fast);
    const double refill = SecondsSince(start);
    if (!SameGrid(fast, literal)) {
      state.SkipWithError("the refill and the literal fill gave different grids");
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

void Arguments(benchmark::internal::Benchmark* bench) {
  for (int display : {0, 1})
    for (int filter : {0, 1, 2}) bench->Args({display, filter});
}

BENCHMARK(BM_CompetitorRefill)->Apply(Arguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompetitorRefillVsLiteral)->Apply(Arguments)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
