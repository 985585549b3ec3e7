/*
 * Fills a Competition with generated records drawn from one seeded generator. Classes come first,
 * each with a plan of counts and its round, forge and horse records; then competitor names and
 * records; then one schedule record per drawn competitor and class pair. Plans are kept in class
 * order so the schedule pass can draw rounds, fires and positions within each class's counts.
 * Because everything comes from one sequence in a fixed order, a seed always gives the same
 * competition, and adding or moving any draw changes every record after it.
 */
#include "support/random_schedule.h"

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "schedule/horse_feet.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::array<const char*, 8> kFirstNames{"Ann", "Bob", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal"};
constexpr std::array<const char*, 8> kLastNames{"Smith", "Hall", "Moss", "Reed", "Lowe", "Pike", "Ward", "Cole"};
constexpr std::array<const char*, 4> kTeams{"Reds", "Blues", "Greens", ""};
// Two days of one week and the same weekday a week later.
constexpr std::array<const char*, 3> kDates{"15/02/2007", "16/02/2007", "22/02/2007"};

// Turns minutes into HH:MM, with the hour wrapping at 24; for example, 450 gives "07:30".
std::string Clock(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

struct ClassPlan {
  int rounds, fires, perFire, horses;
};

}  // namespace

void FillRandomSchedule(Competition& competition, std::mt19937& random, const RandomScheduleShape& shape) {
  // Gives a number in 0..n-1 by modulo, so n must be above zero.
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<ClassPlan> plans;
  for (int c = 1; c <= shape.classes; ++c) {
    const ClassPlan plan{1 + below(3), 1 + below(4), 1 + below(3), below(4)};
    plans.push_back(plan);
    const std::string cls = std::to_string(c);
    // One of the four drawn prep times is empty.
    const char* prep = std::array{"00:00", "00:10", "", "00:30"}[static_cast<std::size_t>(below(4))];
    competition.ClassList.AddSorted(MakeRecord(
        {cls, "Class " + cls, "4", std::to_string(plan.rounds), std::to_string(plan.fires), std::to_string(plan.horses),
         "", "", prep, "", "", "Ring", "", std::to_string(plan.perFire), below(2) ? "Y" : "N", "", "", "",
         below(2) ? "1" : "0", below(2) ? "1" : "0"}));
    for (int r = 1; r <= plan.rounds; ++r) {
      if (below(8) == 0) continue;  // no round record: the round cannot be timed
      // One start in six is midnight; the others fall from 07:00 to 11:30 in half hours. The
      // finish is 30 to 120 minutes later, so a draw of 3 gives a start of 510, which is 08:30.
      const int start = below(6) == 0 ? 0 : 7 * 60 + below(10) * 30;
      const int finish = start + 30 + below(4) * 30;
      const std::string date = kDates[static_cast<std::size_t>(below(3))];
      competition.RoundList.AddSorted(MakeRecord({cls, std::to_string(r), Clock(start), Clock(finish), "", "",
                                                  date + " " + Clock(start) + ":00"}));
    }
    // A fire number is left without a forge record one time in five.
    for (int f = 1; f <= plan.fires; ++f)
      if (below(5) != 0) competition.ForgeList.AddSorted(MakeRecord({cls, std::to_string(f), "Forge " + std::to_string(f)}));
    for (int h = 1; h <= plan.horses; ++h)
      competition.HorseList.AddSorted(MakeRecord({cls, std::to_string(h), std::string("Horse ") + char('A' + h - 1),
                                                  "", "", "", "", "", std::to_string(1 + below(plan.fires))}));
  }

  std::vector<std::string> names;
  for (int i = 0; i < shape.competitors; ++i) {
    const std::string first = kFirstNames[static_cast<std::size_t>(i % 8)];
    // The first name cycles with i and the last name with i/8. From 64 on, the suffix keeps names
    // distinct: i=70 gives "Gus Smith1".
    const std::string last = std::string(kLastNames[static_cast<std::size_t>(i / 8 % 8)]) + (i >= 64 ? std::to_string(i / 64) : "");
    names.push_back(first + " " + last);
  }
  for (int i = 0; i < shape.competitors; ++i) {
    const std::size_t space = names[static_cast<std::size_t>(i)].find(' ');
    // A third of competitors have no striker; the others name any competitor, which may be
    // themselves.
    const std::string striker = below(3) == 0 ? "" : names[static_cast<std::size_t>(below(shape.competitors))];
    competition.CompetitorList.AddSorted(MakeRecord({std::to_string(501 + i), names[static_cast<std::size_t>(i)].substr(0, space),
                                                     names[static_cast<std::size_t>(i)].substr(space + 1),
                                                     kTeams[static_cast<std::size_t>(below(4))], striker}));
  }

  std::set<std::tuple<int, int, int, int>> taken;
  for (int i = 0; i < shape.competitors; ++i) {
    const std::string number = std::to_string(501 + i);
    // This lookup cannot fail, because each number was added in the loop above.
    const DSNode& competitor = *competition.CompetitorList.FindKey(number);
    for (int c = 1; c <= shape.classes; ++c) {
      if (below(3) == 0) continue;
      const ClassPlan& plan = plans[static_cast<std::size_t>(c - 1)];
      const std::string cls = std::to_string(c);
      // The record starts unplaced, with cell 4 copied from the competitor's striker.
      DSNode record = MakeRecord({number, cls, "", "", competitor.Cell(4), "N"});
      if (below(4) == 0) record.SetCell(4, names[static_cast<std::size_t>(below(shape.competitors))]);
      const int r = 1 + below(plan.rounds), f = 1 + below(plan.fires), p = 1 + below(plan.perFire);
      // When untidy, the insert is skipped by short-circuiting and no places are kept. When tidy,
      // a clash on class, round, fire and position leaves the record unplaced.
      const bool placed = below(2) == 0 && (shape.untidy || taken.insert({c, r, f, p}).second);
      if (placed) {
        record.SetCell(2, std::to_string(r));
        record.SetCell(3, std::to_string(f));
        record.SetCell(5, "Y");
        // Position 1 is written as "1", "" or "0".
        record.SetCell(12, p == 1 ? std::array{"1", "", "0"}[static_cast<std::size_t>(below(3))] : std::to_string(p));
        // A round without a record leaves the placed entry with no times.
        if (const DSNode* round = competition.RoundList.FindKey2(cls, std::to_string(r))) {
          record.SetCell(6, round->Cell(2));
          record.SetCell(7, round->Cell(3));
          // The first ten characters of the round's cell 6 are its dd/mm/yyyy date.
          const std::string date(round->Cell(6).substr(0, 10));
          const std::string startTime(round->Cell(2));
          // Midnight gives the date alone; a few entries are untimed.
          record.SetCell(9, startTime == "00:00" ? date : date + " " + startTime + ":00");
          record.SetCell(10, date + " " + std::string(round->Cell(3)) + ":00");
          if (below(10) == 0) record.SetCell(9, "");
        }
        // Horses are tried in order, each with one random foot. When tidy, a held foot moves on to
        // the next horse. If no foot is free, or the class has no horses, cell 8 stays empty.
        for (int h = 1; h <= plan.horses; ++h) {
          DSNode* horse = competition.HorseList.FindKey2(cls, std::to_string(h));
          const int foot = below(4);
          if (!horse->Cell(4 + foot).empty() && !shape.untidy) continue;
          horse->SetCell(4 + foot, number);
          record.SetCell(8, FootText(h, foot, horse->Cell(2)));
          break;
        }
      } else if (below(4) == 0) {
        // Unplaced, with the times of an earlier placement left behind.
        record.SetCell(9, "15/02/2007 09:00:00");
        record.SetCell(10, "15/02/2007 10:00:00");
      }
      competition.ScheduleList.AddSorted(record);
    }
  }
}

}  // namespace quenchel
