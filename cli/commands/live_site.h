#pragma once
// The results site that `quenchel-cli publish` keeps up to date: every trusted report's
// page, every class's schedule page (when given a builder for them) and an index with the
// competition title and the time of the last update. Each round reads the competition afresh and writes every page
// whole; the index comes last, so it never links a page that is not there yet.

#include <ostream>
#include <set>
#include <string>

#include "commands/site_pages.h"

namespace quenchel {

class Clock;
class Dialogs;

enum class PublishOutcome {
  Written,     // every page and the index
  Incomplete,  // the index and the others, after some page was left out or not written
  Unreadable,  // the file could not be read: nothing written, the last site stays
  Failed,      // the index could not be written
};

class LiveSite {
 public:
  // Without `schedulePage` the site has no schedule pages.
  LiveSite(SiteTarget target, Dialogs& dialogs, const Clock& clock, FileWriter& writer, std::ostream& err,
           SchedulePageBuilder schedulePage = {})
      : target_(std::move(target)), dialogs_(dialogs), clock_(clock), writer_(writer), err_(err),
        schedulePage_(std::move(schedulePage)) {}

  // Reads `source` (the competition file or its backup) and writes the site from it.
  // After a complete round, pages this site wrote earlier that are no longer part of it
  // (a report deleted or renamed) are removed; after an incomplete one they all stay.
  PublishOutcome Publish(const std::string& source);

 private:
  SiteTarget target_;
  Dialogs& dialogs_;
  const Clock& clock_;
  FileWriter& writer_;
  std::ostream& err_;
  SchedulePageBuilder schedulePage_;
  std::set<std::string> written_;  // file names written in the last round
};

}  // namespace quenchel
