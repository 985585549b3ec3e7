// Generated competitions: the grouped table build and the clash index against their
// literal versions, and the allocation's invariants.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/random_numbers.h"
#include "platform/scripted_dialogs.h"
#include "schedule/horse_feet.h"
#include "schedule/place_table.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "support/literal_schedule.h"
#include "support/random_schedule.h"

namespace quenchel {
namespace {

// Flattens the grid row by row, left to right, with heading row 0 included, so the comparison also
// covers the headings and the place of every cell.
std::vector<std::string> Cells(const Grid& table) {
  std::vector<std::string> cells;
  for (int row = 0; row < table.RowCount(); ++row)
    for (int column = 0; column < table.ColCount(); ++column) cells.emplace_back(table.Cell(column, row));
  return cells;
}

// Lists each record's kCellCount cells in list order, so two lists match only when they hold the
// same records in the same order.
std::vector<std::string> Cells(const DSList& list) {
  std::vector<std::string> cells;
  for (const DSNode& record : list)
    for (int cell = 0; cell < DSNode::kCellCount; ++cell) cells.emplace_back(record.Cell(cell));
  return cells;
}

// For each of 150 seeds, two identical competitions are generated. One goes through FillPlaceTable
// and the other through LiteralPlaceTable, for classes 1 to 3 and for each round number from the
// shape's count down to 0. The shape is read once, from the grouped competition, and handed to
// both builds.
TEST(ScheduleRandom, GroupedTableBuildMatchesTheLiteralOneAndItsRewrites) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    Competition grouped, literal;
    // Each fill draws from its own generator, and both generators start from the same seed, so
    // both competitions receive the same sequence of draws.
    std::mt19937 a(seed), b(seed);
    FillRandomSchedule(grouped, a, {});
    FillRandomSchedule(literal, b, {});
    ScriptedDialogs dialogs;
    for (int classNo = 1; classNo <= 3; ++classNo) {
      const PlaceTableShape shape = ReadPlaceTableShape(grouped, dialogs, classNo);
      for (int round = shape.rounds; round >= 0; --round) {
        Grid table;
        FillPlaceTable(grouped, classNo, round, shape, table);
        ASSERT_EQ(Cells(table), Cells(LiteralPlaceTable(literal, classNo, round, shape)))
            << "seed " << seed << " class " << classNo << " round " << round;
        // The check runs after every build rather than once at the end, so a build that rewrites
        // schedule records differently from the literal one fails at the round where it does so.
        ASSERT_EQ(Cells(grouped.ScheduleList), Cells(literal.ScheduleList)) << "seed " << seed;
      }
    }
  }
}

// Builds each class's all-rounds table and asks both the model and LiteralTimeClashCheck about
// every place row. Each row is checked twice: once for the row's own competitor and once for a
// random number. The count and the status lines must both agree.
TEST(ScheduleRandom, ClashIndexMatchesTheLiteralCheckLineForLine) {
  int clashes = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    Competition competition;
    std::mt19937 random(seed);
    FillRandomSchedule(competition, random, {});
    ScriptedDialogs dialogs;
    SeededRandom draws(seed);
    for (int classNo = 1; classNo <= 3; ++classNo) {
      competition.state.ActiveClass = classNo;
      ScheduleModel model(competition, dialogs, draws);
      model.BuildPlaceTable("All Rounds", 1);
      const Grid& table = model.Table();
      // Row 0 is the heading row, so places start at row 1.
      for (int row = 1; row < table.RowCount(); ++row) {
        // Each place with its own competitor, someone random, and a random striker shown.
        if (random() % 2 == 0)
          model.Table().SetCell(place_col::kStriker, row,
                                competition.CompetitorList.FindKey(std::to_string(501 + random() % 40))->CellString(1) +
                                    " " + competition.CompetitorList.FindKey(std::to_string(501 + random() % 40))->CellString(2));
        // The second person is 501 plus a draw from 0 to 39, so a number from 501 to 540. The
        // striker lookups above dereference FindKey directly, so the generated competition must
        // hold every number in that range.
        for (const int person : {ReadInt(table.Cell(place_col::kNumber, row)), static_cast<int>(501 + random() % 40)}) {
          std::vector<std::string> expected;
          // The literal check runs first and fills expected itself. ClearStatus then empties the
          // model's lines, so StatusLines afterwards holds only what this one TimeClashCheck call
          // added.
          const int literalCount = LiteralTimeClashCheck(competition, table, row, classNo, person, expected);
          model.ClearStatus();
          ASSERT_EQ(model.TimeClashCheck(row, place_col::kCompetitor, person), literalCount)
              << "seed " << seed << " class " << classNo << " row " << row << " person " << person;
          ASSERT_EQ(model.StatusLines(), expected);
          clashes += literalCount;
        }
      }
    }
  }
  // The count is summed over all seeds, classes, rows and both people. Without enough clashes, the
  // line-for-line comparison would only ever compare zeros and empty lists.
  EXPECT_GT(clashes, 100) << "the generated schedules must clash often enough to test anything";
}

// Per-class counts gathered by CheckClass: placed counts the records marked "Y" in kInSched, and
// waiting counts the rest of the class.
struct ClassCheck {
  int places = 0, placed = 0, waiting = 0;
};

// Walks ScheduleList once, keeping only the records of classNo. Each placed record claims the
// triple of its cells 2 and 3 and its position, and no triple may repeat; a position read as 0 or
// less counts as 1. A non-empty horse foot must be unique in the class. The horse found by class
// and by the number read from the foot must hold the record's cell 0 in that foot's cell.
ClassCheck CheckClass(const Competition& competition, int classNo, const std::string& context) {
  ClassCheck check;
  std::set<std::tuple<int, int, int>> seats;
  std::set<std::string> feet;
  const std::string classText = std::to_string(classNo);
  for (const DSNode& record : competition.ScheduleList) {
    if (record.Cell(schedule_cell::kClass) != classText) continue;
    if (record.Cell(schedule_cell::kInSched) != "Y") {
      ++check.waiting;
      continue;
    }
    ++check.placed;
    const int position = std::max(1, ReadInt(record.Cell(schedule_cell::kPosition)));
    EXPECT_TRUE(seats.insert({ReadInt(record.Cell(2)), ReadInt(record.Cell(3)), position}).second)
        << context << ": place taken twice by " << record.Cell(0);
    // A placed record with an empty foot still counts and still holds a place, but its foot checks
    // are skipped.
    const std::string_view foot = record.Cell(schedule_cell::kHorseFoot);
    if (foot.empty()) continue;
    EXPECT_TRUE(feet.insert(std::string(foot)).second) << context << ": foot held twice " << foot;
    const DSNode* horse = competition.HorseList.FindKey2(classText, std::to_string(ReadInt(foot)));
    EXPECT_NE(horse, nullptr) << context;
    if (horse != nullptr) {
      EXPECT_EQ(horse->Cell(*FootCellOf(foot)), record.Cell(0)) << context << ": the horse record does not hold " << foot;
    }
  }
  return check;
}

// Rebuilds the all-rounds table, whose build leaves its clash lines in the status. The lines are
// kept as a multiset, so their order does not matter but repeats do.
std::multiset<std::string> ScanLines(ScheduleModel& model) {
  model.BuildPlaceTable("All Rounds", 1);
  return {model.StatusLines().begin(), model.StatusLines().end()};
}

// For each of 200 seeds, one class of a tidy generated competition is auto-allocated. The
// counters, places, feet and clash lines are then compared before and after.
TEST(ScheduleRandom, AllocationKeepsPlacesFeetClashesAndCountersConsistent) {
  int placedInAll = 0;
  int clashesInAll = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    Competition competition;
    std::mt19937 random(seed);
    FillRandomSchedule(competition, random, {.classes = 3, .competitors = 60, .untidy = false});
    // The class rotates with the seed: seed 4 gives class 2, and because 4 % 4 is 0 it also builds
    // only round "1" below.
    const int classNo = 1 + static_cast<int>(seed % 3);
    competition.state.ActiveClass = classNo;
    ScriptedDialogs dialogs;
    SeededRandom draws(seed);
    ScheduleModel model(competition, dialogs, draws);
    const std::string context = "seed " + std::to_string(seed);
    const ClassCheck before = CheckClass(competition, classNo, context + " before");
    const std::multiset<std::string> clashesBefore = ScanLines(model);

    const std::string round = seed % 4 == 0 ? "1" : "All Rounds";
    model.BuildPlaceTable(round, 1);
    int placed = 0;
    // AutoAllocate runs again while a run still places someone, at most 20 times; the first run
    // that returns 0 stops the loop.
    for (int run = 0; run < 20; ++run) {
      const int now = model.AutoAllocate();
      if (now == 0) break;
      placed += now;
    }
    placedInAll += placed;
    clashesInAll += static_cast<int>(clashesBefore.size());
    const ClassCheck after = CheckClass(competition, classNo, context);
    // Allocation only moves records from waiting to placed. The placed count rises by exactly what
    // AutoAllocate reported, and the class's record count is unchanged.
    EXPECT_EQ(after.placed, before.placed + placed) << context;
    EXPECT_EQ(after.placed + after.waiting, before.placed + before.waiting) << context;
    EXPECT_EQ(model.Entered(), after.placed) << context;
    EXPECT_EQ(model.Free(), model.Places() - after.placed) << context;
    // Places covers the whole shape, even when the table was built for round "1" alone.
    EXPECT_EQ(model.Places(), model.Shape().rounds * model.Shape().fires * model.Shape().perFire) << context;
    // With 3 records still waiting, for example, the caption reads " Un-Allocated ( 3 )".
    EXPECT_EQ(model.UnallocatedCaption(), " Un-Allocated ( " + std::to_string(after.waiting) + " )") << context;
    EXPECT_LE(after.placed, model.Places()) << context;

    const std::multiset<std::string> clashesAfter = ScanLines(model);
    // std::includes needs sorted ranges, which multisets are. The lines after must be a
    // sub-multiset of those before, so allocation may keep or remove clashes but may not add one,
    // nor repeat a line more often than before.
    EXPECT_TRUE(std::includes(clashesBefore.begin(), clashesBefore.end(), clashesAfter.begin(), clashesAfter.end()))
        << context << ": the allocation made a clash";
  }
  // Each total is printed in the other's message, so a failure shows both.
  EXPECT_GT(placedInAll, 200) << clashesInAll;
  EXPECT_GT(clashesInAll, 50) << placedInAll;
}

}  // namespace
}  // namespace quenchel
