// The results site's front page writes the competition's web font into its style sheet.

#include "commands/site_index.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/competition.h"

namespace quenchel {
namespace {

// The expected lines show which settings reach the style sheet. A plain name like Verdana is
// written as it stands. Three names fall back to Arial: one carrying extra CSS rules, one carrying
// markup that would close the style element, and one with a byte that is not valid UTF-8. A size
// of "20" gives a 24px heading, while the sizes "20</style>" and "1.5" drop the font-size
// declaration. The colour "Blue" is written as #0000FF. After each case, no line may contain a
// script tag or the host named in the second case.
TEST(SiteIndex, WebFontSettingsCannotLeaveTheStyleSheet) {
  const struct {
    std::string name, size, fontLine, headingLine;
  } cases[] = {
      {"Verdana", "20", "html *{ font-family:Verdana; }", "h1{color : #0000FF; font-size: 24px; text-align: center;}"},
      {"x;}body{background:url(//e.vil/x)}", "20", "html *{ font-family:Arial; }",
       "h1{color : #0000FF; font-size: 24px; text-align: center;}"},
      {"Arial</style><script>alert(2)</script>", "20</style>", "html *{ font-family:Arial; }",
       "h1{color : #0000FF; text-align: center;}"},
      {"Caf\xE9", "1.5", "html *{ font-family:Arial; }", "h1{color : #0000FF; text-align: center;}"},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.WebFontName = c.name;
    settings.WebFontSize = c.size;
    settings.WebFontColour = "Blue";
    const WebPageLines lines = BuildSiteIndex("Show", settings, {});
    SCOPED_TRACE(c.name + " / " + c.size);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.fontLine), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.headingLine), lines.end());
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("<script"), std::string::npos);
      EXPECT_EQ(line.find("e.vil"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quenchel
