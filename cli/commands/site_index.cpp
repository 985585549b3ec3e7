/*
 * Builds the HTML lines of a results site's front page: a plain list of links, or a live index
 * that groups links under section headings and can act as a rotating results board. Both builders
 * start with AddHead, which writes the document head with the font, text colour, size and
 * background taken from the competition settings. The live index adds its own rules for section
 * headings and the board's frame. AddBoard adds a frame and a script that steps through the pages
 * of the first section that has any, using the address's "#n" as the position. Competition text
 * goes through HtmlText and links through FileNameLink.
 */
#include "commands/site_index.h"

#include <algorithm>
#include <charconv>

#include "commands/site_file_names.h"
#include "reports/web_text.h"
#include "store/colour_tables.h"
#include "store/competition.h"
#include "store/web_font.h"

namespace quenchel {
namespace {

// The list's text size in pixels, and the heading's 4 pixels larger, as on the report
// pages; none when the setting is not a whole number.
std::string SizeRule(std::string_view size, int larger) {
  int value = 0;
  const char* end = size.data() + size.size();
  // The rule is written only when the whole setting parses: "12" with larger 4 gives " font-size:
  // 16px;", while "12px" stops at 'p', so stop differs from end and no rule is written.
  const auto [stop, error] = std::from_chars(size.data(), end, value);
  if (size.empty() || error != std::errc{} || stop != end) return "";
  return " font-size: " + std::to_string(value + larger) + "px;";
}

// extraRules goes into the style block after the common rules, so it can override them.
void AddHead(WebPageLines& lines, const std::string& title, const Settings& settings, std::string_view extraRules,
             int refreshSeconds = 0) {
  const std::string colour(TextColourCode(settings.WebFontColour));
  lines.emplace_back("<!DOCTYPE html>");
  lines.emplace_back("<html>");
  lines.emplace_back("<head>");
  lines.emplace_back("<meta charset=\"utf-8\">");
  // The refresh sits inside noscript, so it applies only where scripts do not run; where they do,
  // the board script's own timer does the reloading.
  if (refreshSeconds > 0)
    lines.push_back("<noscript><meta http-equiv=\"refresh\" content=\"" + std::to_string(refreshSeconds) +
                    "\"></noscript>");
  lines.push_back("<title>" + title + "</title>");
  lines.emplace_back("<style>");
  lines.push_back("html *{ font-family:" + std::string(WebFontNameForPage(settings.WebFontName)) + "; }");
  lines.push_back("h1{color : #" + colour + ";" + SizeRule(settings.WebFontSize, 4) + " text-align: center;}");
  lines.push_back("li, a{color : #" + colour + ";" + SizeRule(settings.WebFontSize, 0) + "}");
  lines.push_back("Body{background-color: #" + std::string(BackgroundColourCode(settings.WebBackColour)) + ";}");
  if (!extraRules.empty()) lines.emplace_back(extraRules);
  lines.emplace_back("</style>");
}

// The board: the page of the list whose place is in the address's "#n" in the frame,
// fetched afresh; after `seconds` the index reloads itself with the next place, so a
// page added meanwhile joins the round. Without scripts the index still reloads itself.
// The links are percent-encoded file names, so they need no escaping in a script.
void AddBoard(WebPageLines& lines, const std::vector<SitePage>& pages, int seconds) {
  // setTimeout takes milliseconds, so 15 seconds becomes "15000".
  const std::string wait = std::to_string(seconds * 1000);
  // With no pages there is nothing to show, only a timer that reloads the index so that pages
  // written later appear.
  if (pages.empty()) {
    lines.push_back("<script>setTimeout(function () { location.reload(); }, " + wait + ");</script>");
    return;
  }
  lines.push_back("<iframe id=\"board\" title=\"Current standings\" src=\"" + FileNameLink(pages.front().fileName) +
                  "\"></iframe>");
  std::string list;
  // Builds the body of a script array literal: pages a.html and b.html give "a.html", "b.html",
  // each in double quotes.
  for (const SitePage& page : pages) list += (list.empty() ? "\"" : ", \"") + FileNameLink(page.fileName) + "\"";
  lines.emplace_back("<script>");
  lines.push_back("var pages = [" + list + "];");
  // A missing or non-numeric hash makes parseInt give NaN, which || 0 turns into 0; the modulo
  // wraps a position left over from a longer list, so "#5" with 3 pages shows page 2.
  lines.emplace_back("var shown = (parseInt(location.hash.slice(1), 10) || 0) % pages.length;");
  // The Date.now() query makes every fetch a new address, so the frame does not show a cached
  // copy.
  lines.emplace_back("document.getElementById(\"board\").src = pages[shown] + \"?\" + Date.now();");
  lines.push_back("setTimeout(function () { location.hash = String((shown + 1) % pages.length); location.reload(); }, " +
                  wait + ");");
  lines.emplace_back("</script>");
}

}  // namespace

WebPageLines BuildLiveIndex(const LiveIndex& index, const Settings& settings) {
  const std::string title =
      index.competitionTitle.empty() ? std::string("Results") : HtmlText(index.competitionTitle);
  // The same displaySeconds value is passed to AddHead below as the scriptless refresh period.
  const bool board = index.displaySeconds > 0;
  std::string rules = "h2, p{color : #" + std::string(TextColourCode(settings.WebFontColour)) + "; text-align: center;}";
  if (board) rules += " iframe{width: 100%; height: 80vh; border: none;}";
  WebPageLines lines;
  AddHead(lines, title, settings, rules, index.displaySeconds);
  lines.emplace_back("</head>");
  lines.emplace_back("<body>");
  lines.push_back("<h1>" + title + "</h1>");
  lines.push_back("<p class=\"updated\">Last updated " + HtmlText(index.updated) + "</p>");
  if (board) {
    // The board uses the first section that has pages, not necessarily the first section; when
    // none has any, AddBoard gets an empty list and writes only its reload timer.
    const auto shown = std::find_if(index.sections.begin(), index.sections.end(),
                                    [](const SiteSection& section) { return !section.pages.empty(); });
    AddBoard(lines, shown == index.sections.end() ? std::vector<SitePage>{} : shown->pages, index.displaySeconds);
  }
  for (const SiteSection& section : index.sections) {
    // A section without pages gets neither heading nor list, so an empty list never appears on the
    // page.
    if (section.pages.empty()) continue;
    lines.push_back("<h2>" + HtmlText(section.heading) + "</h2>");
    lines.emplace_back("<ul>");
    for (const SitePage& page : section.pages)
      lines.push_back("<li><a href=\"" + FileNameLink(page.fileName) + "\">" + HtmlText(page.title) + "</a></li>");
    lines.emplace_back("</ul>");
  }
  lines.emplace_back("</body>");
  lines.emplace_back("</html>");
  return lines;
}

WebPageLines BuildSiteIndex(std::string_view competitionTitle, const Settings& settings,
                            std::span<const SitePage> pages) {
  // The fallback "Results" is a literal and needs no escaping; a given title is escaped.
  const std::string title = competitionTitle.empty() ? std::string("Results") : HtmlText(competitionTitle);
  WebPageLines lines;
  // No extra style rules and no refresh: this page is neither a board nor self-reloading.
  AddHead(lines, title, settings, "");
  lines.emplace_back("</head>");
  lines.emplace_back("<body>");
  lines.push_back("<h1>" + title + "</h1>");
  lines.emplace_back("<ul>");
  for (const SitePage& page : pages)
    lines.push_back("<li><a href=\"" + FileNameLink(page.fileName) + "\">" + HtmlText(page.title) + "</a></li>");
  lines.emplace_back("</ul>");
  lines.emplace_back("</body>");
  lines.emplace_back("</html>");
  return lines;
}

}  // namespace quenchel
