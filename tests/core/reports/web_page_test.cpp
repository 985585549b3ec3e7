/*
 * Tests the web page written for a report. One BuildReportWebPage form looks up the competition's
 * active report and returns an optional page, setting the status on success. The other form takes
 * a grid and a record of report, title, key and creation time and returns the lines directly.
 * Whole pages are compared with fixture files, and single lines are checked for escaping,
 * character conversion, style rules, colours, key rows and closing rows. SaveWebPage is checked
 * for CR LF output, replacing the file, the default extension and its failure report.
 */
#include "reports/web_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "file/atomic_file.h"
#include "platform/scripted_dialogs.h"
#include "reports/rep_fields.h"
#include "reports/report_compute.h"
#include "reports/web_text.h"
#include "store/colour_tables.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using testsupport::TempFolder;

// A fixed creation time, so that generated pages can match the fixture files exactly.
const LocalDateTime kCreated{2026, 5, 9, 14, 3, 7};

// The fixture's lines; it may be checked out with LF or CR LF.
WebPageLines FixtureLines(const std::string& name) {
  const auto text = ReadWholeFile(std::string(QUENCHEL_TEST_DATA) + "/web/" + name);
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function. A missing
  // file yields no lines and fails the comparison that follows.
  EXPECT_TRUE(text.has_value()) << name;
  WebPageLines lines;
  std::string line;
  for (const char c : text.value_or("")) {
    if (c == '\n') {
      // Dropping a trailing CR makes LF and CR LF checkouts give the same lines.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a newline is still kept, and a final newline adds no empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Grid MakeGrid(const std::vector<std::vector<std::string>>& rows) {
  // The column count comes from the first row, so rows must be non-empty and every row at least
  // that wide.
  Grid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, rows[r][c]);
  return grid;
}

// A report record with plain upright text and letter headings.
DSNode MakeReport() {
  // Cell 0 matches ActiveReport 3 in the tests. Cell 13 colours the h3 rule and cell 14 sets the
  // body background. Cells 18, 19, 22 and 23 hold the slant, weight, font name and size that the
  // style tests vary.
  DSNode report;
  report.SetCell(0, "3");
  report.SetCell(1, "FINAL");
  report.SetCell(2, "Shoeing Final");
  report.SetCell(3, "Ties broken on A");
  report.SetCell(4, "Sponsored by Anvil Co");
  // "Y" selects letter headings with a key; "N" gives field-title headings and no key.
  report.SetCell(10, "Y");
  report.SetCell(13, "Red");
  report.SetCell(14, "Grey Light");
  report.SetCell(18, "Italic OFF");
  report.SetCell(19, "Normal");
  report.SetCell(22, "Verdana");
  report.SetCell(23, "20");
  return report;
}

const Grid kSmallResults = MakeGrid({{"Place", "Name", "   A ", "Total"},
                                     {"1st", "J Brown", "12.0", "12.0"},
                                     {"", "K Green", "", "9.5"}});
// The key is read only up to "End"; lines after it are not written.
const std::vector<std::string> kSmallKey = {"Key to Score fields", "   A - Open - Feet", "End"};

bool HasLine(const WebPageLines& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ReportWebPage, SmallReportGivesTheFixturePage) {
  Competition competition;
  competition.state.CompetitionTitle = "Spring Show";
  competition.state.ActiveReport = 3;
  competition.ReportList.AddSorted(MakeReport());

  // Active report 3 is found by cell 0, so a page is built.
  const auto page = BuildReportWebPage(competition, kSmallResults, kSmallKey, kCreated);

  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(*page, FixtureLines("small-report.htm"));
  // A built page sets this status.
  EXPECT_EQ(competition.StatusText(), "Finished Loading Reports");
}

TEST(ReportWebPage, NoReportWithTheActiveNumberBuildsNothing) {
  Competition competition;
  competition.state.ActiveReport = 4;
  competition.ReportList.AddSorted(MakeReport());
  competition.SetStatus("Ready");

  // No report matches number 4, so nothing is built and the earlier status stays.
  EXPECT_FALSE(BuildReportWebPage(competition, kSmallResults, kSmallKey, kCreated).has_value());
  EXPECT_EQ(competition.StatusText(), "Ready");
}

TEST(ReportWebPage, InsertedTextsAreEscaped) {
  DSNode report = MakeReport();
  report.SetCell(2, "Smith & Sons");
  report.SetCell(3, "Ties \"broken\"");
  report.SetCell(4, "<b>Sponsor</b>");
  const Grid results = MakeGrid({{"Place", "Name", "Total"}, {"1st", "Smith & Sons", "<b>"}});
  const std::vector<std::string> key = {"Key to Score fields", "   A - A&B - <i>", "End"};

  // The second text is the competition title, written in the 24px h1. Report cell 2 supplies the
  // page title and a centred h1.
  const WebPageLines page = BuildReportWebPage(results, {report, "Show <1> & \"2\"", key, kCreated});

  // Ampersands, angle brackets and double quotes are escaped in every inserted text, including the
  // key lines.
  EXPECT_TRUE(HasLine(page, "<Title>Smith &amp; Sons</title>"));
  EXPECT_TRUE(HasLine(page, "<h1 Font-size: 24px; align=\"center\">Show &lt;1&gt; &amp; &quot;2&quot;</h1></td>"));
  EXPECT_TRUE(HasLine(page, "<h1 align=\"center\">Smith &amp; Sons</h1></td>"));
  EXPECT_TRUE(HasLine(page, "<h1 align=\"center\">&lt;b&gt;Sponsor&lt;/b&gt;</h1></td>"));
  EXPECT_TRUE(HasLine(page, "<h2 Font-size: 24px; align=\"center\">Ties &quot;broken&quot;</h2></td>"));
  // Here the Name cell, which is not the last column, ends in one &nbsp;, while the last cell ends
  // in two.
  EXPECT_TRUE(HasLine(page, "<td><p>Smith &amp; Sons&nbsp;</p></td>"));
  EXPECT_TRUE(HasLine(page, "<td><p>&lt;b&gt;&nbsp;&nbsp;</p></td>"));
  EXPECT_TRUE(HasLine(page, "<h3 align=\"left\">   A - A&amp;B - &lt;i&gt;</h3></td>"));
}

TEST(ReportWebPage, AccentedTextIsWrittenInUtf8) {
  DSNode report = MakeReport();
  // The grid and title bytes are CP 1252. The page must declare UTF-8 in page[3] and carry their
  // UTF-8 forms.
  const Grid results = MakeGrid({{"Place", "Name"}, {"1st", "Jos\xE9 Mu\xF1oz"}});

  const WebPageLines page = BuildReportWebPage(results, {report, "F\xEAte \x80 5", kSmallKey, kCreated});

  EXPECT_EQ(page[3], "<meta charset=\"utf-8\">");
  EXPECT_TRUE(HasLine(page, "<td><p>Jos\xC3\xA9 Mu\xC3\xB1oz&nbsp;&nbsp;</p></td>"));
  EXPECT_TRUE(HasLine(page, "<h1 Font-size: 24px; align=\"center\">F\xC3\xAAte \xE2\x82\xAC 5</h1></td>"));
}

TEST(WebText, Cp1252BytesBecomeUtf8) {
  const struct {
    std::string cp1252, utf8;
  } cases[] = {
      {"Plain ASCII ~", "Plain ASCII ~"},
      {"\xE9", "\xC3\xA9"},          // é, Latin-1
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {"\x80", "\xE2\x82\xAC"},      // euro sign
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},
      {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D"},
      {"\x99", "\xE2\x84\xA2"},
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},  // unassigned: kept as Latin-1
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
  // Apostrophes are left unescaped.
  EXPECT_EQ(EscapeHtml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
}

// The h1 size is the size plus 4 and the h2 size is the size minus 4, while p takes the text as it
// stands. For example, 12 gives 16, 8 and 12, and -2 gives 2, -6 and -2. An empty size gives h1
// 4px but a bare "px" for h2 and p. The blanks inside each rule differ by weight and slant and are
// compared exactly.
TEST(ReportWebPage, WeightSlantAndSizeChooseTheStyleRules) {
  const struct {
    std::string weight, italic, size;
    std::string h1, h2, p;
  } cases[] = {
      {"Normal", "Italic ON", "12",
       "h1{color : #FF0000;  font-style : italic; font-weight: normal;    font-size: 16px;  } ",
       "h2{color : #FF0000;  font-style : italic; font-weight: normal;    font-size: 8px; } ",
       "p {color : #FF0000;  font-style : italic; font-weight: normal;    font-size: 12px;  } "},
      {"Bold", "Italic OFF", "20",
       "h1{color : #FF0000; font-style : normal;  font-weight: bold;    font-size: 24px;} ",
       "h2{color : #FF0000; font-style : normal;  font-weight: bold;    font-size: 16px; } ",
       "p {color : #FF0000; font-style : normal;  font-weight: bold;    font-size: 20px; } "},
      {"Bold", "Italic ON", "", "h1{color : #FF0000; font-style : italic;  font-weight: bold;    font-size: 4px;  } ",
       "h2{color : #FF0000; font-style : italic;  font-weight: bold;    font-size: px; } ",
       "p {color : #FF0000; font-style : italic;  font-weight: bold;    font-size: px; } "},
      {"Normal", "Italic OFF", "-2", "h1{color : #FF0000; font-style : normal; font-weight: normal;    font-size: 2px; } ",
       "h2{color : #FF0000; font-style : normal; font-weight: normal;     font-size: -6px; } ",
       "p {color : #FF0000; font-style : normal; font-weight: normal;    font-size: -2px; } "},
  };
  for (const auto& c : cases) {
    DSNode report = MakeReport();
    report.SetCell(19, c.weight);
    report.SetCell(18, c.italic);
    report.SetCell(23, c.size);
    const WebPageLines page = BuildReportWebPage(kSmallResults, {report, "Show", kSmallKey, kCreated});
    SCOPED_TRACE(c.weight + " / " + c.italic + " / " + c.size);
    EXPECT_EQ(page[9], c.h1);
    EXPECT_EQ(page[10], c.h2);
    EXPECT_EQ(page[11], c.p);
  }
}

// The font settings reach the style sheet, where escaping cannot help: a size that is not
// a whole number reads as an empty cell, and a font name with anything but letters,
// digits, blanks, hyphens and commas is written as "Arial".
TEST(ReportWebPage, FontSettingsCannotLeaveTheStyleSheet) {
  // Non-whole sizes such as "1.5" or a non-digit give h1 4px and an empty p size. "+5" passes into
  // p unchanged while h1 still gets 4px. An empty font name stays empty rather than becoming
  // Arial.
  const struct {
    std::string name, size;
    std::string fontLine, h1, p;
  } cases[] = {
      {"Verdana", "20", "html *{ font-family:Verdana; margin:0;}", "font-size: 24px; } ", "font-size: 20px; } "},
      {"Arial Narrow, Helvetica-Condensed", "12", "html *{ font-family:Arial Narrow, Helvetica-Condensed; margin:0;}",
       "font-size: 16px; } ", "font-size: 12px; } "},
      {"Arial</style><b>", "1.5", "html *{ font-family:Arial; margin:0;}", "font-size: 4px; } ", "font-size: px; } "},
      {"x;}body{background:url(//e.vil/x)}", "20</style><script>alert(2)</script>",
       "html *{ font-family:Arial; margin:0;}", "font-size: 4px; } ", "font-size: px; } "},
      {"Segoe \x96 UI", "\xE9", "html *{ font-family:Arial; margin:0;}", "font-size: 4px; } ", "font-size: px; } "},
      {"", "+5", "html *{ font-family:; margin:0;}", "font-size: 4px; } ", "font-size: +5px; } "},
  };
  for (const auto& c : cases) {
    DSNode report = MakeReport();
    report.SetCell(22, c.name);
    report.SetCell(23, c.size);
    const WebPageLines page = BuildReportWebPage(kSmallResults, {report, "Show", kSmallKey, kCreated});
    SCOPED_TRACE(c.name + " / " + c.size);
    EXPECT_EQ(page[8], c.fontLine);
    EXPECT_TRUE(page[9].ends_with(c.h1)) << page[9];
    EXPECT_TRUE(page[11].ends_with(c.p)) << page[11];
    // Every line is scanned, so the rejected text must not survive anywhere in the page.
    for (const std::string& line : page) {
      EXPECT_EQ(line.find("<script"), std::string::npos);
      EXPECT_EQ(line.find("e.vil"), std::string::npos);
    }
  }
}

// Unknown or differently cased text colour names give 000000. Background names match only the
// table's spelling, and unknown or empty names give FFFFFF.
TEST(WebColours, NamesGiveCodesAndUnknownNamesTheDefaults) {
  EXPECT_EQ(TextColourCode("Yellow"), "FFFF00");
  EXPECT_EQ(TextColourCode("Grey"), "808080");
  EXPECT_EQ(TextColourCode("White"), "FFFFFF");
  EXPECT_EQ(TextColourCode("black"), "000000");   // names are case-sensitive
  EXPECT_EQ(TextColourCode("Purple"), "000000");
  EXPECT_EQ(BackgroundColourCode("Yellow Light"), "FFFF99");
  EXPECT_EQ(BackgroundColourCode("BLack"), "000000");
  EXPECT_EQ(BackgroundColourCode("Black"), "FFFFFF");  // the table spells it "BLack"
  EXPECT_EQ(BackgroundColourCode(""), "FFFFFF");

  DSNode report = MakeReport();
  report.SetCell(13, "Yellow");
  report.SetCell(14, "Yellow Light");
  const WebPageLines page = BuildReportWebPage(kSmallResults, {report, "Show", kSmallKey, kCreated});
  // page[12] is the h3 rule, coloured from cell 13 with the size 20 unchanged; page[13] takes the
  // background from cell 14.
  EXPECT_EQ(page[12], "h3{color : #FFFF00; font-style : normal; font-weight: normal;     font-size: 20px; padding-left: 100px;} ");
  EXPECT_EQ(page[13], "Body{background-color: #FFFF99;}");
}

TEST(ReportWebPage, FieldTitleHeadingsWriteNoKeyAndThreeColumnsEndInTwoSpaces) {
  DSNode report = MakeReport();
  report.SetCell(10, "N");
  const Grid results = MakeGrid({{"Place", "Name", "Total"}, {"1st", "J Brown", "12.0"}});

  const WebPageLines page = BuildReportWebPage(results, {report, "Show", kSmallKey, kCreated});

  // The last body cell is followed by the row close and then the closing rows, whose colspan is
  // the grid's three columns.
  const auto lastCell = std::find(page.begin(), page.end(), "<td><p>12.0&nbsp;&nbsp;</p></td>");
  ASSERT_NE(lastCell, page.end());
  ASSERT_GT(page.end() - lastCell, 4);
  EXPECT_EQ(*(lastCell + 1), "</tr>");
  EXPECT_EQ(*(lastCell + 2), "<tr>");
  EXPECT_EQ(*(lastCell + 3), "<td colspan=\"3\">");
  EXPECT_EQ(*(lastCell + 4), "<h2 align=\"center\">_____________________________________________</h2></td>");
  // Field-title headings write neither the spacer row nor any key rows.
  EXPECT_FALSE(HasLine(page, "<tr><td><p> &nbsp;</p></td>"));
  EXPECT_EQ(page.size(), 18u + 16u + 10u + 16u + 3u);
}

TEST(ReportWebPage, LetterHeadingsWithoutLetteredColumnsWriteSpacerAndOneKeyRow) {
  // A key with only its title and "End" still writes the title as one key row after a spacer row.
  // The line after "End" is dropped.
  const std::vector<std::string> key = {"Key to Score fields", "End", "After the end"};
  const WebPageLines page = BuildReportWebPage(kSmallResults, {MakeReport(), "Show", key, kCreated});

  EXPECT_TRUE(HasLine(page, "<tr><td><p> &nbsp;</p></td>"));
  EXPECT_EQ(std::count(page.begin(), page.end(), "<tr><td><p>"), 1);
  EXPECT_FALSE(HasLine(page, "<h3 align=\"left\">After the end</h3></td>"));
}

TEST(WebPageClosingRows, WritesSixteenLinesAtTheIndexAndReturnsTheNext) {
  WebPageLines lines = {"first", "second", "replaced"};

  // Overwrites from index 2 onward, growing the vector to fit sixteen lines, and returns 2 + 16 =
  // 18. The colspan comes from the third argument, and the time is written day/month/year then
  // hours:minutes:seconds.
  EXPECT_EQ(WriteWebPageClosingRows(lines, 2, 7, {2025, 12, 31, 23, 59, 58}), 18);

  const WebPageLines block = {"<tr>", "<td colspan=\"7\">",
                              "<h2 align=\"center\">_____________________________________________</h2></td>", "</tr>",
                              "<tr>", "<td colspan=\"7\">",
                              "<h2 align=\"center\">File created : 31/12/2025 23:59:58</h2></td>", "</tr>",
                              "<tr>", "<td colspan=\"7\">", "<h2 align=\"center\">QUENCHEL       v3.0.0</h2></td>",
                              "</tr>", "<tr>", "<td colspan=\"7\">", "<h2 align=\"center\">&nbsp;</h2></td>", "</tr>"};
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "second");
  EXPECT_EQ(WebPageLines(lines.begin() + 2, lines.end()), block);
}

TEST(SaveWebPage, WritesCrLfLinesAndReplacesTheFile) {
  TempFolder folder;
  Competition competition;
  ScriptedDialogs dialogs;
  const std::string path = folder.File("results.htm");

  // 1 means saved. The second save replaces the first, and no other file is left in the folder.
  EXPECT_EQ(SaveWebPage(competition, dialogs, DefaultFileWriter(), path, {"old", "page"}), 1);
  EXPECT_EQ(SaveWebPage(competition, dialogs, DefaultFileWriter(), path, {"<html>", "", "</html>"}), 1);

  // Every line, including empty ones and the last, ends in CR LF.
  EXPECT_EQ(ReadWholeFile(path), "<html>\r\n\r\n</html>\r\n");
  EXPECT_EQ(competition.StatusText(), "");
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"results.htm"});
}

TEST(SaveWebPage, NameWithoutExtensionGetsHtm) {
  TempFolder folder;
  Competition competition;
  ScriptedDialogs dialogs;

  // A name without an extension is saved with ".htm" appended.
  EXPECT_EQ(SaveWebPage(competition, dialogs, DefaultFileWriter(), folder.File("FINAL"), {"</html>"}), 1);

  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"FINAL.htm"});
}

TEST(SaveWebPage, UnwritablePathIsReportedAndLeavesNothing) {
  TempFolder folder;
  Competition competition;
  ScriptedDialogs dialogs;
  const std::string path = folder.File("no-such-folder/results.htm");

  // 0 means failure: one Save Error dialog is shown, the status is set and no file is created.
  EXPECT_EQ(SaveWebPage(competition, dialogs, DefaultFileWriter(), path, {"<html>", "</html>"}), 0);

  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.CountShown("Save Error", "Unable to save as HTML"), 1);
  EXPECT_EQ(competition.StatusText(), "Unable to Save as HTML");
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace quenchel

namespace quenchel {
namespace {

// A team report of totals only with letter headings: the page still has its key's title.
TEST(ReportWebPage, TeamReportWithLettersAndNoLetteredColumnGivesTheFixturePage) {
  Competition competition;
  competition.state.CompetitionTitle = "Spring Show";
  competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2"}));
  competition.FieldList.AddSorted(MakeRecord({"1", "Shoe", "Fit"}));
  competition.TeamList.AddSorted(MakeRecord({"Anvils"}));
  competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Ash", "Anvils"}));
  competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Birch", "Anvils"}));
  competition.ScoreList.AddSorted(MakeRecord({"501", "1", "7", "8"}));
  competition.ScoreList.AddSorted(MakeRecord({"502", "1", "6", "9"}));
  DSNode report = MakeReport();
  report.SetCell(5, "D");
  report.SetCell(6, "TI");
  report.SetCell(15, "Y");
  report.SetCell(16, "N");
  report.SetCell(17, "N");
  competition.ReportList.AddSorted(report);
  competition.state.ActiveReport = 3;
  // Marks both fields of class 1 for report 3.
  SetRepFieldFlag(competition, 3, 1, 1, "Y");
  SetRepFieldFlag(competition, 3, 1, 2, "Y");
  ScriptedDialogs dialogs;

  // ShowReport gives the grid and columns that the page is built from; its key holds only the
  // title and "End".
  const std::optional<ShownReport> shown = ShowReport(competition, 3, dialogs);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->columns.keyLines, (std::vector<std::string>{"Key to Score fields", "End"}));
  const auto page = BuildReportWebPage(competition, shown->grid, shown->columns.keyLines, kCreated);

  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(std::count(page->begin(), page->end(), "<h3 align=\"left\">Key to Score fields</h3></td>"), 1);
  EXPECT_EQ(*page, FixtureLines("team-letters-report.htm"));
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace quenchel
