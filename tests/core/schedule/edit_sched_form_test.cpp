// The schedule form: opening, round navigation, the display switches, every check of a
// drop with its box and question (No leaves the records as they were, Yes places), moves,
// returns to the free list, Unallocate, Auto Allocate, the keyboard moves, the pickers,
// the preview and Save as Webpage.

#include "schedule/edit_sched_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "file/atomic_file.h"
#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "schedule/foot_form.h"
#include "schedule/schedule_cells.h"
#include "schedule_fixture.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;
using GridKey = TEditSchedForm::GridKey;
using namespace place_col;

// Records each path and text in call order and reports success, or a disk-full error, as succeed
// says. The Save as Webpage tests can therefore read what was written and force a failure.
class RecordingWriter final : public FileWriter {
 public:
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    paths.push_back(path);
    texts.emplace_back(bytes);
    return {succeed, succeed ? "" : "disk full"};
  }
  bool succeed = true;
  std::vector<std::string> paths;
  std::vector<std::string> texts;
};

// Every record of the schedule and horse lists, cells joined, to compare before and after.
std::vector<std::string> Snapshot(const Competition& competition) {
  std::vector<std::string> lines;
  for (const DSList* list : {&competition.ScheduleList, &competition.HorseList})
    for (const DSNode& record : *list) {
      std::string line;
      // The first 13 cells of each record are joined. That is enough to notice any change a drop
      // or move makes to placement, times, striker or horse feet.
      for (int cell = 0; cell < 13; ++cell) line += std::string(record.Cell(cell)) + "|";
      lines.push_back(line);
    }
  return lines;
}

// The fixture's class 1 "Open": rounds 1 (08:00-09:00) and 2 (10:00-11:00) on 15/02/2007,
// fires 1 and 2 with horse 1 at fire 1 and horse 2 at fire 2, one competitor per fire, so
// the table's rows are r1f1, r1f2, r2f1, r2f2. Ann Smith (501, Reds) has the striker Bob
// Hall (502, Blues); Cy Moss (503, Reds) has the striker Dee Reed (504).
class EditSchedFormTest : public ::testing::Test {
 public:
  EditSchedFormTest() {
    competition.state.ScreenResolution = 96;
    // All four numbers are entered in class 1, so each starts on the free list. The striker picker
    // returns whatever pickedStriker holds, which is nothing until a test sets it.
    for (const int number : {501, 502, 503, 504}) data.Enter(number, 1);
    services.pickStriker = [this] { return pickedStriker; };
  }

  Competition& competition = data.competition;
  ScriptedDialogs& dialogs() { return scripted.dialogs; }

  // Selects the free competitor of that name and drops him on the row.
  void DropFree(const std::string& name, int row) {
    // The index comes from the model's current free list, so it follows whatever sort order and
    // team filter are in force.
    const std::vector<std::string>& free = form.Model().FreeList();
    const auto found = std::find(free.begin(), free.end(), name);
    ASSERT_NE(found, free.end()) << name;
    form.FreeCompLBMouseDown(static_cast<int>(found - free.begin()));
    form.FreeListDropOnGrid(row);
  }
  // Places him without any question (the fixture's checks pass).
  void Place(const std::string& name, int row) {
    DropFree(name, row);
    // A failed assert here ends only this helper.
    ASSERT_EQ(form.Table().Cell(kCompetitor, row), name);
  }
  // Reads a cell of the competitor's schedule record in class 1.
  std::string Cell(int competitor, int cell) { return data.Record(competitor, 1).CellString(cell); }
  std::string HorseFoot(int horse, int foot) {
    // Cells 4 to 7 of a horse record are its feet. Each holds the number of the competitor given
    // that foot, or is empty when free.
    return competition.HorseList.FindKey2("1", std::to_string(horse))->CellString(4 + foot);
  }
  void Reopen() {
    // Messages are cleared first, so only those of the next drop are compared. Reactivating then
    // rebuilds the table and free list after a class setting has changed.
    scripted.dialogs.ClearMessages();
    form.FormActivate();
  }

  ScheduleFixture data;
  ScriptedPlatform scripted;
  RecordingWriter writer;
  PrintState print;
  TPrintPreviewForm preview{competition, print, scripted.dialogs, scripted.printing};
  RecordingSurface printer{4960, 7016, 600};
  PrintContext context{competition, print, scripted.dialogs, scripted.printing, scripted.clock, preview, printer};
  ScriptedPrintDialog printDialog;
  PrintServices printing{context, printDialog, preview};
  FormServices services{competition, scripted.Get(), &printing};
  std::optional<std::string> pickedStriker;
  // Declared last, so everything it is given is built before it. Pages saved as webpages land in
  // writer.
  TEditSchedForm form{services, nullptr, writer};
};

TEST_F(EditSchedFormTest, OpeningShowsAllRoundsTheSortedFreeListAndTheCounters) {
  data.competition.CompetitorList.FindKey("504")->SetCell(1, "Abe");  // "Abe Reed" sorts first
  form.FormActivate();
  EXPECT_EQ(form.RoundItems(), (std::vector<std::string>{"All Rounds", "1", "2"}));
  EXPECT_EQ(form.RoundText(), "All Rounds");
  EXPECT_EQ(form.TableTitle(), "Round : All Rounds");
  EXPECT_EQ(form.Heading(), "Open - Schedule");
  // One heading row plus one row for each of the four places.
  EXPECT_EQ(form.Table().RowCount(), 5);
  EXPECT_EQ(form.Model().FreeList(), (std::vector<std::string>{"Abe Reed", "Ann Smith", "Bob Hall", "Cy Moss"}));
  // The caption names the current order: names are sorted on opening, and the click switches to
  // competitor number order.
  EXPECT_EQ(form.SortedButtonCaption(), "Sorted");
  // An empty choice and All Teams come before the teams, which are sorted.
  EXPECT_EQ(form.Model().TeamChoices(), (std::vector<std::string>{"", "All Teams", "Blues", "Reds"}));
  EXPECT_EQ(form.Model().Places(), 4);
  EXPECT_EQ(form.Model().Entered(), 0);
  EXPECT_EQ(form.Model().UnallocatedCaption(), " Un-Allocated ( 4 )");
  EXPECT_TRUE(form.ShowStrikerChecked());
  EXPECT_TRUE(form.ShowTeamChecked());
  EXPECT_EQ(form.CompsPerFire(), "1");
  EXPECT_TRUE(dialogs().Messages().empty());

  form.SortedClick();
  EXPECT_EQ(form.SortedButtonCaption(), "Unsorted");
  EXPECT_EQ(form.Model().FreeList(), (std::vector<std::string>{"Ann Smith", "Bob Hall", "Cy Moss", "Abe Reed"}));
  // The team filter keeps the current order.
  form.cbTeamsChange("Reds");
  EXPECT_EQ(form.Model().FreeList(), (std::vector<std::string>{"Ann Smith", "Cy Moss"}));
  // Index 1 of the filtered list is 503, and selecting him puts his striker in the hint.
  form.FreeCompLBMouseDown(1);
  EXPECT_EQ(form.FreeListHint(), "Striker : Dee Reed");
}

TEST_F(EditSchedFormTest, RoundNavigationStopsAtTheEndsAndStartsFromRoundOne) {
  struct Case {
    std::string from;
    std::function<void(TEditSchedForm&)> press;
    std::string expected;
  };
  // Back and Forward from All Rounds both go to round 1; at the first or last round the press
  // changes nothing.
  const std::vector<Case> cases = {
      {"All Rounds", [](TEditSchedForm& f) { f.BackClick(); }, "1"},
      {"All Rounds", [](TEditSchedForm& f) { f.ForwardClick(); }, "1"},
      {"1", [](TEditSchedForm& f) { f.BackClick(); }, "1"},
      {"1", [](TEditSchedForm& f) { f.ForwardClick(); }, "2"},
      {"2", [](TEditSchedForm& f) { f.ForwardClick(); }, "2"},
      {"2", [](TEditSchedForm& f) { f.BackClick(); }, "1"},
      {"2", [](TEditSchedForm& f) { f.AllRoundsClick(); }, "All Rounds"},
  };
  form.FormActivate();
  for (const Case& c : cases) {
    // Each case first selects its own starting round, so earlier presses do not carry over.
    form.RoundCBChange(c.from);
    c.press(form);
    EXPECT_EQ(form.RoundText(), c.expected) << c.from;
    // A single round shows the heading and its two fires, while All Rounds shows all four places.
    EXPECT_EQ(form.Table().RowCount(), c.expected == "All Rounds" ? 5 : 3) << c.from;
    if (c.expected != "All Rounds") {
      EXPECT_EQ(form.Table().Cell(kRound, 1), c.expected);
    }
  }
}

TEST_F(EditSchedFormTest, ADropFromTheFreeListPlacesTheCompetitorWithHisStrikerAndTheFirstFootOfTheFire) {
  form.FormActivate();
  // Row 2 is round 1, fire 2, where horse 2 stands.
  DropFree("Ann Smith", 2);
  EXPECT_TRUE(dialogs().Messages().empty());
  EXPECT_EQ(Cell(501, schedule_cell::kInSched), "Y");
  EXPECT_EQ(Cell(501, schedule_cell::kRound), "1");
  EXPECT_EQ(Cell(501, schedule_cell::kFire), "2");
  EXPECT_EQ(Cell(501, schedule_cell::kPosition), "1");
  EXPECT_EQ(Cell(501, schedule_cell::kActiveStriker), "Bob Hall");
  // Times come from the round record: the plain cells hold hours and minutes, and the TD cells add
  // the date without seconds.
  EXPECT_EQ(Cell(501, schedule_cell::kStart), "08:00");
  EXPECT_EQ(Cell(501, schedule_cell::kFinish), "09:00");
  EXPECT_EQ(Cell(501, schedule_cell::kHorseFoot), " 2 LF Horse B");
  EXPECT_EQ(Cell(501, schedule_cell::kTDStart), "15/02/2007 08:00");
  EXPECT_EQ(Cell(501, schedule_cell::kTDFinish), "15/02/2007 09:00");
  EXPECT_EQ(HorseFoot(2, 0), "501");
  EXPECT_EQ(form.Table().Cell(kStriker, 2), "Bob Hall");
  EXPECT_EQ(form.Table().Cell(kTeam, 2), "Reds");
  EXPECT_EQ(form.Model().FreeList(), (std::vector<std::string>{"Bob Hall", "Cy Moss", "Dee Reed"}));
  EXPECT_EQ(form.Model().Entered(), 1);
  EXPECT_EQ(form.Model().UnallocatedCaption(), " Un-Allocated ( 3 )");
  // The selection is cleared after a drop, so a second drop has no one to place.
  EXPECT_FALSE(form.FreeListIndex().has_value());
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(EditSchedFormTest, DropsThatCannotPlaceAnyoneChangeAndSetNothing) {
  form.FormActivate();
  Place("Ann Smith", 1);
  // Cleared so that any drop which changed something would show up in this flag.
  competition.state.UnsavedData = false;
  const auto before = Snapshot(competition);
  form.FreeListDropOnGrid(2);  // nothing selected
  form.GridDragDrop(3, 4);     // from a place without a competitor
  DropFree("Bob Hall", 1);     // onto an occupied place
  // Only rows 1 to 4 are places.
  form.FreeListDropOnGrid(9);  // outside the places
  form.FreeCompLBDragDrop(2);  // an empty place back to the list
  EXPECT_EQ(Snapshot(competition), before);
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_TRUE(dialogs().Messages().empty());
}

// A drop that fails one check: its box, then "Allow?" under the same caption.
struct CheckCase {
  std::string name;
  // Runs after the form has opened and before the snapshot is taken.
  std::function<void(EditSchedFormTest&)> arrange;  // after opening
  std::function<void(EditSchedFormTest&)> drop;
  // Number whose record must be in the schedule when the question is answered Yes.
  int competitor;
  // Caption shared by the box and by the Allow? question.
  std::string caption;
  std::string text;
};

// The parameters are a case index and the answer given. Cases builds a fresh list on each call, so
// the instantiation, the name generator and the test all find the same entry by index.
class EditSchedCheckTest : public EditSchedFormTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
 public:
  static std::vector<CheckCase> Cases();
};

std::vector<CheckCase> EditSchedCheckTest::Cases() {
  return {
      {"FreeListTeamConflict",
       [](EditSchedFormTest& t) {
         t.data.SetClassCell(1, 13, "2");  // two on a fire: rows 1 and 2 share fire 1 of round 1
         t.Reopen();
         t.Place("Ann Smith", 1);
       },
       [](EditSchedFormTest& t) { t.DropFree("Bob Hall", 2); }, 502, "Team Conflict",
       "The other competitor on this on a different team"},
      {"FreeListRoundClash",
       [](EditSchedFormTest& t) { t.Place("Cy Moss", 1); },  // Dee Reed strikes in round 1
       [](EditSchedFormTest& t) { t.DropFree("Dee Reed", 2); }, 504, "Schedule Error",
       "Commpetitor : Dee Reed is already in this round (Test 1)"},
      {"FreeListCompetitorClash",
       [](EditSchedFormTest& t) {
         // 502 gets a class 2 entry of 08:30-09:30, overlapping round 1 of class 1 (08:00-09:00).
         // Reopening rebuilds the clash data.
         t.data.Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 09:30:00");
         t.Reopen();
       },
       [](EditSchedFormTest& t) { t.DropFree("Bob Hall", 1); }, 502, "Schedule Error",
       "Competitor Clash - See Schedule status line"},
      {"FreeListStrikerClash",
       [](EditSchedFormTest& t) {
         // Same entry as above, but this time 502 arrives as the striker of 501 when 501 is
         // dropped on row 1.
         t.data.Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 09:30:00");
         t.Reopen();
       },
       [](EditSchedFormTest& t) { t.DropFree("Ann Smith", 1); }, 501, "Schedule Error",
       "Striker Clash - See Schedule status line"},
      {"MoveToAnotherRoundWithARoundClash",
       [](EditSchedFormTest& t) {
         // 503 at row 3 makes 504 a striker in round 2, so moving 504 from row 1 to row 4 in round
         // 2 meets Test 1.
         t.Place("Dee Reed", 1);
         t.Place("Cy Moss", 3);  // Dee Reed strikes in round 2
       },
       [](EditSchedFormTest& t) { t.form.GridDragDrop(1, 4); }, 504, "Schedule Error",
       "Commpetitor : Dee Reed is already in this round (Test 1)"},
      {"MoveTeamConflict",
       [](EditSchedFormTest& t) {
         // With two per fire, rows 1 and 2 share fire 1 of round 1, and rows 3 and 4 share fire 2.
         t.data.SetClassCell(1, 13, "2");
         t.Reopen();
         t.Place("Ann Smith", 1);
         t.Place("Bob Hall", 3);  // round 1, fire 2
       },
       [](EditSchedFormTest& t) { t.form.GridDragDrop(3, 2); }, 502, "Team Conflict",
       "The other competitors on this forge are on different team"},
      {"MoveCompetitorClash",
       [](EditSchedFormTest& t) {
         t.data.Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 09:30:00");
         t.Reopen();
         // Round 2 (10:00-11:00) leaves 502 clear, so placing there asks nothing. The move to row
         // 2 in round 1 brings the overlap.
         t.Place("Bob Hall", 3);
       },
       [](EditSchedFormTest& t) { t.form.GridDragDrop(3, 2); }, 502, "Schedule Error",
       "Competitor Clash - See Schedule status line"},
      {"MoveStrikerClash",
       [](EditSchedFormTest& t) {
         t.data.Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 09:30:00");
         t.Reopen();
         // 501 goes first to round 2, where her striker 502 is free, and is then moved into round
         // 1.
         t.Place("Ann Smith", 3);
       },
       [](EditSchedFormTest& t) { t.form.GridDragDrop(3, 2); }, 501, "Schedule Error",
       "Striker Clash - See Schedule status line"},
  };
}

TEST_P(EditSchedCheckTest, AFailedCheckShowsItsBoxAndAsksNoKeepsEverythingYesPlaces) {
  const auto [index, allow] = GetParam();
  const CheckCase c = Cases().at(static_cast<std::size_t>(index));
  SCOPED_TRACE(c.name);
  form.FormActivate();
  c.arrange(*this);
  dialogs().ClearMessages();
  const auto before = Snapshot(competition);
  // Cleared after arranging, so only the drop can set it.
  competition.state.UnsavedData = false;
  // Scripts the answer to the Allow? question.
  dialogs().Answer(allow);
  c.drop(*this);
  EXPECT_EQ(dialogs().Messages(),
            (std::vector<Shown>{{Kind::Information, c.caption, c.text}, {Kind::Question, c.caption, "Allow?"}}));
  // No question was asked beyond the scripted one.
  EXPECT_EQ(dialogs().UnexpectedQuestions(), 0);
  if (allow) {
    EXPECT_EQ(Cell(c.competitor, schedule_cell::kInSched), "Y");
    EXPECT_NE(Snapshot(competition), before);
    EXPECT_TRUE(competition.state.UnsavedData);
  } else {
    EXPECT_EQ(Snapshot(competition), before);
    EXPECT_FALSE(competition.state.UnsavedData);
  }
}

// Runs every case once per answer. The test name joins the case name with Yes or No.
INSTANTIATE_TEST_SUITE_P(Checks, EditSchedCheckTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(EditSchedCheckTest::Cases().size())),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           return EditSchedCheckTest::Cases().at(static_cast<std::size_t>(std::get<0>(info.param))).name +
                                  (std::get<1>(info.param) ? "Yes" : "No");
                         });

TEST_F(EditSchedFormTest, AStrikerWhoIsInTheRoundRefusesAFreeListDropWithoutAQuestion) {
  form.FormActivate();
  Place("Bob Hall", 1);
  const auto before = Snapshot(competition);
  competition.state.UnsavedData = false;
  DropFree("Ann Smith", 2);  // her striker Bob Hall competes in round 1
  // This refusal shows only an information box and asks no question. The striker cell stays empty.
  EXPECT_EQ(dialogs().Messages(), (std::vector<Shown>{{Kind::Information, "Schedule Error",
                                                       "Commpetitor : Bob Hall is already in this round (Test 2)"}}));
  EXPECT_EQ(Snapshot(competition), before);
  EXPECT_EQ(form.Table().Cell(kStriker, 2), "");
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(EditSchedFormTest, AMoveInTheSameRoundSkipsTheRoundTestFreesTheOldFootAndTakesTheFirstAtTheNewFire) {
  form.FormActivate();
  Place("Ann Smith", 1);
  ASSERT_EQ(HorseFoot(1, 0), "501");
  // Moves from fire 1 to fire 2 of round 1; the old place is emptied, its foot cell included.
  form.GridDragDrop(1, 2);
  EXPECT_TRUE(dialogs().Messages().empty());
  EXPECT_EQ(Cell(501, schedule_cell::kFire), "2");
  EXPECT_EQ(Cell(501, schedule_cell::kHorseFoot), " 2 LF Horse B");
  EXPECT_EQ(Cell(501, schedule_cell::kActiveStriker), "Bob Hall");
  EXPECT_EQ(HorseFoot(1, 0), "");
  EXPECT_EQ(HorseFoot(2, 0), "501");
  EXPECT_EQ(form.Table().Cell(kCompetitor, 1), "");
  EXPECT_EQ(form.Table().Cell(kFoot, 1), "");

  // A place whose round has no record has no times to write.
  const DSNode round2 = MakeRecord({"1", "2"});
  // Delete2 finds the round by class and round number taken from a key record.
  competition.RoundList.Delete2(&round2);
  form.RoundCBChange("All Rounds");
  // Row 4 is in round 2, which now has no record, so the times are cleared; moving back to row 2
  // writes round 1's times again.
  form.GridDragDrop(2, 4);
  EXPECT_EQ(Cell(501, schedule_cell::kTDStart), "");
  EXPECT_EQ(Cell(501, schedule_cell::kStart), "");
  form.GridDragDrop(4, 2);
  EXPECT_EQ(Cell(501, schedule_cell::kTDStart), "15/02/2007 08:00");

  // Without a horse at the new fire his foot becomes empty.
  competition.HorseList.FindKey2("1", "1")->SetCell(8, "2");
  form.GridDragDrop(2, 3);  // round 2, fire 1
  EXPECT_EQ(dialogs().UnexpectedQuestions(), 0);
  EXPECT_EQ(Cell(501, schedule_cell::kRound), "2");
  EXPECT_EQ(Cell(501, schedule_cell::kHorseFoot), "");
  // The foot held at fire 2 is freed even though no new foot is taken.
  EXPECT_EQ(HorseFoot(2, 0), "");
}

TEST_F(EditSchedFormTest, ADropOnTheFreeListUnplacesTheCompetitorAndFreesHisFoot) {
  form.FormActivate();
  Place("Ann Smith", 1);
  // The argument is the grid row dragged back onto the list.
  form.FreeCompLBDragDrop(1);
  for (const int cell : {schedule_cell::kRound, schedule_cell::kFire, schedule_cell::kActiveStriker,
                         schedule_cell::kStart, schedule_cell::kFinish, schedule_cell::kHorseFoot,
                         schedule_cell::kTDStart, schedule_cell::kTDFinish, schedule_cell::kPosition})
    EXPECT_EQ(Cell(501, cell), "") << cell;
  // The record stays in the schedule list, marked N, with its placement, times, striker, foot and
  // position emptied.
  EXPECT_EQ(Cell(501, schedule_cell::kInSched), "N");
  EXPECT_EQ(HorseFoot(1, 0), "");
  EXPECT_EQ(form.Table().Cell(kCompetitor, 1), "");
  EXPECT_EQ(form.Model().FreeList().size(), 4u);
  EXPECT_EQ(form.Model().Entered(), 0);
}

TEST_F(EditSchedFormTest, UnallocateAsksAndFreesOnlyTheShownRound) {
  form.FormActivate();
  Place("Ann Smith", 1);
  Place("Bob Hall", 4);
  // Only round 2 is shown, so only 502's place there is affected.
  form.RoundCBChange("2");
  dialogs().ClearMessages();
  const auto before = Snapshot(competition);
  // Answering No leaves every record as it was.
  dialogs().Answer(false);
  form.UnallocateClick();
  EXPECT_EQ(Snapshot(competition), before);

  dialogs().Answer(true);
  form.UnallocateClick();
  // The warning was asked on both clicks.
  EXPECT_EQ(dialogs().CountShown("Warning", "Un-Allocate competitors for selected round(s)?"), 2);
  EXPECT_EQ(Cell(502, schedule_cell::kInSched), "N");
  EXPECT_EQ(Cell(502, schedule_cell::kRound), "");
  EXPECT_EQ(Cell(502, schedule_cell::kPosition), "1");  // the position stays
  EXPECT_EQ(HorseFoot(2, 0), "");
  EXPECT_EQ(Cell(501, schedule_cell::kInSched), "Y");
  EXPECT_EQ(HorseFoot(1, 0), "501");
  EXPECT_EQ(form.Model().FreeList(), (std::vector<std::string>{"Bob Hall", "Cy Moss", "Dee Reed"}));
}

TEST_F(EditSchedFormTest, TheSwitchesAreStoredAndWithoutStrikersAutoAllocateLeavesActiveStrikerEmpty) {
  form.FormActivate();
  // Class cell 19 stores the team switch and cell 18 the striker switch, each as 0 when off.
  form.cbShowTeamClick(false);
  EXPECT_EQ(data.competition.ClassList.FindKey("1")->CellString(19), "0");
  EXPECT_FALSE(form.ShowTeamChecked());
  // The heading of the striker column changes with each switch.
  EXPECT_EQ(form.Table().Cell(kStriker, 0), "Striker Name    ");
  form.cbShowStrikerClick(false);
  EXPECT_EQ(data.competition.ClassList.FindKey("1")->CellString(18), "0");
  EXPECT_FALSE(form.ShowStrikerChecked());
  EXPECT_EQ(form.Table().Cell(kStriker, 0), "");

  // Auto Allocate places as many of the four as the places allow, each without an active striker
  // while strikers are hidden.
  form.AllocateClick();
  int placed = 0;
  for (const DSNode& record : competition.ScheduleList)
    if (record.Cell(1) == "1" && record.Cell(schedule_cell::kInSched) == "Y") {
      ++placed;
      EXPECT_EQ(record.Cell(schedule_cell::kActiveStriker), "") << record.Cell(0);
    }
  EXPECT_GT(placed, 0);
  EXPECT_EQ(form.Model().Entered(), placed);
  EXPECT_EQ(form.Model().FreeList().size(), static_cast<std::size_t>(4 - placed));
}

TEST_F(EditSchedFormTest, TheKeyboardPlacesMovesAndReturnsCompetitorsWithTheSameChecks) {
  form.FormActivate();
  // Index 0 of the name-sorted free list is 501.
  form.FreeCompLBMouseDown(0);  // Ann Smith
  // Enter on a place while a free competitor is selected places him there.
  form.GridKeyPress(GridKey::Enter, kCompetitor, 1);
  EXPECT_EQ(Cell(501, schedule_cell::kFire), "1");

  // Cut remembers the row; Paste then moves that row's competitor and forgets the row.
  form.GridKeyPress(GridKey::Cut, kCompetitor, 1);
  EXPECT_EQ(form.CutRow(), 1);
  form.GridKeyPress(GridKey::Paste, kCompetitor, 4);
  EXPECT_EQ(Cell(501, schedule_cell::kRound), "2");
  EXPECT_EQ(Cell(501, schedule_cell::kFire), "2");
  EXPECT_FALSE(form.CutRow().has_value());

  // The same checks: Dee Reed strikes for Cy Moss in round 1.
  Place("Cy Moss", 1);
  Place("Dee Reed", 3);
  // Enter with a cut row moves like Paste and runs the same checks. 504 strikes in round 1 through
  // 503, so the move into round 1 asks Allow?, and No keeps him in round 2.
  form.GridKeyPress(GridKey::Cut, kCompetitor, 3);
  dialogs().Answer(false);
  form.GridKeyPress(GridKey::Enter, kCompetitor, 2);
  EXPECT_EQ(dialogs().CountShown("Schedule Error", "Allow?"), 1);
  EXPECT_EQ(Cell(504, schedule_cell::kRound), "2");

  // Delete returns the place's competitor to the free list.
  form.GridKeyPress(GridKey::Delete, kCompetitor, 4);
  EXPECT_EQ(Cell(501, schedule_cell::kInSched), "N");
}

TEST_F(EditSchedFormTest, TheFootAndStrikerPickersChangeThePlaceAndItsRecord) {
  form.FormActivate();
  Place("Ann Smith", 1);
  // Hovering shows a hint over the foot column and a hand pointer over a placed competitor.
  form.GridMouseMove(kFoot, 1);
  EXPECT_EQ(form.GridHint(), "Click to select foot");
  form.GridMouseMove(kCompetitor, 1);
  EXPECT_TRUE(form.GridHandPointer());

  std::string shownFoot;
  // Runs when the form opens the foot picker: it records the grid's foot cell at that moment,
  // picks an entry and closes with OK.
  scripted.forms.Then([&](Form& shown) {
    auto& picker = dynamic_cast<TFootForm&>(shown);
    shownFoot = std::string(form.Table().Cell(kFoot, 1));
    picker.FormShow();
    picker.HorseFootLBClick(1);  // " 1 LH Horse A" in the sorted list: its own LF was freed first
    return picker.OKClick();
  });
  form.GridKeyPress(GridKey::F4, kFoot, 1);
  EXPECT_EQ(shownFoot, "???");
  EXPECT_EQ(Cell(501, schedule_cell::kHorseFoot), " 1 LH Horse A");
  EXPECT_EQ(HorseFoot(1, 0), "");
  // The picked foot of horse 1 now holds 501 and the first foot is free.
  EXPECT_EQ(HorseFoot(1, 2), "501");

  pickedStriker = "Cy Moss";
  // A click on the striker column asks services.pickStriker for a name.
  form.GridClick(kStriker, 1);
  EXPECT_EQ(Cell(501, schedule_cell::kActiveStriker), "Cy Moss");
  EXPECT_EQ(form.Table().Cell(kStriker, 1), "Cy Moss");

  // A striker who competes in the round is refused; the place keeps its striker.
  Place("Bob Hall", 2);
  dialogs().ClearMessages();
  pickedStriker = "Bob Hall";
  // 502 now competes in round 1 at row 2, so he is refused as a striker there.
  form.GridClick(kStriker, 1);
  EXPECT_EQ(dialogs().Messages(), (std::vector<Shown>{{Kind::Information, "Schedule Error",
                                                       "Commpetitor : Bob Hall is already in this round (Test 2)"}}));
  EXPECT_EQ(Cell(501, schedule_cell::kActiveStriker), "Cy Moss");
  EXPECT_EQ(form.Table().Cell(kStriker, 1), "Cy Moss");
}

TEST_F(EditSchedFormTest, PreviewShowsTheSchedulePrintoutWithItsHeadings) {
  form.FormActivate();
  Place("Ann Smith", 1);
  form.RoundCBChange("1");
  std::string captionWhileShown;
  // While the preview is shown, the callback reads its caption and draws the pages on a
  // screen-sized surface. It then confirms the print dialog, prints and closes with Cancel.
  scripted.forms.Then([&](Form& shown) {
    captionWhileShown = static_cast<TPrintPreviewForm&>(shown).Caption;
    RecordingSurface page(800, 1100, 96);
    preview.FormShow(page);
    EXPECT_TRUE(page.HasText("Ann Smith"));
    printDialog.Confirm();
    preview.PrintClick();
    return ModalResult::Cancel;
  });
  form.PrintPreviewClick();
  EXPECT_EQ(captionWhileShown, "Schedule");
  // The caption is cleared once the preview closes.
  EXPECT_EQ(preview.Caption, "");
  EXPECT_EQ(print.PrintTitle, "Open - Schedule");
  EXPECT_EQ(print.PrintSubTitle, "Location : Ring");
  EXPECT_EQ(print.PrintTitleNote, "Round 1");
  ASSERT_EQ(printDialog.Requests().size(), 1u);
  // The print dialog offers every page of the preview and one copy.
  EXPECT_EQ(printDialog.Requests()[0].maxPage, preview.PageCount());
  EXPECT_EQ(printDialog.Requests()[0].copies, 1);
  EXPECT_TRUE(printer.HasText("Ann Smith"));
  // The printer flag is off again after printing.
  EXPECT_FALSE(print.PrintToPrinter);
}

TEST_F(EditSchedFormTest, SaveAsWebpageWritesThePageAndThenFlashesSaved) {
  form.FormActivate();
  Place("Ann Smith", 1);
  competition.state.CurrentReportName = "Final";
  // Scripts the path the save dialog returns.
  scripted.files.Choose("/tmp/schedule.htm");
  form.SaveHTMLClick();
  ASSERT_EQ(scripted.files.Requests().size(), 1u);
  const FileDialogRequest& request = scripted.files.Requests()[0].request;
  EXPECT_EQ(request.title, "Save as Webpage");
  EXPECT_EQ(request.defaultExtension, "htm");
  // The current report name is offered as the file name.
  EXPECT_EQ(request.fileName, "Final");
  ASSERT_EQ(writer.texts.size(), 1u);
  // Each place's competitor is written in its own table cell, with lines ending in CR LF.
  EXPECT_NE(writer.texts[0].find("<td><p>Ann Smith</p></td>\r\n"), std::string::npos);
  EXPECT_EQ(dialogs().Messages(), (std::vector<Shown>{{Kind::Flash, "Save as WebPage ", "Saved"}}));

  // A file that cannot be written is not reported as saved.
  dialogs().ClearMessages();
  // From here the writer reports failure.
  writer.succeed = false;
  scripted.files.Choose("/tmp/schedule.htm");
  form.SaveHTMLClick();
  EXPECT_EQ(dialogs().Messages(), (std::vector<Shown>{{Kind::Information, "Save Error", "Unable to save as HTML"}}));
}

TEST_F(EditSchedFormTest, AWebFontSizeThatIsNoWholeNumberStopsSaveAsWebpageBeforeTheDialog) {
  form.FormActivate();
  // A first save with the default font size shows the path works.
  scripted.files.Choose("/tmp/first.htm");
  form.SaveHTMLClick();
  ASSERT_EQ(writer.texts.size(), 1u);
  dialogs().ClearMessages();

  competition.settings.WebFontSize = "2O";
  scripted.files.Choose("/tmp/second.htm");
  form.SaveHTMLClick();
  // A font size that is not a whole number is refused in an error box before the save dialog
  // opens. The dialog count and the written pages stay at one.
  EXPECT_EQ(dialogs().Messages(),
            (std::vector<Shown>{{Kind::Information, "Error", "'2O' is not a valid integer value"}}));
  EXPECT_EQ(scripted.files.Requests().size(), 1u);
  EXPECT_EQ(writer.texts.size(), 1u);
}

}  // namespace
}  // namespace quenchel
