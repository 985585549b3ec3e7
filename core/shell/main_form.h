#pragma once
// The main window: the heading with the competition and the active class, the menu and
// tool bar with every command's guard, the file commands, the status line and the
// automatic backup. The window program shows this state and forwards events to it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file/atomic_file.h"
#include "file/file_identity.h"
#include "file/file_lock.h"
#include "forms/command_table.h"
#include "forms/form_services.h"
#include "platform/background_work.h"
#include "platform/form_host.h"
#include "platform/platform.h"
#include "shell/main_menu.h"
#include "shell/user_guide.h"

namespace quenchel {

// Free bytes on the disk that holds this path.
using FreeSpaceQuery = std::function<std::uintmax_t(const std::string& path)>;

// Below this much free space the automatic backup waits rather than fill the disk.
inline constexpr std::uintmax_t kBackupMinimumFreeBytes = 5u * 1024u * 1024u;

class TMainForm final : public Form {
 public:
  TMainForm(Competition& competition, Platform platform, bool developerMode = false);
  // Every competition file, backup and copy is written through `writer`.
  void UseFileWriter(FileWriter& writer) noexcept { writer_ = &writer; }
  void UseFreeSpaceQuery(FreeSpaceQuery query) { freeSpace_ = std::move(query); }
  // Help and the about box's link open this guide; without one Help only says where help
  // is found.
  void UseUserGuide(UserGuide& guide) noexcept { guide_ = &guide; }
  // Files are read and backups written through `work`; until then, and after
  // UseImmediateWork, everything runs at once on the calling thread.
  void UseBackgroundWork(BackgroundWork& work) noexcept { work_ = &work; }
  void UseImmediateWork() noexcept { work_ = &immediateWork_; }
  std::string_view FormName() const override { return "TMainForm"; }

  // --- start-up --------------------------------------------------------------------------
  // Builds the window state: the heading, the printer's resolution (or "No Printer"), the
  // caption. `screenResolution` is the screen's pixels per inch.
  void FormCreate(int screenResolution);
  // Every activation of the window; the first one also opens the file named by the first
  // command-line argument. Answers true when the welcome screen should show (first
  // activation, not in developer mode).
  bool FormActivate(const std::vector<std::string>& arguments);

  // --- what the window shows -------------------------------------------------------------
  const std::string& Caption() const noexcept { return caption_; }
  const std::string& CompetitionLabel() const noexcept { return lblCompetition_; }
  const std::string& ActiveClassLabel() const noexcept { return lblActiveClass_; }
  const std::string& StatusText() const;
  bool DeveloperItemsVisible() const noexcept { return developerItemsVisible_; }
  // Whether the command's menu item shows: a developer item shows in developer mode, and
  // Test Class Pointers, Data Check and Open Old File also after the extended utilities'
  // password revealed them (a wrong password hides them).
  bool MenuItemVisible(Command command) const;
  bool DataCheckChecked() const;
  bool ExitRequested() const noexcept { return exitRequested_; }
  // True when the open file is being edited by another program: Save and the automatic
  // backup then write nothing to it.
  bool ReadOnly() const noexcept { return readOnly_; }
  // True while a file is being read: commands, clicks, activations and timer ticks then
  // do nothing, and the window may not close.
  bool Busy() const noexcept { return loading_; }
  // The window calls this after every event that may have changed the state.
  std::function<void()> onChanged;

  // Connects the print commands to the program's printer, preview and print dialog;
  // until then they find no printer.
  void ConnectPrinting(const PrintContext& context, PrintDialog& dialog, TPrintPreviewForm& preview) {
    printing_.emplace(PrintServices{context, dialog, preview});
    services_.printing = &*printing_;
  }

  // --- events ----------------------------------------------------------------------------
  void Run(Command command);
  void lblCompetitionClick();
  // Closing the window: answers whether it may close (asks about unsaved data).
  bool CloseQuery();
  void MainTimerTick();    // every 1000 ms
  void BackupTimerTick();  // every 60000 ms

  // --- shared operations -----------------------------------------------------------------
  // Refreshes the heading and the caption for this class number.
  void ShowActiveClass(int classNo);
  // Empties the competition and resets the heading. The competition then belongs to no
  // file: both file names, the save and backup times, the lock and the read-only state
  // go with the data, so nothing can write the emptied competition over a file.
  void ClearAllData();
  // The caption for the current file: product name, version, release date, file name.
  void RebuildCaption();
  // The folder the file dialogs open in: the current file's folder, or empty (the view
  // then uses the user's documents folder).
  std::string InitialFolder() const;

  // The file flows, also used by other commands.
  bool SaveFlow();
  bool SaveAsFlow();
  void OpenFlow();
  void NewFlow();
  void OpenOldFileFlow();
  void RestoreFlow();
  void NameOfCompetitionFlow();

 private:
  // The main window's own rows of the command table: the file flows and the commands of
  // the window itself; then the rows of every subsystem.
  void RegisterCommands();
  void NotAvailableYet(Command command);
  // Offers to save before the competition is replaced; false when the user wanted the
  // data saved and that failed or was cancelled, so the command must stop.
  bool OfferSaveBeforeReplacing(std::string_view question);
  // Writes the competition to the file it came from; asks for a name when it has none.
  bool SaveToCurrentFile();
  // Writes the competition to `path` (Save, Save As); on success `path` becomes
  // CurrentFileName, "Files Saved" flashes and the time is recorded.
  bool WriteCompetitionTo(const std::string& path);
  // Writes the competition over `path` after the checks that protect it (read-only,
  // changed by another program, locked by another program) and after keeping a copy of
  // what it replaces; on success the competition belongs to `path`.
  bool ReplaceFile(const std::string& path);
  // Reads `path` as the content of `competitionFile` (the same file, or the file a
  // backup restores); answers 1 when read, 0 when the read failed (the competition is
  // then empty and has no file name) and -1 when the user declined a file in use.
  int ReadFile(const std::string& path, bool oldStructure, const std::string& competitionFile);
  // ReadFile, and a failed read says so with its cause.
  bool ReadChosenFile(const std::string& path, bool oldStructure, const std::string& competitionFile);
  // Takes the lock of the file the competition now belongs to; when another program
  // holds it, asks whether to go on read-only. False when the user declined.
  bool ClaimFile(const std::string& path);
  void RememberOnDisk(const std::string& path);
  // Restore's open dialog: the .BAK beside the file, or, when it is missing, the file's
  // kept copies with the newest chosen.
  FileDialogRequest RestoreRequest() const;
  struct BackupOutcome;
  // Applies the result of a backup write on the window thread.
  void BackupWritten(const std::string& backupPath, const LocalDateTime& when, const BackupOutcome& outcome);
  void BackupFailed(const std::string& backupPath, const std::string& writerError);
  // Waits for a backup still being written and applies its result, so that nothing else
  // writes beside it and its result never lands on another competition.
  void AwaitBackup();
  void Changed();
  // The window's own forms (main_form_forms.cpp).
  void ShowWelcome();
  void ShowAbout();
  void ShowSetupWizard();
  void ShowExtendedUtilities();
  void ShowHelp();

  Competition& competition_;
  Platform platform_;
  bool developerMode_;
  bool developerItemsVisible_ = false;
  // What the extended utilities' password made of the three items it controls: nothing
  // yet, or shown or hidden for the rest of the run.
  enum class ExtendedItems { AsDeveloperMode, Revealed, Hidden };
  ExtendedItems extendedItems_ = ExtendedItems::AsDeveloperMode;
  bool firstActivation_ = true;
  bool exitRequested_ = false;
  std::optional<PrintServices> printing_;
  FormServices services_;
  CommandTable commands_;
  // Refills the judges' sheet's field choices for the active class after it changed.
  std::function<void()> refillSheetFields_;
  std::string caption_;
  std::string lblCompetition_;
  std::string lblActiveClass_;
  FileWriter* writer_ = &DefaultFileWriter();
  FreeSpaceQuery freeSpace_;
  UserGuide* guide_ = nullptr;
  ImmediateWork immediateWork_;
  BackgroundWork* work_ = &immediateWork_;
  bool loading_ = false;
  bool backupRunning_ = false;
  FileLock lock_;
  bool readOnly_ = false;
  // The file as it was on disk when last read or written, to notice other programs.
  std::string rememberedFile_;
  std::optional<FileIdentity> rememberedIdentity_;
  // Why the automatic backup is not being made; shown on the status line.
  std::string backupTrouble_;
  bool backupFailureShown_ = false;
};

}  // namespace quenchel
