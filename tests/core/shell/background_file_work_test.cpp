// The window's file work off its thread: a file is read into a competition of its own and
// handed over complete, the reading's boxes follow it in their order, nothing runs while
// it reads, and the backup writes a snapshot taken at its tick, one at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file/backup_generations.h"
#include "file/competition_file.h"
#include "platform/scripted_platform.h"
#include "platform/scripted_work.h"
#include "shell/backup_names.h"
#include "shell/main_form.h"
#include "shell/main_menu.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Each test drives a main window over its own competition and scripted platform; UseBackgroundWork
// hands the window's file reads and backups to ScriptedWork, whose whileRunning hook runs during
// the work and whose holdStarted flag keeps started work pending until CompleteHeld.
class BackgroundFileWorkTest : public ::testing::Test {
 protected:
  // form is declared after competition, platform and work, so everything it is given exists before
  // it is built.
  BackgroundFileWorkTest() : form(competition, platform.Get()) { form.UseBackgroundWork(work); }

  // A competition file with records in several lists, of the given structure version.
  std::string WriteCompetitionFile(const std::string& name, const std::string& version = "2") {
    // Built apart from the fixture's competition and saved with its own quiet dialogs, so setting
    // up leaves no boxes in platform.dialogs, which the tests compare exactly; the save must
    // return 1.
    Competition other;
    other.state.FileFormatVersion = version;
    other.ClassList.AddSorted(MakeRecord({"2", "Open Championship", "4"}));
    for (const char* number : {"501", "502", "503"}) other.CompetitorList.AddSorted(MakeRecord({number, "Ann", "Smith"}));
    other.ScoreList.AddSorted(MakeRecord({"501", "2", "7.5"}));
    other.state.ActiveClass = 2;
    other.state.CompetitionTitle = "Spring Show";
    // Checked after Open to show that list titles travel with the file.
    other.ClassList.SetTitleText(1, "Classes of the show");
    ScriptedDialogs quiet;
    const std::string path = folder.File(name);
    EXPECT_EQ(SaveCompetitionFile(other, path, quiet), 1);
    return path;
  }
  // What reading `path` straight into a new competition shows, leaves and answers.
  struct InPlace {
    std::vector<Shown> messages;
    std::string status;
    std::string text;
  };
  // Loads into a fresh, cleared competition with its own dialogs; the background open must show
  // and leave exactly the same.
  static InPlace ReadInPlace(const std::string& path) {
    Competition direct;
    direct.ClearAllData();
    ScriptedDialogs dialogs;
    LoadCompetitionFile(direct, path, dialogs);
    InPlace read{dialogs.Messages(), direct.StatusText(), ""};
    read.text = CompetitionFileText(direct);
    return read;
  }
  // Choose queues the path the Open dialog returns; with no file open, Open asks nothing first.
  void OpenChosen(const std::string& path) {
    platform.files.Choose(path);
    form.Run(Command::Open);
  }

  testsupport::TempFolder folder;
  Competition competition;
  ScriptedPlatform platform;
  ScriptedWork work;
  TMainForm form;
};

TEST_F(BackgroundFileWorkTest, OpenHandsOverTheWholeCompetitionOnlyOnceReadAndNothingRunsMeanwhile) {
  const std::string path = WriteCompetitionFile("show.FCR");
  competition.state.DataCheckMode = true;  // lives for the run, not in the file
  int checks = 0;
  // Runs once, mid-read: every menu command, the label click, both timers, closing and activation
  // are tried, and none may show a box, ask for a file, open a form, start work or change the
  // status line.
  work.whileRunning = [&] {
    ++checks;
    EXPECT_TRUE(form.Busy());
    EXPECT_TRUE(competition.CompetitorList.Empty()) << "the window's lists wait for the complete read";
    // Raised for the checks and lowered at the end, so only the read decides the flag that
    // remains.
    competition.state.UnsavedData = true;
    const std::string status = form.StatusText();
    for (const MenuItem& item : MainMenuItems()) form.Run(item.command);
    form.lblCompetitionClick();
    form.MainTimerTick();
    form.BackupTimerTick();
    EXPECT_FALSE(form.CloseQuery()) << "the window stays open while it reads";
    EXPECT_FALSE(form.FormActivate({}));
    EXPECT_TRUE(platform.dialogs.Messages().empty());
    EXPECT_EQ(platform.files.Requests().size(), 1u) << "only the Open dialog that chose the file";
    EXPECT_TRUE(platform.forms.Shown().empty());
    EXPECT_EQ(work.Held(), 0u);
    EXPECT_EQ(form.StatusText(), status);
    EXPECT_FALSE(form.ExitRequested());
    competition.state.UnsavedData = false;
  };
  OpenChosen(path);

  // One open runs the hook exactly once, and progress ends at 1000 permille.
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(form.Busy());
  EXPECT_EQ(work.LastPermille(), 1000);
  // The background result must match a direct read of the same file, titles and the active class
  // label included.
  const InPlace expected = ReadInPlace(path);
  EXPECT_EQ(form.StatusText(), expected.status);
  EXPECT_EQ(CompetitionFileText(competition), expected.text);
  EXPECT_EQ(competition.ClassList.Title(1), "Classes of the show");
  EXPECT_EQ(competition.state.CompetitionTitle, "Spring Show");
  EXPECT_EQ(competition.state.CurrentFileName, path);
  EXPECT_TRUE(competition.state.DataCheckMode);
  EXPECT_EQ(form.ActiveClassLabel(), "Open Championship");
  // The handed-over records belong to the window's lists: edits keep their look-ups right.
  competition.CompetitorList.FindKey("502")->SetCell(0, "600");
  // Renaming key 502 to 600 through SetCell is found under the new key only if the records now
  // belong to the window's list.
  EXPECT_NE(competition.CompetitorList.FindKey("600"), nullptr);
  EXPECT_TRUE(competition.CompetitorList.FindKey("600")->BelongsTo(competition.CompetitorList));
}

TEST_F(BackgroundFileWorkTest, TheReadingsBoxesFollowItInTheirOrder) {
  struct Case {
    const char* name;
    std::string path;
    std::vector<Shown> after;  // shown by the window after the reader's own boxes
  };
  const std::string missing = folder.File("missing.FCR");
  // Versions 0 and 1 each make the reader show at least one box of its own; a missing file adds
  // the window's File Load Error box after the reader's.
  const Case cases[] = {
      {"version 0 notes", WriteCompetitionFile("old.FCR", "0"), {}},
      {"version 1 note", WriteCompetitionFile("earlier.FCR", "1"), {}},
      {"missing file",
       missing,
       {{Kind::Information, "File Load Error",
         "Unable to Load file! \n" + missing + ": the file cannot be read (No such file or directory)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case compares only its own boxes.
    platform.dialogs.ClearMessages();
    competition.state.OpenedFileName.clear();  // nothing open: Open asks nothing first
    // Boxes raised while reading are held back and shown after it ends.
    work.whileRunning = [&] { EXPECT_TRUE(platform.dialogs.Messages().empty()) << "none while reading"; };
    OpenChosen(c.path);
    std::vector<Shown> expected = ReadInPlace(c.path).messages;
    ASSERT_FALSE(expected.empty());
    // The reader's boxes come first, then the window's.
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(platform.dialogs.Messages(), expected);
  }
}

TEST_F(BackgroundFileWorkTest, BackupWritesTheTextOfItsTickOnceAndSkipsTicksWhileWriting) {
  const std::string file = folder.File("show.FCR");
  competition.state.CurrentFileName = file;
  competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
  // The text at the tick; the 777 entry added later must not reach this backup.
  const std::string atTick = CompetitionFileText(competition);
  // Started work stays pending until CompleteHeld, so the state between tick and write can be
  // checked.
  work.holdStarted = true;
  form.BackupTimerTick();
  EXPECT_EQ(work.Held(), 1u);
  EXPECT_FALSE(fs::exists(BackupFileName(file)));
  EXPECT_TRUE(competition.state.LastBackupText.empty()) << "applied when the write is done";

  competition.CompetitorList.AddSorted(MakeRecord({"777", "Late", "Entry"}));
  // The clock moves while the first write is pending; its stamp below still reads 09:30:00, the
  // time of its own tick.
  platform.clock.Set({2026, 4, 18, 9, 31, 0});
  form.BackupTimerTick();
  EXPECT_EQ(work.Held(), 1u) << "a backup still being written is not started twice";

  work.CompleteHeld();
  EXPECT_EQ(ReadWholeFile(BackupFileName(file)), atTick);
  EXPECT_EQ(Generations(file).size(), 1u);
  EXPECT_EQ(competition.state.LastBackupText, "Last Auto Backup : 18/04/2026 09:30:00");
  EXPECT_TRUE(platform.dialogs.Messages().empty());

  // Nothing is pending now, so this tick writes the text with 777, which differs from the first
  // and adds a second generation.
  form.BackupTimerTick();
  work.CompleteHeld();
  EXPECT_EQ(competition.state.LastBackupText, "Last Auto Backup : 18/04/2026 09:31:00");
  EXPECT_EQ(Generations(file).size(), 2u) << "the changed competition is kept as a new generation";
}

TEST_F(BackgroundFileWorkTest, FailedBackupShowsItsOneBoxWhenTheWriteHasEnded) {
  // The folder does not exist, so the write fails.
  const std::string file = folder.File("missing-folder/show.FCR");
  competition.state.CurrentFileName = file;
  work.holdStarted = true;
  form.BackupTimerTick();
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  work.CompleteHeld();
  // The Save Error box appears only once the write has ended.
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Save Error",
                                 "Unable to save Files\n" + BackupFileName(file) + ": No such file or directory"}}));
  // A second failure adds no box; MainTimerTick then refreshes the status line, which names the
  // backup file.
  form.BackupTimerTick();
  work.CompleteHeld();
  EXPECT_EQ(platform.dialogs.Messages().size(), 1u) << "then only the status line";
  form.MainTimerTick();
  EXPECT_NE(form.StatusText().find("Auto Backup failed: " + BackupFileName(file)), std::string::npos);
}

TEST_F(BackgroundFileWorkTest, ABackupStillBeingWrittenEndsBeforeTheCompetitionIsReplacedOrSaved) {
  const std::string file = folder.File("show.FCR");
  competition.state.CurrentFileName = file;
  work.holdStarted = true;
  form.BackupTimerTick();
  // Save runs while a backup is pending; afterwards nothing is held and both files are on disk.
  form.Run(Command::Save);
  EXPECT_EQ(work.Held(), 0u) << "the save waited for the backup";
  EXPECT_TRUE(fs::exists(BackupFileName(file)));
  EXPECT_TRUE(fs::exists(file));

  // Another backup is pending when New empties the competition; New ends it first, so completing
  // afterwards applies nothing.
  form.BackupTimerTick();
  platform.dialogs.Answer(true);  // remove everything
  form.Run(Command::New);
  EXPECT_EQ(work.Held(), 0u);
  work.CompleteHeld();
  EXPECT_TRUE(competition.state.LastBackupText.empty()) << "no result lands on the emptied competition";
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
}

}  // namespace
}  // namespace quenchel
