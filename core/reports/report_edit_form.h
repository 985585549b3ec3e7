#pragma once
// The report editor: three steps that define one report. Step 1 holds the titles, the
// template, the direction, the fonts and the web page colours; step 2 the classes, the
// score fields each class contributes (and which of them break ties) with a preview of
// the column headings; step 3 a summary of the chosen fields. The report record is
// stored many times while the editor is open, and every field move at once.
//
// The list reuses one editor for the whole run, so the settings marked "as last shown"
// (orientation, headings, letters, short names, the web page's colours and font) carry
// over from the report it showed last.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "platform/platform.h"
#include "store/grid.h"
#include "store/record.h"

namespace quenchel {

class Competition;

class TAddEditReportForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TAddEditReportForm";
  static constexpr std::string_view kAddCaption = "Add Report";
  static constexpr std::string_view kEditCaption = "Edit Report";
  static constexpr std::string_view kPreviewLabel = "Column heading for report";
  static constexpr std::string_view kTieBreakButton = "Tie Break ";
  static constexpr std::string_view kTrustedGroup = "Report may be out of date!";
  static constexpr std::string_view kTrustedGroupText =
      "Select the Class in the red box and check you have the correct feilds selected!";
  static constexpr std::string_view kTrustedButton = "Report Trusted";
  static constexpr std::string_view kNotTrustedLabel =
      "Please Check the Selected Fields in Step 2 are still correct, as  some Classes have been changed!";
  static constexpr std::string_view kSelectionChanged = "Selection Changed!";
  static constexpr std::string_view kAcceptTieBreakButton = "Accept Tie-break Message";
  static constexpr std::string_view kAutomaticallyAdded = "Automatically Added-->";
  static constexpr std::string_view kTotal = "Total";
  static constexpr std::size_t kMaxTextLength = 48;
  static constexpr int kFlashMilliseconds = 1000;

  enum class Step { Titles = 0, Fields = 1, Summary = 2 };
  enum class FieldList { Available, Selected, TieBreak };

  explicit TAddEditReportForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // Makes the given report active and shows the Active Report window (View Report).
  std::function<void()> showActiveReport;

  // --- the controls -------------------------------------------------------------------------
  std::string Caption{kEditCaption};
  int ReportNumber = 0;  // the report number label
  Step CurrentStep = Step::Titles;
  std::string HeadingPanel;  // a copy of the title
  std::string RepName;       // hidden; follows the title
  std::string RepTitle;
  std::string TieBreakTitle;
  std::string RepSponsor;
  std::string RepFont = "Arial Narrow";
  std::string RepFontSize = "10";
  std::string Template = "I";  // "I", "IT", "T" or "TI"
  bool Ascending = false;
  bool ShowTieBreakColumn = false;  // "Show Tie Break column on printout"
  bool TieBreakInUse = true;        // the tie-break button's "Yes" state
  bool IndPos = true;               // "Ind Pos"
  bool Public = false;
  bool ShortClassNames = false;
  bool Portrait = true;
  bool PrintHeadings = true;
  bool Letters = false;  // "A B C and Legend"; false: "Field Titles"
  std::string WebTextColour = "Black";
  std::string WebBackColour = "Yellow Light";
  std::string WebFont = "Arial Narrow";  // tb_Webpage_Font
  std::string WebFontSize = "20";        // tb_Webpage_FontSize
  bool WebBold = false;                  // "Bold"; false: "Normal"
  bool WebItalic = false;

  // Step 2.
  std::vector<std::string> Classes;         // lbClasses, by name
  std::vector<bool> ClassFramed;            // red frame: not trusted for this report
  int SelectedClass = -1;                   // -1: none
  std::vector<std::string> AvailableFields;  // ListBox1
  std::vector<std::string> SelectedFields;   // ListBox2
  std::vector<std::string> TieBreakFields;   // ListBox3
  Grid ReportDefineGrid{1, 1};
  bool TrustGroupVisible = false;  // gbTrusted and the label beside it
  bool TieBreakAlert = false;      // "Selection Changed!" and its button
  // The flashing captions: true while they show red.
  bool TrustFlashRed = false;
  bool TieBreakFlashRed = false;

  // Step 3.
  Grid Summary{3, 2};  // sgSummary

  // --- opening ------------------------------------------------------------------------------
  // New-report defaults; the "as last shown" settings stay.
  void ResetReportForm();
  // Every control from the report's record; its batch flags are kept aside.
  void LoadReportIntoForm(int report);
  // Stores the controls as report ReportNumber: "Add" adds it, "Edit" replaces it.
  void SaveReportFromForm(std::string_view mode);
  // Prepares the editor for a new report (stored at once) or for an existing one.
  void OpenForAdd();
  void OpenForEdit(int report);
  void FormActivate();

  // --- events -------------------------------------------------------------------------------
  void ShowStep(Step step);
  void RepTitleChange(std::string_view text);
  void TieBreakTitleChange(std::string_view text) { TieBreakTitle = Cut(text); }
  void RepSponsorChange(std::string_view text) { RepSponsor = Cut(text); }
  void TemplateClick(std::string_view layout);
  void SortClick(bool ascending) { Ascending = ascending; }
  void IndPosClick(bool checked);
  void ShowTieBreakClick(bool checked);
  void ShortClassNamesClick(bool checked);
  void LettersClick(bool letters);  // "A B C and Legend" (true) or "Field Titles"
  void PortraitClick(bool portrait) { Portrait = portrait; }
  void HeadingsClick(bool print) { PrintHeadings = print; }
  void PublicClick(bool checked) { Public = checked; }
  void RepFontClick();
  void WebpageFontClick();
  void WeightClick(bool bold) { WebBold = bold; }
  void ItalicClick(bool italic) { WebItalic = italic; }
  void TextColourChange(std::string_view name);
  void BackColourChange(std::string_view name);

  void lbClassesClick(int index);
  // The buttons act on the chosen item of their list (-1: none).
  void AddToListClick(int availableIndex);
  void DelFromListClick(int selectedIndex);
  void AddTBClick(int selectedIndex);
  void DelTBClick(int tieBreakIndex);
  void ListBox1DblClick(int index) { AddToListClick(index); }
  void ListBox3DblClick(int index) { DelTBClick(index); }
  // An item dragged from one list and dropped on another.
  void FieldDragDrop(FieldList from, FieldList to, int index);

  void TieBreakClick();
  void AcceptTieBreakClick();
  void ReportTrustedClick();
  void FlashTimer();  // every kFlashMilliseconds while something flashes
  bool Flashing() const noexcept { return TrustGroupVisible || TieBreakAlert; }

  void ViewReportClick();
  // None keeps the editor open.
  ModalResult OKClick();
  ModalResult CancelClick() { return ModalResult::Cancel; }

 private:
  static std::string Cut(std::string_view text) { return std::string(text.substr(0, kMaxTextLength)); }
  DSNode RecordFromForm() const;
  void FillClassList();
  void RefreshFieldLists();
  void PreviewReportHeadings();
  void FillReportSummary();
  int SelectedClassNumber() const;
  // Moves field 1..17 of the selected class to `flag`; false after a warning or for no field.
  bool MoveField(int field, std::string_view flag);
  int ClassFieldCount(int classNo) const;
  void AfterMove(bool tieBreakChanged);

  Competition& competition_;
  Platform platform_;
  std::string batchFlags_;  // cell 20 as loaded
  // The class number of each item of lbClasses and the field number of each item of the
  // three field lists, so that equal names and titles are told apart.
  std::vector<int> classNumbers_;
  std::vector<int> availableNumbers_;
  std::vector<int> selectedNumbers_;
  std::vector<int> tieBreakNumbers_;
  int trustReport_ = 0;      // the report and class "Report Trusted" clears
  int trustClass_ = 0;
};

}  // namespace quenchel
