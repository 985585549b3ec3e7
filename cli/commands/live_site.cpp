#include "commands/live_site.h"

#include <filesystem>
#include <system_error>

#include "commands/open_competition.h"
#include "platform/clock.h"
#include "store/competition.h"

namespace quenchel {

PublishOutcome LiveSite::Publish(const std::string& source) {
  Competition competition;
  if (!OpenCompetition(competition, source, FileStructure::Current, dialogs_)) {
    err_ << target_.command << ": skipped '" << source << "': it could not be read; the site stays as it was\n";
    return PublishOutcome::Unreadable;
  }

  // The folder again each round: a web server's folder may have been emptied and removed.
  std::error_code folderError;
  std::filesystem::create_directories(target_.folder, folderError);
  UniqueFileNames names;
  SitePages results = WriteReportPages(competition, target_, dialogs_, clock_, writer_, err_, names);
  LiveIndex index{competition.state.CompetitionTitle, FormatDateTime(clock_.Now()), {}, target_.refreshSeconds};
  index.sections.push_back({"Results", results.pages});
  if (schedulePage_) {
    const SitePages schedules =
        WriteSchedulePages(competition, target_, dialogs_, writer_, err_, names, schedulePage_);
    index.sections.push_back({"Schedules", schedules.pages});
    results.complete = results.complete && schedules.complete;
  }

  // The index itself is the board when the pages refresh themselves: its own script (or,
  // without scripts, its own refresh) brings it back, so it gets no second refresh.
  SiteTarget indexTarget = target_;
  indexTarget.refreshSeconds = 0;
  if (!WriteSitePage(competition, indexTarget, dialogs_, writer_, std::string(kSiteIndexName),
                     BuildLiveIndex(index, competition.settings), err_))
    return PublishOutcome::Failed;

  std::set<std::string> now;
  for (const SiteSection& section : index.sections)
    for (const SitePage& page : section.pages) now.insert(page.fileName);
  if (!results.complete) {
    // A page that failed to be written may be an earlier round's good page: keep them all.
    written_.insert(now.begin(), now.end());
    return PublishOutcome::Incomplete;
  }
  for (const std::string& old : written_) {
    if (now.contains(old)) continue;
    std::error_code error;
    std::filesystem::remove(target_.folder / old, error);
  }
  written_ = std::move(now);
  return PublishOutcome::Written;
}

}  // namespace quenchel
