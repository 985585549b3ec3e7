/*
 * Writes the one-shot results site: it opens the file, refuses a competition without reports,
 * makes the folder, writes each report's page, then the index built from the pages actually
 * written. The index is written even when some report was left out, and the exit is 1 when the
 * index fails or the site is incomplete.
 */
#include "commands/report_site.h"

#include <filesystem>
#include <system_error>

#include "commands/open_competition.h"
#include "commands/site_index.h"
#include "commands/site_pages.h"
#include "exit_status.h"
#include "platform/dialogs.h"
#include "store/competition.h"

namespace quenchel {

int RunReportSiteCommand(const ReportSiteRequest& request, std::ostream& err, Dialogs& dialogs, const Clock& clock,
                         FileWriter& writer) {
  Competition competition;
  if (!OpenCompetition(competition, request.file, FileStructure::Current, dialogs)) return kExitFailure;
  if (competition.ReportList.Count() == 0) {
    dialogs.ShowInfo("Reports", "There are no Reports");
    return kExitFailure;
  }

  const SiteTarget target{"quenchel-cli report", {request.file}, request.folder};
  std::error_code error;
  std::filesystem::create_directories(target.folder, error);
  if (error) {
    err << target.command << ": cannot create the folder '" << request.folder << "': " << error.message() << '\n';
    return kExitFailure;
  }

  UniqueFileNames names;
  const SitePages site = WriteReportPages(competition, target, dialogs, clock, writer, err, names);
  const WebPageLines index = BuildSiteIndex(competition.state.CompetitionTitle, competition.settings, site.pages);
  // The index comes after the pages, so it links only pages that were written.
  if (!WriteSitePage(competition, target, dialogs, writer, std::string(kSiteIndexName), index, err))
    return kExitFailure;
  return site.complete ? kExitSuccess : kExitFailure;
}

}  // namespace quenchel
