// The score grid: filling with its summary, sorting by heading, Edit Selected and double
// click, and batch entry driven by the keyboard alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scripted_platform.h"
#include "score_fixture.h"
#include "scoring/score_grid_form.h"
#include "store/grid_utils.h"
#include "support/literal_score_grid.h"

namespace quenchel {
namespace {

using namespace scoringtest;

// Class 1 has three fields and three scores: 502's is filled, 501's is blank, and 507 has no
// competitor record. Class 2 has eight fields and no scores. classChanges counts the calls to the
// class-change callback given to the grid form.
class ScoreGridFormTest : public ::testing::Test {
 protected:
  ScoreGridFormTest() {
    AddClass(competition, 1, "Shoeing", 3);
    AddClass(competition, 2, "Empty", 8);
    AddCompetitor(competition, 501, "Ann", "Smith");
    AddCompetitor(competition, 502, "Bob", "Jones");
    AddCompetitor(competition, 503, "Cy", "Adams");
    SetScore(competition, 1, 502, {"8", "dnf", "4.5"}, "12.5");
    SetScore(competition, 1, 501, {"", "", ""}, "");
    SetScore(competition, 1, 507, {"3"}, "3");  // a competitor deleted since
    competition.state.ActiveClass = 1;
  }

  // Reads one column from top to bottom, below heading row 0.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    for (int row = 1; row < form.ScoreGrid().RowCount(); ++row) cells.emplace_back(form.ScoreGrid().Cell(column, row));
    return cells;
  }
  // Queues an entry-form session: `user` acts on the opened form and answers how it closed.
  void ThenEntry(std::function<ModalResult(TScoreEditForm&)> user) {
    // Each queued handler serves the next form shown; the reference dynamic_cast throws
    // std::bad_cast if that form is not an entry form. The form is activated before user acts on
    // it, and user's result becomes the form's closing result.
    platform.forms.Then([user](Form& shown) {
      auto& entry = dynamic_cast<TScoreEditForm&>(shown);
      entry.FormActivate();
      return user(entry);
    });
  }

  Competition competition;
  ScriptedPlatform platform;
  FormServices services{competition, platform.Get()};
  int classChanges = 0;
  TScoreGridForm form{services, [this] { ++classChanges; }};
};

// The nine columns are row number, hidden class, competitor number, last name, first name, three
// fields and total. 507 has no competitor, so both its names read "Not Found". With "%6.2f" the
// values print as "  8.00", and the average of 3.875 rounds to "  3.88".
TEST_F(ScoreGridFormTest, OpeningFillsTheRowsInNumberOrderWithTheSummary) {
  competition.settings.ScoreFormat = "%6.2f";
  form.FormActivate();
  const Grid& grid = form.ScoreGrid();
  EXPECT_EQ(form.Heading, "Scores for Shoeing");
  ASSERT_EQ(grid.ColCount(), 9);
  ASSERT_EQ(grid.RowCount(), 4);
  const std::vector<std::string> headings{"", "Class", "No.   ", "Last", "First", "F1", "F2", "F3", "Total     "};
  for (int column = 0; column < 9; ++column) EXPECT_EQ(grid.Cell(column, 0), headings[column]) << column;
  EXPECT_EQ(Column(2), (std::vector<std::string>{"501", "502", "507"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"1", "1", "1"}));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Smith", "Jones", "Not Found"}));
  EXPECT_EQ(Column(4), (std::vector<std::string>{"Ann", "Bob", "Not Found"}));
  EXPECT_EQ(Column(5), (std::vector<std::string>{"", "  8.00", "  3.00"}));
  EXPECT_EQ(Column(6), (std::vector<std::string>{"", "DNF", ""}));
  EXPECT_EQ(Column(8), (std::vector<std::string>{"", " 12.50      ", "  3.00      "}));
  EXPECT_EQ(grid.ColWidth(1), 0) << "the class column is hidden";
  EXPECT_EQ(MarkedRow(grid), 1);
  // Four non-empty values (DNF among them); 15.5 over 4.
  EXPECT_EQ(form.lblCount, "Count: 4");
  EXPECT_EQ(form.lblAvrage, "Average:   3.88");
  EXPECT_EQ(form.lblTotal, "Grid Total:  15.50");
  EXPECT_EQ(classChanges, 0);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// Eight fields give 14 columns, five fixed plus eight fields plus the total, just as three fields
// gave nine. With no scores, one blank row is kept and the summary shows its zero texts. Neither
// Edit Selected nor a double click has a competitor to open.
TEST_F(ScoreGridFormTest, AClassWithoutScoresShowsOneEmptyRowAndZeroSummary) {
  competition.state.ActiveClass = 2;
  form.FormActivate();
  EXPECT_EQ(form.ScoreGrid().ColCount(), 14);
  ASSERT_EQ(form.ScoreGrid().RowCount(), 2);
  EXPECT_EQ(Column(2), (std::vector<std::string>{""}));
  EXPECT_EQ(form.lblCount, "Count: 0");
  EXPECT_EQ(form.lblAvrage, "Average: 0");
  EXPECT_EQ(form.lblTotal, "Grid Total:    0.0");
  form.EditSelectedClick();
  form.ScoreGridDblClick(5, 1);
  EXPECT_TRUE(platform.forms.Shown().empty()) << "the empty row holds nobody to edit";
}

// With no active class, the form first calls its class-change callback, here one that picks class
// 1, and then fills for that class.
TEST_F(ScoreGridFormTest, NoActiveClassAsksForOneFirst) {
  competition.state.ActiveClass = 0;
  TScoreGridForm chooser{services, [this] { competition.state.ActiveClass = 1; }};
  chooser.FormActivate();
  EXPECT_EQ(chooser.Heading, "Scores for Shoeing");
  EXPECT_EQ(chooser.ScoreGrid().RowCount(), 4);
}

TEST_F(ScoreGridFormTest, TheSameHeadingPressedTwiceSortsOneWayThenTheOther) {
  form.FormActivate();
  // Names sort as text, where "A" puts the later name first.
  form.ScoreGridMouseDown(3, 0);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Smith", "Not Found", "Jones"}));
  form.ScoreGridMouseDown(3, 0);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Jones", "Not Found", "Smith"}));
  // Column 7 is field 3. 501 and 507 have it empty, which is read as 0, while 502 holds 4.5, so
  // ascending order gives 501, 507, 502.
  form.ScoreGridMouseDown(7, 0);  // "A" again: numbers ascending
  EXPECT_EQ(Column(2), (std::vector<std::string>{"501", "507", "502"}));
  form.FillScoreGrid();
  EXPECT_EQ(Column(2), (std::vector<std::string>{"501", "507", "502"})) << "a refill keeps the sort";
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"})) << "row numbers stay in place";
  // The totals are empty, 3 and 12.5 for 501, 507 and 502, so after two presses the order is
  // ascending again.
  form.ScoreGridMouseDown(8, 0);  // an empty total sorts as 0 without a message
  form.ScoreGridMouseDown(8, 0);
  EXPECT_EQ(Column(2), (std::vector<std::string>{"501", "507", "502"}));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  // A click on a data row marks that row rather than sorting.
  form.ScoreGridMouseDown(4, 2);
  EXPECT_EQ(MarkedRow(form.ScoreGrid()), 2);
}

// A double click on a field column opens the entry form at that field, and anywhere else at field
// 1; columns 5 to 7 are fields 1 to 3. Each probe is cancelled, with Yes queued for the question a
// loaded sheet asks.
TEST_F(ScoreGridFormTest, ADoubleClickChoosesTheCursorFieldByColumnAndSavesTheEditedRow) {
  form.FormActivate();
  struct Case {
    int column;
    int field;
  };
  for (const Case c : {Case{6, 2}, Case{8, 1}, Case{3, 1}, Case{5, 1}, Case{7, 3}}) {
    ThenEntry([](TScoreEditForm& entry) { return entry.CancelClick(); });
    platform.dialogs.Answer(true);
    form.ScoreGridDblClick(c.column, 2);
    EXPECT_EQ(form.EntryForm().CheckedRadio(), c.field) << c.column;
  }
  ThenEntry([](TScoreEditForm& entry) {
    EXPECT_EQ(entry.Caption, TScoreEditForm::kSelectedScoreCaption);
    EXPECT_FALSE(entry.CompNoEnabled);
    EXPECT_EQ(entry.Focus(), 2);
    entry.FieldChange(2, "6");
    return entry.OKClick();
  });
  // Row 2 is 502. Field 2 becomes 6, so the total is 8 + 6 + 4.5 = 18.5, and the grid total adds
  // 507's 3 to give 21.5.
  form.ScoreGridDblClick(6, 2);
  EXPECT_EQ(competition.ScoreList.FindKey2("502", "1")->Cell(3), "   6.0");
  EXPECT_EQ(competition.ScoreList.FindKey2("502", "1")->Cell(18), "  18.5");
  EXPECT_EQ(form.lblTotal, "Grid Total:   21.5");
  EXPECT_EQ(MarkedRow(form.ScoreGrid()), 0) << "unmarked after a double click";
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
}

// After Close, Edit Selected opens nothing. Once row 1 is marked, it opens the entry form for 501
// at field 1, whichever radio button the entry form has checked.
TEST_F(ScoreGridFormTest, EditSelectedNeedsAMarkedRowAndStartsAtFieldOne) {
  form.FormActivate();
  form.CloseClick();
  form.EditSelectedClick();
  EXPECT_TRUE(platform.forms.Shown().empty());

  form.ScoreGridMouseDown(2, 1);
  form.EntryForm().RadioClick(3);
  ThenEntry([](TScoreEditForm& entry) {
    EXPECT_EQ(entry.Focus(), 1);
    EXPECT_EQ(entry.NameLabel, "501 Ann Smith");
    return entry.CancelClick();
  });
  platform.dialogs.Answer(true);
  form.EditSelectedClick();
  EXPECT_EQ(platform.forms.Shown().size(), 1u);
}

// Batch entry as a secretary types it: number, Enter, eight marks each followed by
// Enter, then OK on the button the last Enter reached.
TEST_F(ScoreGridFormTest, SixtySheetsOfAnEightFieldClassEnteredByKeyboard) {
  // Class 5 has eight fields and sixty entered competitors, 600 to 659, each with an empty score.
  AddClass(competition, 5, "Eight", 8);
  for (int i = 0; i < 60; ++i) {
    AddCompetitor(competition, 600 + i, "First" + std::to_string(i), "Last" + std::to_string(i));
    CreateEmptyScore(competition, 5, 600 + i);
  }
  competition.state.ActiveClass = 5;
  form.FormActivate();

  // Sheets 3, 10, 17 and so on get "dnf" in field 4. Every other mark is (sheet + field) % 10,
  // followed by ".5" on odd fields and ".0" on even ones, so sheet 0 gets "1.5" in field 1 and
  // "2.0" in field 2.
  const auto mark = [](int sheet, int field) -> std::string {
    if (sheet % 7 == 3 && field == 4) return "dnf";
    return std::to_string((sheet + field) % 10) + "." + std::to_string(field % 2 * 5);
  };
  double expectedGrid = 0;
  for (int sheet = 0; sheet < 60; ++sheet) {
    // Each session types the number key by key straight into CompNo and presses Enter, then types
    // each mark followed by Enter. Along the way the cursor must step through fields 1 to 8 and
    // then reach OK.
    ThenEntry([sheet, &mark](TScoreEditForm& entry) {
      EXPECT_EQ(entry.Focus(), TScoreEditForm::kFocusCompNo);
      for (char key : std::to_string(600 + sheet)) entry.CompNo.push_back(key);
      entry.CompNoEnter();
      for (int field = 1; field <= 8; ++field) {
        EXPECT_EQ(entry.Focus(), field);
        for (char key : mark(sheet, field)) entry.FieldKey(field, key);
        entry.FieldEnterKey(field);
      }
      EXPECT_EQ(entry.Focus(), TScoreEditForm::kFocusOK);
      return entry.OKClick();
    });
  }
  // The sixty-first form is cancelled untouched, which ends the batch without a question.
  ThenEntry([](TScoreEditForm& entry) { return entry.CancelClick(); });
  form.BatchEnterClick();

  int count = 0;
  for (int sheet = 0; sheet < 60; ++sheet) {
    const DSNode* score = competition.ScoreList.FindKey2(std::to_string(600 + sheet), "5");
    ASSERT_NE(score, nullptr);
    double total = 0;
    // Each expected text is the value printed with "%6.1f", or "DNF". DNF adds 0 to the total but
    // still counts like any non-empty value, so the count is 60 × 8 = 480.
    for (int field = 1; field <= 8; ++field) {
      const std::string typed = mark(sheet, field);
      const double value = typed == "dnf" ? 0 : std::stod(typed);
      char shown[16];
      std::snprintf(shown, sizeof shown, "%6.1f", value);
      EXPECT_EQ(score->Cell(field + 1), typed == "dnf" ? std::string("DNF") : std::string(shown)) << sheet << ' ' << field;
      total += value;
      ++count;
    }
    char totalText[16];
    std::snprintf(totalText, sizeof totalText, "%6.1f", total);
    EXPECT_EQ(score->Cell(18), totalText) << sheet;
    expectedGrid += total;
  }
  char gridTotal[32];
  std::snprintf(gridTotal, sizeof gridTotal, "Grid Total: %6.1f", expectedGrid);
  char average[32];
  std::snprintf(average, sizeof average, "Average: %6.1f", expectedGrid / count);
  EXPECT_EQ(form.lblCount, "Count: 480");
  EXPECT_EQ(form.lblTotal, gridTotal);
  EXPECT_EQ(form.lblAvrage, average);
  // Sixty sheets plus the closing form make 61.
  EXPECT_EQ(platform.forms.Shown().size(), 61u);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(ScoreGridFormTest, BatchEntryOfANumberNotEnteredInTheClass) {
  form.FormActivate();
  // OK with a number nobody has saves nothing and the loop goes on; Enter on a number not
  // entered says why and Close ends the batch unsaved; OK straight after the number
  // enters the competitor.
  ThenEntry([](TScoreEditForm& entry) {
    entry.CompNoChange("999");
    return entry.OKClick();
  });
  ThenEntry([](TScoreEditForm& entry) {
    entry.CompNoChange("503");
    entry.CompNoEnter();
    entry.FieldChange(1, "9");
    return entry.CancelClick();
  });
  platform.dialogs.Answer(true);
  form.BatchEnterClick();
  // The first batch saved neither 503, cancelled after its warning, nor 999, which matches no
  // competitor.
  EXPECT_EQ(competition.ScoreList.FindKey2("503", "1"), nullptr);
  EXPECT_EQ(competition.ScoreList.FindKey2("999", "1"), nullptr);

  // OK straight after typing 503 enters the competitor with an empty score totalling "   0.0". It
  // shows no not-entered warning, since only Enter showed one. The grid then holds the heading
  // plus four rows.
  ThenEntry([](TScoreEditForm& entry) {
    entry.CompNoChange("503");
    return entry.OKClick();
  });
  ThenEntry([](TScoreEditForm& entry) { return entry.CancelClick(); });
  form.BatchEnterClick();

  EXPECT_EQ(platform.dialogs.CountShown("Competitor Name Found", "This Competitor NOT 'Entered' in this Class?"), 1);
  EXPECT_EQ(platform.dialogs.CountShown("Cancel", "Changes will not be saved - Continue?"), 1);
  const DSNode* added = competition.ScoreList.FindKey2("503", "1");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Cell(2), "");
  EXPECT_EQ(added->Cell(18), "   0.0");
  EXPECT_EQ(form.ScoreGrid().RowCount(), 5);
  // Four sessions were shown, two in each batch.
  EXPECT_EQ(platform.forms.Shown().size(), 4u);
}

// ChangeClassClick calls the callback given to the form, here one that chooses class 2, and then
// refills for that class.
TEST_F(ScoreGridFormTest, ChangeClassShowsTheDialogAndRefillsForTheNewClass) {
  form.FormActivate();
  TScoreGridForm other{services, [this] { competition.state.ActiveClass = 2; }};
  other.FormActivate();
  other.ChangeClassClick();
  EXPECT_EQ(other.Heading, "Scores for Empty");
  EXPECT_EQ(other.ScoreGrid().ColCount(), 14);
}

// The grid reads the field count from cell 2 of the class record. A count of 250 is held to 16,
// giving 5 + 16 + 1 = 22 columns, and -4 is held to 0, giving 5 + 0 + 1 = 6.
TEST_F(ScoreGridFormTest, ADamagedFieldCountIsHeldToSixteenColumns) {
  competition.ClassList.FindKey("1")->SetCell(2, "250");
  form.FormActivate();
  EXPECT_EQ(form.ScoreGrid().ColCount(), 22);
  competition.ClassList.FindKey("1")->SetCell(2, "-4");
  form.FillScoreGrid();
  EXPECT_EQ(form.ScoreGrid().ColCount(), 6);
}

// The fill formats each different text once; the grid and summary must be those of the
// plain fill for a mix of values, repeated texts, "dnf", blanks, a text that is not a
// number, deleted competitors and every kind of sort column.
TEST(ScoreGridFillTest, AgreesWithThePlainFillForEverySortColumn) {
  // Class 4 has five fields, and competitors 700 to 819 are scored in it. Every ninth of them has
  // no competitor record. Every even one is also scored in class 6, which the class 4 fill must
  // leave out.
  Competition competition;
  AddClass(competition, 4, "Mixed", 5);
  AddClass(competition, 6, "Other", 2);
  const std::string_view values[] = {"7.5", "7.5", "", "dnf", "DNF", " 8", "9,25", "-1", "10", "0", "x"};
  for (int c = 0; c < 120; ++c) {
    if (c % 9 != 0) AddCompetitor(competition, 700 + c, "F" + std::to_string(c % 13), "L" + std::to_string(c % 17));
    // Field k of competitor c takes values[(c*7 + k*3) % 11], so for c = 1 field 0 is "-1" and
    // field 1 is "x".
    const auto value = [&](int k) { return values[static_cast<std::size_t>((c * 7 + k * 3) % 11)]; };
    const std::string_view totals[] = {"7.5", "", "x", " 8", "9,25", "-1", "10", "0"};
    SetScore(competition, 4, 700 + c, {value(0), value(1), value(2), value(3), value(4)},
             totals[static_cast<std::size_t>(c % 8)]);
    if (c % 2 == 0) SetScore(competition, 6, 700 + c, {"1"}, "1");
  }
  // Counts the "x" texts stored in class 4's five field cells and its total cell; each must bring
  // exactly one error message.
  int notNumbers = 0;
  for (const DSNode& score : competition.ScoreList)
    for (int cell : {2, 3, 4, 5, 6, 18}) notNumbers += score.CellIs(1, "4") && score.CellIs(cell, "x") ? 1 : 0;
  ASSERT_GT(notNumbers, 0);
  // Class 4 grids have eleven columns: 0 is the row number, 2 the competitor number, 3 and 4 the
  // names, 5 to 9 the fields and 10 the total. These choices cover each kind of sort key.
  for (int column : {0, 2, 3, 4, 5, 9, 10}) {
    for (const bool descending : {false, true}) {
      ScriptedDialogs fastDialogs, plainDialogs;
      Grid fast, plain;
      // Both grids get the same sort state before filling, so each fill applies it.
      SetSortState(fast, column, descending);
      SetSortState(plain, column, descending);
      const ScoreGridSummary summary = FillScoreGridFor(competition, 4, fast, fastDialogs);
      const testsupport::LiteralScoreSummary expected = testsupport::LiteralFillScoreGrid(competition, 4, plain, plainDialogs);
      EXPECT_EQ(summary.count, expected.count);
      EXPECT_EQ(summary.average, expected.average);
      EXPECT_EQ(summary.total, expected.total);
      ASSERT_EQ(fast.RowCount(), plain.RowCount());
      ASSERT_EQ(fast.ColCount(), plain.ColCount());
      // Rows with equal keys may stand in either order after a gap sort: the sort column
      // must read the same from top to bottom, and the rows must be the same rows.
      std::vector<std::string> fastRows, plainRows;
      for (int row = 0; row < fast.RowCount(); ++row) {
        EXPECT_EQ(fast.Cell(column, row), plain.Cell(column, row)) << column << descending << ' ' << row;
        std::string fastRow, plainRow;
        for (int cell = 1; cell < fast.ColCount(); ++cell) {  // column 0 keeps the row numbers
          fastRow += std::string(fast.Cell(cell, row)) + '|';
          plainRow += std::string(plain.Cell(cell, row)) + '|';
        }
        fastRows.push_back(fastRow);
        plainRows.push_back(plainRow);
      }
      // Sorting the row texts compares the rows as multisets, so rows with equal keys may stand in
      // a different order.
      std::sort(fastRows.begin(), fastRows.end());
      std::sort(plainRows.begin(), plainRows.end());
      EXPECT_EQ(fastRows, plainRows) << column << descending;
      EXPECT_EQ(fastDialogs.CountShown("Input Error", "Not a valid input"), notNumbers)
          << "every text that is not a number is reported as often as it is stored " << column << descending;
    }
  }
}

}  // namespace
}  // namespace quenchel
