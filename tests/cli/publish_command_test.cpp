// quenchel-cli publish: the results site from a competition file, its results board, the
// watch that follows the file and its backup, and the last good site kept when a file
// cannot be read.

#include "commands/publish_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_run.h"
#include "commands/live_site.h"
#include "commands/open_competition.h"
#include "commands/report_site.h"
#include "file/competition_file.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "shell/backup_names.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/record.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using clitest::Contains;
using clitest::ReadFile;
using clitest::RunTool;
using clitest::SamplePath;

// Each test works on its own copy of the sample, show.FCR, in a folder named after the test. Tests
// can therefore rewrite or truncate the file without touching the sample or each other.
class PublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the folder path keeps tests apart inside the shared gtest temporary
    // directory.
    folder_ = fs::path(::testing::TempDir()) /
              ("publish-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing the folder before creating it removes anything an earlier run left behind after it
    // ended without TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = (folder_ / "show.FCR").string();
    fs::copy_file(SamplePath(), file_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes the sample under `title` to `path` with the program's own writer.
  static void WriteSampleTitled(const std::string& path, const std::string& title) {
    ScriptedDialogs dialogs;
    Competition competition;
    // An ASSERT inside a void helper only returns from the helper, so a test that calls it carries
    // on after a failure here.
    ASSERT_TRUE(OpenCompetition(competition, SamplePath(), FileStructure::Current, dialogs));
    competition.state.CompetitionTitle = title;
    ASSERT_EQ(SaveCompetitionFile(competition, path, dialogs), 1);
  }

  // Runs the publish command in-process with the fixture's error stream, dialogs and fixed clock.
  // Tests that do not watch use the default-constructed loop.
  int Publish(const PublishRequest& request, const PublishLoop& loop = {}) {
    return RunPublishCommand(request, err_, dialogs_, clock_, loop);
  }

  fs::path folder_;
  std::string file_;
  std::ostringstream err_;
  ScriptedDialogs dialogs_;
  // The fixed time makes the "Last updated" text in every index predictable, as the tests below
  // check.
  FixedClock clock_{LocalDateTime{2026, 4, 18, 9, 30, 5}};
};

TEST_F(PublishTest, PagesAreTheReportPagesAndTheIndexLinksThemWithTheUpdateTime) {
  const std::string site = (folder_ / "site").string();
  ASSERT_EQ(Publish({file_, site}), 0) << err_.str();
  // The same pages as `report --all` writes for the same file at the same time.
  const std::string reports = (folder_ / "reports").string();
  std::ostringstream reportErr;
  // The report site is built with the same dialogs and clock, so its pages must match the
  // published pages byte for byte.
  ASSERT_EQ(RunReportSiteCommand({file_, reports}, reportErr, dialogs_, clock_), 0);
  int pages = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(reports)) {
    // The index is index.html, whose extension is ".html", so only the report pages are counted
    // and compared.
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(ReadFile((fs::path(site) / entry.path().filename()).string()), ReadFile(entry.path().string()));
  }
  // The sample has exactly two reports, so two .htm pages are expected.
  ASSERT_EQ(pages, 2);

  const std::string index = ReadFile((fs::path(site) / "index.html").string());
  EXPECT_TRUE(Contains(index, "<h1>Spring Show 2026</h1>"));
  EXPECT_TRUE(Contains(index, "<p class=\"updated\">Last updated 18/04/2026 09:30:05</p>"));
  EXPECT_TRUE(Contains(index, "<h2>Results</h2>"));
  // Spaces in the page file names appear as %20 in the links.
  EXPECT_TRUE(Contains(index, "<li><a href=\"Open%20Championship%20Results.htm\">Open Championship Results</a></li>"));
  EXPECT_TRUE(Contains(index, "<li><a href=\"Team%20Championship.htm\">Team Championship</a></li>"));
  EXPECT_TRUE(Contains(index, "<h2>Schedules</h2>"));
  EXPECT_TRUE(Contains(index, "<li><a href=\"Schedule%20Young%20Farriers.htm\">Young Farriers</a></li>"));
  EXPECT_TRUE(Contains(ReadFile((fs::path(site) / "Schedule Young Farriers.htm").string()), "Young Farriers"));
  // A request without a display interval must give a static index, with no reload and no script.
  EXPECT_FALSE(Contains(index, "refresh"));
  EXPECT_FALSE(Contains(index, "<script"));
  EXPECT_EQ(dialogs_.Messages().size(), 0u);
}

TEST_F(PublishTest, DisplayMakesEveryPageReloadAndTheIndexCycleThroughTheStandings) {
  const std::string plain = (folder_ / "plain").string();
  const std::string board = (folder_ / "board").string();
  ASSERT_EQ(Publish({file_, plain}), 0);
  // The last value, 15, reappears below as the pages' refresh seconds and as 15000 ms in the
  // index's cycling script.
  ASSERT_EQ(Publish({file_, board, false, 2, 15}), 0) << err_.str();

  const std::string page = "Team Championship.htm";
  std::string expected = ReadFile((fs::path(plain) / page).string());
  // The 24 skipped characters are the length of the charset line with its CRLF. The refresh line
  // is therefore expected directly after it, and otherwise the page must equal the plain one.
  const std::size_t charset = expected.find("<meta charset=\"utf-8\">\r\n");
  ASSERT_NE(charset, std::string::npos);
  expected.insert(charset + 24, "<meta http-equiv=\"refresh\" content=\"15\">\r\n");
  EXPECT_EQ(ReadFile((fs::path(board) / page).string()), expected);

  const std::string index = ReadFile((fs::path(board) / "index.html").string());
  EXPECT_TRUE(Contains(index, "<noscript><meta http-equiv=\"refresh\" content=\"15\"></noscript>"));
  EXPECT_TRUE(Contains(index, "<iframe id=\"board\" title=\"Current standings\" src=\"Open%20Championship%20Results.htm\">"));
  EXPECT_TRUE(Contains(index, "var pages = [\"Open%20Championship%20Results.htm\", \"Team%20Championship.htm\"];"));
  EXPECT_TRUE(Contains(index, "}, 15000);"));
  EXPECT_TRUE(Contains(index, "Last updated 18/04/2026 09:30:05"));
}

TEST_F(PublishTest, AnUnreadableFileIsSkippedAndTheLastGoodSiteStays) {
  const std::string site = (folder_ / "site").string();
  // A LiveSite is built directly so that single Publish calls and their outcomes can be checked
  // without a watch loop.
  LiveSite live({"quenchel-cli publish", {file_}, site}, dialogs_, clock_, DefaultFileWriter(), err_);
  fs::create_directories(site);
  ASSERT_EQ(live.Publish(file_), PublishOutcome::Written);
  const std::string index = ReadFile((fs::path(site) / "index.html").string());
  const std::string page = ReadFile((fs::path(site) / "Team Championship.htm").string());

  // Half of the file, as a copy still under way leaves it.
  const std::string whole = ReadFile(file_);
  // Writing only the first half of the file's bytes must make the reader fail.
  clitest::WriteText(file_, whole.substr(0, whole.size() / 2));
  // The clock moves on, so any rewritten index would carry a different time. Byte equality below
  // then shows that nothing was rewritten.
  clock_.Set(LocalDateTime{2026, 4, 18, 9, 45, 0});
  EXPECT_EQ(live.Publish(file_), PublishOutcome::Unreadable);
  EXPECT_TRUE(Contains(err_.str(), "quenchel-cli publish: skipped '" + file_ +
                                       "': it could not be read; the site stays as it was\n"));
  EXPECT_EQ(ReadFile((fs::path(site) / "index.html").string()), index);
  EXPECT_EQ(ReadFile((fs::path(site) / "Team Championship.htm").string()), page);
  EXPECT_EQ(dialogs_.Messages().size(), 1u);  // the reader's own "File Load Error"
}

TEST_F(PublishTest, APageNoLongerInTheSiteIsRemovedAfterACompleteRound) {
  const std::string site = (folder_ / "site").string();
  LiveSite live({"quenchel-cli publish", {file_}, site}, dialogs_, clock_, DefaultFileWriter(), err_);
  fs::create_directories(site);
  // This page was not written by the site, so removing stale pages must leave it in place.
  clitest::WriteText((fs::path(site) / "notes.htm").string(), "kept: not the site's own");
  ASSERT_EQ(live.Publish(file_), PublishOutcome::Written);
  ASSERT_TRUE(fs::exists(fs::path(site) / "Team Championship.htm"));

  ScriptedDialogs dialogs;
  Competition competition;
  ASSERT_TRUE(OpenCompetition(competition, file_, FileStructure::Current, dialogs));
  ASSERT_TRUE(competition.ReportList.Remove(competition.ReportList.Last()));  // the team report
  ASSERT_EQ(SaveCompetitionFile(competition, file_, dialogs), 1);

  // The second round no longer has the team report. Its old page goes, the other report page and
  // notes.htm stay, and the index no longer links it.
  ASSERT_EQ(live.Publish(file_), PublishOutcome::Written);
  EXPECT_FALSE(fs::exists(fs::path(site) / "Team Championship.htm"));
  EXPECT_TRUE(fs::exists(fs::path(site) / "Open Championship Results.htm"));
  EXPECT_TRUE(fs::exists(fs::path(site) / "notes.htm"));
  EXPECT_FALSE(Contains(ReadFile((fs::path(site) / "index.html").string()), "Team Championship"));
}

// The watch reads whichever of the file and its backup was written last, each time one
// of them changes, and ends when asked to stop.
TEST_F(PublishTest, WatchFollowsTheFileAndItsBackupUntilStopped) {
  const std::string site = (folder_ / "site").string();
  const std::string index = (fs::path(site) / "index.html").string();
  std::vector<std::string> titles;  // the index's title after each look
  int looks = 0;
  bool stop = false;
  const auto title = [&] {
    const std::string text = ReadFile(index);
    // Adding 4 skips the "<h1>" tag itself, so the substring is just the title text.
    const std::size_t from = text.find("<h1>") + 4;
    return text.substr(from, text.find("</h1>") - from);
  };
  // This moves a file's modification time later, making the file the most recently written one.
  // The backup gets +10 s, and the file gets +20 s when it is saved next, so it then wins again.
  const auto touchLater = [](const std::string& path, int seconds) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
  };
  // The first callable answers whether to stop; the second runs once per look. Traced: the first
  // look records the sample title and writes the backup. The second sees the backup and then
  // resaves the file. The third sees the file, and the fourth sees no change and sets stop, giving
  // four titles.
  const PublishLoop loop{[&] { return stop; },
                         [&] {
                           titles.push_back(title());
                           switch (++looks) {
                             case 1: WriteSampleTitled(BackupFileName(file_), "From the backup");
                                     touchLater(BackupFileName(file_), 10); break;
                             case 2: WriteSampleTitled(file_, "Saved again");
                                     touchLater(file_, 20); break;
                             case 3: break;  // nothing changed
                             default: stop = true;
                           }
                         }};
  ASSERT_EQ(Publish({file_, site, true}, loop), 0) << err_.str();
  EXPECT_EQ(titles, (std::vector<std::string>{"Spring Show 2026", "From the backup", "Saved again", "Saved again"}));
  EXPECT_TRUE(Contains(err_.str(), "quenchel-cli publish: stopped\n"));
}

// Every class gets its schedule page from the builder, named after the class and listed
// under "Schedules"; one that cannot be built is left out and told.
TEST_F(PublishTest, ScheduleBuilderGivesEveryClassAPageListedUnderSchedules) {
  const std::string site = (folder_ / "site").string();
  // Each entry is the active class, a colon, and 1 when the table handed to the builder has more
  // than one row.
  std::vector<std::string> built;  // active class and its table's class name, per page
  const SchedulePageBuilder builder = [&built](Competition& competition,
                                               const Grid& table) -> std::optional<WebPageLines> {
    built.push_back(std::to_string(competition.state.ActiveClass) + ":" + std::to_string(table.RowCount() > 1));
    // Returning no page for class 3 makes Publish answer Incomplete, report the class on the error
    // stream and write no page for it.
    if (competition.state.ActiveClass == 3) return std::nullopt;  // a page that cannot be built
    return WebPageLines{"<html>", "<head>", "<meta charset=\"utf-8\">", "</head>",
                        "class " + std::to_string(competition.state.ActiveClass), "</html>"};
  };
  // The 9 in this request shows up as the refresh seconds inserted after the charset line of each
  // schedule page. The builder's lines are joined with CRLF.
  LiveSite live({"quenchel-cli publish", {file_}, site, 9}, dialogs_, clock_, DefaultFileWriter(), err_, builder);
  fs::create_directories(site);
  ASSERT_EQ(live.Publish(file_), PublishOutcome::Incomplete) << err_.str();

  EXPECT_EQ(built, (std::vector<std::string>{"1:1", "2:1", "3:1"}));
  EXPECT_TRUE(Contains(err_.str(), "quenchel-cli publish: left out the schedule of class 3 'Young Farriers'\n"));
  EXPECT_FALSE(fs::exists(fs::path(site) / "Schedule Young Farriers.htm"));
  EXPECT_EQ(ReadFile((fs::path(site) / "Schedule Intermediate.htm").string()),
            "<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<meta http-equiv=\"refresh\" content=\"9\">\r\n"
            "</head>\r\nclass 2\r\n</html>\r\n");
  const std::string index = ReadFile((fs::path(site) / "index.html").string());
  EXPECT_TRUE(Contains(index, "<h2>Schedules</h2>\r\n<ul>\r\n"
                              "<li><a href=\"Schedule%20Open%20Championship.htm\">Open Championship</a></li>\r\n"
                              "<li><a href=\"Schedule%20Intermediate.htm\">Intermediate</a></li>\r\n</ul>"));
  // The board goes round the results, not the schedules.
  EXPECT_TRUE(Contains(index, "var pages = [\"Open%20Championship%20Results.htm\", \"Team%20Championship.htm\"];"));
}

// Each case must exit with status 2, print its message after the command prefix and print nothing
// on standard output.
TEST(PublishCommandLine, RefusesWhatItCannotDo) {
  const std::string sample = SamplePath();
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"publish", sample}, "option '--html-dir DIR' is needed"},
      {{"publish", sample, "--html-dir", ""}, "the folder name is empty"},
      {{"publish", sample, "--html-dir", "x", "--interval", "5"}, "option '--interval' needs '--watch'"},
      {{"publish", sample, "--html-dir", "x", "--watch", "--interval", "0"},
       "option '--interval' needs whole seconds from 1 to 86400, not '0'"},
      {{"publish", sample, "--html-dir", "x", "--display", "soon"},
       "option '--display' needs whole seconds from 1 to 86400, not 'soon'"},
  };
  for (const auto& c : cases) {
    const clitest::CliRun run = RunTool(c.args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "quenchel-cli publish: " + c.message + "\n"));
    EXPECT_TRUE(run.out.empty());
  }
}

TEST_F(PublishTest, AFileThatCannotBeReadFailsOnceAndWritesNothing) {
  const std::string site = (folder_ / "site").string();
  // A missing file exits with 1 and leaves no index behind.
  EXPECT_EQ(Publish({(folder_ / "missing.FCR").string(), site}), 1);
  EXPECT_FALSE(fs::exists(fs::path(site) / "index.html"));
}

}  // namespace
}  // namespace quenchel
