/*
 * Runs the main window's logic: start-up, the heading and caption, the status line, command
 * dispatch, the file flows and the automatic backup. Commands go through a table to the flows.
 * Every save goes through ReplaceFile, which checks read-only, the lock and changes on disk, keeps
 * a copy and then writes. Every read goes through ReadFile, which claims the lock and reads aside
 * while `loading_` blocks events, clearing everything on failure. A backup is prepared on the
 * window thread, written through `work_` and applied by BackupWritten; anything that writes or
 * clears calls AwaitBackup first, so it never runs beside a backup.
 */
#include "shell/main_form.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "file/backup_generations.h"
#include "file/competition_file.h"
#include "reports/report_commands.h"
#include "schedule/schedule_commands.h"
#include "scoring/scoring_commands.h"
#include "setup/class_lookup.h"
#include "setup/setup_commands.h"
#include "sheets/sheet_commands.h"
#include "shell/backup_names.h"
#include "shell/competition_loading.h"
#include "store/competition.h"
#include "store/product.h"

namespace quenchel {

namespace {
// Save dialogs offer only .FCR files; the open dialogs also offer any file, so a competition under
// another extension can still be read.
constexpr std::string_view kCompetitionFilter = "Quenchel Files(*.FCR)|*.FCR";
constexpr std::string_view kOpenFilter = "Quenchel Files(*.FCR)|*.FCR|Any file|*.*";

// Asks the folder that holds `path`: "C:/data/comp.FCR" asks "C:/data", while a bare "comp.FCR"
// has an empty parent and asks the current folder ".".
std::uintmax_t FreeBytesOnDiskOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  // Answering the maximum on error makes the 5 MB check in BackupTimerTick pass.
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  // When the disk cannot be asked, the backup is tried and reports its own failure.
  return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

// Passes questions on but keeps information boxes back: a backup that keeps failing
// says so once in a box and then only on the status line.
class QuestionsOnly final : public Dialogs {
 public:
  explicit QuestionsOnly(Dialogs& inner) : inner_(inner) {}
  // Only the questions reach the user, because the backup must still get an answer to them.
  bool AskYesNo(std::string_view caption, std::string_view text) override { return inner_.AskYesNo(caption, text); }
  void ShowInfo(std::string_view, std::string_view) override {}
  SaveChoice AskSaveDiscardCancel(std::string_view caption, std::string_view text) override {
    return inner_.AskSaveDiscardCancel(caption, text);
  }
  void Flash(std::string_view, std::string_view) override {}

 private:
  Dialogs& inner_;
};

// Writes the backup through the program's writer, remembers why a write failed, and
// keeps a backup that was written as a generation too (when it differs from the newest).
class BackupWriter final : public FileWriter {
 public:
  // `competitionFile` is the file the backup belongs to and `now` stamps the generation; both are
  // passed on to KeepGeneration.
  BackupWriter(FileWriter& inner, std::string competitionFile, const LocalDateTime& now)
      : inner_(inner), competitionFile_(std::move(competitionFile)), now_(now) {}
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    // A generation is kept only after the backup itself was written; a failed generation does not
    // change the result, so the backup still counts as written.
    WriteResult result = inner_.WriteWholeFile(path, bytes);
    if (!result.ok) {
      writeError = result.error;
      return result;
    }
    const WriteResult kept = KeepGeneration(competitionFile_, bytes, now_, inner_);
    if (!kept.ok) generationError = kept.error;
    return result;
  }
  // Public so the backup task can copy them into the outcome once WritePreparedSave has returned.
  std::string writeError;
  std::string generationError;

 private:
  FileWriter& inner_;
  std::string competitionFile_;
  LocalDateTime now_;
};

// Says "busy" for as long as it lives.
class BusyFlag {
 public:
  // The destructor also runs when the read throws, so `loading_` cannot stay set; copying is
  // deleted so only one object clears the flag.
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// What a backup write off the window thread hands back.
struct TMainForm::BackupOutcome {
  // Shared through a shared_ptr between the write closure and the completion closure, so it lives
  // until both have run.
  WriteResult result;
  std::string writeError;
  std::string generationError;
};

TMainForm::TMainForm(Competition& competition, Platform platform, bool developerMode)
    : competition_(competition),
      platform_(platform),
      developerMode_(developerMode),
      services_{competition, platform, nullptr,
                [this] {
                  // `refillSheetFields_` is empty until RegisterCommands has run, hence the check.
                  ShowActiveClass(competition_.state.ActiveClass);
                  if (refillSheetFields_) refillSheetFields_();
                }},
      freeSpace_(FreeBytesOnDiskOf) {
  // Lets subsystems save through the same Save As flow as the menu.
  services_.saveAs = [this] { return SaveAsFlow(); };
  // A score-field swap changes the field titles the judges' sheet offers.
  services_.scoreFieldsChanged = [this] {
    if (refillSheetFields_) refillSheetFields_();
  };
  // Runs last, because it sets `refillSheetFields_`, which the callbacks above read.
  RegisterCommands();
}

// --- start-up ---------------------------------------------------------------------------

void TMainForm::FormCreate(int screenResolution) {
  ShowActiveClass(competition_.state.ActiveClass);
  // Without a printer the stored resolution keeps its earlier value.
  if (platform_.printing.HasPrinter())
    competition_.state.PrinterResolution = platform_.printing.PrinterResolution();
  else
    platform_.dialogs.ShowInfo("No Printer", "Printer Not Installed");
  competition_.state.ScreenResolution = screenResolution;
  // Only name and version for now; RebuildCaption adds the date and file name once a file is read.
  caption_ = std::string(kProductName) + std::string(kVersion) + " ";
  Changed();
}

bool TMainForm::FormActivate(const std::vector<std::string>& arguments) {
  // False during a read, so a busy window never asks for the welcome screen.
  if (loading_) return false;
  const bool first = firstActivation_;
  firstActivation_ = false;
  // Reset on every activation, so developer items follow the mode the form was built with.
  developerItemsVisible_ = developerMode_;
  competition_.ApplyListHeadings();
  // A file that cannot be read leaves an empty competition without a file name.
  if (first && !arguments.empty() && ReadFile(arguments.front(), false, arguments.front()) == 1) {
    ShowActiveClass(competition_.state.ActiveClass);
    RebuildCaption();
  }
  Changed();
  return first && !developerMode_;
}

// --- heading, caption, status -------------------------------------------------------------

const std::string& TMainForm::StatusText() const { return competition_.StatusText(); }

bool TMainForm::MenuItemVisible(Command command) const {
  // Non-developer items always show.
  if (!MenuItemFor(command).developerItem) return true;
  const bool extended =
      command == Command::TestClassPointers || command == Command::DataCheck || command == Command::OpenOldFile;
  // For the three extended items, Revealed shows and Hidden hides; AsDeveloperMode falls through
  // to the developer setting, like every other developer item.
  if (extended && extendedItems_ != ExtendedItems::AsDeveloperMode) return extendedItems_ == ExtendedItems::Revealed;
  return developerItemsVisible_;
}

bool TMainForm::DataCheckChecked() const { return competition_.state.DataCheckMode; }

void TMainForm::ShowActiveClass(int classNo) {
  // The class list is keyed by the class number as text (class 3 looks up "3"); cell 1 holds the
  // class name.
  const DSNode* record = competition_.ClassList.FindKey(std::to_string(classNo));
  if (record != nullptr) {
    // The labels change only when the name selects a class; otherwise the heading keeps its old
    // text.
    if (SelectActiveClassByName(competition_, record->Cell(1)) != 0) {
      lblActiveClass_ = std::string(record->Cell(1));
      lblCompetition_ = competition_.state.CompetitionTitle;
      RebuildCaption();
    }
  } else {
    // An unknown number leaves no active class.
    competition_.state.ActiveClass = 0;
    lblCompetition_ = competition_.state.CompetitionTitle;
    lblActiveClass_ = "Class Name Here";
  }
  Changed();
}

void TMainForm::RebuildCaption() {
  // With no file name the caption ends in a space.
  caption_ = std::string(kProductName) + std::string(kVersion) + " " + std::string(kReleaseDate) + " " +
             competition_.state.CurrentFileName;
}

void TMainForm::ClearAllData() {
  AwaitBackup();
  competition_.ClearAllData();
  AppState& state = competition_.state;
  state.CurrentFileName.clear();
  state.OpenedFileName.clear();
  state.LastSaveTime.clear();
  state.LastBackupText.clear();
  // Releasing the lock lets another program take the file.
  lock_.Release();
  readOnly_ = false;
  rememberedFile_.clear();
  rememberedIdentity_.reset();
  backupTrouble_.clear();
  backupFailureShown_ = false;
  lblCompetition_.clear();
  lblActiveClass_ = "No Active Class Selected";
  RebuildCaption();
}

std::string TMainForm::InitialFolder() const {
  const std::string& current = competition_.state.CurrentFileName;
  if (current.empty()) return {};
  // "C:/data/comp.FCR" gives "C:/data".
  return std::filesystem::path(current).parent_path().string();
}

void TMainForm::MainTimerTick() {
  if (loading_) return;
  const AppState& state = competition_.state;
  // Rebuilt every second from the state; the 16 spaces pad the warning away from the backup time.
  std::string status =
      state.UnsavedData ? "Unsaved Data. Save Now!" + std::string(16, ' ') + " (" + state.LastBackupText + ")"
                        : "All data currenty saved. : " + state.LastSaveTime + "  (" + state.LastBackupText + ")";
  // Any backup trouble stays on the status line until a later backup succeeds or the data are
  // cleared.
  if (!backupTrouble_.empty()) status += "  " + backupTrouble_;
  competition_.SetStatus(status);
  Changed();
}

void TMainForm::BackupTimerTick() {
  // A backup still being written is not started twice: this tick is skipped.
  if (loading_ || backupRunning_) return;
  AppState& state = competition_.state;
  // A file opened read-only belongs to the program editing it, and so does its backup.
  if (state.CurrentFileName.empty() || readOnly_) return;
  const std::string file = state.CurrentFileName;
  const std::string backup = BackupFileName(file);
  // An empty query skips the check; 5 × 1024 × 1024 = 5,242,880 bytes is the limit.
  if (freeSpace_ && freeSpace_(backup) < kBackupMinimumFreeBytes) {
    const std::string folder = std::filesystem::path(backup).parent_path().string();
    backupTrouble_ = "Auto Backup skipped: less than 5 MB free on the disk of " + (folder.empty() ? "." : folder);
    Changed();
    return;
  }
  const LocalDateTime now = platform_.clock.Now();
  QuestionsOnly questionsOnly(platform_.dialogs);
  // After a failure has been shown once, the boxes PrepareSave would show are dropped too.
  Dialogs& dialogs = backupFailureShown_ ? static_cast<Dialogs&>(questionsOnly) : platform_.dialogs;
  // Cleared so BackupFailed sees only this attempt's cause.
  state.LastFileError.clear();
  // The text is taken here, on the window thread; only the writing runs off it.
  auto save = std::make_shared<const PreparedSave>(PrepareSave(competition_, backup, dialogs));
  auto outcome = std::make_shared<BackupOutcome>();
  backupRunning_ = true;
  // `writer_` is copied as it is now, so a later UseFileWriter does not affect this write.
  work_->Start(
      [save, outcome, writer = writer_, file, now] {
        BackupWriter backupWriter(*writer, file, now);
        outcome->result = WritePreparedSave(*save, backupWriter);
        outcome->writeError = backupWriter.writeError;
        outcome->generationError = backupWriter.generationError;
      },
      [this, backup, now, outcome] { BackupWritten(backup, now, *outcome); });
}

void TMainForm::BackupWritten(const std::string& backupPath, const LocalDateTime& when, const BackupOutcome& outcome) {
  // Cleared first so the next tick may start again whatever the outcome.
  backupRunning_ = false;
  QuestionsOnly questionsOnly(platform_.dialogs);
  Dialogs& dialogs = backupFailureShown_ ? static_cast<Dialogs&>(questionsOnly) : platform_.dialogs;
  // FinishSave answers 1 for a written backup.
  if (FinishSave(competition_, outcome.result, dialogs) == 1) {
    competition_.state.LastBackupText = "Last Auto Backup : " + FormatDateTime(when);
    backupTrouble_ = outcome.generationError.empty() ? "" : "Auto Backup copy failed: " + outcome.generationError;
    // Resetting this lets the next failure show its box once more.
    backupFailureShown_ = false;
  } else {
    BackupFailed(backupPath, outcome.writeError);
  }
  Changed();
}

void TMainForm::AwaitBackup() {
  if (backupRunning_) work_->Finish();
}

void TMainForm::BackupFailed(const std::string& backupPath, const std::string& writerError) {
  const std::string& cause = competition_.state.LastFileError;
  // The cause is the load/save error if there is one, else the writer's error, else the path; with
  // no file error and a writer error "disk full" the line reads "Auto Backup failed: disk full".
  backupTrouble_ = "Auto Backup failed: " + (!cause.empty()         ? cause
                                             : !writerError.empty() ? writerError
                                                                    : backupPath);
  backupFailureShown_ = true;
}

void TMainForm::Changed() {
  if (onChanged) onChanged();
}

// --- commands -----------------------------------------------------------------------------

void TMainForm::Run(Command command) {
  if (loading_) return;
  // A command with no registered row shows "Not available yet" with its menu caption.
  if (!commands_.Run(command)) NotAvailableYet(command);
  Changed();
}

void TMainForm::NotAvailableYet(Command command) {
  platform_.dialogs.ShowInfo("Not available yet", PlainCaption(MenuItemFor(command).caption));
}

void TMainForm::RegisterCommands() {
  CommandTable& table = commands_;
  table.Register(Command::Open, [this] { OpenFlow(); });
  table.Register(Command::New, [this] { NewFlow(); });
  table.Register(Command::Save, [this] { SaveFlow(); });
  table.Register(Command::SaveAs, [this] { SaveAsFlow(); });
  table.Register(Command::RestoreAutoBackup, [this] { RestoreFlow(); });
  table.Register(Command::OpenOldFile, [this] { OpenOldFileFlow(); });
  // The window reads ExitRequested to close; a refused close leaves it false.
  table.Register(Command::Exit, [this] { exitRequested_ = CloseQuery(); });
  table.Register(Command::NameOfCompetition, [this] { NameOfCompetitionFlow(); });
  table.Register(Command::SetupPrinter, [this] {
    if (!platform_.printing.HasPrinter()) platform_.dialogs.ShowInfo("No Printer", "Printer Not Installed");
    else platform_.printing.ShowPrinterSetup();
  });
  table.Register(Command::DataCheck, [this] { competition_.state.DataCheckMode = !competition_.state.DataCheckMode; });
  table.Register(Command::WelcomeScreen, [this] { ShowWelcome(); });
  table.Register(Command::AboutQuenchel, [this] { ShowAbout(); });
  table.Register(Command::SetupWizard, [this] { ShowSetupWizard(); });
  table.Register(Command::ExtendedUtilities, [this] { ShowExtendedUtilities(); });
  table.Register(Command::Help, [this] { ShowHelp(); });
  RegisterSetupCommands(table, services_);
  RegisterReportCommands(table, services_);
  RegisterScheduleCommands(table, services_);
  RegisterScoringCommands(table, services_);
  // The sheet subsystem hands back its refiller, which the constructor's callbacks call.
  refillSheetFields_ = RegisterSheetCommands(table, services_);
}

bool TMainForm::CloseQuery() {
  if (loading_) return false;
  if (!competition_.state.UnsavedData) return true;
  switch (platform_.dialogs.AskSaveDiscardCancel("Unsaved data", "Save changes before closing?")) {
    // A failed or cancelled save keeps the window open.
    case SaveChoice::Save: return SaveFlow();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
  }
  // Reached only for a choice outside the three, and then the window stays open.
  return false;
}

void TMainForm::lblCompetitionClick() {
  if (loading_) return;
  NameOfCompetitionFlow();
  Changed();
}

// --- file flows -------------------------------------------------------------------------

bool TMainForm::SaveFlow() {
  AppState& state = competition_.state;
  std::string target = state.CurrentFileName;
  if (target.empty()) {
    const std::optional<std::string> chosen = platform_.files.SaveFile(
        {"Save", std::string(kCompetitionFilter), "FCR", InitialFolder(), ""});
    // A cancelled dialog leaves `target` empty, so nothing is written and false is answered.
    if (chosen) target = *chosen;
  }
  const bool saved = !target.empty() && WriteCompetitionTo(target);
  RebuildCaption();
  return saved;
}

bool TMainForm::SaveAsFlow() {
  AppState& state = competition_.state;
  // The structure upgrade is offered only for files of structure "1".
  if (state.FileFormatVersion == "1" &&
      platform_.dialogs.AskYesNo("Newer File Structure", "Do you want to save with the new file structure?"))
    state.FileFormatVersion = "2";
  const std::optional<std::string> chosen = platform_.files.SaveFile(
      {"Save As....", std::string(kCompetitionFilter), "FCR", InitialFolder(), ""});
  // The caption keeps naming the file the data belong to until a save has succeeded.
  const bool saved = chosen && WriteCompetitionTo(*chosen);
  RebuildCaption();
  return saved;
}

bool TMainForm::WriteCompetitionTo(const std::string& path) {
  AppState& state = competition_.state;
  if (!ReplaceFile(path)) return false;
  state.CurrentFileName = path;
  platform_.dialogs.Flash("Save", "Files Saved");
  // Unsaved data are cleared only after the write succeeded.
  state.UnsavedData = false;
  state.LastSaveTime = FormatDateTime(platform_.clock.Now());
  return true;
}

bool TMainForm::ReplaceFile(const std::string& path) {
  AwaitBackup();
  AppState& state = competition_.state;
  Dialogs& dialogs = platform_.dialogs;
  // Only the file itself is refused; Save As to another name passes.
  if (readOnly_ && path == state.CurrentFileName) {
    dialogs.ShowInfo("Read-only", path +
                                      " is open read-only because another program is editing it. Use Save As to "
                                      "save your changes under another name.");
    return false;
  }
  // Saving under a new name takes that file's lock first; the old one goes on success.
  FileLock newLock;
  // `newLock` stays local, so a failed write keeps the old lock and leaves the new file unlocked.
  if (!(lock_.Held() && lock_.File() == path)) {
    LockAttempt attempt = FileLock::Acquire(path, ThisProcess(FormatDateTime(platform_.clock.Now())));
    if (attempt.heldBy) {
      const LockHolder& holder = *attempt.heldBy;
      dialogs.ShowInfo("File in use", path + " is being edited by " + holder.user + " on " + holder.host + " since " +
                                          holder.since + ". Save it under another name.");
      return false;
    }
    newLock = std::move(attempt.lock);
  }
  // Asked only for the file last read or written; when IdentityOf cannot read the identity,
  // nothing is asked.
  if (rememberedIdentity_ && path == rememberedFile_) {
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (now && *now != *rememberedIdentity_ &&
        !dialogs.AskYesNo("File changed on disk",
                          path + " has been changed by another program since it was opened. Overwrite it?"))
      return false;
  }
  // Taken before the write, so the copy holds what is about to be replaced; a failed copy only
  // shows on the status line and the save goes on.
  const WriteResult copy = KeepCopyOfFile(path, platform_.clock.Now(), *writer_);
  if (!copy.ok) backupTrouble_ = "Backup copy failed: " + copy.error;
  if (SaveCompetitionFile(competition_, path, dialogs, *writer_) != 1) return false;
  if (newLock.Held()) lock_ = std::move(newLock);
  readOnly_ = false;
  // Remembered after the write, so this program's own write is not later seen as another program's
  // change.
  RememberOnDisk(path);
  return true;
}

bool TMainForm::SaveToCurrentFile() {
  AppState& state = competition_.state;
  // The competition belongs to the file Save writes to; the file last opened is the
  // fallback, and a competition without a file asks for a name.
  const std::string target = !state.CurrentFileName.empty() ? state.CurrentFileName : state.OpenedFileName;
  if (target.empty()) return SaveFlow();
  if (!ReplaceFile(target)) return false;
  state.UnsavedData = false;
  // Unlike WriteCompetitionTo, this leaves CurrentFileName and LastSaveTime as they are.
  platform_.dialogs.ShowInfo("Save", "File Saved");
  state.OpenedFileName.clear();
  return true;
}

bool TMainForm::OfferSaveBeforeReplacing(std::string_view question) {
  // "No" lets the command go on without saving.
  if (!platform_.dialogs.AskYesNo("Save File?", question)) return true;
  return SaveToCurrentFile();
}

void TMainForm::RememberOnDisk(const std::string& path) {
  rememberedFile_ = path;
  // When the identity cannot be read, ReplaceFile skips its changed-on-disk question.
  rememberedIdentity_ = IdentityOf(path);
}

bool TMainForm::ClaimFile(const std::string& path) {
  // A lock already held on this file needs no second attempt.
  if (lock_.Held() && lock_.File() == path) return true;
  LockAttempt attempt = FileLock::Acquire(path, ThisProcess(FormatDateTime(platform_.clock.Now())));
  if (attempt.heldBy) {
    const LockHolder& holder = *attempt.heldBy;
    if (!platform_.dialogs.AskYesNo("File in use", path + " is being edited by " + holder.user + " on " + holder.host +
                                                       " since " + holder.since + ". Open it read-only?"))
      return false;
    // Our own lock goes, and Save and the backup then refuse this file.
    lock_.Release();
    readOnly_ = true;
    return true;
  }
  // A folder that allows no lock file (read-only media) still opens the file.
  lock_ = std::move(attempt.lock);
  readOnly_ = false;
  return true;
}

int TMainForm::ReadFile(const std::string& path, bool oldStructure, const std::string& competitionFile) {
  AwaitBackup();
  AppState& state = competition_.state;
  // A declined file empties the competition; -1 tells callers no error box is wanted.
  if (!ClaimFile(competitionFile)) {
    ClearAllData();
    return -1;
  }
  // Set before reading so Save can fall back to it; LastFileError is cleared so LoadFailureText
  // reports only this read.
  state.OpenedFileName = path;
  state.LastFileError.clear();
  int read = 0;
  {
    // Scoped so `loading_` is false again before ClearAllData or the return; Changed lets the
    // window show the busy state.
    const BusyFlag busy(loading_);
    Changed();
    read = LoadCompetitionAside(competition_, path, oldStructure, platform_.dialogs, *work_);
  }
  if (read != 1) {
    // Never keep the half that was read, nor a file name it could be saved under.
    ClearAllData();
    return 0;
  }
  // The competition belongs to `competitionFile`, not `path`: a restored .BAK belongs to the file
  // it backs up.
  state.CurrentFileName = competitionFile;
  RememberOnDisk(competitionFile);
  return 1;
}

bool TMainForm::ReadChosenFile(const std::string& path, bool oldStructure, const std::string& competitionFile) {
  const int read = ReadFile(path, oldStructure, competitionFile);
  // Only a failed read gets a box; -1 means the user already declined.
  if (read == 0) {
    platform_.dialogs.ShowInfo("File Load Error", LoadFailureText(competition_));
  }
  return read == 1;
}

void TMainForm::OpenFlow() {
  AppState& state = competition_.state;
  // Offered when a file was opened or data are unsaved.
  if (!state.OpenedFileName.empty() || state.UnsavedData) {
    const std::string_view question =
        state.UnsavedData ? "Current File Open with UNSAVED data - Save?" : "Current File Open - Save?";
    if (!OfferSaveBeforeReplacing(question)) return;
  }
  // Taken before ClearAllData, which empties CurrentFileName and so the folder InitialFolder would
  // give.
  const std::string folder = InitialFolder();
  ClearAllData();
  const std::optional<std::string> chosen =
      platform_.files.OpenFile({"Open", std::string(kOpenFilter), "FCR", folder, ""});
  // A cancelled dialog leaves the emptied competition; a failed read returns at once, since
  // ReadFile already cleared it.
  if (chosen && !ReadChosenFile(*chosen, false, *chosen)) return;
  ShowActiveClass(state.ActiveClass);
  RebuildCaption();
}

void TMainForm::NewFlow() {
  AppState& state = competition_.state;
  // The Save As result is not checked; the confirmation below is asked either way.
  if (state.UnsavedData &&
      platform_.dialogs.AskYesNo("Unsaved data found!", "Your current file has unsaved data, Do you want to save it?"))
    SaveAsFlow();
  if (!platform_.dialogs.AskYesNo("New Competition", "All currently held data will be removed!")) return;
  ClearAllData();
  platform_.dialogs.ShowInfo("All Data Removed", "You can Open an existing File or Set up an New Competition");
}

void TMainForm::OpenOldFileFlow() {
  AppState& state = competition_.state;
  if (state.UnsavedData && !OfferSaveBeforeReplacing("File Present - Save?")) return;
  // Taken before clearing, for the same reason as in OpenFlow.
  const std::string folder = InitialFolder();
  ClearAllData();
  const std::optional<std::string> chosen =
      platform_.files.OpenFile({"Open Old Files", std::string(kOpenFilter), "FCR", folder, ""});
  if (chosen && !ReadChosenFile(*chosen, true, *chosen)) return;
  RebuildCaption();
  ShowActiveClass(state.ActiveClass);
}

FileDialogRequest TMainForm::RestoreRequest() const {
  // By default the dialog lists .BAK files.
  FileDialogRequest request{"Open", "Quenchel Files(*.FCR)|*.BAK|Any file|*.*", "BAK", InitialFolder(), ""};
  const std::string& current = competition_.state.CurrentFileName;
  std::error_code error;
  // No current file, or a .BAK beside it, keeps the default.
  if (current.empty() || std::filesystem::exists(BackupFileName(current), error)) return request;
  // No backup beside the file: offer its kept copies, the newest chosen.
  const std::vector<std::filesystem::path> kept = Generations(current);
  if (kept.empty()) return request;
  // Prepended so the kept copies are the first filter; `kept.front()` is preselected as the
  // newest.
  request.filter = "Backup copies(*.FCR)|*.FCR|" + request.filter;
  request.defaultExtension = "FCR";
  request.initialFolder = GenerationFolder(current).string();
  request.fileName = kept.front().filename().string();
  return request;
}

void TMainForm::RestoreFlow() {
  AppState& state = competition_.state;
  Dialogs& dialogs = platform_.dialogs;
  if (!dialogs.AskYesNo("Auto Backup File Restore", "Open Auto Backup File?")) {
    // Declining only refreshes the heading; nothing is cleared.
    ShowActiveClass(state.ActiveClass);
    return;
  }
  const std::string_view question =
      state.UnsavedData ? "Current File Open with UNSAVED data - Save?" : "Current File Open - Save?";
  if (!OfferSaveBeforeReplacing(question)) return;
  // Built before ClearAllData, because RestoreRequest reads CurrentFileName.
  const FileDialogRequest request = RestoreRequest();
  ClearAllData();
  dialogs.ShowInfo("Restore File", "The backup file has the same name but has '.BAK'");
  const std::optional<std::string> chosen = platform_.files.OpenFile(request);
  if (!chosen) {
    // Nothing was restored: the competition is empty and has no file name.
    ShowActiveClass(state.ActiveClass);
    return;
  }
  // A generation restores under the name of the file it was kept for.
  const std::string restored = GenerationOwner(*chosen).value_or(RestoredFileName(*chosen));
  if (!ReadChosenFile(*chosen, false, restored)) return;
  dialogs.ShowInfo("Restore File", "The file extension '.BAK' will be replaced with '.FCR'");
  // Shows the name the data now belong to, which is not the file that was read.
  dialogs.ShowInfo("Restore Complete", state.CurrentFileName);
  ShowActiveClass(state.ActiveClass);
  RebuildCaption();
}

}  // namespace quenchel
