// Reading and writing whole competition files of synthetic competitions: N competitors,
// each entered in 4 of 10 classes (4N score and 4N schedule records). Reading score
// sections whose records are in key order, in reverse order and shuffled shows whether
// loading stays linear whatever the order of a hand-made or damaged file.
//
// The paired benchmarks hold loading and saving against what the disk and the standard
// library allow: opening a file against a bare std::getline pass over the same file, and
// saving it against writing the same bytes to a new file and syncing them. They report
// the median ratio of the paired runs (load_x_getline, save_x_write).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fcntl.h>
#include <unistd.h>

#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "paired_timing.h"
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

// --- against the disk's pace -------------------------------------------------------------

using Clock = BenchClock;

// A folder of its own for the files of one benchmark, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenchel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  bool Made() const { return !path_.empty(); }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The baseline of reading: every line of the file through std::getline, nothing kept.
std::size_t GetlinePass(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::size_t bytes = 0;
  while (std::getline(in, line)) bytes += line.size() + 1;
  return bytes;
}

// The baseline of saving: the bytes written to a new file, synced and closed.
bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

// Each iteration runs the getline pass and then opens the file as the program does, into
// a new competition; the time reported is the load's. Releasing the competition is not
// timed here; `release_ms` shows what it costs.
void BM_LoadFileVsGetline(benchmark::State& state) {
  const int competitors = static_cast<int>(state.range(0));
  const std::string& text = SyntheticFileText(competitors);
  const int expected = RecordCount(SyntheticCompetition(competitors));
  BenchFolder folder;
  const std::string path = folder.File("big.FCR");
  if (!folder.Made() || !WriteAndSync(path, text)) {
    state.SkipWithError("the synthetic file could not be written");
    return;
  }
  std::vector<double> ratios, loads, getlines, releases;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(GetlinePass(path));
    const double getline = SecondsSince(start);

    auto competition = std::make_unique<Competition>();
    ScriptedDialogs dialogs;
    start = Clock::now();
    const int loaded = LoadCompetitionFile(*competition, path, dialogs);
    const double load = SecondsSince(start);
    if (loaded != 1 || RecordCount(*competition) != expected) {
      state.SkipWithError("the synthetic file did not load completely");
      break;
    }
    start = Clock::now();
    competition.reset();
    releases.push_back(SecondsSince(start));

    state.SetIterationTime(load);
    loads.push_back(load);
    getlines.push_back(getline);
    ratios.push_back(load / getline);
  }
  state.counters["getline_ms"] = Median(getlines) * 1e3;
  state.counters["load_ms"] = Median(loads) * 1e3;
  state.counters["release_ms"] = Median(releases) * 1e3;
  state.counters["load_x_getline"] = Median(ratios);
  state.counters["records"] = expected;
}

// Each iteration writes the file's bytes over a file of the same size and syncs them (the
// baseline: replacing a file frees the old one's space, as saving does) and to a new file
// (for comparison), then saves the competition over a file of the same size as the
// program does: the text laid out, written to a temporary file, synced and read back,
// renamed over the old file and the folder synced. The time reported is the save's.
void BM_SaveFileVsWrite(benchmark::State& state) {
  const int competitors = static_cast<int>(state.range(0));
  Competition& competition = SyntheticCompetition(competitors);
  const std::string& text = SyntheticFileText(competitors);
  BenchFolder folder;
  const std::string overwritten = folder.File("overwritten.FCR");
  const std::string written = folder.File("written.FCR");
  const std::string saved = folder.File("saved.FCR");
  if (!folder.Made() || !WriteAndSync(saved, text) || !WriteAndSync(overwritten, text)) {
    state.SkipWithError("the bench folder could not be written");
    return;
  }
  std::vector<double> ratios, newFileRatios, saves, writes, newFileWrites;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    const bool wroteOver = WriteAndSync(overwritten, text);
    const double writeOver = SecondsSince(start);

    std::remove(written.c_str());
    start = Clock::now();
    const bool wroteNew = WriteAndSync(written, text);
    const double writeNew = SecondsSince(start);

    ScriptedDialogs dialogs;
    start = Clock::now();
    const int result = SaveCompetitionFile(competition, saved, dialogs);
    const double save = SecondsSince(start);
    if (!wroteOver || !wroteNew || result != 1) {
      state.SkipWithError("the file could not be written");
      break;
    }
    state.SetIterationTime(save);
    saves.push_back(save);
    writes.push_back(writeOver);
    newFileWrites.push_back(writeNew);
    ratios.push_back(save / writeOver);
    newFileRatios.push_back(save / writeNew);
  }
  state.counters["write_sync_ms"] = Median(writes) * 1e3;
  state.counters["new_file_write_sync_ms"] = Median(newFileWrites) * 1e3;
  state.counters["save_ms"] = Median(saves) * 1e3;
  state.counters["save_x_write"] = Median(ratios);
  state.counters["save_x_new_file_write"] = Median(newFileRatios);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_LoadFileVsGetline)->Arg(20000)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFileVsWrite)->Arg(20000)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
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
