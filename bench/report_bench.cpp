// The results engine against the literal engine it replaced: one report over all ten
// classes of a synthetic competition (8 score fields each, the eighth counted in the
// tie-break), every competitor in four classes and in a team, so 4 score records per
// competitor. Each iteration builds the column layout and computes the table, as showing
// the report does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printing.h"
#include "print/page_list.h"
#include "print/print_context.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "reports/rep_fields.h"
#include "reports/report_columns.h"
#include "reports/report_compute.h"
#include "reports/report_page.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/literal_report.h"
#include "synthetic_competition.h"

namespace quenchel {
namespace {

constexpr int kClasses = 10;
constexpr int kFieldsPerClass = 8;
constexpr int kTeams = 8;
constexpr std::array<std::string_view, 4> kTemplates = {"I", "IT", "T", "TI"};
constexpr int kFirstReport = 11;  // after the synthetic competition's own reports

// Dialogs that only count: a benchmark run must show nothing.
class CountingDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override {
    ++shown_;
    return false;
  }
  void ShowInfo(std::string_view, std::string_view) override { ++shown_; }
  int Shown() const noexcept { return shown_; }

 private:
  int shown_ = 0;
};

// Report kFirstReport + i has template kTemplates[i]: descending, tie-break in use and
// shown, field-title headings with short class names.
void AddBenchReports(Competition& competition) {
  for (std::size_t i = 0; i < kTemplates.size(); ++i) {
    const int number = kFirstReport + static_cast<int>(i);
    const std::string text = std::to_string(number);
    competition.ReportList.AddSorted(MakeRecord({text, "Report " + text, "Results " + text, "Ties split on field 8",
                                                 "", "D", kTemplates[i], "Y", "P", "Y", "N", "Arial", "10", "", "",
                                                 "Y", "Y", "Y"}));
    for (int classNo = 1; classNo <= kClasses; ++classNo) {
      for (int field = 1; field <= kFieldsPerClass; ++field) {
        SetRepFieldFlag(competition, number, classNo, field, field == kFieldsPerClass ? "B" : "Y");
      }
    }
  }
}

// The synthetic competition of that size, every competitor in a team, built once.
Competition& CompetitionOf(int competitors) {
  static std::map<int, std::unique_ptr<Competition>> made;
  std::unique_ptr<Competition>& competition = made[competitors];
  if (!competition) {
    competition = std::make_unique<Competition>();
    FillSyntheticCompetition(*competition, SyntheticShape{.competitors = competitors,
                                                          .classes = kClasses,
                                                          .classesPerCompetitor = 4,
                                                          .teams = kTeams});
    int index = 0;
    for (DSNode& competitor : competition->CompetitorList) {
      if (competitor.Cell(3).empty()) competitor.SetCell(3, "Team " + std::to_string(1 + index % kTeams));
      ++index;
    }
    AddBenchReports(*competition);
  }
  return *competition;
}

using Engine = void (*)(Competition&, const DSNode&, Grid&, const ReportColumns&, Dialogs&, const TeamNameRequest&);

// state.range(0): competitors; state.range(1): index into kTemplates.
template <Engine compute>
void BM_Report(benchmark::State& state) {
  Competition& competition = CompetitionOf(static_cast<int>(state.range(0)));
  const DSNode* report = FindReport(competition, kFirstReport + static_cast<int>(state.range(1)));
  state.SetLabel(std::string(kTemplates[static_cast<std::size_t>(state.range(1))]));
  CountingDialogs dialogs;
  int rows = 0;
  for (auto _ : state) {
    Grid grid;
    const ReportColumns columns = BuildReportColumns(competition, grid, *report);
    compute(competition, *report, grid, columns, dialogs, {});
    rows = grid.RowCount() - 1;
    benchmark::DoNotOptimize(grid);
  }
  if (dialogs.Shown() != 0) state.SkipWithError("the report showed messages");
  state.counters["rows"] = rows;
  state.counters["scores"] = static_cast<double>(competition.ScoreList.Count());
}

// The full size is the one the engine is measured at: 5,000 competitors, 20,000 score
// records. The literal engine walks every score record for every competitor in every
// field and grows its table one row at a time: about a second a report at 500
// competitors, ten at 1,000 and minutes at the full size, where it runs only the "I"
// report, once (leave it out with --benchmark_filter=-.*Literal.*/5000).
BENCHMARK_TEMPLATE(BM_Report, ComputeReport)
    ->ArgsProduct({{500, 1000, 5000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Report, testsupport::LiteralComputeReport)
    ->ArgsProduct({{500, 1000}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Report, testsupport::LiteralComputeReport)
    ->Args({5000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// --- printing -------------------------------------------------------------------------
// Every page of the "I" report on a 600 dpi A4 recording surface. "PerPage" renders each
// page on its own, laying the whole report out for every page as the printer loop once
// did; "Job" lays it out once for the whole job. The time per page must stay flat.

class NoPrinting final : public Printing {
 public:
  bool HasPrinter() const override { return true; }
  int PrinterResolution() const override { return 600; }
  void ShowPrinterSetup() override {}
};

class PrinterPages final : public PageList {
 public:
  explicit PrinterPages(PrintState& print) : print_(print) {}
  void PreviewPageSetup(int width, int height) override {
    print_.PageWidth = width;
    print_.PageHeight = height;
  }
  void NewPageList() override { pages = 0; }
  void PageBegins(int page) override { pages = std::max(pages, page); }
  int pages = 0;

 private:
  PrintState& print_;
};

template <bool kWholeJob>
void BM_PrintReport(benchmark::State& state) {
  Competition& competition = CompetitionOf(static_cast<int>(state.range(0)));
  const DSNode* report = FindReport(competition, kFirstReport);
  CountingDialogs dialogs;
  Grid table;
  const ReportColumns columns = BuildReportColumns(competition, table, *report);
  ComputeReport(competition, *report, table, columns, dialogs, {});

  RecordingSurface page(4960, 7016, 600);
  PrintState print;
  print.PrintToPrinter = true;
  PrinterPages pages(print);
  NoPrinting printing;
  const FixedClock clock(LocalDateTime{2026, 12, 13, 10, 0, 0});
  const PrintContext context{competition, print, dialogs, printing, clock, pages, page};
  const ReportPrintout printout{*report, table};
  const int pageCount = CountReportPrinterPages(context, printout);
  for (auto _ : state) {
    if constexpr (kWholeJob) {
      RenderReportPages(context, printout, page, 1, pageCount, [&page] { page.ClearRecording(); });
    } else {
      for (int p = 1; p <= pageCount; ++p) {
        RenderReportPage(context, printout, page, p);
        page.ClearRecording();
      }
    }
    page.ClearRecording();
  }
  state.counters["pages"] = pageCount;
  state.counters["per_page"] =
      benchmark::Counter(static_cast<double>(pageCount), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(BM_PrintReport, true)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PrintReport, false)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
