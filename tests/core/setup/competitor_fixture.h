#pragma once
// A small competition for the competitor windows' tests: classes, competitors, and the
// scripted platform they are shown on.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "store/competition.h"

namespace quenchel::testing {

class CompetitorFixture : public ::testing::Test {
 protected:
  CompetitorFixture() : services{competition, platform.Get()} {}

  void AddClass(int number, std::string_view name, std::string_view shortName = "") {
    DSNode record = MakeRecord({std::to_string(number), name, "1"});
    record.SetCell(10, shortName);
    competition.ClassList.AddSorted(record);
  }
  DSNode& AddCompetitor(int number, std::string_view first, std::string_view last, std::string_view team = "",
                        std::string_view striker = "") {
    return competition.CompetitorList.AddSorted(MakeRecord({std::to_string(number), first, last, team, striker}));
  }
  // The competitor entered in the class, with a total when `total` is not empty.
  void Enter(int competitorNo, int classNo, std::string_view total = "") {
    DSNode score = MakeRecord({std::to_string(competitorNo), std::to_string(classNo)});
    score.SetCell(18, total);
    score.SetCell(19, "Entered");
    competition.ScoreList.AddSorted(score);
    competition.ScheduleList.AddSorted(MakeRecord({std::to_string(competitorNo), std::to_string(classNo), "", "", "", "N"}));
  }

  Competition competition;
  ScriptedPlatform platform;
  FormServices services;
};

}  // namespace quenchel::testing
