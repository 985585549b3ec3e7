/*
 * Writes the pages of a results site into one folder: one page per report and one schedule page
 * per class, each recorded as a SitePage for the index. Report pages come from
 * ComputeCheckedReport and BuildReportWebPage. Schedule pages come from a ScheduleModel's place
 * table, handed to a caller's SchedulePageBuilder while that class is the active class. Every
 * write goes through WriteSitePage, which refuses a path that is one of the input files, adds the
 * target's self-refresh and reports the writer's reason on failure. A failure marks the result
 * incomplete but the loop goes on, and all file names are claimed from one shared UniqueFileNames.
 */
#include "commands/site_pages.h"

#include <algorithm>

#include "commands/checked_report.h"
#include "commands/site_file_names.h"
#include "error_keeping_writer.h"
#include "output_guard.h"
#include "platform/clock.h"
#include "platform/random_numbers.h"
#include "reports/report_columns.h"
#include "schedule/place_table.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_web_page.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {
namespace {

// Windows-1252 bytes of a report name, printed as they stand like every other message.
std::string ReportLabel(const DSNode& report) {
  return std::string(report.Cell(report_cell::kNumber)) + " '" + std::string(report.Cell(report_cell::kName)) + "'";
}

// Fallback order: the title cell, then the name cell, then e.g. "Report 7" from the report number.
std::string IndexTitle(const DSNode& report, int reportNo) {
  if (!report.Cell(report_cell::kTitle).empty()) return std::string(report.Cell(report_cell::kTitle));
  if (!report.Cell(report_cell::kName).empty()) return std::string(report.Cell(report_cell::kName));
  return "Report " + std::to_string(reportNo);
}

}  // namespace

WebPageLines WithSelfRefresh(WebPageLines lines, int seconds) {
  // With seconds of 0 or below the lines come back untouched.
  if (seconds <= 0) return lines;
  // After the character set, which browsers look for first, else straight after <head>.
  auto at = std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("<meta charset"); });
  // When neither a charset line nor a "<head>" line is found, the refresh goes in as the very
  // first line.
  if (at == lines.end()) at = std::find(lines.begin(), lines.end(), "<head>");
  const std::string refresh = "<meta http-equiv=\"refresh\" content=\"" + std::to_string(seconds) + "\">";
  lines.insert(at == lines.end() ? lines.begin() : at + 1, refresh);
  return lines;
}

bool WriteSitePage(Competition& competition, const SiteTarget& target, Dialogs& dialogs, FileWriter& writer,
                   const std::string& fileName, const WebPageLines& lines, std::ostream& err) {
  const std::string path = (target.folder / fileName).string();
  // Every input file is compared before anything is written; IsInputFile prints its own message.
  for (const std::string& input : target.inputFiles)
    if (IsInputFile(target.command, input, path, err)) return false;
  // The wrapper keeps the reason of a failed write, which SaveWebPage's own return value does not
  // carry.
  ErrorKeepingWriter keeping(writer);
  if (SaveWebPage(competition, dialogs, keeping, path, WithSelfRefresh(lines, target.refreshSeconds)) == 1)
    return true;
  // Only a failed write adds a line here; a failure without one prints nothing more.
  if (!keeping.Error().empty()) err << target.command << ": " << keeping.Error() << '\n';
  return false;
}

SitePages WriteReportPages(Competition& competition, const SiteTarget& target, Dialogs& dialogs,
                           const Clock& clock, FileWriter& writer, std::ostream& err, UniqueFileNames& names) {
  // The numbers first: computing a report reorders the class list, not the report list,
  // but the loop should not depend on that. A number given twice names the first report
  // of that number, as everywhere else, so it gets one page.
  std::vector<int> numbers;
  for (const DSNode& report : competition.ReportList) {
    const int number = ReadInt(report.Cell(report_cell::kNumber));
    // Keeps first-seen order and drops repeats: report numbers 3, 1, 3 give 3, 1.
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }

  SitePages site;
  for (const int number : numbers) {
    const CheckedReport checked = ComputeCheckedReport(competition, number, dialogs);
    // A report that is not shown is still named in the note through checked.report.
    if (!checked.shown) {
      err << target.command << ": left out report " << ReportLabel(*checked.report) << '\n';
      site.complete = false;
      continue;
    }
    const DSNode& report = *checked.report;
    // Names come from the site-wide pool, so a report page and a schedule page with the same stem
    // end up with different file names.
    const std::string fileName =
        names.Claim(SafeFileStem(report.Cell(report_cell::kName), number), kWebPageExtension);
    const WebPageLines page = BuildReportWebPage(
        checked.shown->grid,
        {report, competition.state.CompetitionTitle, checked.shown->columns.keyLines, clock.Now()});
    if (!WriteSitePage(competition, target, dialogs, writer, fileName, page, err)) {
      site.complete = false;
      continue;
    }
    // A page is listed only after it was written, so the index never links to a page that is not
    // there.
    site.pages.push_back({IndexTitle(report, number), fileName});
  }
  return site;
}

SchedulePageBuilder ProgramSchedulePage(std::string_view command, const Clock& clock, std::ostream& err) {
  // The builder keeps references to clock and err and a view of command, so all three must outlive
  // it.
  return [command, &clock, &err](Competition& competition, const Grid& placeTable) {
    ScheduleWebPage page = BuildScheduleWebPage(competition, placeTable, clock.Now());
    // An empty result with an empty error adds nothing here; WriteSchedulePages still notes the
    // left-out class.
    if (!page.lines && !page.error.empty()) err << command << ": " << page.error << '\n';
    return std::move(page.lines);
  };
}

SitePages WriteSchedulePages(Competition& competition, const SiteTarget& target, Dialogs& dialogs,
                             FileWriter& writer, std::ostream& err, UniqueFileNames& names,
                             const SchedulePageBuilder& buildPage) {
  struct ClassEntry {
    int number;
    std::string name;
  };
  std::vector<ClassEntry> classes;
  // Cell 0 is read as the class number and cell 1 as its name.
  for (const DSNode& record : competition.ClassList)
    classes.push_back({ReadInt(record.Cell(0)), std::string(record.Cell(1))});
  // By number: computing a report reorders the class list, and the site's order should
  // not depend on which reports were computed first.
  std::stable_sort(classes.begin(), classes.end(),
                   [](const ClassEntry& a, const ClassEntry& b) { return a.number < b.number; });

  SitePages site;
  // Every path through the loop ends in continue or falls through, so the active class is always
  // restored at the end.
  const int wasActive = competition.state.ActiveClass;
  SeededRandom unused(0);  // the table is only read, never allocated
  for (const ClassEntry& entry : classes) {
    // ScheduleModel works on the active class, so it is switched to each class in turn before the
    // model is built.
    competition.state.ActiveClass = entry.number;
    ScheduleModel model(competition, dialogs, unused);
    model.BuildPlaceTable(kAllRounds, 1);
    const std::optional<WebPageLines> page = buildPage(competition, model.Table());
    if (!page) {
      err << target.command << ": left out the schedule of class " << entry.number << " '" << entry.name << "'\n";
      site.complete = false;
      continue;
    }
    // The "Schedule " prefix keeps a class's stem apart from a report named like the class.
    const std::string fileName = names.Claim(SafeFileStem("Schedule " + entry.name, entry.number), kWebPageExtension);
    if (!WriteSitePage(competition, target, dialogs, writer, fileName, *page, err)) {
      site.complete = false;
      continue;
    }
    site.pages.push_back({entry.name, fileName});
  }
  competition.state.ActiveClass = wasActive;
  return site;
}

}  // namespace quenchel
