#pragma once
// The front page of a results site: the competition title and one link per report page,
// in the competition's web font and colours.

#include <span>
#include <string>
#include <vector>

#include "reports/web_page.h"

namespace quenchel {

struct Settings;

inline constexpr std::string_view kSiteIndexName = "index.html";

struct SitePage {
  std::string title;     // the report title, Windows-1252 as the competition holds it
  std::string fileName;  // UTF-8, relative to the index
};

// UTF-8 lines; every text from the competition is escaped.
WebPageLines BuildSiteIndex(std::string_view competitionTitle, const Settings& settings,
                            std::span<const SitePage> pages);

// The front page `publish` keeps current: the title, when the site was last brought up to
// date, and a list of links for each kind of page (results, schedules). A list without
// pages is left out.
struct SiteSection {
  std::string heading;  // "Results", "Schedules"
  std::vector<SitePage> pages;
};

struct LiveIndex {
  std::string_view competitionTitle;
  std::string updated;                // "dd/mm/yyyy hh:mm:ss"
  std::vector<SiteSection> sections;
  // Above 0: the page is a results board for a screen. It shows each page of the first
  // section in turn for that many seconds, each time fetched afresh, and reloads itself
  // after the last one so that new pages join the round.
  int displaySeconds = 0;
};

WebPageLines BuildLiveIndex(const LiveIndex& index, const Settings& settings);

}  // namespace quenchel
