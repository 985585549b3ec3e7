#pragma once
// A small show for the sheet and label tests: class 1 "Shoeing" with the score fields
// "Shape", "Fit" and "Finish", two rounds (only round 1 has times), two fires ("North"
// and "South") and two competitors per fire; six competitors, four of them placed in
// round 1, one in round 2 and one not entered; a 600 dpi printer that records, and the preview model.

#include <string>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "store/competition.h"
#include "store/record.h"

namespace quenchel::sheets_test {

struct SheetsFixture {
  SheetsFixture() {
    competition.state.ScreenResolution = 96;
    competition.state.PrinterResolution = 600;
    competition.state.CompetitionTitle = "Spring Show";
    competition.ClassList.AddSorted(MakeRecord({"1", "Shoeing", "3", "2", "2", "2", "", "", "", "", "", "Ring", "", "2"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "3", "Shape", "Fit", "Finish"}));
    competition.RoundList.AddSorted(MakeRecord({"1", "1", "08:00", "09:30"}));
    competition.ForgeList.AddSorted(MakeRecord({"1", "1", "North"}));
    competition.ForgeList.AddSorted(MakeRecord({"1", "2", "South"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Dobbin"}));
    AddCompetitor("501", "Ann", "Smith", "Reds", "1 High St");
    AddCompetitor("502", "Bob", "Hall", "", "2 Low Rd");
    AddCompetitor("503", "Cy", "Moss", "Blues", "3 Mill Ln");
    AddCompetitor("504", "Dee", "Reed", "", "4 Park Av");
    AddCompetitor("505", "Eve", "Lamb", "", "5 Ford Wy");
    AddCompetitor("506", "Fay", "Dunn", "", "6 Elm Ct");  // not entered in the class
    Place("503", "1", "1", "1", " 1 LF Dobbin");
    Place("501", "1", "1", "2", " 1 RH Dobbin");
    Place("502", "1", "2", "1", "");
    Place("504", "1", "2", "2", " 1 LH Dobbin");
    Place("505", "2", "2", "1", "");
    competition.state.ActiveClass = 1;
  }

  void AddCompetitor(const std::string& number, const std::string& first, const std::string& last,
                     const std::string& team, const std::string& street) {
    competition.CompetitorList.AddSorted(
        MakeRecord({number, first, last, team, "", street, "Town " + number, "", "", "County"}));
  }
  void Place(const std::string& competitor, const std::string& round, const std::string& fire,
             const std::string& position, const std::string& foot) {
    competition.ScheduleList.AddSorted(
        MakeRecord({competitor, "1", round, fire, "", "Y", "", "", foot, "", "", "", position}));
  }
  void Score(const std::string& competitor, const std::string& shape, const std::string& fit,
             const std::string& finish) {
    competition.ScoreList.AddSorted(MakeRecord({competitor, "1", shape, fit, finish}));
  }

  Competition competition;
  ScriptedPlatform platform;
  PrintState print;
  ScriptedPrintDialog printDialog;
  RecordingSurface printer{4960, 7016, 600};
  TPrintPreviewForm preview{competition, print, platform.dialogs, platform.printing};
  PrintContext context{competition, print, platform.dialogs, platform.printing, platform.clock, preview, printer};
  PrintServices printServices{context, printDialog, preview};
  FormServices services{competition, platform.Get(), &printServices};
};

}  // namespace quenchel::sheets_test
