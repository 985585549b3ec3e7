// Importing 20,000 competitors from a CSV file (each entered in two classes, a team and a
// default striker each, every tenth name with an accent) into a competition with four
// classes: the read with all its checks, and the read with storing everything, against
// the baseline of reading the same text line by line with getline and splitting each
// line at its commas. The paired benchmark runs baseline and import on the same text in
// every iteration and reports the median ratio (import_x_getline); its time is the
// import's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "setup/competitor_import.h"
#include "paired_timing.h"
#include "store/competition.h"

namespace quenchel {
namespace {

constexpr int kCompetitors = 20000;

const std::string& CsvText() {
  static const std::string text = [] {
    std::string csv =
        "Number,First name,Last name,Team,Striker,Address 1,Address 2,Address 3,Address 4,Address 5,Telephone 1,"
        "Telephone 2,Classes\n";
    for (int i = 0; i < kCompetitors; ++i) {
      const std::string number = std::to_string(501 + i);
      const std::string first = (i % 10 == 0 ? "Se\xC3\xA1n" : "First") + std::to_string(i);
      const std::string striker = i > 0 ? "First" + std::to_string(i - 1 - (i - 1) % 10 + 1) + " Last" +
                                              std::to_string(i - 1 - (i - 1) % 10 + 1)
                                        : "";
      csv += number + "," + first + ",Last" + std::to_string(i) + ",Team " + std::to_string(i % 40) + "," +
             (i % 10 == 1 ? "" : striker) + ",\"" + std::to_string(i) + " High Street, Town\",County,,,,01234 " +
             number + ",," + std::to_string(1 + i % 4) + " " + std::to_string(1 + (i + 1) % 4) + "\n";
    }
    return csv;
  }();
  return text;
}

void FillClasses(Competition& competition) {
  for (int classNo = 1; classNo <= 4; ++classNo)
    competition.ClassList.AddSorted(MakeRecord({std::to_string(classNo), "Class " + std::to_string(classNo), "2", "2",
                                                "2", "2", "Y", "00:50", "00:15", "", "C" + std::to_string(classNo)}));
}

std::size_t GetlineFields(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::size_t fields = 0;
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) ++fields;
  }
  return fields;
}

using Clock = BenchClock;

void BM_ReadImport(benchmark::State& state) {
  Competition competition;
  FillClasses(competition);
  std::size_t imported = 0;
  for (auto _ : state) {
    const CompetitorImport import = ReadCompetitorImport(competition, CsvText());
    imported = import.Importable() ? import.competitors.size() : 0;
    benchmark::DoNotOptimize(imported);
  }
  state.counters["competitors"] = static_cast<double>(imported);
}

void BM_ImportVsGetline(benchmark::State& state) {
  const std::string& text = CsvText();
  std::vector<double> baselines, imports, ratios;
  for (auto _ : state) {
    Competition competition;
    FillClasses(competition);
    Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(GetlineFields(text));
    const double baseline = SecondsSince(start);
    start = Clock::now();
    const CompetitorImport import = ReadCompetitorImport(competition, text);
    const bool stored = ApplyCompetitorImport(competition, import);
    const double importTime = SecondsSince(start);
    if (!stored || competition.CompetitorList.Count() != kCompetitors || competition.ScoreList.Count() != 2 * kCompetitors) {
      state.SkipWithError(import.problems.empty() ? "the import stored too little" : import.problems.front().message.c_str());
      break;
    }
    state.SetIterationTime(importTime);
    baselines.push_back(baseline);
    imports.push_back(importTime);
    ratios.push_back(importTime / baseline);
  }
  state.counters["getline_ms"] = Median(baselines) * 1e3;
  state.counters["import_ms"] = Median(imports) * 1e3;
  state.counters["import_x_getline"] = Median(ratios);
}

BENCHMARK(BM_ReadImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportVsGetline)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenchel

BENCHMARK_MAIN();
