/*
 * Keeps the report editor's controls as plain members, loads them from the competition's report
 * record and writes them back as a whole new record. Per-class field choices are not part of that
 * record: each field carries a flag through the rep-field helpers, "N" (not in the report), "Y"
 * (in it) or "B" (in it and breaking ties), and every move writes its flag at once, then rebuilds
 * the lists and the heading preview. Index vectors kept beside the lists turn a chosen list item
 * back into a class or field number. An unaccepted tie-break change or an untrusted class blocks
 * View Report and OK.
 */
#include "reports/report_edit_form.h"

#include <algorithm>
#include <optional>

#include "platform/dialogs.h"
#include "platform/font_dialog.h"
#include "reports/rep_fields.h"
#include "reports/report_cells.h"
#include "reports/report_columns.h"
#include "reports/report_records.h"
#include "store/cell_text.h"
#include "store/colour_tables.h"
#include "store/competition.h"
#include "store/grid_utils.h"
#include "store/web_font.h"
#include "store/whole_number.h"

namespace quenchel {

namespace {

constexpr std::string_view kWarningCaption = "Warning!";
constexpr std::string_view kTotalAndFields =
    "You can use Total or 'field titles' but not both, when 'field titles' are used their sum will be shown in a "
    "Total.";
constexpr std::string_view kTieBreakCaption = "Tie-break Changed";
constexpr std::string_view kAcceptBeforeClose = "You must Accept the Tie-break message before you can close.";
constexpr std::string_view kAcceptBeforeView =
    "You must Accept the Tie-break message before you can View the Report.";
constexpr std::string_view kNotTrustedCaption = "Report not trusted";
constexpr std::string_view kConfirmTrusted = "You must confirm report is trusted before you can close.";
constexpr std::string_view kTotalField = TAddEditReportForm::kTotal;
// The Total pseudo-field takes the last field number, so a class's own score fields run from 1 to
// kTotalFieldNumber - 1; ClassFieldCount clamps to that range.
constexpr int kTotalFieldNumber = kReportFieldCount;

// Booleans are stored as "Y"/"N" cells, which LoadReportIntoForm reads back with CellIs(..., "Y").
std::string YesNo(bool value) { return value ? "Y" : "N"; }

// Title of `field` for the class: the first FieldList record whose cell 0 is the class number,
// cell field + 1 (field 1 is in cell 1). Empty when the class has no such record.
std::string FieldListTitle(const Competition& competition, int classNo, int field) {
  for (const DSNode& record : competition.FieldList)
    if (ReadInt(record.Cell(0)) == classNo) return record.CellString(field + 1);
  return {};
}

// Only a positive whole number counts; empty, non-numeric, zero or negative text gives none, and
// callers then fall back to their default size.
std::optional<int> FontSize(std::string_view text) {
  const std::optional<int> size = ParseWholeNumber(text);
  if (!size || *size <= 0) return std::nullopt;
  return size;
}

}  // namespace

TAddEditReportForm::TAddEditReportForm(const FormServices& services)
    : competition_(services.competition), platform_(services.platform) {}

// --- the record ---------------------------------------------------------------------------

void TAddEditReportForm::ResetReportForm() {
  RepName.clear();
  RepTitle.clear();
  HeadingPanel.clear();
  TieBreakTitle.clear();
  RepSponsor.clear();
  RepFont = "Arial Narrow";
  RepFontSize = "10";
  Template = "I";
  Ascending = false;
  ShowTieBreakColumn = false;
  TieBreakInUse = true;
  IndPos = true;
  Public = false;
  TieBreakAlert = false;
  // Cleared so a new report doesn't carry the batch flags of the report loaded before it.
  batchFlags_.clear();
}

void TAddEditReportForm::LoadReportIntoForm(int report) {
  const DSNode* record = FindReport(competition_, report);
  // With no such report every control keeps its earlier value.
  if (record == nullptr) return;
  namespace cell = report_cell;
  RepName = record->CellString(cell::kName);
  RepTitle = record->CellString(cell::kTitle);
  HeadingPanel = RepTitle;
  TieBreakTitle = record->CellString(cell::kTieBreakMessage);
  RepSponsor = record->CellString(cell::kSponsor);
  Ascending = record->CellIs(cell::kDirection, "A");
  const std::string_view layout = record->Cell(cell::kTemplate);
  // Any stored template other than the four known layouts is read as "I", the same rule
  // TemplateClick applies.
  Template = layout == "IT" || layout == "T" || layout == "TI" ? std::string(layout) : "I";
  ShortClassNames = record->CellIs(cell::kShortClassNames, "Y");
  Portrait = record->CellIs(cell::kOrientation, "P");
  // Only an explicit "N" turns headings off, so an empty cell means yes; WebBold below follows the
  // same pattern with "Normal".
  PrintHeadings = !record->CellIs(cell::kPrintHeadings, "N");
  Letters = record->CellIs(cell::kLetterHeadings, "Y");
  RepFont = record->CellString(cell::kFontName);
  RepFontSize = record->CellString(cell::kFontSize);
  WebTextColour = record->CellString(cell::kWebTextColour);
  WebBackColour = record->CellString(cell::kWebBackgroundColour);
  IndPos = record->CellIs(cell::kShowIndividualPosition, "Y");
  TieBreakInUse = record->CellIs(cell::kTieBreakInUse, "Y");
  ShowTieBreakColumn = record->CellIs(cell::kShowTieBreak, "Y");
  // The text compared here must match what RecordFromForm writes for italic, "Italic ON".
  WebItalic = record->CellIs(cell::kWebItalic, "Italic ON");
  WebBold = !record->CellIs(cell::kWebWeight, "Normal");
  batchFlags_ = record->CellString(cell::kBatchFlags);
  // Cell 21 is addressed by number; RecordFromForm must use the same cell.
  Public = record->CellIs(21, "Y");
  WebFont = record->CellString(cell::kWebFontName);
  WebFontSize = record->CellString(cell::kWebFontSize);
}

DSNode TAddEditReportForm::RecordFromForm() const {
  namespace cell = report_cell;
  // The record is built from scratch, so only the cells set here are stored; the batch flags
  // survive only because batchFlags_ keeps the loaded value.
  DSNode record;
  record.SetCell(cell::kNumber, std::to_string(ReportNumber));
  record.SetCell(cell::kName, RepName);
  record.SetCell(cell::kTitle, RepTitle);
  record.SetCell(cell::kTieBreakMessage, TieBreakTitle);
  record.SetCell(cell::kSponsor, RepSponsor);
  record.SetCell(cell::kDirection, Ascending ? "A" : "D");
  record.SetCell(cell::kTemplate, Template);
  record.SetCell(cell::kShortClassNames, YesNo(ShortClassNames));
  record.SetCell(cell::kOrientation, Portrait ? "P" : "L");
  record.SetCell(cell::kPrintHeadings, YesNo(PrintHeadings));
  record.SetCell(cell::kLetterHeadings, YesNo(Letters));
  record.SetCell(cell::kFontName, RepFont);
  record.SetCell(cell::kFontSize, RepFontSize);
  record.SetCell(cell::kWebTextColour, WebTextColour);
  record.SetCell(cell::kWebBackgroundColour, WebBackColour);
  record.SetCell(cell::kShowIndividualPosition, YesNo(IndPos));
  record.SetCell(cell::kTieBreakInUse, YesNo(TieBreakInUse));
  record.SetCell(cell::kShowTieBreak, YesNo(ShowTieBreakColumn));
  record.SetCell(cell::kWebItalic, WebItalic ? "Italic ON" : "Italic OFF");
  record.SetCell(cell::kWebWeight, WebBold ? "Bold" : "Normal");
  record.SetCell(cell::kBatchFlags, batchFlags_);
  record.SetCell(21, YesNo(Public));
  record.SetCell(cell::kWebFontName, WebFont);
  record.SetCell(cell::kWebFontSize, WebFontSize);
  return record;
}

void TAddEditReportForm::SaveReportFromForm(std::string_view mode) {
  const DSNode record = RecordFromForm();
  // Any mode other than "Add" replaces the stored record with the same number.
  if (mode == "Add")
    competition_.ReportList.AddSorted(record);
  else
    competition_.ReportList.Update(record);
}

// --- opening ------------------------------------------------------------------------------

void TAddEditReportForm::OpenForAdd() {
  Caption = kAddCaption;
  // ReportNumber must be set before saving, because RecordFromForm writes it into the record's
  // number cell.
  ReportNumber = NextFreeReportNumber(competition_);
  // Reset before saving, otherwise the previously shown report's titles would be stored under the
  // new number.
  ResetReportForm();
  // The new report is in ReportList before any field flag is set for its number in step 2.
  SaveReportFromForm("Add");
  CurrentStep = Step::Titles;
}

void TAddEditReportForm::OpenForEdit(int report) {
  Caption = kEditCaption;
  ReportNumber = report;
  LoadReportIntoForm(report);
  CurrentStep = Step::Titles;
}

void TAddEditReportForm::FormActivate() {
  // Each text is cut to kMaxTextLength (48) characters.
  RepName = Cut(RepName);
  RepTitle = Cut(RepTitle);
  TieBreakTitle = Cut(TieBreakTitle);
  RepSponsor = Cut(RepSponsor);
  RepFont = Cut(RepFont);
  // A fresh 1×1 grid, which PreviewReportHeadings then lays out anew.
  ReportDefineGrid = Grid(1, 1);
  FillClassList();
  // An untrusted class is the one to look at first; otherwise the last choice stays.
  const auto untrusted = std::find(ClassFramed.begin(), ClassFramed.end(), true);
  if (untrusted != ClassFramed.end())
    SelectedClass = static_cast<int>(untrusted - ClassFramed.begin());
  else if (SelectedClass < 0 && !Classes.empty())
    SelectedClass = 0;
  // Must follow the choice of SelectedClass, since the field lists are built for
  // SelectedClassNumber().
  RefreshFieldLists();
  PreviewReportHeadings();
  CurrentStep = Step::Titles;
}

// --- step 2: classes and fields -----------------------------------------------------------

void TAddEditReportForm::FillClassList() {
  // The three vectors below are rebuilt together, so index i of Classes, ClassFramed and
  // classNumbers_ always describes the same class.
  competition_.ClassList.SortByCell1('b');
  Classes.clear();
  ClassFramed.clear();
  classNumbers_.clear();
  for (const DSNode& record : competition_.ClassList) {
    Classes.push_back(record.CellString(1));
    classNumbers_.push_back(ReadInt(record.Cell(0)));
    ClassFramed.push_back(!IsRepFieldTrusted(competition_, ReportNumber, ReadInt(record.Cell(0))));
  }
  // A selection beyond the end, after classes were removed, becomes none.
  if (SelectedClass >= static_cast<int>(Classes.size())) SelectedClass = -1;
}

int TAddEditReportForm::SelectedClassNumber() const {
  // 0 means no class; every caller treats class 0 as "nothing chosen".
  if (SelectedClass < 0 || SelectedClass >= static_cast<int>(classNumbers_.size())) return 0;
  return classNumbers_[static_cast<std::size_t>(SelectedClass)];
}

// Each field lands in exactly one of the Available and Selected lists, and a "B" field also in
// TieBreak. Example: flags 1:N, 2:Y, 3:B, Total:N give Available [1, Total], Selected [2, 3],
// TieBreak [3].
void TAddEditReportForm::RefreshFieldLists() {
  AvailableFields.clear();
  SelectedFields.clear();
  TieBreakFields.clear();
  for (std::vector<int>* numbers : {&availableNumbers_, &selectedNumbers_, &tieBreakNumbers_}) numbers->clear();
  const int classNo = SelectedClassNumber();
  if (classNo != 0) {
    const int count = ClassFieldCount(classNo);
    const auto place = [&](int field, const std::string& title) {
      const std::string flag = GetRepFieldFlag(competition_, ReportNumber, classNo, field);
      if (flag == "N") {
        AvailableFields.push_back(title);
        availableNumbers_.push_back(field);
        return;
      }
      // The Selected list shows the report's own title for a field through FieldTitleFor, while
      // the other two lists show the FieldList title; Total always shows "Total".
      SelectedFields.push_back(field == kTotalFieldNumber ? title
                                                          : FieldTitleFor(competition_, ReportNumber, classNo, field));
      selectedNumbers_.push_back(field);
      if (flag == "B") {
        TieBreakFields.push_back(title);
        tieBreakNumbers_.push_back(field);
      }
    };
    for (int field = 1; field <= count; ++field) place(field, FieldListTitle(competition_, classNo, field));
    // Total is offered after the class's own fields.
    place(kTotalFieldNumber, std::string(kTotalField));
  }
  // The report and class are remembered so that Report Trusted acts on the pair that was shown;
  // hiding the group also stops its caption showing red.
  if (classNo != 0 && !IsRepFieldTrusted(competition_, ReportNumber, classNo)) {
    TrustGroupVisible = true;
    trustReport_ = ReportNumber;
    trustClass_ = classNo;
  } else {
    TrustGroupVisible = false;
    TrustFlashRed = false;
  }
}

void TAddEditReportForm::PreviewReportHeadings() {
  // Built from the unsaved controls, so the preview follows every change before it is stored.
  BuildReportColumns(competition_, ReportDefineGrid, RecordFromForm());
  // Only the heading row is kept.
  ReportDefineGrid.SetRowCount(1);
}

void TAddEditReportForm::lbClassesClick(int index) {
  // An index outside the list is ignored and the selection stays.
  if (index < 0 || index >= static_cast<int>(Classes.size())) return;
  SelectedClass = index;
  RefreshFieldLists();
}

int TAddEditReportForm::ClassFieldCount(int classNo) const {
  for (const DSNode& record : competition_.ClassList)
    if (ReadInt(record.Cell(0)) == classNo) return std::clamp(ReadInt(record.Cell(2)), 0, kTotalFieldNumber - 1);
  return 0;
}

bool TAddEditReportForm::MoveField(int field, std::string_view flag) {
  const int classNo = SelectedClassNumber();
  // Field 0, which FieldAt gives when nothing is chosen, fails here without a warning.
  if (classNo == 0 || field < 1 || field > kTotalFieldNumber) return false;
  const std::string old = GetRepFieldFlag(competition_, ReportNumber, classNo, field);
  // The Total-or-fields rule is checked only when a field enters the report; moves between "Y" and
  // "B" and removals skip it. Example: Total at "Y" and field 2 added gives the warning and false.
  if (old == "N" && flag != "N") {
    // Adding to the report: Total and single fields of one class exclude each other.
    const int count = ClassFieldCount(classNo);
    if (field == kTotalFieldNumber) {
      for (int other = 1; other <= count; ++other) {
        if (GetRepFieldFlag(competition_, ReportNumber, classNo, other) != "N") {
          platform_.dialogs.ShowInfo(kWarningCaption, kTotalAndFields);
          return false;
        }
      }
    } else if (GetRepFieldFlag(competition_, ReportNumber, classNo, kTotalFieldNumber) != "N") {
      platform_.dialogs.ShowInfo(kWarningCaption, "You can't " + FieldListTitle(competition_, classNo, field) +
                                                      " when Total is selected for the report, is causes errors.");
      return false;
    }
  }
  SetRepFieldFlag(competition_, ReportNumber, classNo, field, flag);
  return true;
}

void TAddEditReportForm::AfterMove(bool tieBreakChanged) {
  // The alert is only ever set here; only AcceptTieBreakClick clears it.
  if (tieBreakChanged) TieBreakAlert = true;
  RefreshFieldLists();
  PreviewReportHeadings();
}

namespace {
// The field number behind item `index` of a list; 0 when nothing is chosen there.
int FieldAt(const std::vector<int>& numbers, int index) {
  if (index < 0 || index >= static_cast<int>(numbers.size())) return 0;
  return numbers[static_cast<std::size_t>(index)];
}
}  // namespace

void TAddEditReportForm::AddToListClick(int availableIndex) {
  if (MoveField(FieldAt(availableNumbers_, availableIndex), "Y")) AfterMove(false);
}

void TAddEditReportForm::DelFromListClick(int selectedIndex) {
  // Looked up before the move, because AfterMove rebuilds tieBreakNumbers_.
  const int field = FieldAt(selectedNumbers_, selectedIndex);
  // Taking a tie-break field out of the report changes the tie-break too.
  const bool wasTieBreak = std::find(tieBreakNumbers_.begin(), tieBreakNumbers_.end(), field) != tieBreakNumbers_.end();
  if (MoveField(field, "N")) AfterMove(wasTieBreak);
}

void TAddEditReportForm::AddTBClick(int selectedIndex) {
  // Raises the tie-break alert even when the field was already "B", as MoveField still succeeds.
  if (MoveField(FieldAt(selectedNumbers_, selectedIndex), "B")) AfterMove(true);
}

void TAddEditReportForm::DelTBClick(int tieBreakIndex) {
  if (MoveField(FieldAt(tieBreakNumbers_, tieBreakIndex), "Y")) AfterMove(true);
}

// Other pairs, such as Available to TieBreak, do nothing: a field must be in the report before it
// can break ties.
void TAddEditReportForm::FieldDragDrop(FieldList from, FieldList to, int index) {
  if (from == FieldList::Available && to == FieldList::Selected) AddToListClick(index);
  if (from == FieldList::Selected && to == FieldList::Available) DelFromListClick(index);
  if (from == FieldList::Selected && to == FieldList::TieBreak) AddTBClick(index);
  if (from == FieldList::TieBreak && to == FieldList::Selected) DelTBClick(index);
}

// --- tie-break and trust --------------------------------------------------------------------

void TAddEditReportForm::TieBreakClick() {
  TieBreakInUse = !TieBreakInUse;
  // Stored at once; the caption becomes Edit because the record now exists.
  SaveReportFromForm("Edit");
  RefreshFieldLists();
  PreviewReportHeadings();
  Caption = kEditCaption;
}

void TAddEditReportForm::AcceptTieBreakClick() {
  // The only place that clears the tie-break alert, which View Report and OK both check.
  TieBreakAlert = false;
  TieBreakFlashRed = false;
  ShowStep(Step::Fields);
}

void TAddEditReportForm::ReportTrustedClick() {
  // Uses the report and class captured by the last RefreshFieldLists; the refill then drops the
  // red frame from that class.
  SetRepFieldTrust(competition_, trustReport_, trustClass_, true);
  FillClassList();
  RefreshFieldLists();
}

void TAddEditReportForm::FlashTimer() {
  // Each tick flips red on and off while the part is shown and forces it off when hidden; e.g.
  // with the trust group shown: off, on, off, on.
  TrustFlashRed = TrustGroupVisible && !TrustFlashRed;
  TieBreakFlashRed = TieBreakAlert && !TieBreakFlashRed;
}

// --- step 1 ---------------------------------------------------------------------------------

void TAddEditReportForm::RepTitleChange(std::string_view text) {
  RepTitle = Cut(text);
  // The hidden name always equals the cut title.
  RepName = RepTitle;
  HeadingPanel = RepTitle;
}

void TAddEditReportForm::TemplateClick(std::string_view layout) {
  Template = layout == "IT" || layout == "T" || layout == "TI" ? std::string(layout) : "I";
  PreviewReportHeadings();
}

void TAddEditReportForm::IndPosClick(bool checked) {
  IndPos = checked;
  PreviewReportHeadings();
}

void TAddEditReportForm::ShowTieBreakClick(bool checked) {
  ShowTieBreakColumn = checked;
  PreviewReportHeadings();
}

void TAddEditReportForm::ShortClassNamesClick(bool checked) {
  ShortClassNames = checked;
  PreviewReportHeadings();
}

void TAddEditReportForm::LettersClick(bool letters) {
  Letters = letters;
  PreviewReportHeadings();
}

void TAddEditReportForm::RepFontClick() {
  FontChoice initial;
  initial.name = RepFont;
  // Starts the dialog at 10 when the stored size is not positive.
  initial.size = FontSize(RepFontSize).value_or(10);
  const std::optional<FontChoice> chosen = platform_.fonts.ChooseFont(initial);
  // An empty name or non-positive size leaves the font as it was.
  if (!chosen || chosen->name.empty() || chosen->size <= 0) return;
  RepFont = Cut(chosen->name);
  RepFontSize = std::to_string(chosen->size);
}

void TAddEditReportForm::WebpageFontClick() {
  FontChoice initial;
  initial.name = WebFont;
  // The web page font starts at 20 when its stored size is not positive.
  initial.size = FontSize(WebFontSize).value_or(20);
  const std::optional<FontChoice> chosen = platform_.fonts.ChooseFont(initial);
  if (!chosen) return;
  // The name and size go into the page's style sheet, where only plain names are safe.
  if (!IsSafeWebFontName(chosen->name)) {
    platform_.dialogs.ShowInfo("Webpage Font", "The font \"" + chosen->name + "\" cannot be used on web pages.\n"
                               "Please choose a font whose name has only letters, digits, blanks, hyphens and commas.");
    return;
  }
  if (chosen->size <= 0) return;
  WebFont = chosen->name;
  WebFontSize = std::to_string(chosen->size);
}

void TAddEditReportForm::TextColourChange(std::string_view name) {
  WebTextColour = name;
  // The names are looked up in separate text and background tables; a clash only warns and the
  // choice is kept.
  if (TextColourCode(WebTextColour) == BackgroundColourCode(WebBackColour))
    platform_.dialogs.ShowInfo("Error", "Selected Colours are the same");
}

void TAddEditReportForm::BackColourChange(std::string_view name) {
  WebBackColour = name;
  if (TextColourCode(WebTextColour) == BackgroundColourCode(WebBackColour))
    platform_.dialogs.ShowInfo("Error", "Selected Colours are the same");
}

// --- steps and closing ----------------------------------------------------------------------

void TAddEditReportForm::ShowStep(Step step) {
  CurrentStep = step;
  if (step == Step::Summary) {
    // The record is stored on entering the summary, so the summary and a later View match the
    // controls.
    SaveReportFromForm("Edit");
    Caption = kEditCaption;
    FillReportSummary();
  }
  PreviewReportHeadings();
}

void TAddEditReportForm::FillReportSummary() {
  // Three columns: class, field and tie-break field, with the heading in row 0.
  Summary = Grid(3, 2);
  Summary.SetFixedCols(0);
  Summary.SetCell(0, 0, "Class");
  Summary.SetCell(1, 0, "Fields in this report");
  Summary.SetCell(2, 0, "Tie Break Field");
  int row = 1;
  int letter = 0;
  bool any = false;
  // One row per chosen field over all classes, the class name only on its first row. Example:
  // class X with field 2 "Y" and field 5 "B", letters on: " A title2", then " B title5" repeated
  // in the tie-break column.
  for (const DSNode& classRecord : competition_.ClassList) {
    const int classNo = ReadInt(classRecord.Cell(0));
    bool named = false;
    for (int field = 1; field <= kTotalFieldNumber; ++field) {
      const std::string flag = GetRepFieldFlag(competition_, ReportNumber, classNo, field);
      if (flag == "N") continue;
      // The grid grows one row at a time as fields are found.
      if (Summary.RowCount() <= row) Summary.SetRowCount(row + 1);
      if (!named) Summary.SetCell(0, row, classRecord.Cell(1));
      named = true;
      const std::string title =
          field == kTotalFieldNumber ? std::string(kTotalField) : FieldListTitle(competition_, classNo, field);
      std::string text = title;
      // The letter counter runs across all classes and is not reset per class.
      if (Letters) text = std::string(" ") + static_cast<char>('A' + letter++) + " " + title;
      Summary.SetCell(1, row, text);
      if (flag == "B") Summary.SetCell(2, row, text);
      ++row;
      any = true;
    }
  }
  if (any) {
    // Leaves one blank row before the automatically added Total.
    Summary.SetRowCount(row + 2);
    Summary.SetCell(0, row + 1, kAutomaticallyAdded);
    Summary.SetCell(1, row + 1, kTotalField);
  }
}

void TAddEditReportForm::ViewReportClick() {
  // Viewing is refused until the tie-break message is accepted, and step 2 is shown so it can be.
  if (TieBreakAlert) {
    platform_.dialogs.ShowInfo(kTieBreakCaption, kAcceptBeforeView);
    ShowStep(Step::Fields);
    return;
  }
  // Stored before it becomes active, so the shown report uses the current controls;
  // showActiveReport may be unset and is then skipped.
  SaveReportFromForm("Edit");
  competition_.state.ActiveReport = ReportNumber;
  if (showActiveReport) showActiveReport();
}

ModalResult TAddEditReportForm::OKClick() {
  // The tie-break alert is checked before trust.
  if (TieBreakAlert) {
    platform_.dialogs.ShowInfo(kTieBreakCaption, kAcceptBeforeClose);
    ShowStep(Step::Fields);
    return ModalResult::None;
  }
  // Any untrusted class keeps the editor open, also one that is not the chosen class.
  FillClassList();
  const auto untrusted = std::find(ClassFramed.begin(), ClassFramed.end(), true);
  if (untrusted != ClassFramed.end()) {
    // When the trust group already shows for the chosen class, that choice stays; otherwise the
    // first untrusted class is chosen.
    if (!TrustGroupVisible) SelectedClass = static_cast<int>(untrusted - ClassFramed.begin());
    RefreshFieldLists();
    platform_.dialogs.ShowInfo(kNotTrustedCaption, kConfirmTrusted);
    ShowStep(Step::Fields);
    return ModalResult::None;
  }
  return ModalResult::OK;
}

}  // namespace quenchel
