/*
 * Builds a small competition for the report window tests. It has two classes with their field
 * titles and field counts, plus a scripted platform wired into printing and form services. Members
 * are initialised in declaration order, and each later member takes earlier ones in its braces:
 * the preview uses the print state and the scripted dialogs, the context uses the preview and the
 * printer surface, and the services take the printing services. Reordering the members would hand
 * uninitialised objects to these constructors.
 */
#pragma once
// A small competition with the scripted platform and printing, for the report windows.

#include "report_fixture.h"
#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "reports/report_cells.h"

namespace quenchel::testing {

class ReportWindowsFixture : public ReportFixture {
 protected:
  ReportWindowsFixture() {
    AddClass(1, "Open", "OP");
    AddFieldTitles(1, {"Shoe", "Fit", "Finish"});
    SetFieldCount(1, 3);
    AddClass(2, "Apprentice", "AP");
    AddFieldTitles(2, {"Forging", "Nails"});
    SetFieldCount(2, 2);
  }
  // Writes the count into cell 2 of every class record whose cell 0 is the class number; an
  // unknown number changes nothing.
  void SetFieldCount(int classNo, int count) {
    for (DSNode& record : competition.ClassList)
      if (record.Cell(0) == std::to_string(classNo)) record.SetCell(2, std::to_string(count));
  }
  // A named report (number as given) in the batches whose flags are given.
  DSNode& NamedReport(int number, std::string_view name, std::string_view flags = "") {
    DSNode& report = AddReport(number, "I");
    report.SetCell(report_cell::kName, name);
    report.SetCell(report_cell::kBatchFlags, flags);
    return report;
  }
  // The record holds the batch number in cell 0 and the name in cell 1, kept in sorted order.
  void AddBatch(int number, std::string_view name) {
    DSNode record;
    record.SetCell(0, std::to_string(number));
    record.SetCell(1, name);
    competition.BatchList.AddSorted(record);
  }
  // The report must exist, because FindReport's result is dereferenced without a check.
  const DSNode& Report(int number) const { return *FindReport(competition, number); }

  ScriptedPlatform scripted;
  Platform platform = scripted.Get();
  PrintState print;
  TPrintPreviewForm preview{competition, print, scripted.dialogs, scripted.printing};
  RecordingSurface printer{4960, 7016, 600};
  PrintContext context{competition, print, scripted.dialogs, scripted.printing, scripted.clock, preview, printer};
  ScriptedPrintDialog printDialog;
  PrintServices printing{context, printDialog, preview};
  FormServices services{competition, platform, &printing, {}};
};

}  // namespace quenchel::testing
