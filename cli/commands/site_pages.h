#pragma once
// Writing the pages of a results site: every trusted report's page into one folder,
// each page whole and at once (a web server never serves half a page), and never over
// the competition file being read. Shared by `report --all` and `publish`.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/site_file_names.h"
#include "commands/site_index.h"
#include "file/atomic_file.h"
#include "reports/web_page.h"

namespace quenchel {

class Clock;
class Competition;
class Dialogs;
class Grid;

struct SiteTarget {
  std::string_view command;              // names the tool in every line on `err`
  std::vector<std::string> inputFiles;   // the files read; a page may never replace one
  std::filesystem::path folder;
  int refreshSeconds = 0;                // above 0: every page reloads itself this often
};

struct SitePages {
  std::vector<SitePage> pages;  // in report order, one per page written
  bool complete = true;         // false when a report was left out or a page not written
};

// The page lines with a `<meta http-equiv="refresh">` of that many seconds after the
// character set line (or the `<head>` line); unchanged when `seconds` is not above 0.
WebPageLines WithSelfRefresh(WebPageLines lines, int seconds);

// Writes one page into the target's folder (with the target's refresh), telling the
// reason on `err` when it cannot.
bool WriteSitePage(Competition& competition, const SiteTarget& target, Dialogs& dialogs, FileWriter& writer,
                   const std::string& fileName, const WebPageLines& lines, std::ostream& err);

// Writes the page of every trusted report, named after the report. A report that is not
// trusted, or that would leave out a competitor without a team, is left out after its
// message and a note on `err`. File names are claimed from `names`, which a site shares
// between all its pages.
SitePages WriteReportPages(Competition& competition, const SiteTarget& target, Dialogs& dialogs,
                           const Clock& clock, FileWriter& writer, std::ostream& err, UniqueFileNames& names);

// Builds a class's schedule page from its PlaceTable of every round; the class is the
// competition's active class while it runs. Nothing when the page cannot be built (the
// builder tells why on its own).
using SchedulePageBuilder =
    std::function<std::optional<WebPageLines>(Competition& competition, const Grid& placeTable)>;

// The program's schedule page, built at the clock's time; a page that cannot be built is
// told on `err` with the command's name.
SchedulePageBuilder ProgramSchedulePage(std::string_view command, const Clock& clock, std::ostream& err);

// Writes the schedule page of every class, in order of class number, named "Schedule "
// and the class name, each listed under the class name. A page that cannot be built is
// left out with a note on `err`.
SitePages WriteSchedulePages(Competition& competition, const SiteTarget& target, Dialogs& dialogs,
                             FileWriter& writer, std::ostream& err, UniqueFileNames& names,
                             const SchedulePageBuilder& buildPage);

}  // namespace quenchel
