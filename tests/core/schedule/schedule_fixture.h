/*
 * Shared setup for the schedule tests: builds one competition and a ScheduleModel over it. It
 * offers helpers that add classes, competitors and schedule entries, change one class cell, and
 * fetch an entry by competitor and class. Tests derive from it alongside the test base and shape
 * the records through these helpers before calling the model or the free functions.
 */
#pragma once
// A small competition for the schedule tests: class 1 "Open" with two rounds on
// Thursday 15/02/2007 (08:00-09:00 and 10:00-11:00), two fires (the second without a
// forge record), two horses and one competitor per fire; class 2 "Novice" holds the
// entries the clash checks compare with.

#include <string>

#include "platform/random_numbers.h"
#include "platform/scripted_dialogs.h"
#include "schedule/schedule_model.h"
#include "store/competition.h"

namespace quenchel {

class ScheduleFixture {
 public:
  ScheduleFixture() {
    AddClass(1, "Open", 2, 2, 1, 2);
    competition.RoundList.AddSorted(MakeRecord({"1", "1", "08:00", "09:00", "", "", "15/02/2007 08:00:00"}));
    competition.RoundList.AddSorted(MakeRecord({"1", "2", "10:00", "11:00", "", "", "15/02/2007 10:00:00"}));
    competition.ForgeList.AddSorted(MakeRecord({"1", "1", "North"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A", "", "", "", "", "", "1"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "2", "Horse B", "", "", "", "", "", "2"}));
    // Novice has one round, one fire, one per fire and no horses.
    AddClass(2, "Novice", 1, 1, 1, 0);
    AddCompetitor(501, "Ann", "Smith", "Reds", "Bob Hall");
    AddCompetitor(502, "Bob", "Hall", "Blues", "");
    AddCompetitor(503, "Cy", "Moss", "Reds", "Dee Reed");
    AddCompetitor(504, "Dee", "Reed", "", "");
    competition.state.ActiveClass = 1;
  }

  // Writes a full class record: cell 3 rounds, 4 fires, 5 horses, 8 the prep time, 11 the
  // location, 13 the number per fire, 14 the sort setting "Y", and "1" in 18 and 19 to show the
  // striker and team columns.
  void AddClass(int number, const std::string& name, int rounds, int fires, int perFire, int horses,
                const std::string& prep = "00:00") {
    competition.ClassList.AddSorted(MakeRecord({std::to_string(number), name, "4", std::to_string(rounds),
                                                std::to_string(fires), std::to_string(horses), "", "", prep, "", "",
                                                "Ring", "", std::to_string(perFire), "Y", "", "", "", "1", "1"}));
  }
  void SetClassCell(int classNo, int cell, const std::string& value) {
    competition.ClassList.FindKey(std::to_string(classNo))->SetCell(cell, value);
  }
  void AddCompetitor(int number, const std::string& first, const std::string& last, const std::string& team,
                     const std::string& striker) {
    competition.CompetitorList.AddSorted(MakeRecord({std::to_string(number), first, last, team, striker}));
  }
  // An unplaced entry of the competitor in the class.
  void Enter(int competitor, int classNo, const std::string& striker = "") {
    // Only six cells are given: empty round and fire and the placed flag "N".
    competition.ScheduleList.Update2(MakeRecord({std::to_string(competitor), std::to_string(classNo), "", "", striker, "N"}));
  }
  // A timed entry of another class.
  void Timed(int competitor, int classNo, const std::string& tdStart, const std::string& tdFinish,
             const std::string& striker = "") {
    // Cuts the clock out of a date-time text: "15/02/2007 08:00:00" gives "08:00", while any text
    // of 11 bytes or fewer, such as a bare date, gives an empty time.
    const auto time = [](const std::string& text) { return text.size() > 11 ? text.substr(11, 5) : std::string(); };
    competition.ScheduleList.Update2(MakeRecord({std::to_string(competitor), std::to_string(classNo), "1", "1", striker,
                                                 "Y", time(tdStart), time(tdFinish), "", tdStart, tdFinish, "", "1"}));
  }
  // Dereferences the find result without a check, so the entry must exist.
  const DSNode& Record(int competitor, int classNo) {
    return *competition.ScheduleList.FindKey2(std::to_string(competitor), std::to_string(classNo));
  }

  Competition competition;
  ScriptedDialogs dialogs;
  SeededRandom random{5};
  // Members are built in declaration order, so the competition, dialogs and random source exist
  // before the model is given them.
  ScheduleModel model{competition, dialogs, random};
};

}  // namespace quenchel
