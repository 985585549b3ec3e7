// The window's file flows never write a competition over a file it did not come from:
// with real files, timers that tick while dialogs are open, other programs that change
// or lock the file, and a disk that fails or fills up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "file/backup_generations.h"
#include "file/competition_file.h"
#include "file/file_lock.h"
#include "platform/scripted_platform.h"
#include "shell/backup_names.h"
#include "shell/main_form.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

// Open and save dialogs during which something else happens, as the window's timers do
// while a dialog is open. A dialog asked for while another is open is cancelled.
class BusyFileDialogs final : public FileDialogs {
 public:
  // Called while a dialog is open, as a timer tick would be.
  std::function<void()> whileOpen;
  // Paths handed out in order; an empty queue cancels the dialog.
  std::deque<std::optional<std::string>> answers;
  // Every request in order, cancelled ones included, so tests can check the folder, file name and
  // filter asked for.
  std::vector<FileDialogRequest> requests;

  std::optional<std::string> OpenFile(const FileDialogRequest& request) override { return Answer(request); }
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override { return Answer(request); }

 private:
  // The request is logged first, so a dialog asked for from inside whileOpen is recorded even
  // though busy_ cancels it without taking a queued answer; the queued answer is taken only after
  // whileOpen returns. For example, a save dialog asked for during an Open dialog gets nothing,
  // and the Open still receives its path.
  std::optional<std::string> Answer(const FileDialogRequest& request) {
    requests.push_back(request);
    if (busy_) return std::nullopt;
    busy_ = true;
    if (whileOpen) whileOpen();
    busy_ = false;
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool busy_ = false;
};

// The disk writer, or a disk that has run full.
class SwitchableWriter final : public FileWriter {
 public:
  // While true, every write fails with a no-space message and nothing reaches the disk; otherwise
  // writing goes to DefaultFileWriter.
  bool full = false;
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    if (full) return WriteResult{false, "cannot write " + path + ": No space left on device"};
    return DefaultFileWriter().WriteWholeFile(path, bytes);
  }
};

// Every competition file, backup and generation under `root` with its bytes (lock files
// come and go with the program that holds them).
using Files = std::map<std::string, std::string>;
// Walks every folder under root; lock files are left out because their contents depend on which
// program holds them.
Files Snapshot(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() != ".lock")
      files[entry.path().string()] = *ReadWholeFile(entry.path().string());
  return files;
}

// The names of the files that differ, for a readable failure.
std::vector<std::string> Changed(const Files& before, const Files& after) {
  // Lists names that are new or whose bytes differ, then names that are gone, marked as removed;
  // an empty result means the snapshots match.
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (auto it = before.find(name); it == before.end() || it->second != bytes) changed.push_back(name);
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) changed.push_back(name + " (removed)");
  return changed;
}

// The window gets its Open and Save dialogs from BusyFileDialogs and every other service from the
// scripted platform, and writes through SwitchableWriter; files and writer are declared before
// form so they exist when it is built.
class FileFlowsTest : public ::testing::Test {
 public:
  FileFlowsTest() : form(competition, PlatformWith(files)) { form.UseFileWriter(writer); }

  // Shares every scripted service but the file dialogs, so a second window can have its own
  // dialogs while both windows' boxes land in the one platform.dialogs list.
  Platform PlatformWith(FileDialogs& dialogs) {
    return Platform{platform.dialogs, dialogs, platform.fonts, platform.printing, platform.clock, platform.forms,
                    platform.random};
  }
  // Competitors are numbered from 501: three gives 501, 502 and 503. Saved with quiet dialogs so
  // setting up shows no boxes.
  std::string WriteShow(const std::string& name, int competitors) {
    Competition show;
    show.ClassList.AddSorted(MakeRecord({"2", "Open Championship", "4"}));
    for (int i = 0; i < competitors; ++i) show.CompetitorList.AddSorted(MakeRecord({std::to_string(501 + i), "Ann"}));
    show.state.ActiveClass = 2;
    ScriptedDialogs quiet;
    const std::string path = folder.File(name);
    EXPECT_EQ(SaveCompetitionFile(show, path, quiet), 1);
    return path;
  }
  // Queues the path first, since the Open dialog takes it from the queue.
  void Open(const std::string& path) {
    files.answers.push_back(path);
    form.Run(Command::Open);
  }
  // Sets 18/04/2026 09:minute:00; tests that never call it see 09:30:00, as the first generation's
  // name shows.
  void At(int minute) { platform.clock.Set({2026, 4, 18, 9, minute, 0}); }
  // The show file is open, saved and backed up once; the test starts from here.
  void OpenSavedAndBackedUp() {
    show = WriteShow("show.FCR", 3);
    Open(show);
    competition.CompetitorList.AddSorted(MakeRecord({"600", "Bob"}));
    competition.state.UnsavedData = true;
    form.Run(Command::Save);
    At(31);
    form.BackupTimerTick();
    ASSERT_TRUE(fs::exists(folder.File("show.BAK")));
    platform.dialogs.ClearMessages();
    At(32);
  }
  // A backup tick on each side of a save, so any write a timer or save could make during or after
  // a flow is tried.
  void TickAndSave() {
    form.BackupTimerTick();
    form.Run(Command::Save);
    form.BackupTimerTick();
  }
  std::string Damaged() {
    const std::string path = folder.File("damaged.FCR");
    std::ofstream(path) << "2\n0\n0\n500\n";
    return path;
  }
  // MainTimerTick refreshes the status line before it is read.
  std::string Status() {
    form.MainTimerTick();
    return form.StatusText();
  }

  testsupport::TempFolder folder;
  Competition competition;
  ScriptedPlatform platform;
  BusyFileDialogs files;
  SwitchableWriter writer;
  TMainForm form;
  std::string show;
};

// --- the competition's file names follow its data ---------------------------------------------

struct ClearingCase {
  const char* name;
  std::function<void(FileFlowsTest&)> run;
};

class ClearingFlowTest : public FileFlowsTest, public ::testing::WithParamInterface<ClearingCase> {};

// Each flow runs with TickAndSave tried inside every file dialog and once more afterwards; each
// must leave the disk bytes unchanged, both file names empty and no Save box shown.
TEST_P(ClearingFlowTest, NothingOnDiskChangesAndTheStatusClaimsNoSave) {
  OpenSavedAndBackedUp();
  // Made before the snapshot, so flows that write it again with the same bytes leave the folder
  // unchanged.
  Damaged();
  const auto before = Snapshot(folder.Path());
  files.whileOpen = [this] { TickAndSave(); };
  GetParam().run(*this);
  files.whileOpen = nullptr;
  TickAndSave();

  EXPECT_THAT(Changed(before, Snapshot(folder.Path())), ::testing::IsEmpty());
  EXPECT_TRUE(competition.state.CurrentFileName.empty());
  EXPECT_TRUE(competition.state.OpenedFileName.empty());
  EXPECT_EQ(Status(), "All data currenty saved. :   ()");
  EXPECT_EQ(platform.dialogs.CountShown("Save", "File Saved"), 0);
  EXPECT_EQ(platform.dialogs.CountShown("Save", "Files Saved"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, ClearingFlowTest,
    ::testing::Values(
        ClearingCase{"CancelledOpen",
                     [](FileFlowsTest& t) {
                       t.platform.dialogs.Answer(false);  // do not save first
                       // No path is queued, so the Open dialog is cancelled.
                       t.form.Run(Command::Open);
                     }},
        ClearingCase{"FailedOpen",
                     [](FileFlowsTest& t) {
                       t.platform.dialogs.Answer(false);
                       // The damaged file is chosen, so the read fails.
                       t.files.answers.push_back(t.Damaged());
                       t.form.Run(Command::Open);
                     }},
        ClearingCase{"CancelledOpenOldFile",
                     [](FileFlowsTest& t) {
                       t.competition.state.UnsavedData = true;
                       t.platform.dialogs.Answer(false);
                       t.form.Run(Command::OpenOldFile);
                     }},
        ClearingCase{"CancelledRestore",
                     [](FileFlowsTest& t) {
                       t.platform.dialogs.Answer(true);   // open the backup
                       t.platform.dialogs.Answer(false);  // do not save first
                       t.form.Run(Command::RestoreAutoBackup);
                     }},
        ClearingCase{"New",
                     [](FileFlowsTest& t) {
                       t.platform.dialogs.Answer(true);
                       t.form.Run(Command::New);
                     }},
        ClearingCase{"NewThenRestoreSavingFirst",
                     [](FileFlowsTest& t) {
                       t.platform.dialogs.Answer(true);  // remove everything
                       t.form.Run(Command::New);
                       t.platform.dialogs.Answer(true);  // open the backup
                       t.platform.dialogs.Answer(true);  // "Current File Open - Save?": Yes
                       t.form.Run(Command::RestoreAutoBackup);
                       // The save-first question is asked exactly once, though timers tick during
                       // the dialogs.
                       EXPECT_EQ(t.platform.dialogs.CountShown("Save File?", "Current File Open - Save?"), 1);
                     }},
        ClearingCase{"FailedCommandLineFile",
                     [](FileFlowsTest& t) {
                       // A damaged file named on the command line fails the same way.
                       t.form.FormActivate({t.Damaged()});
                     }}),
    [](const ::testing::TestParamInfo<ClearingCase>& info) { return info.param.name; });

TEST_F(FileFlowsTest, OpenDialogStartsInTheFolderOfTheFileThatWasOpen) {
  OpenSavedAndBackedUp();
  platform.dialogs.Answer(false);
  form.Run(Command::Open);
  EXPECT_EQ(files.requests.back().initialFolder, folder.Path().string());
}

// The box names the file, the line and the cause after the fixed message.
TEST_F(FileFlowsTest, FailedOpenNamesTheCauseAfterTheMessage) {
  const std::string damaged = folder.File("damaged.FCR");
  std::ofstream(damaged) << "2\n0\n0\n500\n";
  Open(damaged);
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "File Load Error",
                                 "Unable to Load file! \n" + damaged + ", line 4: the file ends before the header is complete"}}));
}

TEST_F(FileFlowsTest, FailedSaveAsKeepsTheCaptionOnTheRealFile) {
  OpenSavedAndBackedUp();
  // The folder does not exist, so the write fails; the window's file name and caption stay on
  // show.
  files.answers.push_back(folder.File("no-such-folder/copy.FCR"));
  form.Run(Command::SaveAs);
  EXPECT_EQ(platform.dialogs.CountShown("Save Error", "Unable to save Files\n" + folder.File("no-such-folder/copy.FCR") +
                                                          ": No such file or directory"),
            1);
  EXPECT_EQ(competition.state.CurrentFileName, show);
  EXPECT_THAT(form.Caption(), ::testing::EndsWith(show));
}

// --- the automatic backup ---------------------------------------------------------------------

TEST_F(FileFlowsTest, FailingBackupShowsOneBoxThenTheStatusLineUntilItWorksAgain) {
  OpenSavedAndBackedUp();
  const std::string goodBackup = competition.state.LastBackupText;
  writer.full = true;
  // Three failing ticks show one box.
  for (int tick = 0; tick < 3; ++tick) form.BackupTimerTick();
  const std::string fullDisk = "Unable to save Files\ncannot write " + folder.File("show.BAK") + ": No space left on device";
  EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Save Error", fullDisk}}));
  EXPECT_THAT(Status(), HasSubstr("Auto Backup failed: "));
  EXPECT_THAT(form.StatusText(), HasSubstr(folder.File("show.BAK")));
  EXPECT_THAT(form.StatusText(), HasSubstr("No space left on device"));
  // The stamp of the last good backup stays.
  EXPECT_EQ(competition.state.LastBackupText, goodBackup);

  writer.full = false;
  // A success clears the failure from the status line, so the next failure counts as new and shows
  // its box again: two in all.
  form.BackupTimerTick();
  EXPECT_THAT(Status(), ::testing::Not(HasSubstr("failed")));
  writer.full = true;
  form.BackupTimerTick();
  EXPECT_EQ(platform.dialogs.CountShown("Save Error", fullDisk), 2) << "a new failure shows again";
}

TEST_F(FileFlowsTest, BackupWaitsWhenTheDiskIsNearlyFull) {
  show = WriteShow("show.FCR", 1);
  Open(show);
  std::string askedFor;
  // The query is asked about the backup file's path; one byte below kBackupMinimumFreeBytes skips
  // the backup and its generation without a box and names the folder on the status line.
  form.UseFreeSpaceQuery([&askedFor](const std::string& path) -> std::uintmax_t {
    askedFor = path;
    return kBackupMinimumFreeBytes - 1;
  });
  form.BackupTimerTick();
  EXPECT_FALSE(fs::exists(folder.File("show.BAK")));
  EXPECT_FALSE(fs::exists(GenerationFolder(show)));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_EQ(askedFor, folder.File("show.BAK"));
  EXPECT_THAT(Status(), HasSubstr("Auto Backup skipped: less than 5 MB free on the disk of " + folder.Path().string()));

  // Exactly the minimum is enough.
  form.UseFreeSpaceQuery([](const std::string&) -> std::uintmax_t { return kBackupMinimumFreeBytes; });
  form.BackupTimerTick();
  EXPECT_TRUE(fs::exists(folder.File("show.BAK")));
  EXPECT_THAT(Status(), ::testing::Not(HasSubstr("skipped")));
}

TEST_F(FileFlowsTest, BackupKeepsTheTenNewestDistinctGenerations) {
  show = WriteShow("show.FCR", 1);
  Open(show);
  const fs::path generations = GenerationFolder(show);
  // The first tick, at 09:30:00, makes one generation; the tick at 09:31 sees unchanged text and
  // makes none.
  form.BackupTimerTick();
  At(31);
  form.BackupTimerTick();  // nothing changed: no new generation
  ASSERT_EQ(Generations(show), (std::vector<fs::path>{generations / "show 2026-04-18 09-30-00.FCR"}));
  EXPECT_EQ(ReadWholeFile(Generations(show).front().string()), ReadWholeFile(folder.File("show.BAK")));

  // A file of another kind in the generation folder must be left alone when old generations are
  // removed.
  std::ofstream(generations / "my notes.txt") << "keep";
  // Twelve ticks from 09:32 to 09:43, each after a new competitor, make thirteen distinct
  // generations in all; the ten newest, 09:43 down to 09:34, are kept and listed newest first.
  for (int minute = 32; minute < 44; ++minute) {
    At(minute);
    competition.CompetitorList.AddSorted(MakeRecord({std::to_string(700 + minute), "Cy"}));
    form.BackupTimerTick();
  }
  const std::vector<fs::path> kept = Generations(show);
  ASSERT_EQ(kept.size(), kGenerationsKept);
  EXPECT_EQ(kept.front().filename(), "show 2026-04-18 09-43-00.FCR");
  EXPECT_EQ(kept.back().filename(), "show 2026-04-18 09-34-00.FCR");
  EXPECT_TRUE(fs::exists(generations / "my notes.txt"));
}

TEST_F(FileFlowsTest, SaveKeepsACopyOfTheFileItReplaces) {
  show = WriteShow("show.FCR", 2);
  const auto original = ReadWholeFile(show);
  Open(show);
  competition.CompetitorList.AddSorted(MakeRecord({"900", "Dee"}));
  form.Run(Command::Save);
  // The replaced bytes are kept as the one generation, while the file itself now differs.
  ASSERT_EQ(Generations(show).size(), 1u);
  EXPECT_EQ(ReadWholeFile(Generations(show).front().string()), original);
  EXPECT_NE(ReadWholeFile(show), original);
}

TEST_F(FileFlowsTest, RestoreOffersTheGenerationsWhenTheBackupIsMissingAndKeepsTheFileName) {
  show = WriteShow("show.FCR", 2);
  Open(show);
  form.BackupTimerTick();
  fs::remove(folder.File("show.BAK"));
  const fs::path generation = Generations(show).front();
  // Yes to opening the backup, no to saving first, as in CancelledRestore.
  platform.dialogs.Answer(true);
  platform.dialogs.Answer(false);
  // With show.BAK gone, the restore offers the generation folder with the newest copy preselected;
  // restoring it keeps the show's own name as the file name.
  files.answers.push_back(generation.string());
  form.Run(Command::RestoreAutoBackup);
  EXPECT_EQ(files.requests.back().initialFolder, GenerationFolder(show).string());
  EXPECT_EQ(files.requests.back().fileName, generation.filename().string());
  EXPECT_EQ(files.requests.back().filter, "Backup copies(*.FCR)|*.FCR|Quenchel Files(*.FCR)|*.BAK|Any file|*.*");
  EXPECT_EQ(competition.state.CurrentFileName, show);
  EXPECT_EQ(platform.dialogs.CountShown("Restore Complete", show), 1);
  EXPECT_EQ(competition.CompetitorList.Count(), 2);
}

// --- another program changed the file ------------------------------------------------------------

TEST_F(FileFlowsTest, SaveAsksBeforeOverwritingAFileChangedByAnotherProgram) {
  show = WriteShow("show.FCR", 2);
  Open(show);
  competition.CompetitorList.AddSorted(MakeRecord({"900", "Dee"}));
  competition.state.UnsavedData = true;
  // Another program appends to the file after it was opened.
  std::ofstream(show, std::ios::app) << "written by another program\n";
  const auto changed = ReadWholeFile(show);
  const std::string question = show + " has been changed by another program since it was opened. Overwrite it?";

  // No: the file keeps the other program's bytes and the data stays unsaved.
  platform.dialogs.Answer(false);
  form.Run(Command::Save);
  EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Question, "File changed on disk", question}}));
  EXPECT_EQ(ReadWholeFile(show), changed);
  EXPECT_TRUE(competition.state.UnsavedData);

  // Yes: the file is written and the other program's version is kept as a generation.
  platform.dialogs.Answer(true);
  form.Run(Command::Save);
  EXPECT_EQ(platform.dialogs.CountShown("File changed on disk", question), 2);
  EXPECT_EQ(platform.dialogs.CountShown("Save", "Files Saved"), 1);
  EXPECT_NE(ReadWholeFile(show), changed);
  EXPECT_EQ(ReadWholeFile(Generations(show).front().string()), changed) << "the other program's version is kept";

  form.Run(Command::Save);  // what we wrote ourselves is no change by another program
  EXPECT_EQ(platform.dialogs.CountShown("File changed on disk", question), 2);
  // Every question had a queued answer.
  EXPECT_EQ(platform.dialogs.UnexpectedQuestions(), 0);
}

// --- two programs, one file ------------------------------------------------------------------------

class LockedFileTest : public FileFlowsTest {
 protected:
  // A second window on the same folder with its own competition and file dialogs; its boxes are
  // recorded in the same list as the first window's.
  LockedFileTest() : second(otherCompetition, PlatformWith(otherFiles)) {}
  // Both windows run in this process, so the holder named is this process with the default clock
  // time.
  std::string InUseQuestion() const {
    const LockHolder me = ThisProcess("18/04/2026 09:30:00");
    return show + " is being edited by " + me.user + " on " + me.host + " since 18/04/2026 09:30:00. Open it read-only?";
  }
  // The answer to the in-use question: true opens read-only.
  void SecondOpens(bool readOnly) {
    platform.dialogs.Answer(readOnly);
    otherFiles.answers.push_back(show);
    second.Run(Command::Open);
  }

  Competition otherCompetition;
  BusyFileDialogs otherFiles;
  TMainForm second;
};

TEST_F(LockedFileTest, OpeningTakesTheLockAndClearingOrEndingGivesItBack) {
  show = WriteShow("show.FCR", 1);
  {
    Competition c;
    BusyFileDialogs f;
    TMainForm first(c, PlatformWith(f));
    f.answers.push_back(show);
    first.Run(Command::Open);
    const auto lock = ReadWholeFile(LockFileName(show));
    ASSERT_TRUE(lock);
    EXPECT_EQ(ParseLockFileText(*lock), ThisProcess("18/04/2026 09:30:00"));
  }
  EXPECT_FALSE(fs::exists(LockFileName(show))) << "the program ended";
  Open(show);
  platform.dialogs.Answer(true);
  // New, answered yes, clears the competition and gives the lock back.
  form.Run(Command::New);
  EXPECT_FALSE(fs::exists(LockFileName(show))) << "the competition was cleared";
}

TEST_F(LockedFileTest, SecondProgramDecliningOpensNothing) {
  show = WriteShow("show.FCR", 1);
  Open(show);
  SecondOpens(false);
  EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Question, "File in use", InUseQuestion()}}));
  EXPECT_EQ(otherCompetition.ClassList.Count(), 0);
  EXPECT_TRUE(otherCompetition.state.CurrentFileName.empty());
  EXPECT_TRUE(otherCompetition.state.OpenedFileName.empty());
  EXPECT_FALSE(second.ReadOnly());
  EXPECT_TRUE(fs::exists(LockFileName(show))) << "the first program keeps its lock";
}

TEST_F(LockedFileTest, SecondProgramReadOnlyWritesNothingToTheFile) {
  show = WriteShow("show.FCR", 1);
  Open(show);
  // The first window's backup exists before the snapshot, so any later change would be the second
  // window's.
  form.BackupTimerTick();
  SecondOpens(true);
  ASSERT_TRUE(second.ReadOnly());
  EXPECT_EQ(otherCompetition.ClassList.Count(), 1);
  const auto before = Snapshot(folder.Path());

  otherCompetition.CompetitorList.AddSorted(MakeRecord({"900", "Dee"}));
  otherCompetition.state.UnsavedData = true;
  At(40);
  // The read-only window's backup tick and Save both write nothing; Save shows one Read-only box
  // and leaves the data unsaved.
  second.BackupTimerTick();
  second.Run(Command::Save);
  EXPECT_THAT(Changed(before, Snapshot(folder.Path())), ::testing::IsEmpty());
  const std::string readOnly =
      show + " is open read-only because another program is editing it. Use Save As to save your changes under "
             "another name.";
  EXPECT_EQ(platform.dialogs.CountShown("Read-only", readOnly), 1);
  EXPECT_TRUE(otherCompetition.state.UnsavedData);

  const std::string copy = folder.File("copy.FCR");
  otherFiles.answers.push_back(copy);
  // Save As to a free name ends read-only, takes that name's lock and saves.
  second.Run(Command::SaveAs);
  EXPECT_FALSE(second.ReadOnly());
  EXPECT_EQ(otherCompetition.state.CurrentFileName, copy);
  EXPECT_TRUE(fs::exists(LockFileName(copy)));
  EXPECT_FALSE(otherCompetition.state.UnsavedData);
}

TEST_F(LockedFileTest, StaleLockOfThisHostIsTakenOverSilently) {
  show = WriteShow("show.FCR", 1);
  LockHolder gone = ThisProcess("01/01/2026 08:00:00");
  gone.pid = 4194304 + 4321;  // above any process id the system hands out
  std::ofstream(LockFileName(show)) << LockFileText(gone);
  // This host's lock with a dead process id is replaced by this process's, with no question and no
  // read-only.
  Open(show);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_FALSE(form.ReadOnly());
  EXPECT_EQ(ParseLockFileText(*ReadWholeFile(LockFileName(show))), ThisProcess("18/04/2026 09:30:00"));
}

TEST_F(LockedFileTest, SavingUnderANameAnotherProgramEditsIsRefused) {
  show = WriteShow("show.FCR", 1);
  Open(show);
  const auto before = ReadWholeFile(show);
  otherCompetition.CompetitorList.AddSorted(MakeRecord({"900", "Dee"}));
  otherFiles.answers.push_back(show);
  // Save As onto the name the first window holds is refused: the file keeps its bytes and the
  // second window gets no file name.
  second.Run(Command::SaveAs);
  const LockHolder me = ThisProcess("18/04/2026 09:30:00");
  EXPECT_EQ(platform.dialogs.CountShown("File in use", show + " is being edited by " + me.user + " on " + me.host +
                                                           " since 18/04/2026 09:30:00. Save it under another name."),
            1);
  EXPECT_EQ(ReadWholeFile(show), before);
  EXPECT_TRUE(otherCompetition.state.CurrentFileName.empty());
}

}  // namespace
}  // namespace quenchel
