// The grid sorts against the literal sorts they replaced: a numeric column of random
// scores with ties (as a score grid sorted on a total), and a text column of names.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "store/grid.h"
#include "store/grid_sort.h"
#include "support/literal_grid_sort.h"

namespace quenchel {
namespace {

// Dialogs that answer every question "no" and show nothing, so a sort that asks or informs can
// never stop the timed run.
class SilentDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  void ShowInfo(std::string_view, std::string_view) override {}
};

// A heading row and `rows` data rows: a number, a total with ties, a name.
Grid ScoreGrid(int rows) {
  // A fixed seed gives every run, and both sorts of a pair, the same grid.
  std::mt19937 random(7);
  // Four columns by rows + 1 rows: row 0 holds the headings, and column 0 holds the row number,
  // with no heading.
  Grid grid(4, rows + 1);
  grid.SetCell(1, 0, "No");
  grid.SetCell(2, 0, "Total");
  grid.SetCell(3, 0, "Name");
  for (int r = 1; r <= rows; ++r) {
    grid.SetCell(0, r, std::to_string(r));
    grid.SetCell(1, r, std::to_string(500 + r));
    // Totals are whole numbers from 0 to 400 divided by 4, so they step by quarters from 0 to 100.
    // With only 401 values, 20,000 rows hold about 50 copies of each, which gives the sort many
    // ties.
    grid.SetCell(2, r, std::to_string(std::uniform_int_distribution<int>(0, 400)(random) / 4.0));
    // Names are drawn from 0 to rows, so the text column has duplicates too.
    grid.SetCell(3, r, "Competitor " + std::to_string(std::uniform_int_distribution<int>(0, rows)(random)));
  }
  return grid;
}

using SortFunction = void (*)(Grid&, int, std::string_view, bool, bool, Dialogs&);

// Taking the sort as a template argument lets each benchmark call the new sort or the literal sort
// directly with the same driver.
template <SortFunction Sort>
void RunSort(benchmark::State& state, int column, bool asText) {
  const Grid original = ScoreGrid(static_cast<int>(state.range(0)));
  SilentDialogs dialogs;
  for (auto _ : state) {
    // The untimed copy gives every iteration the same unsorted grid. Without it, later iterations
    // would sort rows that are already in order.
    state.PauseTiming();
    Grid grid = original;
    state.ResumeTiming();
    Sort(grid, column, "D", asText, true, dialogs);
    benchmark::DoNotOptimize(grid);
  }
}

void BM_ExchangeSortNumbers(benchmark::State& state) { RunSort<&SortGridRows>(state, 2, false); }
void BM_LiteralExchangeSortNumbers(benchmark::State& state) { RunSort<&literal::SortGridRows>(state, 2, false); }
void BM_GapSortNumbers(benchmark::State& state) { RunSort<&SortGridColumn>(state, 2, false); }
void BM_LiteralGapSortNumbers(benchmark::State& state) { RunSort<&literal::SortGridColumn>(state, 2, false); }
void BM_GapSortTexts(benchmark::State& state) { RunSort<&SortGridColumn>(state, 3, true); }
void BM_LiteralGapSortTexts(benchmark::State& state) { RunSort<&literal::SortGridColumn>(state, 3, true); }

BENCHMARK(BM_ExchangeSortNumbers)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Each literal sort runs a single iteration at 5,000 rows only.
BENCHMARK(BM_LiteralExchangeSortNumbers)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GapSortNumbers)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralGapSortNumbers)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GapSortTexts)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralGapSortTexts)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
