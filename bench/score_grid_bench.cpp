// Refilling the score grid after a saved sheet, for a class of 5,000 entrants with 16
// score fields (and a second class of as many entrants that the walk passes over),
// against the literal fill that grows the grid row by row, walks the competitor list for
// every name and sorts with the literal gap sort. The paired benchmark runs both in every
// iteration and reports the median ratio (literal_x_fill); the time it reports is the
// window's fill.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "forms/form_services.h"
#include "paired_timing.h"
#include "platform/scripted_platform.h"
#include "scoring/score_grid_form.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "support/literal_score_grid.h"

namespace quenchel {
namespace {

constexpr int kEntrants = 5000;
constexpr int kFields = 16;

void AddClass(Competition& competition, int classNo) {
  DSNode record;
  record.SetCell(0, std::to_string(classNo));
  record.SetCell(1, "Class " + std::to_string(classNo));
  record.SetCell(2, std::to_string(kFields));
  competition.ClassList.AddSorted(record);
  DSNode titles;
  titles.SetCell(0, std::to_string(classNo));
  titles.SetCell(1, std::to_string(kFields));
  for (int i = 1; i <= kFields; ++i) titles.SetCell(i + 1, "Field " + std::to_string(i));
  competition.FieldList.AddSorted(titles);
}

// Values with one decimal, a "dnf" now and then and some fields not yet marked.
std::string Value(int competitor, int field) {
  const int mix = (competitor * 31 + field * 7) % 53;
  if (mix == 0) return "dnf";
  if (mix < 4) return "";
  return std::to_string(mix % 10) + "." + std::to_string(mix % 2 * 5);
}

const Competition& ScoredShow() {
  static const Competition* show = [] {
    auto* competition = new Competition;
    AddClass(*competition, 1);
    AddClass(*competition, 2);
    for (int c = 0; c < kEntrants; ++c) {
      const int number = 500 + c;
      DSNode competitor;
      competitor.SetCell(0, std::to_string(number));
      competitor.SetCell(1, "First" + std::to_string(c % 97));
      competitor.SetCell(2, "Last" + std::to_string(c % 389));
      competition->CompetitorList.AddSorted(competitor);
      for (int classNo = 1; classNo <= 2; ++classNo) {
        DSNode score;
        score.SetCell(0, std::to_string(number));
        score.SetCell(1, std::to_string(classNo));
        double total = 0;
        for (int field = 1; field <= kFields; ++field) {
          const std::string value = Value(c, field);
          score.SetCell(field + 1, value);
          if (!value.empty() && value != "dnf") total += std::stod(value);
        }
        char text[32];
        std::snprintf(text, sizeof text, "%6.1f", total);
        score.SetCell(18, text);
        score.SetCell(19, "Entered");
        competition->ScoreList.AddSorted(score);
      }
    }
    competition->state.ActiveClass = 1;
    return competition;
  }();
  return *show;
}

void BM_ScoreGridFill(benchmark::State& state) {
  Competition& competition = const_cast<Competition&>(ScoredShow());
  ScriptedPlatform platform;
  const FormServices services(competition, platform.Get());
  TScoreGridForm form(services, nullptr);
  form.FormActivate();
  for (auto _ : state) {
    form.FillScoreGrid();
    benchmark::DoNotOptimize(form.ScoreGrid());
  }
  state.counters["rows"] = form.ScoreGrid().RowCount() - 1;
}

void BM_ScoreGridFillVsLiteral(benchmark::State& state) {
  Competition& competition = const_cast<Competition&>(ScoredShow());
  ScriptedPlatform platform;
  const FormServices services(competition, platform.Get());
  TScoreGridForm form(services, nullptr);
  form.FormActivate();
  Grid literal;
  std::vector<double> literals, fills, ratios;
  for (auto _ : state) {
    SetSortState(literal, 2, false);
    BenchClock::time_point start = BenchClock::now();
    const testsupport::LiteralScoreSummary expected =
        testsupport::LiteralFillScoreGrid(competition, 1, literal, platform.dialogs);
    const double literalTime = SecondsSince(start);
    start = BenchClock::now();
    form.FillScoreGrid();
    const double fill = SecondsSince(start);
    const Grid& grid = form.ScoreGrid();
    if (grid.RowCount() != literal.RowCount() || grid.Cell(2, grid.RowCount() - 1) != literal.Cell(2, literal.RowCount() - 1) ||
        form.lblTotal != expected.total || form.lblCount != expected.count) {
      state.SkipWithError("the fill and the literal fill gave different grids");
      break;
    }
    state.SetIterationTime(fill);
    literals.push_back(literalTime);
    fills.push_back(fill);
    ratios.push_back(literalTime / fill);
  }
  state.counters["literal_ms"] = Median(literals) * 1e3;
  state.counters["fill_ms"] = Median(fills) * 1e3;
  state.counters["literal_x_fill"] = Median(ratios);
}

BENCHMARK(BM_ScoreGridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreGridFillVsLiteral)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
