/*
 * Tests how BuildLabelGrid turns a competition's scheduled places or competitor list into a grid
 * of label texts, and how LabelLayout records load, save and rewrite their line choices and
 * measurements. The fixture loads the default layout record, replaces its six lines and sort
 * settings, and every Build call refills the same table from the fixture's competition. A test can
 * therefore change one layout field, build again and compare. Row reads a whole row, including the
 * heading row 0, while Column leaves the heading out.
 */
#include "sheets/label_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/label_layout.h"
#include "sheets_fixture.h"

namespace quenchel::sheets_test {
namespace {

// Reads every column of one row; with row 0 it returns the heading texts.
std::vector<std::string> Row(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < grid.ColCount(); ++c) cells.emplace_back(grid.Cell(c, row));
  return cells;
}

// Starts at row 1, so the heading row is skipped and the result holds RowCount() - 1 entries, one
// for each label.
std::vector<std::string> Column(const Grid& grid, int column) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.RowCount(); ++r) cells.emplace_back(grid.Cell(column, r));
  return cells;
}

class LabelGridTest : public ::testing::Test, public SheetsFixture {
 protected:
  // Each test starts from the stored default record with six schedule lines, sorted by column 0
  // with "A". As the first test shows, this lists competitor numbers in rising order.
  LabelGridTest() {
    layout = LoadLabelLayout(DefaultLabelRecord());
    layout.lines = {"Competitor Number", "Competitor Name", "Class Name", "Round", "Fire/Horse/Foot", "Fit"};
    layout.sortCol = "0";
    layout.sortDir = "A";
  }
  // Refills the member table in place and returns it, so a reference taken from an earlier Build
  // sees the later builds as well.
  const Grid& Build() {
    BuildLabelGrid(competition, platform.dialogs, layout, 1, table);
    return table;
  }
  LabelLayout layout;
  Grid table;
};

TEST_F(LabelGridTest, ScheduleLabelsCarryEveryChosenLine) {
  const Grid& labels = Build();
  EXPECT_EQ(Row(labels, 0),
            (std::vector<std::string>{" Top Line", " Line 1", " Line 2", " Line 3", " Line 4", " Line 5"}));
  // One heading row plus five labels. Row 5 holds "Round: 2", so the default layout takes places
  // from both rounds.
  ASSERT_EQ(labels.RowCount(), 6);
  EXPECT_EQ(Row(labels, 1),
            (std::vector<std::string>{"501", "Ann Smith", "Class: Shoeing", "Round: 1", "North Dobbin RH", "Fit"}));
  // Without a horse foot line 4 holds only the fire.
  EXPECT_EQ(Row(labels, 2), (std::vector<std::string>{"502", "Bob Hall", "Class: Shoeing", "Round: 1", "South", "Fit"}));
  EXPECT_EQ(Row(labels, 3)[4], "North Dobbin LF");
  EXPECT_EQ(Row(labels, 5)[3], "Round: 2");

  // "Competitor Name & Team" adds the team in brackets only where the competitor has one. A blank
  // choice leaves its whole column empty, but the label rows remain.
  layout.lines = {"Competitor Number", "Competitor Name & Team", "", "", "", ""};
  Build();
  EXPECT_EQ(Column(table, 1),
            (std::vector<std::string>{"Ann Smith (Reds)", "Bob Hall", "Cy Moss (Blues)", "Dee Reed", "Eve Lamb"}));
  EXPECT_EQ(Column(table, 2), std::vector<std::string>(5, ""));
  EXPECT_EQ(Column(table, 5), std::vector<std::string>(5, ""));

  // With every line blank, even the number column is empty, yet Column still returns five entries
  // because the label rows are kept.
  layout.lines = {"", "", "", "", "", ""};
  Build();
  EXPECT_EQ(Column(table, 0), std::vector<std::string>(5, ""));
}

TEST_F(LabelGridTest, RoundChoiceAndRepeatCount) {
  // Round "2" keeps only that round's places, which here is a single label.
  layout.round = "2";
  EXPECT_EQ(Column(Build(), 0), (std::vector<std::string>{"505"}));
  layout.round = "1";
  // Copies of one label sit next to each other: round 1's four places times 3 gives twelve rows,
  // in order 501, 501, 501, 502 and so on.
  layout.repeat = "3";
  EXPECT_EQ(Column(Build(), 0), (std::vector<std::string>{"501", "501", "501", "502", "502", "502", "503", "503", "503",
                                                          "504", "504", "504"}));
  layout.repeat = "0";  // at least one label each
  // Five rows are the heading plus round 1's four places, so a repeat of 0 still gives one copy of
  // each label.
  EXPECT_EQ(Build().RowCount(), 5);
}

TEST_F(LabelGridTest, AddressLabelsForScheduledOrAllCompetitors) {
  // Address labels take texts from the competitor record instead of the schedule. Each scheduled
  // competitor appears once, even though a competitor can hold places in both rounds.
  layout.type = "Address";
  // Line 4 holds another line's choice, which shows nothing.
  layout.lines = {"Competitor Name", "Address Line 1", "Address Line 2", "", "Address Line 1", "Address Line 5"};
  layout.sortCol = "9";  // outside the columns: sorted by column 0, "D" is A to Z
  layout.sortDir = "D";
  const Grid& scheduled = Build();
  EXPECT_EQ(Column(scheduled, 0), (std::vector<std::string>{"Ann Smith", "Bob Hall", "Cy Moss", "Dee Reed", "Eve Lamb"}));
  EXPECT_EQ(Row(scheduled, 1), (std::vector<std::string>{"Ann Smith", "1 High St", "Town 501", "", "", "County"}));

  // allNames takes the whole competitor list, which adds one competitor who has no scheduled
  // place.
  layout.allNames = true;
  EXPECT_EQ(Column(Build(), 0),
            (std::vector<std::string>{"Ann Smith", "Bob Hall", "Cy Moss", "Dee Reed", "Eve Lamb", "Fay Dunn"}));
}

TEST_F(LabelGridTest, SortsByTheStoredColumnAndDirection) {
  layout.sortCol = "0";
  // The direction letter reads differently by column. Numbers in column 0 sort numerically, and
  // "D" puts the largest first. Text in column 1 sorts A to Z with "D" and Z to A with "A".
  layout.sortDir = "D";  // competitor numbers, numerically, largest first
  EXPECT_EQ(Column(Build(), 0), (std::vector<std::string>{"505", "504", "503", "502", "501"}));
  layout.sortCol = "1";  // names as text: "D" is A to Z
  EXPECT_EQ(Column(Build(), 1), (std::vector<std::string>{"Ann Smith", "Bob Hall", "Cy Moss", "Dee Reed", "Eve Lamb"}));
  layout.sortDir = "A";
  EXPECT_EQ(Column(Build(), 1), (std::vector<std::string>{"Eve Lamb", "Dee Reed", "Cy Moss", "Bob Hall", "Ann Smith"}));
  // None of these sorts raises a dialog message.
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// LineChoicesFor gives each of the six lines a caption and the texts that line may hold for the
// label type. The score-field line offers class 1's field titles. Each list shown here ends with
// "" for a blank line.
TEST(LabelLayout, LineChoicesKeepStoredTextsOfTheType) {
  Competition competition;
  competition.ClassList.AddSorted(MakeRecord({"1", "Shoeing", "2"}));
  competition.FieldList.AddSorted(MakeRecord({"1", "2", "Shape", "Fit"}));
  const auto schedule = LineChoicesFor(competition, "Schedule", 1);
  EXPECT_EQ(schedule[0].caption, "Comp No.");
  EXPECT_EQ(schedule[1].choices, (std::vector<std::string>{"Competitor Name", "Competitor Name & Team", ""}));
  EXPECT_EQ(schedule[5].caption, "A Score field / Blank");
  EXPECT_EQ(schedule[5].choices, (std::vector<std::string>{"Shape", "Fit", ""}));
  const auto address = LineChoicesFor(competition, "Address", 1);
  EXPECT_EQ(address[0].caption, "Name");
  EXPECT_EQ(address[3].caption, "Address / Blank");
  EXPECT_EQ(address[3].choices, (std::vector<std::string>{"Address Line 3", ""}));

  // The default layout's "Fire/Horst/Foot" is no choice and becomes the first choice; a
  // blank line and the second choice of line 1 are kept.
  std::array<std::string, kLabelLines> lines = {"", "Competitor Name & Team", "Class Name", "Address Line 3",
                                                "Fire/Horst/Foot", "Fit"};
  KeepLineChoices(lines, schedule);
  EXPECT_EQ(lines, (std::array<std::string, kLabelLines>{"", "Competitor Name & Team", "Class Name", "Round",
                                                          "Fire/Horse/Foot", "Fit"}));
  KeepLineChoices(lines, address);
  EXPECT_EQ(lines, (std::array<std::string, kLabelLines>{"", "Address Line 1", "Address Line 2", "Address Line 3",
                                                          "Address Line 4", "Address Line 5"}));
}

// The default layout is itself a stored record. Loading it gives measurements in millimetres, with
// width written to two decimals.
TEST(LabelLayout, RecordsRoundTripAndTheDefaultIsTheEightByTwoSheet) {
  const DSNode record = DefaultLabelRecord();
  EXPECT_EQ(record.Cell(1), "8 x 2 Default");
  EXPECT_EQ(record.Cell(9), "Fire/Horst/Foot");
  EXPECT_EQ(record.Cell(23), "1");
  EXPECT_EQ(record.Cell(25), "N");
  LabelLayout layout = LoadLabelLayout(record);
  EXPECT_TRUE(layout.millimetres);
  EXPECT_EQ(layout.width, "98.00");
  EXPECT_EQ(layout.verGap, "5");
  layout.allNames = true;
  layout.layoutGrid = true;
  // Saving with LabelLayoutRecord and loading again must give an equal layout, including the two
  // flags set just above. This checks that the save writes each field the load reads.
  EXPECT_EQ(LoadLabelLayout(LabelLayoutRecord(layout)), layout);

  DSNode oddUnits = record;
  oddUnits.SetCell(23, "");
  // An empty cell 23 and a "0" in cell 23 both load as not millimetres.
  EXPECT_FALSE(LoadLabelLayout(oddUnits).millimetres);
  oddUnits.SetCell(23, "0");
  EXPECT_FALSE(LoadLabelLayout(oddUnits).millimetres);
  // A "Yes" in cell 22 loads allNames as true.
  oddUnits.SetCell(22, "Yes");
  EXPECT_TRUE(LoadLabelLayout(oddUnits).allNames);
}

// ScaledMeasure multiplies a decimal text and drops trailing zeros: "6.35" times 10 gives "63.5",
// and ".5" times 10 gives "5". TwoDecimals keeps two places and reads a non-number as 0.
TEST(LabelLayout, MeasurementsRewrite) {
  EXPECT_EQ(ScaledMeasure("6.35", 10), "63.5");
  EXPECT_EQ(ScaledMeasure("63.5", 0.1), "6.35");
  EXPECT_EQ(ScaledMeasure(".5", 10), "5");
  EXPECT_EQ(ScaledMeasure("3.81", 10), "38.1");
  EXPECT_EQ(TwoDecimals("6"), "6.00");
  EXPECT_EQ(TwoDecimals("abc"), "0.00");
  EXPECT_EQ(TwoDecimals("98.004"), "98.00");
}

}  // namespace
}  // namespace quenchel::sheets_test
