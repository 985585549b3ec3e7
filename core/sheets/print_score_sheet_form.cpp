/*
 * The form keeps three inputs for the judges' sheet (the field choice grid, the round box text and
 * the two option flags) and rebuilds sheet_ through BuildScoreSheet after every event that changes
 * one of them, always for the active class. FormShow refills the field choices, rebuilds the round
 * list and settles the round text before its rebuild. Preview registers a callback that lays out
 * sheet_ for one page on demand, with PrintClick as the preview's print action. Both paths set
 * landscape and the print title, PrintToPrinter is true only while the printer is drawn to, and
 * Cancel turns the printer back to portrait.
 */
#include "sheets/print_score_sheet_form.h"

#include "forms/form_services.h"
#include "platform/print_dialog.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "schedule/schedule_lookups.h"
#include "sheets/score_sheet_pages.h"
#include "sheets/sheet_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

TPrintScoreSheetForm::TPrintScoreSheetForm(const FormServices& services) : services_(services) {
  quenchel::FillSheetFields(services_.competition, services_.competition.state.ActiveClass, fields_);
}

int TPrintScoreSheetForm::ChosenRound() const {
  // "All Rounds" is tested first because it does not read as a number; any other text is read as a
  // number, so "3" gives 3.
  return roundChoice_ == kAllRoundsItem ? 0 : ReadInt(roundChoice_);
}

void TPrintScoreSheetForm::FillSheetFields(int classNo) {
  quenchel::FillSheetFields(services_.competition, classNo, fields_);
}

void TPrintScoreSheetForm::FormShow() {
  const int classNo = services_.competition.state.ActiveClass;
  FillSheetFields(classNo);
  const int rounds = ClassShapeOf(services_.competition, classNo).rounds;
  roundItems_ = {std::string(kAllRoundsItem)};
  for (int k = 1; k <= rounds; ++k) roundItems_.push_back(std::to_string(k));
  const int chosen = ReadInt(roundChoice_);
  // Only the exact text of a listed round survives: "03" reads as 3 but is not "3", and "4" after
  // the class drops from 5 rounds to 2 is out of range, so both become "1".
  if (roundChoice_ != kAllRoundsItem && !(chosen >= 1 && chosen <= rounds && roundChoice_ == std::to_string(chosen)))
    roundChoice_ = "1";
  // Rebuilding after the round text is settled keeps the sheet in step with what ChosenRound
  // returns.
  Rebuild();
}

void TPrintScoreSheetForm::RoundChange(std::string_view text) {
  roundChoice_ = text;
  Rebuild();
}

void TPrintScoreSheetForm::FieldsMouseDown(int column, int row) {
  ToggleSheetField(fields_, column, row);
  // The rebuild runs even when ToggleSheetField refused the cell and changed nothing.
  Rebuild();
}

void TPrintScoreSheetForm::ShowEnteredScoresClick(bool checked) {
  options_.showEnteredScores = checked;
  Rebuild();
}

void TPrintScoreSheetForm::ShowTeamsClick(bool checked) {
  options_.showTeams = checked;
  Rebuild();
}

void TPrintScoreSheetForm::Rebuild() {
  // The active class is read at each call, so the sheet follows whatever class is active, with
  // whatever choices the main window last filled.
  BuildScoreSheet(services_.competition, fields_, options_, ChosenRound(), services_.competition.state.ActiveClass,
                  sheet_);
}

bool TPrintScoreSheetForm::HasPlaces() const {
  // This is the same test PrintScoreSheetPages makes before it lays anything out: there must be at
  // least one place, and a data row after the heading row, so the user gets a message instead of
  // an empty printout.
  if (sheet_.fires * sheet_.perFire > 0 && sheet_.table.RowCount() > 1) return true;
  services_.platform.dialogs.ShowInfo(kNoPlacesCaption, kNoPlacesText);
  return false;
}

std::string TPrintScoreSheetForm::ClassName() const {
  return FindClassName(services_.competition, services_.competition.state.ActiveClass);
}

void TPrintScoreSheetForm::PrintPreviewClick() {
  const PrintServices* printing = services_.printing;
  if (printing == nullptr) {
    services_.platform.dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  if (!HasPlaces()) return;
  const PrintContext& context = printing->context;
  context.print.PrintTitle = ClassName();
  services_.platform.printing.SetOrientation(PageOrientation::Landscape);
  // The preview draws to the screen; with this flag false, PrintScoreSheetPages takes each page's
  // heading round from the page it is asked for and never starts a new sheet of paper.
  context.print.PrintToPrinter = false;
  // The drawing callback reads sheet_ and ChosenRound when each page is drawn, not when it is
  // registered, and the print action runs the same path as the Print button.
  printing->preview.RegisterPrintout(
      TPrintPreviewForm::kScoreSheet,
      [this, &context](Surface& surface, int wanted) {
        PrintScoreSheetPages(context, sheet_, ChosenRound(), surface, wanted);
      },
      [this] { PrintClick(); });
  ShowPrintPreview(services_.platform.forms, printing->preview, TPrintPreviewForm::kScoreSheet);
}

void TPrintScoreSheetForm::PrintClick() {
  const PrintServices* printing = services_.printing;
  Dialogs& dialogs = services_.platform.dialogs;
  if (printing == nullptr) {
    dialogs.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  const PrintContext& context = printing->context;
  // The flag is cleared on a refusal as well, so a later preview does not take the printer's path.
  if (!PrinterInstalled(services_.platform.printing, dialogs) || !HasPlaces()) {
    context.print.PrintToPrinter = false;
    return;
  }
  PrintRequest oneCopy;
  oneCopy.copies = 1;
  if (printing->dialog.Ask(oneCopy)) {
    context.print.PrintTitle = ClassName();
    services_.platform.printing.SetOrientation(PageOrientation::Landscape);
    context.print.PrintToPrinter = true;
    context.printer.BeginDocument("Score Sheet" + PrintTimeStamp(context.clock.Now()));
    // Passing 0 as the wanted page draws every page, with a new sheet of paper for each round.
    PrintScoreSheetPages(context, sheet_, ChosenRound(), context.printer, 0);
    context.printer.EndDocument();
  }
  // The flag is cleared whether or not the dialog was accepted.
  context.print.PrintToPrinter = false;
}

ModalResult TPrintScoreSheetForm::CancelClick() {
  services_.platform.printing.SetOrientation(PageOrientation::Portrait);
  return ModalResult::Cancel;
}

TPrintScoreSheetForm::ButtonLefts TPrintScoreSheetForm::LayOutButtons(int panelWidth, int previewWidth, int printWidth,
                                                                      int cancelWidth) noexcept {
  ButtonLefts lefts;
  // Worked from the right edge: a panel 400 wide with buttons 80, 60 and 70 wide puts Cancel at
  // 320, Print at 250 and Preview at 160.
  lefts.cancel = panelWidth - 10 - cancelWidth;
  lefts.print = lefts.cancel - 10 - printWidth;
  lefts.preview = lefts.print - 10 - previewWidth;
  return lefts;
}

}  // namespace quenchel
