// Kills `quenchel-cli convert` at random moments while it saves a large competition over
// an older file, and checks after every kill that the target is absent, the whole old
// file or the whole new file, never a mixture; then one save runs to its end and no
// temporary file may remain beside the target.
//
// Usage: crash_save_test QUENCHEL_CLI SCRATCH_FOLDER

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace {

namespace fs = std::filesystem;
using namespace quenchel;

// The number of rounds in which a convert is started and then killed.
constexpr int kKills = 20;
// A fixed seed makes the kill moments repeat from run to run. The summary prints it.
constexpr unsigned kSeed = 20260516;

// Reads the whole file as raw bytes, so two texts can be compared byte for byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A show of several megabytes: the most competitors a file holds and many scores.
bool WriteLargeCompetition(const std::string& path) {
  Competition competition;
  for (int number = 1; number <= 20000; ++number)
    competition.CompetitorList.AddSorted(
        MakeRecord({std::to_string(number), "First name " + std::to_string(number), "Family name", "Forge Lane 12",
                    "County Show", "Junior", "Team " + std::to_string(number % 40)}));
  // Each score points at competitor score % 20000 + 1, which always lies between 1 and 20000. For
  // example, score 19999 points at 20000 and score 20000 points at 1.
  for (int score = 1; score <= 40000; ++score)
    competition.ScoreList.AddSorted(MakeRecord({std::to_string(score), std::to_string(score % 20000 + 1), "12.5",
                                                "17.0", "8.25", "Judge A", "Judge B"}));
  ScriptedDialogs dialogs;
  // A save returns 1 on success.
  return SaveCompetitionFile(competition, path, dialogs) == 1;
}

// Forks a child that runs `convert IN OUT` and returns its pid to the parent. If execl fails, the
// child leaves with _exit(127), which skips the parent's copied stdio buffers and atexit handlers.
pid_t StartConvert(const std::string& cli, const std::string& in, const std::string& out) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The child's stderr goes to /dev/null so that killed and failed converts do not clutter the
    // test's own output.
    std::freopen("/dev/null", "w", stderr);
    ::execl(cli.c_str(), cli.c_str(), "convert", in.c_str(), out.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// Returns the raw wait status. It is 0 only when the child exited normally with code 0, and a
// child ended by SIGKILL gives a nonzero status.
int WaitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Names that start with ".~q" are counted as the save's temporary files. Only the folder itself is
// listed, not its subfolders.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".~q")) found.push_back(name);
  }
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "Usage: crash_save_test QUENCHEL_CLI SCRATCH_FOLDER\n";
    // Status 2 reports a wrong command line, and 1 reports a failed check.
    return 2;
  }
  const std::string cli = argv[1];
  const fs::path folder = argv[2];
  // Starts from an empty scratch folder, which deletes anything already in it.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string big = (folder / "big.FCR").string();
  const std::string target = (folder / "target.FCR").string();
  // The reference copy keeps the name target.FCR but sits in a subfolder, so its temporaries are
  // never counted among the target's.
  const std::string reference = (folder / "reference" / "target.FCR").string();
  fs::create_directories(folder / "reference");

  if (!WriteLargeCompetition(big)) {
    std::cerr << "cannot write the large competition\n";
    return 1;
  }
  // The old file: a small competition. The new one: what a finished convert writes.
  ScriptedDialogs dialogs;
  Competition small;
  // An empty competition supplies the old bytes that every round restores.
  if (SaveCompetitionFile(small, target, dialogs) != 1) return 1;
  const std::string oldText = ReadFile(target);
  const auto started = std::chrono::steady_clock::now();
  // One convert left to finish produces the expected new bytes and also measures how long a whole
  // save takes.
  if (WaitFor(StartConvert(cli, big, reference)) != 0) {
    std::cerr << "a convert left to finish failed\n";
    return 1;
  }
  const auto fullRun = std::chrono::steady_clock::now() - started;
  const std::string newText = ReadFile(reference);
  std::cout << "large file " << newText.size() << " bytes, a whole convert takes "
            << std::chrono::duration_cast<std::chrono::milliseconds>(fullRun).count() << " ms\n";

  std::mt19937 random(kSeed);
  // Kill moments are spread evenly from 0 to 110% of the full run in microseconds, so some kills
  // land after the save is done. For example, a 2000 ms run gives 0 to 2,200,000 µs.
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(fullRun).count() * 11 / 10);
  int keptOld = 0;
  int foundNew = 0;
  int absent = 0;
  int mixed = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    { std::ofstream(target, std::ios::binary | std::ios::trunc) << oldText; }
    const pid_t child = StartConvert(cli, big, target);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    WaitFor(child);
    // An absent target is counted here and later fails the test.
    if (!fs::exists(target)) {
      ++absent;
      continue;
    }
    const std::string now = ReadFile(target);
    if (now == oldText)
      ++keptOld;
    else if (now == newText)
      ++foundNew;
    else
      ++mixed;
  }
  // Counted before the final save, so the summary shows both what the kills left and whether the
  // next save removes it.
  const std::size_t leftBehind = Temporaries(folder).size();

  // The last save runs to its end over whatever the final kill left in place.
  const int finished = WaitFor(StartConvert(cli, big, target));
  const std::vector<std::string> remaining = Temporaries(folder);
  std::cout << kKills << " kills (seed " << kSeed << "): " << keptOld << " old file, " << foundNew << " new file, "
            << absent << " absent, " << mixed << " mixed; " << leftBehind
            << " temporary files left by the kills, " << remaining.size() << " after the next save\n";

  // Temporaries left by the kills alone do not fail the run. Only a mixed or absent target, or a
  // temporary that is still there after the final save, makes ok false.
  bool ok = mixed == 0 && absent == 0 && remaining.empty();
  if (finished != 0 || ReadFile(target) != newText) {
    std::cerr << "the save after the kills did not write the new file\n";
    ok = false;
  }
  for (const std::string& name : remaining) std::cerr << "left behind: " << name << '\n';
  fs::remove_all(folder);
  return ok ? 0 : 1;
}
