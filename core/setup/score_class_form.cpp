/*
 * Fills the list inspection view from one list at a time. Each event picks a list, and Show passes
 * it to InspectList, which copies the list's three titles and dumps its records into the one grid
 * the form keeps. Printing sends that same grid, with the titles as headings, to the program's
 * print services.
 */
#include "setup/score_class_form.h"

#include <utility>

#include "platform/printing.h"
#include "print/print_primitives.h"
#include "store/dslist.h"
#include "store/list_display.h"

namespace quenchel {

namespace {

// Used until SetGridMeasure supplies the window's font. For example, "Score" measures 5 bytes × 8
// = 40 units.
class ByteCountMeasure final : public TextMeasure {
 public:
  int TextWidth(std::string_view text) const override {
    return static_cast<int>(text.size()) * TScoreClassForm::kFallbackCharWidth;
  }
};

// A single shared instance, so measure_ can point at it for the life of any form.
const ByteCountMeasure kFallbackMeasure;

}  // namespace

void InspectList(const DSList& list, ListInspection& inspection, const TextMeasure& measure) {
  // The list numbers its titles 1 to 3; the array holds them at 0 to 2.
  for (int which = 1; which <= 3; ++which) inspection.titles[static_cast<std::size_t>(which - 1)] = list.Title(which);
  DumpToGrid(list, inspection.grid, measure);
}

TScoreClassForm::TScoreClassForm(const FormServices& services)
    : competition_(services.competition),
      dialogs_(services.platform.dialogs),
      printing_(services.platform.printing),
      printServices_(services.printing),
      measure_(&kFallbackMeasure) {}

void TScoreClassForm::Show(ListId list) {
  shownList_ = list;
  InspectList(competition_.List(list), shown_, *measure_);
}

void TScoreClassForm::FormActivate() { Show(ListId::Class); }

void TScoreClassForm::ListButtonClick(ListId list) { Show(list); }

void TScoreClassForm::SortClick() {
  competition_.CompetitorList.SortByCell1('b');
  // The competitor list is shown after sorting, whichever list was shown before.
  Show(ListId::Competitor);
}

void TScoreClassForm::PrintClick() {
  // No print services means there is no program printer, so a notice is shown instead.
  if (printServices_ == nullptr) {
    dialogs_.ShowInfo(kNoPrinterCaption, kNoPrinterText);
    return;
  }
  PrintGridCommand(printServices_->context, printServices_->dialog, shown_.grid,
                   PrintHeadings{shown_.titles[0], shown_.titles[1], shown_.titles[2]});
}

void TScoreClassForm::PrinterSetupClick() {
  // The set-up dialog opens only when PrinterInstalled returns true.
  if (PrinterInstalled(printing_, dialogs_)) printing_.ShowPrinterSetup();
}

}  // namespace quenchel
