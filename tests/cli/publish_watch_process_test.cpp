// The live results site end to end: `quenchel-cli publish --watch` runs as a process of
// its own while this test, a second process, rewrites the competition file and its
// backup ten times (once leaving half a file), and every page is checked after each
// change; then SIGTERM stops it cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "cli_run.h"
#include "commands/open_competition.h"
#include "commands/report_site.h"
#include "file/competition_file.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "shell/backup_names.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using clitest::Contains;
using clitest::ReadFile;

// The publisher as a child process, its error output in a file.
class Publisher {
 public:
  Publisher(const std::string& file, const std::string& site, const std::string& errFile) {
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) dup2(fd, STDERR_FILENO);
      execl(QUENCHEL_CLI_PATH, QUENCHEL_CLI_PATH, "publish", file.c_str(), "--html-dir", site.c_str(), "--watch",
            "--interval", "1", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Publisher() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Sends SIGTERM and answers the exit status, or -1 when it did not end within 10 s.
  int Terminate() {
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
};

// Polls until the condition holds; false after 20 s.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// The page with its creation time blanked: the publisher runs on the real clock.
std::string WithoutTime(const std::string& page) {
  static const std::regex kTime(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
  return std::regex_replace(page, kTime, "TIME");
}

// Writes the sample under `title` to `path` with the program's own (whole-file) writer.
void WriteTitled(const std::string& path, const std::string& title) {
  ScriptedDialogs dialogs;
  Competition competition;
  ASSERT_TRUE(OpenCompetition(competition, clitest::SamplePath(), FileStructure::Current, dialogs));
  competition.state.CompetitionTitle = title;
  ASSERT_EQ(SaveCompetitionFile(competition, path, dialogs), 1);
}

// Every report page of the site is the page `report --all` writes for `source`, every
// schedule page the one `schedule --html` writes, the index names `title` and links
// exactly the pages there, and nothing else is in the folder.
void ExpectSiteOf(const fs::path& site, const std::string& source, const std::string& title,
                  const fs::path& reference) {
  fs::remove_all(reference);
  ScriptedDialogs dialogs;
  const SystemClock clock;
  std::ostringstream err;
  ASSERT_EQ(RunReportSiteCommand({source, reference.string()}, err, dialogs, clock), 0) << err.str();
  const std::pair<const char*, const char*> classes[] = {
      {"1", "Schedule Open Championship.htm"}, {"2", "Schedule Intermediate.htm"}, {"3", "Schedule Young Farriers.htm"}};
  for (const auto& [number, page] : classes)
    ASSERT_EQ(clitest::RunTool({"schedule", source, "--class", number, "--html", (reference / page).string()}).status, 0);
  std::set<std::string> expected{"index.html"};
  for (const fs::directory_entry& entry : fs::directory_iterator(reference))
    if (entry.path().extension() == ".htm") expected.insert(entry.path().filename().string());
  ASSERT_EQ(expected.size(), 6u);  // the index, two reports and three schedules
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(site)) found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);

  const std::string index = ReadFile((site / "index.html").string());
  EXPECT_TRUE(Contains(index, "<h1>" + title + "</h1>"));
  EXPECT_TRUE(Contains(index, "</html>"));
  for (const std::string& name : expected) {
    if (name == "index.html") continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(Contains(index, "<a href=\"" + std::regex_replace(name, std::regex(" "), "%20") + "\">"));
    EXPECT_EQ(WithoutTime(ReadFile((site / name).string())), WithoutTime(ReadFile((reference / name).string())));
  }
}

TEST(PublishWatchProcess, FollowsTenRewritesOfTheFileAndItsBackupAndStopsOnSigterm) {
  testsupport::TempFolder folder;
  const std::string file = folder.File("show.FCR");
  const std::string backup = BackupFileName(file);
  const fs::path site = folder.Path() / "site";
  const fs::path reference = folder.Path() / "reference";
  const std::string errFile = folder.File("publish.err");
  WriteTitled(file, "Round 0");

  Publisher publisher(file, site.string(), errFile);
  const auto indexShows = [&](const std::string& title) {
    return Contains(ReadFile((site / "index.html").string()), "<h1>" + title + "</h1>");
  };
  ASSERT_TRUE(Eventually([&] { return indexShows("Round 0"); })) << ReadFile(errFile);
  ExpectSiteOf(site, file, "Round 0", reference);

  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string title = "Round " + std::to_string(round);
    // The backup between saves, the file itself when saved.
    const std::string& written = round % 2 == 0 ? backup : file;
    if (round == 5) {
      // Half a file, as a copy still under way leaves it: skipped, the site stays.
      const std::string whole = ReadFile(file);
      clitest::WriteText(file, whole.substr(0, whole.size() / 2));
      ASSERT_TRUE(Eventually([&] { return Contains(ReadFile(errFile), "skipped '" + file + "'"); }));
      ExpectSiteOf(site, backup, "Round 4", reference);
    }
    WriteTitled(written, title);
    ASSERT_TRUE(Eventually([&] { return indexShows(title); })) << ReadFile(errFile);
    ExpectSiteOf(site, written, title, reference);
  }

  EXPECT_EQ(publisher.Terminate(), 0);
  EXPECT_TRUE(Contains(ReadFile(errFile), "quenchel-cli publish: stopped\n"));
}

}  // namespace
}  // namespace quenchel
