// The schedule web page: line for line against a fixture for a class of two rounds, one
// heading block for one round, free places, hidden striker and team columns, escaped
// competition text, and the font rules of the style sheet.

#include "schedule/schedule_web_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "file/atomic_file.h"
#include "schedule_fixture.h"

namespace quenchel {
namespace {

// Every build uses one fixed creation time, so each page depends only on the competition and the
// table.
constexpr LocalDateTime kCreated{2026, 4, 18, 9, 30, 0};

// The fixture file's lines, its CR LF line ends taken off.
WebPageLines FixtureLines(const std::string& name) {
  const auto text = ReadWholeFile(std::string(QUENCHEL_TEST_DATA) + "/web/" + name);
  // A missing fixture fails here and reads as empty text, so the test goes on to a size mismatch
  // rather than stopping.
  EXPECT_TRUE(text.has_value()) << name;
  WebPageLines lines;
  std::istringstream in(text.value_or(""));
  // getline splits on '\n' only, which leaves a '\r' at the end of each CR LF line. A last line
  // without a line end is still read, and a final line end adds no empty line.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Sets up one class in ScheduleFixture with competitors 501 and 502 entered and placed in
// different rounds. Each test then renders pages from the model's place table.
class ScheduleWebPageTest : public ::testing::Test {
 protected:
  ScheduleWebPageTest() {
    data.competition.state.CompetitionTitle = "County Show";
    data.Enter(501, 1, "Bob Hall");
    data.Enter(502, 1);
    // Ann Smith at round 1, fire 1 and Bob Hall at round 2, fire 2.
    Placed(501, "1", "1", "Bob Hall", "08:00", "09:00", " 1 LF Horse A");
    Placed(502, "2", "2", "", "10:00", "11:00", " 2 LF Horse B");
  }

  // Writes round, fire, striker, start, finish and foot into the competitor's class 1 schedule
  // record, along with "Y" in cell 5 and "1" in cell 12. The record is dereferenced unchecked, so
  // the competitor must have been entered first.
  void Placed(int competitor, const std::string& round, const std::string& fire, const std::string& striker,
              const std::string& start, const std::string& finish, const std::string& foot) {
    DSNode* record = data.competition.ScheduleList.FindKey2(std::to_string(competitor), "1");
    for (const auto& [cell, text] : std::vector<std::pair<int, std::string>>{
             {2, round}, {3, fire}, {4, striker}, {5, "Y"}, {6, start}, {7, finish}, {8, foot}, {12, "1"}})
      record->SetCell(cell, text);
  }

  // The page is built from the table the model has just made for roundChoice. An unexpected error
  // fails the test and yields no lines, so the later comparisons fail rather than throw.
  WebPageLines Build(std::string_view roundChoice) {
    data.model.BuildPlaceTable(roundChoice, 1);
    ScheduleWebPage page = BuildScheduleWebPage(data.competition, data.model.Table(), kCreated);
    EXPECT_TRUE(page.error.empty()) << page.error;
    return page.lines.value_or(WebPageLines{});
  }

  // Counts whole lines equal to line, so a matching substring inside a longer line does not count.
  static long Count(const WebPageLines& lines, std::string_view line) {
    return std::count(lines.begin(), lines.end(), line);
  }

  ScheduleFixture data;
};

TEST_F(ScheduleWebPageTest, TwoRoundsGiveTheCompetitionRowTwoHeadingBlocksThePlacesAndTheClosingBlock) {
  const WebPageLines lines = Build("All Rounds");
  const WebPageLines expected = FixtureLines("schedule-two-rounds.htm");
  ASSERT_EQ(lines.size(), expected.size());
  // The message numbers lines from 1, so it matches the fixture file's line numbers in an editor.
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(ScheduleWebPageTest, OneRoundHasOneHeadingBlockAndItsOwnPlaces) {
  const WebPageLines lines = Build("2");
  // For a single round only the sized form of the note line appears, and the plain form must be
  // absent.
  EXPECT_EQ(Count(lines, "<h2 align=\"center\">Please Note: Details may change at short notice</h2></td>"), 0);
  EXPECT_EQ(Count(lines, "<h2 Font-size: 24px; align=\"center\">Please Note: Details may change at short notice</h2></td>"),
            1);
  EXPECT_EQ(Count(lines, "<h1 Font-size: 24px; align=\"center\">   Round : 2,   Start : 10:00,   Finish : 11:00,   "
                         "Date : 15/02/2007</h1></td>"),
            1);
  // Bob Hall appears once, as round 2's competitor. Ann Smith, who has Bob Hall as her striker, is
  // placed only in round 1 and must not appear.
  EXPECT_EQ(Count(lines, "<td><p>Bob Hall</p></td>"), 1);
  EXPECT_EQ(Count(lines, "<td><p>Ann Smith</p></td>"), 0);
  // The head with the competition row, one block of 38 lines, two places, closing block, last lines.
  EXPECT_EQ(lines.size(), 22u + 38u + 2u * 10u + 16u + 4u);
}

// Setting class cells 18 and 19 to "0" hides two columns. Their heading and place cells then read
// "&nbsp;" in the fifth and sixth positions.
TEST_F(ScheduleWebPageTest, FreePlacesAndHiddenColumnsGiveEmptyCells) {
  data.SetClassCell(1, 18, "0");
  data.SetClassCell(1, 19, "0");
  const WebPageLines lines = Build("1");
  // Rows: the heading row of the block, then round 1's two places; the second is free.
  const auto heading = std::find(lines.begin(), lines.end(), "<td><p>&nbsp;&nbsp;&nbsp;Fire</p></td>");
  ASSERT_NE(heading, lines.end());
  const WebPageLines headingRow(heading, heading + 8);
  EXPECT_EQ(headingRow, (WebPageLines{"<td><p>&nbsp;&nbsp;&nbsp;Fire</p></td>", "<td><p>Index/Foot/Horse</p></td>",
                                      "<td><p>No.</p></td>", "<td><p>Competitor</p></td>", "<td><p>&nbsp;</p></td>",
                                      "<td><p>&nbsp;</p></td>", "<td><p>Start</p></td>", "<td><p>Finish</p></td>"}));
  // Each table row spans ten lines, eight of which are cells. So heading+10 is round 1's first
  // place and heading+20 its second, matching the ten lines per place counted for the round 2
  // page.
  const WebPageLines placed(heading + 10, heading + 18);
  EXPECT_EQ(placed, (WebPageLines{"<td><p>&nbsp;&nbsp;&nbsp;North</p></td>", "<td><p> 1 LF Horse A</p></td>",
                                  "<td><p>501</p></td>", "<td><p>Ann Smith</p></td>", "<td><p>&nbsp;</p></td>",
                                  "<td><p>&nbsp;</p></td>", "<td><p>08:00</p></td>", "<td><p>09:00</p></td>"}));
  // Fire 2 has no forge record: its title is the lookup's text.
  const WebPageLines free(heading + 20, heading + 28);
  // A free place still shows its start and finish times; all its other cells are empty.
  EXPECT_EQ(free, (WebPageLines{"<td><p>&nbsp;&nbsp;&nbsp;Unallocated in Schedule</p></td>", "<td><p>&nbsp;</p></td>",
                                "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>", "<td><p>&nbsp;</p></td>",
                                "<td><p>&nbsp;</p></td>", "<td><p>08:00</p></td>", "<td><p>09:00</p></td>"}));
}

// The competitor name, team, class name and competition title are escaped for &, <, > and the
// double quote. With font size 12, the rules read h1 16px, h2 8px and p 12px. Of this font name,
// only "Arial" reaches the html rule, and none of the style or script text after it does.
TEST_F(ScheduleWebPageTest, CompetitionTextIsEscapedAndTheFontRulesAreKept) {
  Competition& competition = data.competition;
  competition.CompetitorList.FindKey("501")->SetCell(2, "Smith & <Sons>");
  competition.CompetitorList.FindKey("501")->SetCell(3, "R&B");
  competition.ClassList.FindKey("1")->SetCell(1, "Open <A>");
  competition.state.CompetitionTitle = "Show & \"Fair\"";
  competition.settings.WebFontName = "Arial;}</style><script>";
  competition.settings.WebFontSize = "12";
  const WebPageLines lines = Build("1");
  // Indices count from 0, so lines.at(3) is the page's fourth line.
  EXPECT_EQ(lines.at(3), "<meta charset=\"utf-8\">");
  EXPECT_EQ(lines.at(4), "<Title>Open &lt;A&gt;</title>");
  EXPECT_EQ(lines.at(8), "html *{ line-height: 1.25;  font-family:Arial;margin:0;}");
  EXPECT_EQ(lines.at(10), "h1{color : #0000FF; font-style : normal;  font-weight: bold;    font-size: 16px; } ");
  EXPECT_EQ(lines.at(11), "h2{color : #0000FF; font-style : normal;  font-weight: bold;    font-size: 8px; } ");
  EXPECT_EQ(lines.at(12), "p {color : #0000FF; font-style : normal;  font-weight: bold;    font-size: 12px; } ");
  EXPECT_EQ(lines.at(20), "<h1 Font-size: 16px; align=\"center\">Show &amp; &quot;Fair&quot;</h1></td>");
  EXPECT_EQ(Count(lines, "<h1 align=\"center\">Open &lt;A&gt;</h1></td>"), 1);
  EXPECT_EQ(Count(lines, "<td><p>Ann Smith &amp; &lt;Sons&gt;</p></td>"), 1);
  EXPECT_EQ(Count(lines, "<td><p>R&amp;B</p></td>"), 1);
}

// A size with a fraction, an empty size, a size with a leading space and one beyond int range each
// give no lines and are named in the error. With a valid size but active class 9, the build also
// gives no lines, and its error is empty.
TEST_F(ScheduleWebPageTest, ASizeThatIsNoWholeNumberOrAMissingClassBuildsNothing) {
  // The table is built once and reused for every attempt, so only the settings and the class
  // change between builds.
  data.model.BuildPlaceTable("All Rounds", 1);
  for (const std::string size : {"20.5", "", " 20", "99999999999"}) {
    data.competition.settings.WebFontSize = size;
    const ScheduleWebPage page = BuildScheduleWebPage(data.competition, data.model.Table(), kCreated);
    EXPECT_FALSE(page.lines.has_value()) << size;
    EXPECT_EQ(page.error, "'" + size + "' is not a valid integer value");
  }
  data.competition.settings.WebFontSize = "20";
  data.competition.state.ActiveClass = 9;
  const ScheduleWebPage page = BuildScheduleWebPage(data.competition, data.model.Table(), kCreated);
  EXPECT_FALSE(page.lines.has_value());
  EXPECT_EQ(page.error, "");
}

}  // namespace
}  // namespace quenchel
