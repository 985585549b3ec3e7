#pragma once
// The batch windows: the list of batches with Add, Edit, Delete and Print Batch; the
// batch editor that moves reports in and out of a batch; the prompt for a new batch's
// title. Membership changes are stored as they are made; a batch's record waits for the
// editor's "&OK". Batch changes do not mark the competition as changed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "platform/platform.h"
#include "reports/report_compute.h"
#include "store/grid.h"

namespace quenchel {

class Competition;

class TfmBatchTitle final : public Form {
 public:
  static constexpr std::string_view kFormName = "TfmBatchTitle";
  static constexpr std::string_view kCaption = "Batch Title";
  static constexpr std::string_view kLabel = "Title for new Batch List";
  static constexpr std::size_t kMaxLength = 50;

  std::string_view FormName() const override { return kFormName; }

  std::string tbBatchTitle;
  bool OKEnabled() const noexcept { return !tbBatchTitle.empty(); }
  void tbBatchTitleChange(std::string_view text) { tbBatchTitle = text.substr(0, kMaxLength); }
  ModalResult OKClick() const noexcept { return OKEnabled() ? ModalResult::OK : ModalResult::None; }
  ModalResult CancelClick() noexcept { return ModalResult::Cancel; }
};

class TfmEditBatchReports final : public Form {
 public:
  static constexpr std::string_view kFormName = "TfmEditBatchReports";
  static constexpr std::string_view kAddCaption = "Add Batch";
  static constexpr std::string_view kEditCaption = "Edit Batch";
  static constexpr std::string_view kHeading = "Batch Reports";
  static constexpr std::string_view kTitleGroup = "Batch Title";
  static constexpr std::size_t kMaxLength = 50;

  explicit TfmEditBatchReports(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  std::string Caption{kEditCaption};
  int lblNo = 0;  // the batch number, hidden
  std::string tbBatchTitle;
  std::vector<std::string> Available;  // lbAvailable, alphabetical
  std::vector<std::string> Selected;   // lbSelected, alphabetical
  std::vector<bool> AvailableFramed;   // red frame: the report is not trusted
  std::vector<bool> SelectedFramed;
  std::string AvailableCaption;
  std::string SelectedCaption;

  // False (after the message) when there are no reports: the editor then closes.
  bool FormActivate();
  void FillBatchEditor(int batch);
  void tbBatchTitleChange(std::string_view text) { tbBatchTitle = text.substr(0, kMaxLength); }
  // ">" and "<" move the chosen item (-1: the first, when there is one).
  void AddClick(int availableIndex);
  void RemoveClick(int selectedIndex);
  void lbAvailableDblClick(int index) { AddClick(index); }
  void lbSelectedDblClick(int index) { RemoveClick(index); }
  ModalResult OKClick();

 private:
  Competition& competition_;
  Platform platform_;
};

class TBatchPrintReportsForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TBatchPrintReportsForm";
  static constexpr std::string_view kCaption = "Batch Reports";
  static constexpr std::string_view kHeading = "Reports Batch Print";
  static constexpr std::string_view kGridHeading = "Batch Name";
  static constexpr std::string_view kPrintButton = "&Print Batch";
  static constexpr std::string_view kDeleteButton = "Delete";
  static constexpr std::string_view kEditButton = "&Edit";
  static constexpr std::string_view kAddButton = "&Add";
  static constexpr std::string_view kCancelButton = "&Cancel";

  explicit TBatchPrintReportsForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // Gives a competitor without a team a team name while a batch is computed.
  TeamNameRequest requestTeamName;

  Grid sgBatchReports{2, 2};
  bool ButtonsEnabled = false;  // "&Edit", "Delete" and "&Print Batch"
  int MarkedRow = 0;
  int CurrentBatch() const noexcept { return currentBatch_; }
  // Red frame around a batch name: some report of that batch is not trusted.
  bool RowFramed(int row) const;
  TfmEditBatchReports& Editor() noexcept { return editor_; }
  TfmBatchTitle& TitlePrompt() noexcept { return title_; }

  void FormActivate();
  void FillBatchList();
  void sgBatchReportsClick(int row);
  void AddClick();
  void EditClick();
  void DeleteClick();
  void PrintBatchClick();
  ModalResult CancelClick() { return ModalResult::Cancel; }

 private:
  Competition& competition_;
  Platform platform_;
  const PrintServices* printing_;
  TfmEditBatchReports editor_;
  TfmBatchTitle title_;
  int currentBatch_ = 0;
};

// The batch grid as the window fills it, for the command line.
Grid BuildBatchListGrid(const Competition& competition);

}  // namespace quenchel
