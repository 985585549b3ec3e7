/*
 * Tests how the main form runs each menu Command against a shared Competition, through a
 * ScriptedPlatform that records dialogs, file requests, font requests and modal forms instead of
 * showing them. Each test queues what the user would do before calling Run: form handlers with
 * forms.Then, dialog answers with dialogs.Answer or AnswerSave, and file choices with
 * files.Choose. Afterwards it checks the recorded messages and forms, the competition's lists and
 * state, and the files in the temporary folder. The groups cover refusing guards, start-up and
 * headings, the status line and auto backup, Save/Open/New/Restore, commands that open forms, the
 * user guide, and closing.
 */
#include "shell/main_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file/competition_file.h"
#include "platform/scripted_platform.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "prompts/text_edit_form.h"
#include "reports/active_report_form.h"
#include "reports/rep_fields.h"
#include "schedule/edit_sched_form.h"
#include "schedule/sched_search_form.h"
#include "scoring/score_grid_form.h"
#include "setup/change_class_form.h"
#include "setup/clear_data_form.h"
#include "setup/defaults_form.h"
#include "setup/setup_fonts_form.h"
#include "setup/swap_score_field.h"
#include "sheets/print_score_sheet_form.h"
#include "shell/about_form.h"
#include "shell/backup_names.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Caption shown once a file is involved: the prefix is followed directly by the file path, and a
// cancelled Open leaves the prefix alone. FormCreate sets a shorter caption without this prefix.
constexpr std::string_view kCaptionPrefix = "QUENCHEL v3.0.0 12/03/2024  ";

// Fixture shared by most tests. Each test gets a fresh temp folder, an empty competition and a
// scripted platform, so message and form logs start empty.
class MainFormTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so competition and platform exist before form is
  // built over them. Moving form above them would hand it unconstructed objects.
  MainFormTest() : form(competition, platform.Get()) {}

  // Adds a class record kept in key order by AddSorted. Only the number and name vary between
  // tests; the third cell is the same for every class added here.
  void AddClass(std::string_view number, std::string_view name) {
    competition.ClassList.AddSorted(MakeRecord({number, name, "4"}));
  }
  // Competitors differ only by number, so tests find or count them by number alone.
  void AddCompetitor(std::string_view number) {
    competition.CompetitorList.AddSorted(MakeRecord({number, "Ann", "Smith"}));
  }
  // Writes a small competition file and answers its path.
  std::string WriteCompetitionFile(const std::string& name, int activeClass = 2) {
    // A separate Competition keeps the fixture's one empty until a test loads the file. The
    // default activeClass of 2 matches the class numbered "2", so loading shows "Open
    // Championship"; passing 0 leaves no active class.
    Competition other;
    other.ClassList.AddSorted(MakeRecord({"2", "Open Championship", "4"}));
    other.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
    other.state.ActiveClass = activeClass;
    other.state.CompetitionTitle = "Spring Show";
    // Save messages go to this local dialog object, so they never appear in the platform log that
    // Only and Messages read.
    ScriptedDialogs quiet;
    const std::string path = folder.File(name);
    // SaveCompetitionFile answers 1 on success. EXPECT rather than ASSERT lets the helper still
    // return the path.
    EXPECT_EQ(SaveCompetitionFile(other, path, quiet), 1);
    return path;
  }
  // Copies the platform's log of every dialog shown, in order, including questions and flashes.
  std::vector<Shown> Messages() const { return platform.dialogs.Messages(); }
  // Checks that exactly one message was shown and answers the first, for tests that expect a
  // single reply.
  const Shown& Only() const {
    EXPECT_EQ(platform.dialogs.Messages().size(), 1u);
    return platform.dialogs.Messages().front();
  }

  testsupport::TempFolder folder;
  Competition competition;
  ScriptedPlatform platform;
  TMainForm form;
};

// --- guards ------------------------------------------------------------------------------

struct GuardCase {
  // Becomes the test name suffix through the naming lambda in INSTANTIATE_TEST_SUITE_P.
  const char* name;
  // The menu command under test.
  Command command;
  // Builds whatever state the guard inspects before the command runs.
  std::function<void(Competition&)> prepare;
  // Caption and text of the single information message the guard must show.
  const char* caption;
  const char* text;
};

// Adds GetParam to the fixture, so each GuardCase runs on a fresh competition and platform.
class MainFormGuardTest : public MainFormTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MainFormGuardTest, RefusesWithItsMessageOnceAndChangesNothing) {
  const GuardCase& c = GetParam();
  // Runs prepare before the snapshot is taken, so the snapshot already includes the prepared
  // records.
  c.prepare(competition);
  // Cleared after prepare so the check at the end shows that a refused command does not mark data
  // unsaved.
  competition.state.UnsavedData = false;
  // Compares the competition's full file text, so any change to a list or saved state field would
  // show up, not just the fields named here.
  const std::string before = CompetitionFileText(competition);
  form.Run(c.command);
  EXPECT_EQ(Only(), (Shown{Kind::Information, c.caption, c.text}));
  EXPECT_EQ(CompetitionFileText(competition), before);
  EXPECT_FALSE(competition.state.UnsavedData);
  // A refused command must not open any modal form.
  EXPECT_TRUE(platform.forms.Shown().empty());
}

// Leaves the competition empty.
const auto kNothing = [](Competition&) {};
// Adds one class but leaves ActiveClass unset, so commands that need an active class still refuse.
const auto kOneClass = [](Competition& c) { c.ClassList.AddSorted(MakeRecord({"1", "Open"})); };

// Some cases pin down check order. With an empty competition Scores answers "No scores found", not
// the no-classes text, so scores are checked first. Labels refuses with competitors alone. Help,
// with no user guide connected, only says where help is found.
INSTANTIATE_TEST_SUITE_P(
    Guards, MainFormGuardTest,
    ::testing::Values(
        GuardCase{"ChangeClassWithoutClasses", Command::ChangeActiveClass, kNothing, "Classes",
                  "There are no Classes to Change"},
        GuardCase{"ScoresChecksScoresFirst", Command::Scores, kNothing, "Scores", "No scores found"},
        GuardCase{"ScoresWithoutClasses", Command::Scores,
                  [](Competition& c) { c.ScoreList.AddSorted(MakeRecord({"501", "1"})); }, "Scores",
                  "No Classes defined to enter scores into!"},
        GuardCase{"ScheduleWithoutActiveClass", Command::Schedule, kOneClass, "Schedule", "No Active Class"},
        GuardCase{"LabelsNeedBothLists", Command::Labels,
                  [](Competition& c) { c.CompetitorList.AddSorted(MakeRecord({"501"})); },
                  "Labels can't yet be provided", "Labels require Competitors or Schedules"},
        GuardCase{"JudgesSheetWithoutSchedule", Command::JudgesScoringSheet, kNothing, "Schedules",
                  "No Schedules found"},
        GuardCase{"ReportsWithoutClasses", Command::Reports, kNothing, "Reports",
                  "No Classes defined to create Reports!"},
        GuardCase{"ActiveReportWithoutReports", Command::ActiveReport, kNothing, "Reports", "There are no Reports"},
        GuardCase{"ActiveReportNotTrusted", Command::ActiveReport,
                  [](Competition& c) {
                    // Report 1 gets a rep field whose flag is set and whose trust is cleared, and
                    // it becomes the active report. ActiveReport then refuses with the trust
                    // message instead of opening the report window.
                    c.ReportList.AddSorted(MakeRecord({"1", "Final"}));
                    SetRepFieldFlag(c, 1, 1, 1, "Y");
                    SetRepFieldTrust(c, 1, 1, false);
                    c.state.ActiveReport = 1;
                  },
                  "Report Not Trusted", "Please check at Report"},
        GuardCase{"ChangeReportWithoutReports", Command::ChangeActiveReport, kNothing, "Reports",
                  "There are no Reports"},
        GuardCase{"BatchWithoutReports", Command::BatchPrintReports, kNothing, "Reports",
                  "There are no Reports to add to a Batch"},
        GuardCase{"CompetitorsWithoutClasses", Command::Competitors, kNothing, "Advice!",
                  "You must first create a Class"},
        GuardCase{"SearchWithoutSchedules", Command::ScheduleSearch, kNothing, "Schedules", "No Schedules defined"},
        GuardCase{"SwapWithoutActiveClass", Command::SwapScoreFields, kNothing, "Class Utilities", "No class found"},
        GuardCase{"ClearWithoutActiveClass", Command::ClearData, kNothing, "Clear Data Utility",
                  "No Active Class found"},
        GuardCase{"HelpPointsToStartMenu", Command::Help, kNothing, "Help",
                  "Help can be found on the START MENU > Program Files > Quenchel"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

// The unsaved-data warning is shown once, but it does not stop the command: the clear-data form
// still opens afterwards.
TEST_F(MainFormTest, ClearDataWarnsAboutUnsavedDataAndGoesOn) {
  AddClass("1", "Open");
  competition.state.ActiveClass = 1;
  competition.state.UnsavedData = true;
  // Accepts whatever form opens without touching it.
  platform.forms.Then([](Form&) { return ModalResult::OK; });
  form.Run(Command::ClearData);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "Warning", "You have unsaved data - You must save before continuing"}));
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TfmClearData"}));
}

// The utility ends in the Save As flow: the cleared competition goes to a new file.
TEST_F(MainFormTest, ClearDataSavesTheClearedCompetitionUnderANewName) {
  // Same setup as the guard test needs to pass: a class and an active class. It also has one
  // competitor, so the delete can be seen.
  AddClass("1", "Open");
  AddCompetitor("501");
  competition.state.ActiveClass = 1;
  platform.forms.Then([](Form& shown) {
    // dynamic_cast on a reference throws std::bad_cast if another form opens, so a wrong form
    // fails the test instead of being misused.
    auto& clear = dynamic_cast<TfmClearData&>(shown);
    // Selects deleting everything, then applies it; CloseClick's result becomes the modal result
    // the main form sees.
    clear.DeleteAllClick(true);
    clear.ActionClick();
    return clear.CloseClick();
  });
  // One yes answer is queued for the question asked during the flow. files.Choose supplies the
  // name the Save As dialog returns.
  platform.dialogs.Answer(true);
  const std::string next = folder.File("Next.FCR");
  platform.files.Choose(next);
  form.Run(Command::ClearData);

  ASSERT_EQ(platform.files.Requests().size(), 1u);
  EXPECT_EQ(platform.files.Requests()[0].request.title, "Save As....");
  EXPECT_EQ(competition.state.CurrentFileName, next);
  EXPECT_FALSE(competition.state.UnsavedData);
  // Delete-all removed the competitor, and that emptied list is what was written to the new file.
  EXPECT_TRUE(competition.CompetitorList.Empty());
  EXPECT_EQ(platform.dialogs.CountShown("Finished", "The requested changes have been made.\nSave before continuing"), 1);
  EXPECT_TRUE(std::filesystem::exists(next));
}

// The third cell of the report record becomes the report window's heading. The guard's trust check
// passes because no rep fields exist.
TEST_F(MainFormTest, ActiveReportOpensTheReportWindowOnTheActiveReport) {
  AddClass("1", "Open");
  competition.ReportList.AddSorted(MakeRecord({"1", "Final", "Open Results", "", "", "D", "I"}));
  competition.state.ActiveReport = 1;
  std::string heading;
  platform.forms.Then([&](Form& shown) {
    // static_cast assumes the form type; the Shown check below confirms it.
    heading = static_cast<TActiveReportGridForm&>(shown).Heading;
    return ModalResult::Cancel;
  });
  form.Run(Command::ActiveReport);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TActiveReportGridForm"}));
  EXPECT_EQ(heading, "Open Results");
  EXPECT_TRUE(Messages().empty());
}

// Scores opens the score grid; with no active class it offers the change-class dialog first.
TEST_F(MainFormTest, ScoresOpensTheScoreGridAfterChoosingAClassWhenNoneIsActive) {
  // Scores has a score and a class but no active class, which is the path that asks for a class.
  AddClass("1", "Open");
  competition.ScoreList.AddSorted(MakeRecord({"501", "1"}));
  competition.state.ActiveClass = 0;
  // Shown lists the grid before the change-class form, and right after the grid's FormActivate the
  // heading already names the class. So the class is chosen while the grid activates, and the
  // second handler answers that nested form.
  platform.forms.Then([&](Form& shown) {
    auto& grid = dynamic_cast<TScoreGridForm&>(shown);
    grid.FormActivate();
    EXPECT_EQ(grid.Heading, "Scores for Open");
    EXPECT_EQ(grid.ScoreGrid().Cell(2, 1), "501");
    return grid.CloseClick();
  });
  platform.forms.Then([](Form& shown) {
    static_cast<TChangeClassForm&>(shown).FormActivate();
    return ModalResult::OK;
  });
  form.Run(Command::Scores);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TScoreGridForm", "TChangeClassForm"}));
  EXPECT_EQ(competition.state.ActiveClass, 1);
  EXPECT_TRUE(Messages().empty());
}

// Picking a class by name in the combo box sets ActiveClass to that class's number, 2 for
// "Novice". The main form's label changes with no further call.
TEST_F(MainFormTest, ChangeActiveClassShowsTheChosenClassAtOnce) {
  AddClass("1", "Open");
  AddClass("2", "Novice");
  competition.state.ActiveClass = 1;
  platform.forms.Then([](Form& shown) {
    auto& change = static_cast<TChangeClassForm&>(shown);
    change.FormActivate();
    change.ActiveClassCBChange("Novice");
    return ModalResult::OK;
  });
  form.Run(Command::ChangeActiveClass);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TChangeClassForm"}));
  EXPECT_EQ(competition.state.ActiveClass, 2);
  EXPECT_EQ(form.ActiveClassLabel(), "Novice");
  EXPECT_TRUE(Messages().empty());
}

// Classes has no guard: it opens the class list even on an empty competition.
TEST_F(MainFormTest, SetUpClassesOpensTheClassList) {
  platform.forms.Then([](Form&) { return ModalResult::Cancel; });
  form.Run(Command::Classes);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TClassGridForm"}));
}

// Schedules are added with Update2 rather than AddSorted. Comparing the form's address across two
// Runs shows the main form keeps one search form and reuses it.
TEST_F(MainFormTest, ScheduleSearchOpensOneSearchThatKeepsItsTextAndSortDirectionForTheRun) {
  competition.ScheduleList.Update2(MakeRecord({"501", "1", "", "", "", "N"}));
  // Holds the first form's address so the second handler can check it gets the same object.
  const TSchedSearchForm* first = nullptr;
  platform.forms.Then([&](Form& shown) {
    auto& search = dynamic_cast<TSchedSearchForm&>(shown);
    first = &search;
    search.FormShow();
    search.ebFilter = "501";
    // The click at row 0, column 0 changes the sort direction; the second showing still reports
    // "D" after FormShow runs again.
    search.GridMouseDown(0, 0);
    return search.CloseClick();
  });
  platform.forms.Then([&](Form& shown) {
    auto& search = dynamic_cast<TSchedSearchForm&>(shown);
    EXPECT_EQ(&search, first);
    search.FormShow();
    EXPECT_EQ(search.ebFilter, "501");
    EXPECT_EQ(search.SortDirection(), "D");
    return search.CloseClick();
  });
  form.Run(Command::ScheduleSearch);
  form.Run(Command::ScheduleSearch);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TSchedSearchForm", "TSchedSearchForm"}));
  EXPECT_TRUE(Messages().empty());
}

// The class and the field record both list three score fields in the order Shoe, Fit, Finish.
TEST_F(MainFormTest, ASwapOfScoreFieldsRefillsTheJudgesSheetChoices) {
  competition.ClassList.AddSorted(MakeRecord({"1", "Open", "3"}));
  competition.FieldList.AddSorted(MakeRecord({"1", "3", "Shoe", "Fit", "Finish"}));
  competition.ScheduleList.Update2(MakeRecord({"501", "1", "", "", "", "N"}));
  competition.state.ActiveClass = 1;
  // Keeps the judges sheet form after its Run ends, to show that a later swap refills that same
  // form's field grid.
  const TPrintScoreSheetForm* sheet = nullptr;
  platform.forms.Then([&](Form& shown) {
    sheet = &dynamic_cast<TPrintScoreSheetForm&>(shown);
    return ModalResult::Cancel;
  });
  platform.forms.Then([&](Form& shown) {
    auto& swap = dynamic_cast<TSwapScoreField&>(shown);
    swap.FormActivate();
    EXPECT_TRUE(swap.MoveColumn(4, 2));  // Finish to the front
    // Queued inside the handler, before OKClick, because OKClick asks its confirming question
    // while the handler is still running.
    platform.dialogs.Answer(true);
    return swap.OKClick();
  });
  form.Run(Command::JudgesScoringSheet);
  // ASSERT stops the test before the pointer is dereferenced if the sheet form never opened.
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->FieldsSG().Cell(0, 1), "Shoe");
  form.Run(Command::SwapScoreFields);
  // After Finish moves to the front, the sheet's first column is Finish and Shoe moves to the
  // second column.
  EXPECT_EQ(sheet->FieldsSG().Cell(0, 1), "Finish");
  EXPECT_EQ(sheet->FieldsSG().Cell(0, 2), "Shoe");
}

// Each Run flips the menu mark; no dialog or form is involved.
TEST_F(MainFormTest, DataCheckTogglesItsMark) {
  form.Run(Command::DataCheck);
  EXPECT_TRUE(form.DataCheckChecked());
  form.Run(Command::DataCheck);
  EXPECT_FALSE(form.DataCheckChecked());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, PrinterSetupNeedsAPrinter) {
  // With no printer the setup dialog is never opened; setupShown counts how often it was.
  platform.printing.installed = false;
  form.Run(Command::SetupPrinter);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "No Printer", "Printer Not Installed"}));
  EXPECT_EQ(platform.printing.setupShown, 0);
  platform.printing.installed = true;
  form.Run(Command::SetupPrinter);
  EXPECT_EQ(platform.printing.setupShown, 1);
}

// --- start-up and heading ----------------------------------------------------------------

TEST_F(MainFormTest, StartUpReadsThePrinterAndShowsTheProductCaption) {
  // The argument is the screen resolution; the printer resolution comes from the scripted printer,
  // which reports 600 while installed.
  form.FormCreate(96);
  EXPECT_EQ(competition.state.PrinterResolution, 600);
  EXPECT_EQ(competition.state.ScreenResolution, 96);
  EXPECT_EQ(form.Caption(), "QUENCHEL v3.0.0 ");
  // Placeholder label used when no class is active at start-up.
  EXPECT_EQ(form.ActiveClassLabel(), "Class Name Here");
  EXPECT_TRUE(Messages().empty());
}

// The missing printer is reported once, and the printer resolution stays 0.
TEST_F(MainFormTest, StartUpWithoutPrinterSaysSoOnce) {
  platform.printing.installed = false;
  form.FormCreate(96);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "No Printer", "Printer Not Installed"}));
  EXPECT_EQ(competition.state.PrinterResolution, 0);
}

// FormActivate takes the command-line arguments and answers whether this activation did the
// first-time work. Here that work opens the file, sets the current name, labels and caption.
TEST_F(MainFormTest, FirstActivationOpensTheCommandLineFileAndShowsItsClass) {
  const std::string path = WriteCompetitionFile("show.FCR");
  EXPECT_TRUE(form.FormActivate({path}));
  EXPECT_EQ(competition.state.CurrentFileName, path);
  EXPECT_EQ(form.ActiveClassLabel(), "Open Championship");
  EXPECT_EQ(form.CompetitionLabel(), "Spring Show");
  EXPECT_EQ(form.Caption(), std::string(kCaptionPrefix) + path);
  // A second activation answers false and does not reload; the single competitor shows the data
  // were neither reloaded twice nor cleared.
  EXPECT_FALSE(form.FormActivate({path})) << "only the first activation opens the file";
  EXPECT_EQ(competition.CompetitorList.Count(), 1);
}

TEST_F(MainFormTest, UnreadableCommandLineFileLeavesAnEmptyCompetition) {
  const std::string path = WriteCompetitionFile("show.FCR");
  // Truncation leaves a file whose load fails partway, which tests that nothing partial stays
  // behind.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 200);  // cut inside a section
  // A failed load at start-up shows no message and leaves both file names empty.
  form.FormActivate({path});
  EXPECT_EQ(competition.ClassList.Count(), 0);
  EXPECT_EQ(competition.CompetitorList.Count(), 0);
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
  EXPECT_TRUE(competition.state.OpenedFileName.empty()) << "a later Open must not offer to write over it";
  EXPECT_TRUE(Messages().empty());
}

// A normal form answers true from its first FormActivate even with no file and hides the developer
// items.
TEST_F(MainFormTest, DeveloperModeHidesTheWelcomeScreenAndShowsDeveloperItems) {
  EXPECT_TRUE(form.FormActivate({}));
  EXPECT_FALSE(form.DeveloperItemsVisible());
  Competition other;
  // The third constructor argument turns on developer mode. Its own Competition keeps it apart
  // from the fixture's form.
  TMainForm developer(other, platform.Get(), true);
  EXPECT_FALSE(developer.FormActivate({}));
  EXPECT_TRUE(developer.DeveloperItemsVisible());
}

// ShowActiveClass stores the number only when a class with it exists. For number 7, which no class
// has, it resets ActiveClass to 0 and shows the placeholder, and the competition label is
// unaffected.
TEST_F(MainFormTest, ShowActiveClassFallsBackToNoClass) {
  AddClass("3", "Young Farriers");
  competition.state.CompetitionTitle = "Spring";
  form.ShowActiveClass(3);
  EXPECT_EQ(competition.state.ActiveClass, 3);
  EXPECT_EQ(form.ActiveClassLabel(), "Young Farriers");
  form.ShowActiveClass(7);
  EXPECT_EQ(competition.state.ActiveClass, 0);
  EXPECT_EQ(form.ActiveClassLabel(), "Class Name Here");
  EXPECT_EQ(form.CompetitionLabel(), "Spring");
}

// --- status line and backup ----------------------------------------------------------------

TEST_F(MainFormTest, StatusLineTellsWhetherDataAreSaved) {
  competition.state.LastSaveTime = "18/04/2026 09:00:00";
  competition.state.LastBackupText = "Last Auto Backup : 18/04/2026 09:01:00";
  form.MainTimerTick();
  EXPECT_EQ(form.StatusText(),
            "All data currenty saved. : 18/04/2026 09:00:00  (Last Auto Backup : 18/04/2026 09:01:00)");
  competition.state.UnsavedData = true;
  form.MainTimerTick();
  EXPECT_EQ(form.StatusText(), "Unsaved Data. Save Now!                 (Last Auto Backup : 18/04/2026 09:01:00)");
}

TEST_F(MainFormTest, BackupTickWritesBesideTheFileWithoutTouchingTheUnsavedFlag) {
  // With no current file name the tick writes nothing and leaves LastBackupText empty.
  form.BackupTimerTick();
  EXPECT_TRUE(competition.state.LastBackupText.empty()) << "no file name, no backup";

  competition.state.CurrentFileName = folder.File("Spring.2024.FCR");
  competition.state.UnsavedData = true;
  AddCompetitor("501");
  // The backup is written beside the current file with its extension changed to .BAK. The .FCR
  // itself is not written, and UnsavedData stays true because a backup is not a save.
  form.BackupTimerTick();
  EXPECT_TRUE(std::filesystem::exists(folder.File("Spring.2024.BAK")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("Spring.2024.FCR")));
  // The time in the text comes from the scripted clock.
  EXPECT_EQ(competition.state.LastBackupText, "Last Auto Backup : 18/04/2026 09:30:00");
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, FailingBackupReportsOnceAndKeepsTheLastGoodTime) {
  // The first tick succeeds and records a good backup text.
  competition.state.CurrentFileName = folder.File("show.FCR");
  form.BackupTimerTick();
  const std::string good = competition.state.LastBackupText;
  competition.state.CurrentFileName = folder.File("missing-folder/show.FCR");
  // The clock moves on, so a successful backup would change the text; the failing ticks leave it
  // as it was.
  platform.clock.Set({2026, 4, 18, 9, 31, 0});
  form.BackupTimerTick();
  // Two failing ticks show the error dialog only once.
  form.BackupTimerTick();
  EXPECT_EQ(platform.dialogs.CountShown("Save Error", "Unable to save Files\n" + folder.File("missing-folder/show.BAK") +
                                                          ": No such file or directory"),
            1)
      << "then the status line";
  EXPECT_EQ(competition.state.LastBackupText, good);
}

// In these cases only a final .FCR is replaced by .BAK. A name ending in .BAK, .bak or no
// extension gets .BAK appended, and a dot in a folder name is not taken as an extension.
// RestoredFileName turns a final .BAK into .FCR, and appends .FCR when there is no extension.
TEST(BackupNames, ReplaceOrAppendTheExtension) {
  struct Case {
    const char* current;
    const char* backup;
  };
  for (const Case& c : {Case{"/shows/Spring.2024.FCR", "/shows/Spring.2024.BAK"}, Case{"/shows/Spring", "/shows/Spring.BAK"},
                        Case{"/sh.ows/Spring", "/sh.ows/Spring.BAK"}, Case{"/shows/Spring.BAK", "/shows/Spring.BAK.BAK"},
                        Case{"/shows/Spring.bak", "/shows/Spring.bak.BAK"}})
    EXPECT_EQ(BackupFileName(c.current), c.backup) << c.current;
  EXPECT_EQ(RestoredFileName("/shows/Spring.BAK"), "/shows/Spring.FCR");
  EXPECT_EQ(RestoredFileName("/shows/Spring.2024.BAK"), "/shows/Spring.2024.FCR");
  EXPECT_EQ(RestoredFileName("/shows/Spring"), "/shows/Spring.FCR");
}

// --- Save and Save As ------------------------------------------------------------------------

TEST_F(MainFormTest, SaveWithoutANameAsksAndCancelWritesNothing) {
  // With no current file name, Save asks for one. No file is queued with files.Choose, so the
  // dialog is cancelled: no message, data still unsaved, folder still empty.
  competition.state.UnsavedData = true;
  form.Run(Command::Save);
  ASSERT_EQ(platform.files.Requests().size(), 1u);
  const FileDialogRequest& asked = platform.files.Requests()[0].request;
  // The kind field tells a save dialog from an open dialog.
  EXPECT_EQ(platform.files.Requests()[0].kind, "save");
  EXPECT_EQ(asked.title, "Save");
  EXPECT_EQ(asked.filter, "Quenchel Files(*.FCR)|*.FCR");
  EXPECT_EQ(asked.defaultExtension, "FCR");
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(MainFormTest, SaveWritesFlashesAndRecordsTheTime) {
  competition.state.UnsavedData = true;
  AddCompetitor("501");
  // The chosen name becomes the current file, as the caption check shows.
  platform.files.Choose(folder.File("new.FCR"));
  form.Run(Command::Save);
  // Success is a flash message, not an information box. LastSaveTime is taken from the scripted
  // clock.
  EXPECT_EQ(Only(), (Shown{Kind::Flash, "Save", "Files Saved"}));
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_EQ(competition.state.LastSaveTime, "18/04/2026 09:30:00");
  EXPECT_EQ(form.Caption(), std::string(kCaptionPrefix) + folder.File("new.FCR"));

  // Reading the file back with the plain loader shows the competitor really reached the disk.
  Competition reread;
  ScriptedDialogs quiet;
  ASSERT_EQ(LoadCompetitionFile(reread, folder.File("new.FCR"), quiet), 1);
  EXPECT_EQ(reread.CompetitorList.Count(), 1);

  form.Run(Command::Save);  // a known name is not asked again
  EXPECT_EQ(platform.files.Requests().size(), 1u);
}

TEST_F(MainFormTest, FailedSaveKeepsTheDataUnsaved) {
  competition.state.UnsavedData = true;
  // The folder does not exist, so writing fails at once.
  competition.state.CurrentFileName = folder.File("no-such-folder/show.FCR");
  form.Run(Command::Save);
  // The error text is the fixed heading, a newline, the path, then the system's reason after a
  // colon.
  EXPECT_EQ(Only(), (Shown{Kind::Information, "Save Error",
                           "Unable to save Files\n" + folder.File("no-such-folder/show.FCR") + ": No such file or directory"}));
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_TRUE(competition.state.LastSaveTime.empty());
}

TEST_F(MainFormTest, SaveAsOfAnEarlierVersionAsksOncePerSaveAs) {
  // A competition read from the earlier structure, so Save As asks whether to move to the new one.
  competition.state.FileFormatVersion = "1";
  platform.dialogs.Answer(false);  // keep the earlier structure for this Save As
  platform.dialogs.Answer(false);  // and the writer's own question
  platform.files.Choose(folder.File("old.FCR"));
  form.Run(Command::SaveAs);
  // Answering no keeps FileFormatVersion at "1" and still uses the Save As dialog title.
  EXPECT_EQ(platform.dialogs.CountShown("Newer File Structure", "Do you want to save with the new file structure?"), 1);
  EXPECT_EQ(competition.state.FileFormatVersion, "1");
  EXPECT_EQ(platform.files.Requests()[0].request.title, "Save As....");

  // Answering yes moves the version to "2". The question count goes from 1 to 2, so each Save As
  // asks once.
  platform.dialogs.Answer(true);
  platform.files.Choose(folder.File("new.FCR"));
  form.Run(Command::SaveAs);
  EXPECT_EQ(platform.dialogs.CountShown("Newer File Structure", "Do you want to save with the new file structure?"), 2);
  EXPECT_EQ(competition.state.FileFormatVersion, "2");
  EXPECT_EQ(competition.state.CurrentFileName, folder.File("new.FCR"));
  EXPECT_EQ(platform.dialogs.UnexpectedQuestions(), 0);
}

// --- Open, Open Old File, New -------------------------------------------------------------

TEST_F(MainFormTest, OpenWithNothingOpenAsksNothingAndCancelLeavesAnEmptyCompetition) {
  // Nothing is open, so Open asks no save question. With no file chosen, it still empties the
  // competition and clears the name, leaving the bare caption prefix.
  AddClass("1", "Open");
  form.Run(Command::Open);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(competition.ClassList.Count(), 0);
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
  EXPECT_EQ(form.Caption(), kCaptionPrefix);
  const FileDialogRequest& asked = platform.files.Requests().at(0).request;
  EXPECT_EQ(asked.title, "Open");
  // Open also offers any file, unlike Save's filter.
  EXPECT_EQ(asked.filter, "Quenchel Files(*.FCR)|*.FCR|Any file|*.*");
}

TEST_F(MainFormTest, OpenReadsTheChosenFile) {
  const std::string path = WriteCompetitionFile("show.FCR");
  platform.files.Choose(path);
  form.Run(Command::Open);
  EXPECT_TRUE(Messages().empty());
  // A successful Open sets both the current and the opened file name and leaves nothing unsaved.
  EXPECT_EQ(competition.state.CurrentFileName, path);
  EXPECT_EQ(competition.state.OpenedFileName, path);
  EXPECT_EQ(form.ActiveClassLabel(), "Open Championship");
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(MainFormTest, OpenOffersToSaveTheOpenFileFirst) {
  const std::string first = WriteCompetitionFile("first.FCR");
  // The second file has no active class, so the label falls back to the placeholder after it is
  // opened.
  const std::string second = WriteCompetitionFile("second.FCR", 0);
  platform.files.Choose(first);
  form.Run(Command::Open);
  // The change is made after the first Open, so it exists only in memory until the save question
  // is answered.
  AddCompetitor("777");
  competition.state.UnsavedData = true;

  // Yes saves into the open file, shown by "File Saved", and then the open dialog picks the second
  // file.
  platform.dialogs.Answer(true);
  platform.files.Choose(second);
  form.Run(Command::Open);
  EXPECT_EQ(Messages(), (std::vector<Shown>{{Kind::Question, "Save File?", "Current File Open with UNSAVED data - Save?"},
                                            {Kind::Information, "Save", "File Saved"}}));
  Competition reread;
  ScriptedDialogs quiet;
  ASSERT_EQ(LoadCompetitionFile(reread, first, quiet), 1);
  EXPECT_NE(reread.CompetitorList.FindKey("777"), nullptr) << "the changes went into the open file";
  EXPECT_EQ(competition.state.CurrentFileName, second);
  EXPECT_EQ(form.ActiveClassLabel(), "Class Name Here");
}

TEST_F(MainFormTest, OpenStopsWhenTheWantedSaveFails) {
  // Both names point into a folder that does not exist, so the wanted save must fail.
  competition.state.OpenedFileName = competition.state.CurrentFileName = folder.File("gone/show.FCR");
  AddCompetitor("501");
  competition.state.UnsavedData = true;
  platform.dialogs.Answer(true);
  form.Run(Command::Open);
  EXPECT_EQ(platform.dialogs.CountShown(
                "Save Error", "Unable to save Files\n" + folder.File("gone/show.FCR") + ": No such file or directory"),
            1);
  // The save failure stops the command: no success message, no open dialog, and the unsaved data
  // stay in memory.
  EXPECT_EQ(platform.dialogs.CountShown("Save", "File Saved"), 0);
  EXPECT_EQ(competition.CompetitorList.Count(), 1) << "nothing may be thrown away";
  EXPECT_TRUE(competition.state.UnsavedData);
  EXPECT_TRUE(platform.files.Requests().empty());
}

TEST_F(MainFormTest, OpenOfADamagedFileReportsAndEmptiesEverything) {
  const std::string path = folder.File("bad.FCR");
  std::ofstream(path) << "2\n0\n0\n500\n";
  platform.files.Choose(path);
  form.Run(Command::Open);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "File Load Error",
                           "Unable to Load file! \n" + path + ", line 4: the file ends before the header is complete"}));
  // After the failure the competition holds default settings, the same lowest competitor number
  // that New gives. Neither file name is kept.
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 500);
  EXPECT_TRUE(competition.state.OpenedFileName.empty());
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
}

TEST_F(MainFormTest, OpenOldFileReadsTheOldStructure) {
  // Builds a file in the old structure: header lines, then twelve sections. Each section starts
  // with a "<section" line and three lines, and ends with its End marker.
  const std::string path = folder.File("old.FCR");
  {
    std::ofstream out(path);
    out << "1\n3\n0\n500\n%6.1f\nArial\n8\n7\n3\n1\n<section\n";
    const char* ends[] = {"End Comp", "End Class", "End Field", "End Score", "End Reports", "End RepField",
                          "End Team", "End Round", "End Horse", "End Forge", "End ScheduleList", "End Label"};
    // Section 1 is the class section. After its three lines it holds one class record: a marker
    // line, number 3, the name, then empty cells 2 to 24.
    for (int i = 0; i < 12; ++i) {
      out << "t1\nt2\nt3\n";
      if (i == 1) {
        out << "Next Class:\n3\nOld Class\n";
        for (int cell = 2; cell < 25; ++cell) out << "\n";
      }
      out << ends[i] << "\n";
      // No "<section" line follows the last section.
      if (i < 11) out << "<section\n";
    }
  }
  platform.files.Choose(path);
  // Open Old File uses its own dialog title and sets the current file name to the old file.
  form.Run(Command::OpenOldFile);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(platform.files.Requests().at(0).request.title, "Open Old Files");
  EXPECT_EQ(competition.state.CurrentFileName, path);
  EXPECT_EQ(form.ActiveClassLabel(), "Old Class");
  // The file stops at cell 24; after loading, cell 25 of the class reads ".".
  EXPECT_EQ(competition.ClassList.First()->Cell(25), ".");
}

TEST_F(MainFormTest, NewAsksToSaveThenToRemoveEverything) {
  AddClass("1", "Open");
  competition.state.UnsavedData = true;
  // Both questions are asked; declining the second keeps everything, so the class survives.
  platform.dialogs.Answer(false);  // do not save
  platform.dialogs.Answer(false);  // do not start anew
  form.Run(Command::New);
  EXPECT_EQ(competition.ClassList.Count(), 1);

  // Declining the save and accepting the removal clears the lists, the file name and the title,
  // and restores default settings.
  platform.dialogs.Answer(false);
  platform.dialogs.Answer(true);
  competition.state.CurrentFileName = "/shows/x.FCR";
  form.Run(Command::New);
  EXPECT_EQ(competition.ClassList.Count(), 0);
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 500);
  EXPECT_TRUE(competition.state.CompetitionTitle.empty());
  // After New the label reads "No Active Class Selected", unlike the start-up placeholder.
  EXPECT_EQ(form.ActiveClassLabel(), "No Active Class Selected");
  EXPECT_EQ(Messages().back(),
            (Shown{Kind::Information, "All Data Removed", "You can Open an existing File or Set up an New Competition"}));
  // Each New asked both questions, so each count is 2.
  EXPECT_EQ(platform.dialogs.CountShown("Unsaved data found!", "Your current file has unsaved data, Do you want to save it?"), 2);
  EXPECT_EQ(platform.dialogs.CountShown("New Competition", "All currently held data will be removed!"), 2);
}

// --- Restore -------------------------------------------------------------------------------

TEST_F(MainFormTest, RestoreReadsTheBackupUnderTheCompetitionName) {
  // The backup is an ordinary competition file named with .BAK.
  const std::string backup = WriteCompetitionFile("Spring.BAK");
  platform.dialogs.Answer(true);   // open the backup
  platform.dialogs.Answer(false);  // do not save the current file
  platform.files.Choose(backup);
  form.Run(Command::RestoreAutoBackup);
  const std::string restored = folder.File("Spring.FCR");
  // After the two questions, three information messages follow. The last one's text is the
  // restored name: the backup's path with .BAK replaced by .FCR.
  EXPECT_EQ(Messages(), (std::vector<Shown>{
                            {Kind::Question, "Auto Backup File Restore", "Open Auto Backup File?"},
                            {Kind::Question, "Save File?", "Current File Open - Save?"},
                            {Kind::Information, "Restore File", "The backup file has the same name but has '.BAK'"},
                            {Kind::Information, "Restore File", "The file extension '.BAK' will be replaced with '.FCR'"},
                            {Kind::Information, "Restore Complete", restored},
                        }));
  EXPECT_EQ(competition.state.CurrentFileName, restored);
  // Only the current file name changes. The .FCR is not written until the user saves.
  EXPECT_FALSE(std::filesystem::exists(restored)) << "restoring writes nothing until the next Save";
  EXPECT_EQ(form.ActiveClassLabel(), "Open Championship");
  const FileDialogRequest& asked = platform.files.Requests().at(0).request;
  // The dialog lists .BAK files under the same label as the open filter, with BAK as the default
  // extension.
  EXPECT_EQ(asked.filter, "Quenchel Files(*.FCR)|*.BAK|Any file|*.*");
  EXPECT_EQ(asked.defaultExtension, "BAK");
}

TEST_F(MainFormTest, RestoreAnsweredNoChangesNothing) {
  AddClass("1", "Open");
  // Declining the first question ends the command after that one message, with the data untouched.
  platform.dialogs.Answer(false);
  form.Run(Command::RestoreAutoBackup);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(competition.ClassList.Count(), 1);
}

TEST_F(MainFormTest, CancelledRestoreLeavesAnEmptyCompetitionWithoutFileName) {
  AddClass("1", "Open");
  competition.state.CurrentFileName = "/shows/x.FCR";
  // Yes to open, no to saving the current file. Because no file is queued, the file dialog is
  // cancelled, which still empties the competition and its name.
  platform.dialogs.Answer(true);
  platform.dialogs.Answer(false);
  form.Run(Command::RestoreAutoBackup);
  EXPECT_EQ(competition.ClassList.Count(), 0);
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
  EXPECT_EQ(platform.dialogs.CountShown("Restore Complete", ".FCR"), 0);
}

// --- commands with forms --------------------------------------------------------------------

TEST_F(MainFormTest, NamingTheCompetitionAlwaysMarksItUnsaved) {
  competition.state.CompetitionTitle = "Spring Show";
  std::string heading;
  std::string shownText;
  // The lambda's parameter named form hides the fixture's form member inside the lambda.
  platform.forms.Then([&](Form& form) {
    auto& prompt = dynamic_cast<TextEditForm&>(form);
    heading = prompt.Heading;
    shownText = prompt.Edit;
    // Pressing OK without editing still marks the data unsaved.
    return prompt.OKClick();  // unchanged
  });
  form.Run(Command::NameOfCompetition);
  EXPECT_EQ(heading, "Competition Title");
  EXPECT_EQ(shownText, "Spring Show");
  EXPECT_TRUE(competition.state.UnsavedData);

  platform.forms.Then([](Form& form) {
    dynamic_cast<TextEditForm&>(form).Edit = "Autumn Show";
    return ModalResult::OK;
  });
  // Clicking the competition label opens the same prompt as the menu command. The new title
  // reaches both the state and the label.
  form.lblCompetitionClick();
  EXPECT_EQ(competition.state.CompetitionTitle, "Autumn Show");
  EXPECT_EQ(form.CompetitionLabel(), "Autumn Show");
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
}

TEST_F(MainFormTest, ChangedDefaultsAreUnsavedDataButCancelChangesNothing) {
  // Cancel leaves the data saved.
  platform.forms.Then([](Form& form) { return dynamic_cast<TDefaultsForm&>(form).CancelClick(); });
  form.Run(Command::Defaults);
  EXPECT_FALSE(competition.state.UnsavedData);

  platform.forms.Then([](Form& form) {
    auto& defaults = dynamic_cast<TDefaultsForm&>(form);
    // The form shows the current lowest competitor number as text; OK parses the edited text back
    // into the setting.
    EXPECT_EQ(defaults.EditLowestCompNo, "500");
    defaults.EditLowestCompNo = "100";
    return defaults.OKClick();
  });
  form.Run(Command::Defaults);
  EXPECT_EQ(competition.settings.LowestCompetitorNumber, 100);
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(MainFormTest, FontsCommandSetsThePrintedFont) {
  // The font dialog starts from the current print font. The chosen size is stored as text.
  platform.fonts.Choose(FontChoice{"Liberation Sans", 10});
  form.Run(Command::Fonts);
  EXPECT_EQ(platform.fonts.Requests().at(0).initial.name, "Arial");
  EXPECT_EQ(platform.fonts.Requests().at(0).initial.size, 8);
  EXPECT_EQ(competition.settings.PrintFontName, "Liberation Sans");
  EXPECT_EQ(competition.settings.PrintFontSize, "10");
  EXPECT_TRUE(competition.state.UnsavedData);

  competition.state.UnsavedData = false;
  // No font is queued this time, so the dialog is cancelled and the data stay saved.
  form.Run(Command::Fonts);  // cancelled
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(MainFormTest, ScheduleOpensTheScheduleFormWhoseFontsButtonOpensTheScheduleFonts) {
  AddClass("1", "Open");
  competition.state.ActiveClass = 1;
  platform.forms.Then([](Form& form) {
    auto& schedule = dynamic_cast<TEditSchedForm&>(form);
    // The heading is the active class name followed by " - Schedule".
    EXPECT_EQ(schedule.Heading(), "Open - Schedule");
    // The Fonts button opens the schedule fonts form as a nested modal, answered by the second
    // handler. The colour chosen there goes to WebFontColour and marks the data unsaved.
    schedule.btn_FontsClick();
    return schedule.OKClick();
  });
  platform.forms.Then([](Form& form) {
    auto& fonts = dynamic_cast<TSetUpFontsForm&>(form);
    fonts.cbFontColourChange("Red");
    return fonts.OKClick();
  });
  form.Run(Command::Schedule);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TEditSchedForm", "TSetUpFontsForm"}));
  EXPECT_EQ(competition.settings.WebFontColour, "Red");
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(MainFormTest, TheScheduleFormsPrintoutReachesThePreviewConnectedAfterTheFormWasMade) {
  AddClass("1", "Open");
  competition.state.ActiveClass = 1;
  // The print pipeline is built by the test and connected only after the main form exists. This
  // checks that forms opened later still reach that preview.
  PrintState print;
  TPrintPreviewForm preview{competition, print, platform.dialogs, platform.printing};
  RecordingSurface printer{4960, 7016, 600};
  PrintContext context{competition, print, platform.dialogs, platform.printing, platform.clock, preview, printer};
  ScriptedPrintDialog printDialog;
  form.ConnectPrinting(context, printDialog, preview);
  platform.forms.Then([](Form& shown) {
    auto& schedule = dynamic_cast<TEditSchedForm&>(shown);
    // The preview click sends the schedule printout to the connected preview, which opens as the
    // next modal form.
    schedule.PrintPreviewClick();
    return schedule.OKClick();
  });
  bool printoutShown = false;
  platform.forms.Then([&](Form& shown) {
    printoutShown = dynamic_cast<TPrintPreviewForm&>(shown).HasPrintout("Schedule");
    return ModalResult::Cancel;
  });
  form.Run(Command::Schedule);
  EXPECT_TRUE(printoutShown);
}

TEST_F(MainFormTest, AboutAndWelcomeOpenTheirForms) {
  platform.forms.Then([](Form&) { return ModalResult::OK; });
  // About answers OK and the welcome form None. Shown records the two forms in command order.
  platform.forms.Then([](Form&) { return ModalResult::None; });
  form.Run(Command::AboutQuenchel);
  form.Run(Command::WelcomeScreen);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"About1", "SplashForm"}));
}

// --- the user guide ----------------------------------------------------------------------

class FakeGuide final : public UserGuide {
 public:
  bool installed = true;
  bool opens = true;
  int opened = 0;
  bool Installed() const override { return installed; }
  std::string Location() const override { return "/usr/share/doc/quenchel/guide/index.html"; }
  bool Open() override {
    ++opened;
    return opens;
  }
};

TEST_F(MainFormTest, HelpOpensTheInstalledGuideAndSaysWhereHelpIsOnlyWithoutOne) {
  FakeGuide guide;
  form.UseUserGuide(guide);
  // An installed guide that opens gives no message.
  form.Run(Command::Help);
  EXPECT_EQ(guide.opened, 1);
  EXPECT_TRUE(Messages().empty());

  // When Open fails, Help tells the user the guide's Location instead.
  guide.opens = false;  // no browser on the machine
  form.Run(Command::Help);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "Help",
                           "No web browser could show the user guide. Open it yourself: "
                           "/usr/share/doc/quenchel/guide/index.html"}));

  // Clearing the log lets Only see just the next run's message.
  platform.dialogs.ClearMessages();
  guide.installed = false;
  form.Run(Command::Help);
  // With no guide installed, Open is not called again (the count stays 2), and Help shows the same
  // start-menu text as the guard case.
  EXPECT_EQ(guide.opened, 2);
  EXPECT_EQ(Only(), (Shown{Kind::Information, "Help", "Help can be found on the START MENU > Program Files > Quenchel"}));
}

TEST_F(MainFormTest, TheAboutBoxLinksToTheGuideOnlyWhenItIsInstalled) {
  FakeGuide guide;
  form.UseUserGuide(guide);
  bool linked = false;
  platform.forms.Then([&linked](Form& shown) {
    auto& about = dynamic_cast<About1&>(shown);
    linked = about.ShowsGuideLink();
    // The link in the about box opens the guide through the connected UserGuide.
    about.GuideLinkClick();
    return about.OKClick();
  });
  form.Run(Command::AboutQuenchel);
  EXPECT_TRUE(linked);
  EXPECT_EQ(guide.opened, 1);

  // Without an installed guide the about box hides the link and shows no message.
  guide.installed = false;
  platform.forms.Then([&linked](Form& shown) {
    linked = dynamic_cast<About1&>(shown).ShowsGuideLink();
    return ModalResult::OK;
  });
  form.Run(Command::AboutQuenchel);
  EXPECT_FALSE(linked);
  EXPECT_TRUE(Messages().empty());
}

// Teams has no guard: it opens the team list on an empty competition.
TEST_F(MainFormTest, TeamsOpensTheTeamListWithoutAGuard) {
  platform.forms.Then([](Form&) { return ModalResult::Cancel; });
  form.Run(Command::Teams);
  EXPECT_EQ(platform.forms.Shown(), (std::vector<std::string>{"TTeamForm"}));
  EXPECT_TRUE(Messages().empty());
}

// --- closing ----------------------------------------------------------------------------------

TEST_F(MainFormTest, ExitWithUnsavedDataAsksSaveDiscardOrCancel) {
  // Exit with nothing unsaved ends at once and asks nothing.
  form.Run(Command::Exit);
  EXPECT_TRUE(form.ExitRequested()) << "nothing unsaved: ends at once";
  EXPECT_TRUE(Messages().empty());

  competition.state.UnsavedData = true;
  // Each CloseQuery asks the save/discard/cancel question once; the answer decides whether closing
  // may go on.
  platform.dialogs.AnswerSave(SaveChoice::Cancel);
  EXPECT_FALSE(form.CloseQuery());
  platform.dialogs.AnswerSave(SaveChoice::Discard);
  EXPECT_TRUE(form.CloseQuery());
  // Save with no file queued cancels the save dialog, so the form stays open.
  platform.dialogs.AnswerSave(SaveChoice::Save);  // the save dialog is cancelled: stay open
  EXPECT_FALSE(form.CloseQuery());
  platform.dialogs.AnswerSave(SaveChoice::Save);
  // With a file chosen, Save writes it and closing goes on.
  platform.files.Choose(folder.File("closing.FCR"));
  EXPECT_TRUE(form.CloseQuery());
  EXPECT_TRUE(std::filesystem::exists(folder.File("closing.FCR")));
  // Four closing attempts, four questions, one for each CloseQuery.
  EXPECT_EQ(platform.dialogs.CountShown("Unsaved data", "Save changes before closing?"), 4);
}

}  // namespace
}  // namespace quenchel
