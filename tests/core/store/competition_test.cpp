// The fourteen lists of a competition: start-up captions, column counts and heading rows,
// and emptying a competition for New, Open and Restore.

#include "store/competition.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/scripted_dialogs.h"
#include "store/dslist.h"
#include "store/record.h"

namespace quenchel {
namespace {

using Row = std::array<std::string_view, DSNode::kCellCount>;

// These tests check a competition's fourteen record lists. kStartupViews spells out, for the
// twelve lists shown at start-up, their first and third captions, their column count and both
// heading rows, cell by cell. ExpectStartupView compares one list against one entry, and
// ExpectNewListView checks the defaults of a bare DSList, which the batch and unused lists keep.
// The tests cover construction, reapplying headings after file values overwrite them, finding
// lists by id and name, ClearAllData, which empties records and resets part of the state, and
// SwapLists, which exchanges whole lists and their record ownership between two competitions.
struct StartupView {
  ListId list;
  // Caption 2 is expected to be empty for every shown list; ExpectStartupView checks that
  // directly, so only captions 1 and 3 are listed.
  std::string_view title1;
  std::string_view title3;
  int columnCount;
  // Row holds kCellCount entries. Cells not written in a brace list are empty string_views, so a
  // short list, or {}, means every remaining heading cell must be empty.
  Row upper;
  Row lower;
};

// Every heading written out in full, cell by cell.
const StartupView kStartupViews[] = {
    {ListId::Competitor, "Competitors", "", 12,
     {"No.", "First", "Last", "Team", "Striker", "Address", "", "", "", "", "Telephone", "Telephone",
      "Striker No", "<end>"},
     {"No.", "Name", "Name", "Team", "Striker", "Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Tel 1",
      "Tel 2", "Striker No", "<end>"}},
    {ListId::Team, "Teams", "", 1, {"Name", "Tie Break", "Total", "<end>"}, {"", "", "", "<end>"}},
    {ListId::Class, "Classs", "", 2,
     {"No.", "Name", "Fields", "Rounds", "Forges", "Horses", "AutoUpDate", "Duration", "Prep. Time",
      "Shoeing Class", "Short Title", "Location", "", "No. Comps Per Round", "Sort feet", "Change Over (D)",
      "Start Time", "Date", "Show Strikers", "Show Teams", "ForgeTitles"},
     {}},
    {ListId::Field, "Field Titles", "", 19,
     {"Class", "Fields", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field",
      "Field", "Field", "Field", "Field", "Field", "Field", "Total"},
     {"No.", "Active", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    {ListId::Round, "Rounds", "", 8,
     {"Class", "Round", "Start", "Finish", "Break Time", "Break Text", "Date/Time Start", "Date/Time End",
      "Date"},
     {"No.", "No.", "No.", "No.", "", "No."}},
    {ListId::Forge, "Forges", "", 6, {"Class", "Forge", "Title"}, {"No.", "No."}},
    {ListId::Horse, "Horses", "", 9, {"Class", "Horse", "Name", "Forge", "LF", "RF", "LH", "RH", "Forge"},
     {"", "Ref.No.", "", "No.", "", "", "", "", "Ref"}},
    {ListId::Score, "Scores", "All Classes", 20,
     {"Comp", "Class", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field",
      "Field", "Field", "Field", "Field", "Field", "Field", "Total", "Entered"},
     {"No.", "No.", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "Total",
      "Entered"}},
    {ListId::Report, "Reports", "", 2,
     {"No", "Name", "Title", "Tie Break Mess", "Sponsor", "Sort", "Ind/Team", "Short Cl Name", "Port/Land",
      "Heading", "Legend", "Rep Font", "Rep Font Size", "WP Font Colour", "WP Back Colour", "Team",
      "TieBreak Active", "Show Tie break", "WP Font Style", "WP Font Weight", "1-MAXBATCH Flag", "Pub/Pri Batch",
      "WP Font", "WP Font Size", ".y", ".z"},
     {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
      "W", "X", "Y", "Z"}},
    {ListId::RepField, "Report Field Names", "", 19,
     {"Rep", "Class", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field", "Field",
      "Field", "Field", "Field", "Field", "Field", "Field", ".s", ".t", ".u", ".v", ".w", "Trust", ".y", ".z"},
     {"No.", "No.", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
      "Total ", ".t", ".u", ".v", ".w", ".x", ".y", ".z"}},
    {ListId::Schedule, "Schedule List", "", 10,
     {"Comp No.", "Class", "Round", "Fire", "Active Striker", "In Sched", "Start", "Finish", "Horse & Foot",
      "TD Start", "TD Finish", "ScheduleList", "Multiple Comp none  2 3 4 etc", "ScheduleList", "ScheduleList",
      "ScheduleList", "ScheduleList", "ScheduleList", "ScheduleList"},
     {"", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"}},
    {ListId::Label, "Labels", "", 4,
     {"Label Report No.", "Label sheet type", "Labels down", "Labels across", "Start Label", "BigBox",
      "LabelLine1", "LabelLine2", "LabelLine3", "LabelLine4", "LabelLine5", "Side Margin", "Top Margin",
      "Hor Gap", "Ver Gap", "Label Width", "Label Height", "Sched/Add", "Sel. Round", "Sort Col", "U/D",
      "Repeat label", "Labels for all names", "Cm/Mm 0/1", "", "Layout grid"},
     {}},
};

// Every cell is compared, trailing ones included, so an extra or missing heading anywhere fails
// and reports the row and cell index.
void ExpectRow(const DSNode& actual, const Row& expected, std::string_view which) {
  for (int i = 0; i < DSNode::kCellCount; ++i)
    EXPECT_EQ(actual.Cell(i), expected[static_cast<std::size_t>(i)]) << which << " heading, cell " << i;
}

// The trace names the list, so a failure inside the shared checks says which of the lists broke.
void ExpectStartupView(const Competition& competition, const StartupView& view) {
  const DSList& list = competition.List(view.list);
  SCOPED_TRACE(Competition::ListName(view.list));
  // A fresh ScriptedDialogs collects any message GetTitle shows. Numbers 1 to 3 must show none,
  // whereas other numbers show a Title Error message, as the DSList tests check.
  ScriptedDialogs dialogs;
  EXPECT_EQ(list.GetTitle(1, dialogs), view.title1);
  EXPECT_EQ(list.GetTitle(2, dialogs), "");
  EXPECT_EQ(list.GetTitle(3, dialogs), view.title3);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(list.GetColumnCount(), view.columnCount);
  ExpectRow(list.TitleRow(0), view.upper, "upper");
  ExpectRow(list.TitleRow(1), view.lower, "lower");
}

// These spot-check a bare list's defaults: captions Title1 to Title3, 26 columns, upper headings a
// to z, and a lower row that starts with "a1" followed by letters. The DSList tests check every
// cell.
void ExpectNewListView(const DSList& list) {
  EXPECT_EQ(list.Title(1), "Title1");
  EXPECT_EQ(list.Title(2), "Title2");
  EXPECT_EQ(list.Title(3), "Title3");
  EXPECT_EQ(list.GetColumnCount(), 26);
  EXPECT_EQ(list.TitleRow(0).Cell(0), "a");
  EXPECT_EQ(list.TitleRow(0).Cell(25), "z");
  EXPECT_EQ(list.TitleRow(1).Cell(0), "a1");
  EXPECT_EQ(list.TitleRow(1).Cell(1), "b");
}

TEST(CompetitionStartup, TwelveShownListsHaveTheirCaptionsColumnsAndHeadings) {
  const Competition competition;
  for (const StartupView& view : kStartupViews) ExpectStartupView(competition, view);
}

// Batch and Unused have no entry in kStartupViews, so construction leaves them with the defaults
// of a bare list.
TEST(CompetitionStartup, BatchAndUnusedListsKeepTheNewListValues) {
  const Competition competition;
  ExpectNewListView(competition.BatchList);
  ExpectNewListView(competition.UnusedList);
}

// These are the construction values. ClearAllData later resets the title to an empty string rather
// than to "Competition Title", and leaves the version unchanged.
TEST(CompetitionStartup, EveryListStartsEmptyWithTheInitialState) {
  const Competition competition;
  for (ListId id : Competition::FileOrder()) EXPECT_TRUE(competition.List(id).Empty()) << Competition::ListName(id);
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_EQ(competition.state.ActiveReport, 0);
  EXPECT_EQ(competition.state.CompetitionTitle, "Competition Title");
  EXPECT_EQ(competition.state.FileFormatVersion, "2");
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 500);
}

// Captions, column counts and heading rows are overwritten on every list, as a file read would do.
// ApplyListHeadings must then restore the twelve shown lists but leave Batch and Unused with the
// overwritten values.
TEST(CompetitionStartup, ApplyingHeadingsAgainRestoresTheShownListsOnly) {
  Competition competition;
  for (ListId id : Competition::FileOrder()) {
    DSList& list = competition.List(id);
    list.SetTitleText(1, "From file");
    list.SetTitleText(2, "From file 2");
    list.SetTitleText(3, "From file 3");
    list.SetColumnCount(3);
    // A one-cell record writes every heading cell, leaving the rest empty, so this overwrites
    // whole rows.
    list.SetTitleRow(MakeRecord({"x"}), 0);
    list.SetTitleRow(MakeRecord({"y"}), 1);
  }
  // The stored record shows that reapplying headings leaves the records alone; the count is still
  // 1 afterwards.
  competition.ScoreList.AddSorted(MakeRecord({"500", "1"}));

  competition.ApplyListHeadings();
  for (const StartupView& view : kStartupViews) ExpectStartupView(competition, view);
  for (const DSList* list : {&competition.BatchList, &competition.UnusedList}) {
    EXPECT_EQ(list->Title(1), "From file");
    EXPECT_EQ(list->Title(3), "From file 3");
    EXPECT_EQ(list->GetColumnCount(), 3);
    EXPECT_EQ(list->TitleRow(0).Cell(0), "x");
  }
  EXPECT_EQ(competition.ScoreList.Count(), 1);
}

TEST(CompetitionLists, IdsAndNamesPickTheirOwnList) {
  Competition competition;
  struct Case {
    ListId id;
    const DSList* list;
    std::string_view name;
  };
  // Each id maps to its own member. The member name is also what ListName returns, and the failure
  // messages print it.
  const Case cases[] = {
      {ListId::Competitor, &competition.CompetitorList, "CompetitorList"},
      {ListId::Class, &competition.ClassList, "ClassList"},
      {ListId::Field, &competition.FieldList, "FieldList"},
      {ListId::Score, &competition.ScoreList, "ScoreList"},
      {ListId::Report, &competition.ReportList, "ReportList"},
      {ListId::RepField, &competition.RepFieldList, "RepFieldList"},
      {ListId::Team, &competition.TeamList, "TeamList"},
      {ListId::Round, &competition.RoundList, "RoundList"},
      {ListId::Horse, &competition.HorseList, "HorseList"},
      {ListId::Forge, &competition.ForgeList, "ForgeList"},
      {ListId::Schedule, &competition.ScheduleList, "ScheduleList"},
      {ListId::Label, &competition.LabelList, "LabelList"},
      {ListId::Batch, &competition.BatchList, "BatchList"},
      {ListId::Unused, &competition.UnusedList, "UnusedList"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(&competition.List(c.id), c.list) << c.name;
    // The cast calls the const overload of List, which must return the same member as the
    // non-const one.
    EXPECT_EQ(&static_cast<const Competition&>(competition).List(c.id), c.list) << c.name;
    EXPECT_EQ(Competition::ListName(c.id), c.name);
  }
}

// --- ClearAllData ------------------------------------------------------------------------

class ClearAllDataTest : public testing::Test {
 protected:
  // Every list gets two records, and every state and settings field is set away from its initial
  // value. Each test can then tell which fields ClearAllData resets and which it keeps.
  void SetUp() override {
    for (ListId id : Competition::FileOrder()) {
      DSList& list = competition.List(id);
      list.AddSorted(MakeRecord({"1", "one"}));
      list.AddSorted(MakeRecord({"2", "two"}));
    }
    // Caption 2 of the score list and caption 1 of the batch list are changed here. ClearAllData
    // must keep both, whereas ApplyListHeadings would restore the score list's caption.
    competition.ScoreList.SetTitleText(2, "read from file");
    competition.BatchList.SetTitleText(1, "Batches");

    AppState& state = competition.state;
    state.UnsavedData = true;
    state.ActiveClass = 3;
    state.ActiveReport = 2;
    state.CompetitionTitle = "County Show";
    state.FileFormatVersion = "1";
    state.CurrentFileName = "show.FCR";
    state.OpenedFileName = "opened.FCR";
    state.LastSaveTime = "12:00";
    state.LastBackupText = "Backup 12:01";
    state.DataCheckMode = true;
    state.PrinterResolution = 600;
    state.ScreenResolution = 96;

    Settings& settings = competition.settings;
    settings.LowestCompetitorNumber = 700;
    settings.ScoreFormat = "%5.2f";
    settings.PrintFontName = "Times";
    settings.PrintFontSize = "10";
    settings.WebFontName = "Verdana";
    settings.WebFontSize = "14";
    settings.WebFontColour = "Black";
    settings.WebBackColour = "White";
    settings.LabelRows = 8;
    settings.LabelCols = 2;
    settings.LabelStart = 4;
  }

  Competition competition;
};

TEST_F(ClearAllDataTest, EmptiesEveryListButKeepsTheirCaptionsAndHeadings) {
  competition.ClearAllData();

  for (ListId id : Competition::FileOrder()) {
    const DSList& list = competition.List(id);
    EXPECT_TRUE(list.Empty()) << Competition::ListName(id);
    EXPECT_EQ(list.Count(), 0) << Competition::ListName(id);
    // Find returning null shows that the key look-up is emptied along with the chain of records.
    EXPECT_EQ(list.Find(MakeRecord({"1"})), nullptr) << Competition::ListName(id);
  }
  for (const StartupView& view : kStartupViews) {
    // The score list is skipped because its caption 2 was changed in SetUp and stays changed; it
    // is checked separately below.
    if (view.list == ListId::Score) continue;
    ExpectStartupView(competition, view);
  }
  EXPECT_EQ(competition.ScoreList.Title(1), "Scores");
  EXPECT_EQ(competition.ScoreList.Title(2), "read from file");
  EXPECT_EQ(competition.ScoreList.GetColumnCount(), 20);
  EXPECT_EQ(competition.BatchList.Title(1), "Batches");
}

TEST_F(ClearAllDataTest, ResetsTheCompetitionState) {
  competition.ClearAllData();

  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_EQ(competition.state.ActiveReport, 0);
  // Clearing leaves the title empty, not the "Competition Title" a new competition starts with.
  // The lowest competitor number goes back to 500.
  EXPECT_EQ(competition.state.CompetitionTitle, "");
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 500);
}

// The file format version, the file names, the times, the modes and resolutions, and every other
// setting survive the clear unchanged.
TEST_F(ClearAllDataTest, LeavesOtherSettingsTheVersionAndFileNamesAlone) {
  competition.ClearAllData();

  const AppState& state = competition.state;
  EXPECT_EQ(state.FileFormatVersion, "1");
  EXPECT_EQ(state.CurrentFileName, "show.FCR");
  EXPECT_EQ(state.OpenedFileName, "opened.FCR");
  EXPECT_EQ(state.LastSaveTime, "12:00");
  EXPECT_EQ(state.LastBackupText, "Backup 12:01");
  EXPECT_TRUE(state.DataCheckMode);
  EXPECT_EQ(state.PrinterResolution, 600);
  EXPECT_EQ(state.ScreenResolution, 96);

  const Settings& settings = competition.settings;
  EXPECT_EQ(settings.ScoreFormat, "%5.2f");
  EXPECT_EQ(settings.PrintFontName, "Times");
  EXPECT_EQ(settings.PrintFontSize, "10");
  EXPECT_EQ(settings.WebFontName, "Verdana");
  EXPECT_EQ(settings.WebFontSize, "14");
  EXPECT_EQ(settings.WebFontColour, "Black");
  EXPECT_EQ(settings.WebBackColour, "White");
  EXPECT_EQ(settings.LabelRows, 8);
  EXPECT_EQ(settings.LabelCols, 2);
  EXPECT_EQ(settings.LabelStart, 4);
}

TEST_F(ClearAllDataTest, ListsTakeNewRecordsAfterwards) {
  competition.ClearAllData();
  // Cleared lists order records afresh: 510 and then 501 are compared as numbers, so 501 becomes
  // the head.
  competition.CompetitorList.AddSorted(MakeRecord({"510"}));
  competition.CompetitorList.AddSorted(MakeRecord({"501"}));
  EXPECT_EQ(competition.CompetitorList.First()->Cell(0), "501");
  EXPECT_EQ(competition.CompetitorList.Count(), 2);
}

// Swapping hands over whole lists: records with their order, index and ownership,
// captions, heading rows and column counts; settings, state and status stay.
TEST(CompetitionSwapLists, ExchangesEveryListAndKeepsLookUpsRight) {
  Competition window;
  // reader plays the part of a competition filled from a file, and window the part of the one on
  // screen.
  Competition reader;
  reader.CompetitorList.AddSorted(MakeRecord({"502", "Bob"}));
  reader.CompetitorList.AddSorted(MakeRecord({"501", "Ann"}));
  reader.ScoreList.AddSorted(MakeRecord({"501", "2"}));
  reader.ClassList.SetTitleText(1, "From the file");
  reader.ClassList.SetColumnCount(7);
  reader.ClassList.SetTitleRow(MakeRecord({"No", "Name"}), 0);
  reader.state.CompetitionTitle = "Reader";
  window.CompetitorList.AddSorted(MakeRecord({"900", "Old"}));
  window.SetStatus("window status");

  window.SwapLists(reader);

  EXPECT_EQ(window.CompetitorList.Count(), 2);
  // The reader's order carries over: 501 (Ann) was placed before 502 (Bob) when it was added.
  EXPECT_EQ(window.CompetitorList.First()->Cell(1), "Ann");
  EXPECT_EQ(window.ScoreList.Count(), 1);
  EXPECT_EQ(window.ClassList.Title(1), "From the file");
  EXPECT_EQ(window.ClassList.GetColumnCount(), 7);
  EXPECT_EQ(window.ClassList.TitleRow(0).Cell(1), "Name");
  EXPECT_EQ(reader.CompetitorList.First()->Cell(1), "Old");
  // The reader gets the window's former class list, which still has the headings every new
  // competition starts with.
  EXPECT_EQ(reader.ClassList.GetColumnCount(), Competition().ClassList.GetColumnCount());
  // State is not swapped: the window keeps its own title rather than "Reader", and keeps its
  // status text.
  EXPECT_EQ(window.state.CompetitionTitle, "Competition Title");
  EXPECT_EQ(window.StatusText(), "window status");

  // Records now belong to the list that holds them: key edits, look-ups and removal follow.
  DSNode* bob = window.CompetitorList.FindKey("502");
  ASSERT_NE(bob, nullptr);
  EXPECT_TRUE(bob->BelongsTo(window.CompetitorList));
  // Changing the key of a swapped record re-keys the window list's look-up, so the record is found
  // by 500 and no longer by 502.
  bob->SetCell(0, "500");
  EXPECT_EQ(window.CompetitorList.FindKey("500"), bob);
  EXPECT_EQ(window.CompetitorList.FindKey("502"), nullptr);
  // The list now holds 501 (Ann) and then 500 (Bob), who kept his place. 499 is placed before the
  // first greater key, 501, so it becomes the head.
  window.CompetitorList.AddSorted(MakeRecord({"499", "Cy"}));
  EXPECT_EQ(window.CompetitorList.First()->Cell(1), "Cy");
  EXPECT_TRUE(window.CompetitorList.Remove(bob));
  // Removal checks membership by list, so the reader can no longer remove a record that now
  // belongs to the window.
  EXPECT_FALSE(reader.CompetitorList.Remove(window.CompetitorList.FindKey("501"))) << "not the reader's any more";
  EXPECT_TRUE(reader.CompetitorList.FindKey("900")->BelongsTo(reader.CompetitorList));
}

}  // namespace
}  // namespace quenchel
