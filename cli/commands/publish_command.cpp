/*
 * Parses the publish options into a PublishRequest, then RunPublishCommand makes the folder and
 * drives one LiveSite. Without --watch it publishes once from the named file. With --watch it
 * stamps the file and its backup (existence, write time, size), publishes from the newer one, and
 * after each wait takes fresh stamps, publishing again only when they differ. The stop check and
 * the wait come in through PublishLoop, so tests can replace both; the real wait sleeps in 100 ms
 * slices, so a stop is seen within about one slice.
 */
#include "commands/publish_command.h"

#include <array>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "commands/live_site.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "platform/clock.h"
#include "shell/backup_names.h"
#include "stop_signals.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCommand = "quenchel-cli publish";
// Also the upper bound for --display, which is why both option messages say 86400.
constexpr int kLongestWait = 24 * 60 * 60;  // seconds; a day between looks is already no watch
constexpr int kPauseSlice = 100;            // milliseconds; how soon a stop is noticed

constexpr std::string_view kPublishUsage =
    "Usage: quenchel-cli publish FILE --html-dir DIR [--watch] [--interval S] [--display N]\n"
    "Writes the results site of the competition file FILE into DIR: the web page of every\n"
    "trusted report, named after the report, the schedule page of every class, named\n"
    "'Schedule ' and the class name, and an index.html with the competition title and the\n"
    "time of the last update, linking them. Every page is written whole, so a web server\n"
    "never serves half a page.\n"
    "\n"
    "Options:\n"
    "  --html-dir DIR  the folder for the site (made when missing)\n"
    "  --watch         keep going: write the site again whenever FILE or its backup (.BAK)\n"
    "                  changes, from whichever changed last, until stopped with Ctrl+C or\n"
    "                  SIGTERM; a file that cannot be read is skipped with a line on\n"
    "                  standard error and the last good site stays\n"
    "  --interval S    with --watch: look at the files every S seconds (default 2)\n"
    "  --display N     make the site a results board for a screen: every page reloads\n"
    "                  itself every N seconds and the index shows each report in turn\n"
    "  -h, --help      show this help\n"
    "\n"
    "Exit status 1 when FILE cannot be read, a report or schedule was left out or a page\n"
    "cannot be written (without --watch); 0 when a watch is stopped.\n";

// Prints the message and then the whole usage text, and answers kExitUsage.
int UsageError(std::ostream& err, std::string_view message) {
  err << kCommand << ": " << message << '\n' << kPublishUsage;
  return kExitUsage;
}

// A whole number of seconds from 1 to a day.
std::optional<int> Seconds(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // stop != end rejects trailing text: "2" gives 2, but "2s" and "1.5" stop early and fail, as do
  // "0" and "90000" through the range test.
  if (text.empty() || error != std::errc{} || stop != end || value < 1 || value > kLongestWait) return std::nullopt;
  return value;
}

// What a look at a file sees: a change of time or size is a change of the file.
struct FileStamp {
  // The default stamp stands for a missing file, and the defaulted == compares all three fields,
  // so two looks at a missing file compare equal.
  bool exists = false;
  fs::file_time_type time{};
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  // A file whose time or size cannot be read gets the missing stamp, so Newest then picks the
  // other path.
  if (error) return {};
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return {};
  return {true, time, size};
}

// The competition file and its backup, and which of them to read: the one written last
// (the file itself when both were written at once or neither is there).
class WatchedFiles {
 public:
  explicit WatchedFiles(const std::string& file) : paths_{file, BackupFileName(file)} {}

  std::array<FileStamp, 2> Look() const { return {StampOf(paths_[0]), StampOf(paths_[1])}; }

  const std::string& Newest(const std::array<FileStamp, 2>& stamps) const {
    // Equal write times pick the file, and so does the case where neither exists, because
    // paths_[0] is the fallback.
    const bool backupNewer = stamps[1].exists && (!stamps[0].exists || stamps[1].time > stamps[0].time);
    return paths_[backupNewer ? 1 : 0];
  }

  const std::array<std::string, 2>& Paths() const noexcept { return paths_; }

 private:
  std::array<std::string, 2> paths_;
};

int RunPublishArguments(const CommandArguments& args, std::ostream& /*out*/, std::ostream& err) {
  // The command takes exactly one FILE, so files[0] exists; the folder is filled in once it has
  // been checked.
  PublishRequest request{args.files[0], "", args.Has("--watch")};
  const std::optional<std::string> folder = args.Value("--html-dir");
  if (!folder) return UsageError(err, "option '--html-dir DIR' is needed");
  if (folder->empty()) return UsageError(err, "the folder name is empty");
  request.folder = *folder;
  if (const std::optional<std::string> interval = args.Value("--interval")) {
    // The interval only sets the watch's wait, so without --watch it is refused rather than
    // ignored.
    if (!request.watch) return UsageError(err, "option '--interval' needs '--watch'");
    const std::optional<int> seconds = Seconds(*interval);
    if (!seconds) return UsageError(err, "option '--interval' needs whole seconds from 1 to 86400, not '" + *interval + "'");
    request.intervalSeconds = *seconds;
  }
  // --display shapes the pages themselves, so it is accepted with or without --watch.
  if (const std::optional<std::string> display = args.Value("--display")) {
    const std::optional<int> seconds = Seconds(*display);
    if (!seconds) return UsageError(err, "option '--display' needs whole seconds from 1 to 86400, not '" + *display + "'");
    request.displaySeconds = *seconds;
  }

  ConsoleDialogs dialogs(err);
  const SystemClock clock;
  const StopSignals signals;
  // The wait lambda holds request by reference; request and signals both outlive the
  // RunPublishCommand call that uses the loop.
  const PublishLoop loop{&StopSignals::Requested,
                         [&request] { WaitUnlessStopped(request.intervalSeconds, &StopSignals::Requested); }};
  return RunPublishCommand(request, err, dialogs, clock, loop);
}

}  // namespace

void WaitUnlessStopped(int seconds, const std::function<bool()>& stopRequested) {
  // Counts milliseconds in 100 ms slices and asks before each slice: 2 seconds is at most 20
  // slices, and the largest interval, 86,400,000 ms, still fits in an int.
  for (int waited = 0; waited < seconds * 1000 && !stopRequested(); waited += kPauseSlice)
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseSlice));
}

int RunPublishCommand(const PublishRequest& request, std::ostream& err, Dialogs& dialogs, const Clock& clock,
                      const PublishLoop& loop, FileWriter& writer) {
  const WatchedFiles files(request.file);
  // The target lists both the file and its backup, since a watch round may read either of them.
  SiteTarget target{kCommand, {files.Paths().begin(), files.Paths().end()}, request.folder, request.displaySeconds};
  std::error_code error;
  // An existing folder is not an error here; only a failure to make a missing one stops the
  // command.
  fs::create_directories(target.folder, error);
  if (error) {
    err << kCommand << ": cannot create the folder '" << request.folder << "': " << error.message() << '\n';
    return kExitFailure;
  }

  // Handing over the schedule page builder gives this site schedule pages, which the report --all
  // site does not have.
  LiveSite site(std::move(target), dialogs, clock, writer, err, ProgramSchedulePage(kCommand, clock, err));
  if (!request.watch) {
    // Once, from the file named: its backup is read only by a watch.
    return site.Publish(request.file) == PublishOutcome::Written ? kExitSuccess : kExitFailure;
  }

  // The stamps are taken before each read, so a file that changes while it is read is
  // read again at the next look.
  std::array<FileStamp, 2> seen = files.Look();
  // The first round runs before any change is seen; like every watch round, its outcome is ignored
  // and the watch goes on.
  site.Publish(files.Newest(seen));
  while (!loop.stopRequested()) {
    loop.waitForNextLook();
    // Asked again after the wait, so a stop during the wait does not start another round.
    if (loop.stopRequested()) break;
    const std::array<FileStamp, 2> now = files.Look();
    // Unchanged stamps skip the round, so a round that failed is retried only once either file
    // changes again.
    if (now == seen) continue;
    seen = now;
    site.Publish(files.Newest(now));
  }
  err << kCommand << ": stopped\n";
  return kExitSuccess;
}

CliCommand PublishCliCommand() {
  // "--watch" is checked with Has and the others are read with Value; the 1 matches the single
  // FILE read through files[0].
  return {"publish",
          "write the results site of a competition file and, with --watch, keep it up to date",
          kPublishUsage,
          {"--watch"},
          {"--html-dir", "--interval", "--display"},
          1,
          &RunPublishArguments};
}

}  // namespace quenchel
