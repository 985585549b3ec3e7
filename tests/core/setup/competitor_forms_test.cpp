/*
 * Drives the competitor add/edit form, the competitor list and the list's printing through the
 * scripted platform, and checks both the dialogs each step raises and what ends up in the
 * competition's lists. CompetitorFormTest works on one form object directly and resets it before
 * each opening. CompetitorListTest lets the list open the forms: each handler queued with
 * platform.forms.Then answers one showing, in order. Dialog answers are queued with
 * platform.dialogs.Answer before the call that asks. CompetitorPrintTest builds its own print
 * chain and plugs it into the services before any list is built.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "competitor_fixture.h"
#include "file/atomic_file.h"
#include "setup/add_edit_comp_form.h"
#include "setup/comp_form.h"
#include "setup/competitor_csv.h"
#include "setup/find_comp_form.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// A dynamic_cast on a reference throws std::bad_cast when the shown form is of another type, so a
// wrong form fails the test instead of being used.
TAddEditCompForm& CompFormOf(Form& shown) { return dynamic_cast<TAddEditCompForm&>(shown); }

// Form tests share one TAddEditCompForm and the two classes below.
class CompetitorFormTest : public testing::CompetitorFixture {
 protected:
  // Classes 1 and 2 give InClassGridToggle(1) and InClassGridToggle(2) a class to enter in every
  // test.
  CompetitorFormTest() { AddClass(1, "Open"); AddClass(2, "Novice"); }
  // The competitor form as the list opens it for Add.
  TAddEditCompForm& AddMode() {
    // Reset comes before OpenAddMode so that names, captions and marks from an earlier opening in
    // the same test do not leak into this one.
    form.Reset();
    form.OpenAddMode();
    return form;
  }
  // Types a whole new competitor (number, names, entered in class 1) into the form.
  void TypeNew(std::string number, std::string first, std::string last) {
    // Each field is assigned and then its Enter or Exit handler is called, as keyboard use would
    // do, because the checks run in those handlers and not on assignment.
    form.NoEdit = std::move(number);
    form.NoEditEnter();
    form.FirstName = std::move(first);
    form.FirstNameExit();
    form.LastName = std::move(last);
    form.LastNameExit();
    // The toggle enters the competitor in class 1 at once: score and schedule records exist before
    // OK is clicked, and the Close test relies on this.
    form.InClassGridToggle(1);
  }
  // One Information message with the given caption and text, in the shape that Messages() returns.
  std::vector<Shown> Info(std::string caption, std::string text) {
    return {Shown{Kind::Information, std::move(caption), std::move(text)}};
  }

  // Built after the fixture base, so the services it takes already exist.
  TAddEditCompForm form{services};
};

// With no competitors the proposal is 501, the first number above the lowest of 500. The second
// AddMode does not click AutoNumbers again, so the choice is expected to survive Reset. With 501
// and 502 taken, 503 is proposed and focus skips to the first name.
TEST_F(CompetitorFormTest, AutoNumbersProposeTheFirstFreeNumberAboveTheLowest) {
  AddMode().AutoNumbersClick(true);
  EXPECT_EQ(form.NoEdit, "501");
  AddCompetitor(501, "Ann", "Ash");
  AddCompetitor(502, "Bob", "Birch");
  AddMode();
  EXPECT_EQ(form.NoEdit, "503");
  EXPECT_EQ(form.ActiveControl(), TAddEditCompForm::kFirstNameControl);
}

// Empty and all-digit text of up to nine characters is accepted. A tenth digit, a letter, a sign,
// a blank or a decimal point is refused.
TEST_F(CompetitorFormTest, NumberFieldTakesUpToNineDigits) {
  for (std::string_view typed : {"", "5", "123456789"}) EXPECT_TRUE(TAddEditCompForm::AcceptsTypedNumber(typed)) << typed;
  for (std::string_view typed : {"1234567890", "50a", "-5", " 5", "5.0"})
    EXPECT_FALSE(TAddEditCompForm::AcceptsTypedNumber(typed)) << typed;
}

// 499 is refused with a message and cleared, and the caption stays Add. 505 already exists, so the
// form switches to Edit, locks the number and loads the stored names and team.
TEST_F(CompetitorFormTest, EnterInTheNumberRefusesLowNumbersAndSwitchesToEditForAnExistingOne) {
  AddCompetitor(505, "Ann", "Ash", "Reds");
  AddMode().NoEdit = "499";
  form.NoEditEnter();
  EXPECT_EQ(platform.dialogs.Messages(), Info("Please Note", "Lowest Competitor Number allowed is 500"));
  EXPECT_EQ(form.NoEdit, "");
  EXPECT_EQ(form.Caption, TAddEditCompForm::kAddCaption);

  form.NoEdit = "505";
  form.NoEditEnter();
  EXPECT_EQ(form.Caption, TAddEditCompForm::kEditCaption);
  EXPECT_FALSE(form.NoEditEnabled);
  EXPECT_EQ(form.FirstName, "Ann");
  EXPECT_EQ(form.TeamCB, "Reds");

  // Messages are not cleared here, so a total of one proves that a free number (506) raises
  // nothing and only moves focus on.
  form.Reset();
  form.OpenAddMode();
  form.NoEdit = "506";
  form.NoEditEnter();
  EXPECT_EQ(form.Caption, TAddEditCompForm::kAddCaption);
  EXPECT_EQ(form.ActiveControl(), TAddEditCompForm::kFirstNameControl);
  EXPECT_EQ(platform.dialogs.Messages().size(), 1u);
}

// FirstNameExit passes while the last name is empty, so the duplicate check waits until both names
// are present. The message lists number, first and last name followed by a blank, and the number
// and both names are cleared.
TEST_F(CompetitorFormTest, DuplicateNameIsRefusedOnLeavingTheName) {
  AddCompetitor(501, "Ann", "Ash");
  AddMode().NoEdit = "502";
  form.FirstName = "Ann";
  EXPECT_TRUE(form.FirstNameExit());  // no last name yet
  form.LastName = "Ash";
  EXPECT_FALSE(form.LastNameExit());
  EXPECT_EQ(platform.dialogs.Messages(), Info("Already Entered", "501 Ann Ash "));
  EXPECT_EQ(form.NoEdit + form.FirstName + form.LastName, "");
  EXPECT_EQ(form.ActiveControl(), TAddEditCompForm::kNoEditControl);

  // Editing a competitor, its number stays: it is fixed and is the record's key.
  AddCompetitor(502, "Bob", "Birch");
  // In Edit mode a duplicate clears only the first name. The number is the key and is kept, and
  // the stored record is untouched because nothing is stored before OK.
  form.Reset();
  form.OpenEditMode(502);
  form.FirstName = "Ann";
  form.LastName = "Ash";
  EXPECT_FALSE(form.FirstNameExit());
  EXPECT_EQ(form.NoEdit, "502");
  EXPECT_EQ(form.FirstName, "");
  EXPECT_EQ(competition.CompetitorList.FindKey("502")->Cell(1), "Bob");
}

// A listed team raises no question. For an unlisted team, No leaves TeamList and UnsavedData as
// they were. Yes adds the team with "0.0" in cells 1 and 2, refreshes the sorted drop-down and
// marks the data unsaved. The question is counted once per exit.
TEST_F(CompetitorFormTest, TeamNotListedIsAddedOnYes) {
  competition.TeamList.AddSorted(MakeRecord({"Reds", "0.0", "0.0"}));
  AddMode().TeamCB = "Reds";
  form.TeamCBExit();
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  platform.dialogs.Answer(false);
  form.TeamCB = "Blues";
  form.TeamCBExit();
  EXPECT_EQ(competition.TeamList.Count(), 1);
  EXPECT_FALSE(competition.state.UnsavedData);

  platform.dialogs.Answer(true);
  form.TeamCBExit();
  ASSERT_NE(competition.TeamList.FindKey("Blues"), nullptr);
  EXPECT_EQ(competition.TeamList.FindKey("Blues")->Cell(1), "0.0");
  EXPECT_EQ(competition.TeamList.FindKey("Blues")->Cell(2), "0.0");
  EXPECT_EQ(form.TeamItems, (std::vector<std::string>{"Blues", "Reds"}));
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(platform.dialogs.CountShown("New Team", "Do you want to add this team?"), 2);
}

// The striker must match a listed competitor's "First Last" in full. "Ann" alone is refused and
// the box is cleared.
TEST_F(CompetitorFormTest, StrikerMustBeAListedCompetitor) {
  AddCompetitor(501, "Ann", "Ash");
  AddMode().StrikerCB = "Ann Ash";
  form.StrikerCBExit();
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  form.StrikerCB = "Ann";
  form.StrikerCBExit();
  EXPECT_EQ(platform.dialogs.Messages(), Info("Not valid striker name", "This Name is not listed"));
  EXPECT_EQ(form.StrikerCB, "");
}

// Row 2 of InClassGrid holds one column per class, with column 0 as the label. A class whose score
// record has a total shows "Entered (Scores Found)".
TEST_F(CompetitorFormTest, TogglingAClassEntersAndWithdrawsButNotWithScores) {
  AddCompetitor(501, "Ann", "Ash", "", "Bob Birch");
  Enter(501, 2, "7.5");
  form.Reset();
  form.OpenEditMode(501);
  EXPECT_EQ(form.InClassGrid.Cell(2, 0), "Entered in Class");
  EXPECT_EQ(form.InClassGrid.Cell(2, 1), "");
  EXPECT_EQ(form.InClassGrid.Cell(2, 2), "Entered (Scores Found)");

  // Entering adds a score and a schedule record together. The schedule's cell 4 takes the
  // competitor's striker.
  form.InClassGridToggle(1);
  EXPECT_EQ(form.InClassGrid.Cell(2, 1), "Entered");
  ASSERT_NE(competition.ScoreList.FindKey2("501", "1"), nullptr);
  ASSERT_NE(competition.ScheduleList.FindKey2("501", "1"), nullptr);
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1")->Cell(4), "Bob Birch");

  // A second toggle withdraws the entry: both records go.
  form.InClassGridToggle(1);
  EXPECT_EQ(form.InClassGrid.Cell(2, 1), "");
  EXPECT_EQ(competition.ScoreList.FindKey2("501", "1"), nullptr);
  EXPECT_EQ(competition.ScheduleList.FindKey2("501", "1"), nullptr);

  // Class 2 has a total of 7.5, so withdrawal is refused and both records stay.
  form.InClassGridToggle(2);
  EXPECT_EQ(platform.dialogs.Messages(),
            Info("Scores Found", "Scores Found - Can't remove from class (Edit scores to Zero, then you can remove "
                                 "Entered)"));
  EXPECT_EQ(form.InClassGrid.Cell(2, 2), "Entered (Scores Found)");
  EXPECT_NE(competition.ScoreList.FindKey2("501", "2"), nullptr);
  EXPECT_NE(competition.ScheduleList.FindKey2("501", "2"), nullptr);
}

// Toggling a class checks the number first. An empty number and a low number get the same messages
// as OK and Enter give. The field is left empty, focus returns to it and no score record is made.
TEST_F(CompetitorFormTest, ClassesCannotBeEnteredWithoutAValidNumber) {
  struct Case {
    std::string typed;
    std::vector<Shown> message;
    std::string left;
  };
  const std::vector<Case> cases{
      {"", Info("Competitor Numbers", "You Must Enter A Competitor Number"), ""},
      // A number was typed: the message names the real fault, as Enter in the field does.
      {"101", Info("Please Note", "Lowest Competitor Number allowed is 500"), ""},
      {"0", Info("Please Note", "Lowest Competitor Number allowed is 500"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform.dialogs.ClearMessages();
    // This reference names the fixture's own form, since AddMode returns the member.
    TAddEditCompForm& form = AddMode();
    form.NoEdit = c.typed;
    form.InClassGridToggle(1);
    EXPECT_EQ(platform.dialogs.Messages(), c.message);
    EXPECT_EQ(form.NoEdit, c.left);
    EXPECT_EQ(form.ActiveControl(), TAddEditCompForm::kNoEditControl);
    EXPECT_EQ(form.InClassGrid.Cell(2, 1), "");
    EXPECT_TRUE(competition.ScoreList.Empty());
  }
}

// OK checks in this order: number present, first name, last name, lowest number, number already in
// use. Each refusal returns None, goes back to the name page, focuses the failing field and stores
// nothing. UnsavedData is expected to be set after every refused OK.
TEST_F(CompetitorFormTest, OkChecksInOrderAndKeepsTheFormOpen) {
  AddCompetitor(501, "Ann", "Ash");
  struct Case {
    std::string name, number, first, last;
    Shown message;
    std::string_view control;
  };
  const std::vector<Case> cases{
      {"NoNumber", "", "Cy", "Cole", {Kind::Information, "Competitor Numbers", "You Must Enter A Competitor Number"},
       TAddEditCompForm::kNoEditControl},
      {"NoNumberNorNames", "", "", "", {Kind::Information, "Competitor Numbers", "You Must Enter A Competitor Number"},
       TAddEditCompForm::kNoEditControl},
      {"NoFirstName", "503", "", "", {Kind::Information, "Competitor Name", "You Must Enter A First Name"},
       TAddEditCompForm::kFirstNameControl},
      {"NoLastName", "503", "Cy", "", {Kind::Information, "Competitor Name", "You Must Enter A Last Name"},
       TAddEditCompForm::kLastNameControl},
      {"LowNumber", "12", "Cy", "Cole", {Kind::Information, "Please Note", "Lowest Competitor Number allowed is 500"},
       TAddEditCompForm::kNoEditControl},
      {"NumberOfAnother", "501", "Cy", "Cole",
       {Kind::Information, "Competitor Numbers", "Competitor Number 501 is already in use"},
       TAddEditCompForm::kNoEditControl},
  };
  for (const Case& c : cases) {
    platform.dialogs.ClearMessages();
    competition.state.UnsavedData = false;
    // Starting on the address page shows that a refusal switches back to the name page.
    AddMode().ShowPage(TAddEditCompForm::kAddressPageIndex);
    form.NoEdit = c.number;
    form.FirstName = c.first;
    form.LastName = c.last;
    EXPECT_EQ(form.OKClick(), ModalResult::None) << c.name;
    EXPECT_EQ(platform.dialogs.Messages(), std::vector<Shown>{c.message}) << c.name;
    EXPECT_EQ(form.ActivePage(), TAddEditCompForm::kNamePageIndex) << c.name;
    EXPECT_EQ(form.ActiveControl(), c.control) << c.name;
    EXPECT_TRUE(competition.state.UnsavedData) << c.name;
    EXPECT_EQ(competition.CompetitorList.Count(), 1) << c.name;
  }
}

// OpenForTeamName sets TeamNameNeeded. While it is set, OK keeps the form open even after the
// class question is answered No.
TEST_F(CompetitorFormTest, OkAsksAboutNoClassesThenWaitsForTheTeamThenStores) {
  AddCompetitor(501, "Ann", "Ash", "", "");
  competition.CompetitorList.FindKey("501")->SetCell(12, "77");
  form.Reset();
  form.OpenForTeamName(501);
  EXPECT_TRUE(form.TeamNameNeeded);
  form.Address[4] = "Line five";
  form.Telephone[1] = "0999";
  // The striker is 60 characters; the stored cell is expected to hold 49.
  form.StrikerCB = std::string(60, 's');

  // Answering Yes to the class warning keeps the form open so classes can be ticked.
  platform.dialogs.Answer(true);  // enter them: stay
  EXPECT_EQ(form.OKClick(), ModalResult::None);
  EXPECT_EQ(platform.dialogs.CountShown("Warning!", "This competitor NOT entered in any Classes - Would you like to "
                                                    "enter them?"),
            1);
  platform.dialogs.Answer(false);
  EXPECT_EQ(form.OKClick(), ModalResult::None);  // the team mark still shows
  EXPECT_EQ(competition.CompetitorList.FindKey("501")->Cell(10), "");

  form.TeamCB = "Reds";
  // Reds is not in TeamList, so leaving the box asks to add it. Yes both adds it and clears
  // TeamNameNeeded.
  platform.dialogs.Answer(true);
  form.TeamCBExit();
  EXPECT_FALSE(form.TeamNameNeeded);
  platform.dialogs.Answer(false);
  // OK now stores the record. Address[4] goes to cell 9 and Telephone[1] to cell 11. Cell 12 is
  // not on the form, and its stored 77 is kept. The count stays 1, so the edit replaced the
  // record.
  EXPECT_EQ(form.OKClick(), ModalResult::OK);
  const DSNode& stored = *competition.CompetitorList.FindKey("501");
  EXPECT_EQ(stored.Cell(3), "Reds");
  EXPECT_EQ(stored.Cell(4), std::string(49, 's'));
  EXPECT_EQ(stored.Cell(9), "Line five");
  EXPECT_EQ(stored.Cell(11), "0999");
  EXPECT_EQ(stored.Cell(12), "77");
  EXPECT_EQ(competition.CompetitorList.Count(), 1);
  EXPECT_EQ(form.NoEdit, "");  // cleared for the next competitor
  // Zero means no question was asked without a queued answer.
  EXPECT_EQ(platform.dialogs.UnexpectedQuestions(), 0);
}

// Close on an untouched form returns Cancel without asking. Once something has been typed, No
// keeps the form open with its entries. Yes closes and withdraws the score and schedule records of
// the never-stored number 503.
TEST_F(CompetitorFormTest, CloseAsksOnlyAboutUnstoredChangesAndWithdrawsEntriesOfAnUnstoredNumber) {
  AddMode();
  EXPECT_EQ(form.CloseClick(), ModalResult::Cancel);
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  TypeNew("503", "Cy", "Cole");
  ASSERT_NE(competition.ScoreList.FindKey2("503", "1"), nullptr);
  platform.dialogs.Answer(false);
  EXPECT_EQ(form.CloseClick(), ModalResult::None);
  EXPECT_NE(competition.ScoreList.FindKey2("503", "1"), nullptr);
  platform.dialogs.Answer(true);
  EXPECT_EQ(form.CloseClick(), ModalResult::Cancel);
  EXPECT_EQ(platform.dialogs.CountShown("Closing", "You have not saved your changes, continue to close?"), 2);
  EXPECT_TRUE(competition.ScoreList.Empty());
  EXPECT_TRUE(competition.ScheduleList.Empty());
  EXPECT_TRUE(competition.CompetitorList.Empty());
}

// --- the list ---------------------------------------------------------------------------

class CompetitorListTest : public CompetitorFormTest {
 protected:
  // FormActivate fills the grid; tests call this before any row is read.
  TCompForm& Opened() {
    list.FormActivate();
    return list;
  }
  // Row 0 is the heading. The matching row's mouse-down selects it, and FAIL marks the test failed
  // and returns when no row shows the number.
  void Select(int number) {
    for (int row = 1; row < list.CompGrid().RowCount(); ++row)
      if (list.CompGrid().Cell(0, row) == std::to_string(number)) return list.CompGridMouseDown(row);
    FAIL() << "no row " << number;
  }
  // Column 0 of every data row, in the grid's shown order.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (int row = 1; row < list.CompGrid().RowCount(); ++row) numbers.emplace_back(list.CompGrid().Cell(0, row));
    return numbers;
  }

  // Export targets live in this temporary folder. It is declared before the list, so it is built
  // before the list and destroyed after it.
  testsupport::TempFolder folder;
  // DefaultFileWriter makes the exports write real files that the tests read back.
  TCompForm list{services, DefaultFileWriter()};
};

// AddClick keeps showing the add form until a showing returns Cancel. Twenty handlers each add one
// competitor, then a final handler closes. Only the first clicks AutoNumbers, so each later
// opening is expected to propose 501+i. The class alternates between 1 and 2, and i is captured by
// value because the handlers run later, inside AddClick.
TEST_F(CompetitorListTest, TwentyCompetitorsAddedByKeyboardWithAutoNumbersTeamAndStriker) {
  competition.TeamList.AddSorted(MakeRecord({"Reds", "0.0", "0.0"}));
  Opened();
  constexpr int kCount = 20;
  for (int i = 0; i < kCount; ++i) {
    platform.forms.Then([i](Form& shown) {
      TAddEditCompForm& f = CompFormOf(shown);
      if (i == 0) f.AutoNumbersClick(true);
      EXPECT_EQ(f.Caption, TAddEditCompForm::kAddCaption);
      EXPECT_EQ(f.NoEdit, std::to_string(501 + i));
      f.NoEditEnter();
      f.FirstName = "First" + std::to_string(i);
      f.FirstNameExit();
      f.LastName = "Last" + std::to_string(i);
      f.LastNameExit();
      f.TeamCB = "Reds";
      f.TeamCBExit();
      f.StrikerCB = i == 0 ? "" : "First0 Last0";
      f.StrikerCBExit();
      f.InClassGridToggle(1 + i % 2);
      return f.OKClick();
    });
  }
  platform.forms.Then([](Form& shown) { return CompFormOf(shown).CloseClick(); });
  list.AddClick();

  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
  ASSERT_EQ(competition.CompetitorList.Count(), kCount);
  int i = 0;
  // CompetitorList iterates in key order, so record i is number 501+i.
  for (const DSNode& record : competition.CompetitorList) {
    EXPECT_EQ(record.Cell(0), std::to_string(501 + i));
    EXPECT_EQ(record.Cell(2), "Last" + std::to_string(i));
    EXPECT_EQ(record.Cell(3), "Reds");
    EXPECT_EQ(record.Cell(4), i == 0 ? "" : "First0 Last0");
    // The schedule record for the class entered is expected to carry the same striker as the
    // competitor.
    const DSNode* schedule = competition.ScheduleList.FindKey2(record.Cell(0), std::to_string(1 + i % 2));
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->Cell(4), record.Cell(4));
    ++i;
  }
  EXPECT_EQ(competition.ScoreList.Count(), kCount);
  EXPECT_EQ(list.CompGrid().RowCount(), kCount + 1);
  EXPECT_TRUE(competition.state.UnsavedData);
}

// A double click edits the selected row. The stored last name and the grid's row 2, which belongs
// to 502, both show Brown.
TEST_F(CompetitorListTest, EditStoresTheSelectedCompetitorAndBatchEditFindsOneByName) {
  AddCompetitor(501, "Ann", "Ash");
  AddCompetitor(502, "Bob", "Birch");
  Enter(501, 1);
  Enter(502, 1);
  Opened();
  Select(502);
  platform.forms.Then([](Form& shown) {
    TAddEditCompForm& f = CompFormOf(shown);
    EXPECT_EQ(f.Caption, TAddEditCompForm::kEditCaption);
    f.LastName = "Brown";
    return f.OKClick();
  });
  list.CompGridDblClick();
  EXPECT_EQ(competition.CompetitorList.FindKey("502")->Cell(2), "Brown");
  EXPECT_EQ(list.CompGrid().Cell(2, 2), "Brown");

  // BatchEdit first shows the find form, whose names are "First Last" and take the new last name.
  // Picking a name fills CompNo, and OK opens the edit form for that number. Afterwards the list
  // selects that competitor's row.
  platform.forms.Then([](Form& shown) {
    auto& find = dynamic_cast<TfmFindComp&>(shown);
    EXPECT_EQ(find.NameItems, (std::vector<std::string>{"Ann Ash", "Bob Brown"}));
    find.NameCB = "Ann Ash";
    find.NameCBChange();
    EXPECT_EQ(find.CompNo, "501");
    return find.OKClick();
  });
  platform.forms.Then([](Form& shown) {
    TAddEditCompForm& f = CompFormOf(shown);
    f.Telephone[0] = "0123";
    return f.OKClick();
  });
  list.BatchEditClick();
  EXPECT_EQ(competition.CompetitorList.FindKey("501")->Cell(10), "0123");
  EXPECT_EQ(list.SelectedRow(), 1);
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
}

// A competitor named as striker in a schedule record is refused at once, without a question. Here
// the schedule's cell 4 is set directly, and the competitor record stays unchanged.
TEST_F(CompetitorListTest, DeleteIsRefusedForAStrikerAndForAScoreRecordAndAsksFirst) {
  AddCompetitor(501, "Ann", "Ash");
  AddCompetitor(502, "Bob", "Birch");
  AddCompetitor(503, "Cy", "Cole");
  Enter(501, 1);
  competition.ScheduleList.FindKey2("501", "1")->SetCell(4, "Bob Birch");
  Opened();

  Select(502);
  list.DeleteClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            Info("Competitor is a Striker in Schedule",
                 "Can't Delete Name - Remove the name from the schedule first (To find use Schedule Search)"));

  platform.dialogs.ClearMessages();
  // For a competitor with a score record the question comes first, then the refusal.
  Select(501);
  platform.dialogs.Answer(true);
  list.DeleteClick();
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Question, "Delete Name", "DELETE: 501 Ann Ash - Are you sure?"},
                                {Kind::Information, "Scores Found",
                                 "Can't Delete Name - A Score Record has been found for this competitor! (Un-check "
                                 "Competitor Entered in Class to enable delete)"}}));

  // No deletes nothing and leaves the data saved. Yes deletes the record, refills the grid and
  // marks the data unsaved.
  Select(503);
  platform.dialogs.Answer(false);
  list.DeleteClick();
  EXPECT_EQ(competition.CompetitorList.Count(), 3);
  EXPECT_FALSE(competition.state.UnsavedData);

  platform.dialogs.Answer(true);
  list.DeleteClick();
  EXPECT_EQ(competition.CompetitorList.FindKey("503"), nullptr);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"501", "502"}));
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_EQ(platform.dialogs.UnexpectedQuestions(), 0);
}

// Each filter change refills the grid with a case-sensitive match. "A" finds Ann and Ash but not
// "ann Birch". The status reads "Sorted by Comp No." on opening but "Sorted by No." after a
// heading click.
TEST_F(CompetitorListTest, FilterRefillsAtEveryKeyAndHeadingsSort) {
  AddCompetitor(501, "Ann", "Cole");
  AddCompetitor(502, "Bob", "Ash");
  AddCompetitor(503, "ann", "Birch");
  Opened();
  EXPECT_EQ(list.StatusText(), "Sorted by Comp No.");
  list.tbFilter = "A";
  list.tbFilterChange();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"501", "502"}));
  list.tbFilter = "An";
  list.tbFilterChange();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"501"}));
  list.ClearClick();
  EXPECT_EQ(list.tbFilter, "");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"501", "502", "503"}));

  // The test expects the Last heading to give Ash, Birch, Cole with direction 'D', and the No.
  // heading to give 'A' with number order.
  list.CompGridHeadingClick(2);
  EXPECT_EQ(list.SortDirection(), 'D');
  EXPECT_EQ(list.StatusText(), "Sorted by Last");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"502", "503", "501"}));
  list.CompGridHeadingClick(0);
  EXPECT_EQ(list.SortDirection(), 'A');
  EXPECT_EQ(list.StatusText(), "Sorted by No.");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"501", "502", "503"}));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// Only the filtered row is exported. The save request proposes Compnames.txt in the folder of the
// current competition file, and each cell of the shown data rows is written followed by " ,\n".
TEST_F(CompetitorListTest, ExportListWritesTheShownGridWhereTheUserChoseAndReportsFailure) {
  AddCompetitor(501, "Ann", "Ash");
  AddCompetitor(502, "Bob", "Birch");
  competition.state.CurrentFileName = folder.File("show.FCR");
  Opened();
  list.tbFilter = "Bob";
  list.tbFilterChange();

  const std::string target = folder.File("Compnames.txt");
  platform.files.Choose(target);
  list.ExportListClick();
  ASSERT_EQ(platform.files.Requests().size(), 1u);
  EXPECT_EQ(platform.files.Requests()[0].request.fileName, "Compnames.txt");
  EXPECT_EQ(platform.files.Requests()[0].request.initialFolder, folder.Path().string());
  EXPECT_EQ(ReadWholeFile(target), "502 ,\nBob ,\nBirch ,\n");
  EXPECT_EQ(platform.dialogs.Messages(),
            Info("Export", "Exported to \"" + std::filesystem::canonical(target).string() + "\""));

  // Into a folder that does not exist the write fails. The one Export message names the chosen
  // path and does not claim success.
  platform.dialogs.ClearMessages();
  const std::string missing = folder.File("no-such-folder/Compnames.txt");
  platform.files.Choose(missing);
  list.ExportListClick();
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  EXPECT_EQ(platform.dialogs.Messages()[0].caption, "Export");
  EXPECT_NE(platform.dialogs.Messages()[0].text.find(missing), std::string::npos);
  EXPECT_EQ(platform.dialogs.Messages()[0].text.find("Exported"), std::string::npos);

  platform.dialogs.ClearMessages();
  list.ExportListClick();  // cancelled: nothing written, nothing said
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

// The filter hides every row, yet the CSV holds all competitors. The proposed name is
// Competitors.csv, lines end in CRLF and each row has 13 fields.
TEST_F(CompetitorListTest, ExportCsvWritesEveryCompetitor) {
  AddCompetitor(501, "Ann", "Ash");
  Opened();
  list.tbFilter = "nobody";
  list.tbFilterChange();
  const std::string target = folder.File("list.csv");
  platform.files.Choose(target);
  list.ExportCsvClick();
  EXPECT_EQ(platform.files.Requests()[0].request.fileName, "Competitors.csv");
  EXPECT_EQ(ReadWholeFile(target), std::string(kCompetitorCsvHeading) + "\r\n501,Ann,Ash,,,,,,,,,,\r\n");
  EXPECT_EQ(platform.dialogs.Messages(),
            Info("Export CSV", "Exported to \"" + std::filesystem::canonical(target).string() + "\""));
}

// The list with the program's printing parts: printer, print dialog and preview.
class CompetitorPrintTest : public testing::CompetitorFixture {
 protected:
  // services.printing must be set before a TCompForm is built in a test body, as the test below
  // builds its list only afterwards.
  CompetitorPrintTest() {
    services.printing = &printing;
    AddClass(1, "Open");
    AddCompetitor(501, "Ann", "Ash");
    AddCompetitor(502, "Bob", "Birch");
    print.PrintTitle = "Old title";
    print.PrintTitleNote = "Old note";
  }

  // Members are built in declaration order: context needs preview and printer, and printing needs
  // context, printDialog and preview, so all of these come first.
  PrintState print;
  TPrintPreviewForm preview{competition, print, platform.dialogs, platform.printing};
  RecordingSurface printer{4960, 7016, 600};
  PrintContext context{competition, print, platform.dialogs, platform.printing, platform.clock, preview, printer};
  ScriptedPrintDialog printDialog;
  PrintServices printing{context, printDialog, preview};
};

// The preview handler draws onto its own recording page. Only the filtered row appears, under the
// heading Competitors, and the old title note is gone. Confirmed printing draws the same onto
// printer and leaves PrintToPrinter false. Printer setup without an installed printer reports it
// and never shows setup.
TEST_F(CompetitorPrintTest, PreviewAndPrintShowTheFilteredGridUnderTheHeadingCompetitors) {
  TCompForm list(services, DefaultFileWriter());
  list.FormActivate();
  list.tbFilter = "Bob";
  list.tbFilterChange();
  std::string captionWhileShown;
  platform.forms.Then([&](Form& shown) {
    captionWhileShown = static_cast<TPrintPreviewForm&>(shown).Caption;
    RecordingSurface page(800, 1100, 96);
    preview.FormShow(page);
    EXPECT_TRUE(page.HasText("Competitors"));
    EXPECT_TRUE(page.HasText("Birch"));
    EXPECT_FALSE(page.HasText("Ash"));
    EXPECT_FALSE(page.HasText("Old note"));
    return ModalResult::Cancel;
  });
  list.PrintPreviewClick();
  EXPECT_EQ(captionWhileShown, "Competitors");

  printDialog.Confirm();
  list.PrintClick();
  EXPECT_TRUE(printer.HasText("Competitors"));
  EXPECT_TRUE(printer.HasText("Birch"));
  EXPECT_FALSE(printer.HasText("Ash"));
  EXPECT_FALSE(print.PrintToPrinter);

  platform.printing.installed = false;
  list.PrinterSetupClick();
  EXPECT_EQ(platform.dialogs.CountShown("No Printer", "Printer Not Installed"), 1);
  EXPECT_EQ(platform.printing.setupShown, 0);
}

}  // namespace
}  // namespace quenchel
