/*
 * Checks how the free-feet listing for one class is built from its horse records. It covers which
 * horses and feet appear, the filter to one fire, and the two orders chosen by the class record's
 * sort setting: sorted, or with the first horse's feet shuffled. It also covers the
 * first-free-foot shortcut. A seeded random source makes the shuffled order repeatable, and a last
 * test pins the bounds and repeatability of that source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/random_numbers.h"
#include "schedule/horse_feet.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Feet = std::vector<std::string>;

// Class 1 has two horses (H = 2) and a third beyond H: horse 1 at fire 1 with its right
// fore held, horse 2 at fire 2, horse 3 at fire 1 with every foot free. Horse 1 of
// class 2 must never show.
class FreeFeetTest : public ::testing::Test {
 protected:
  FreeFeetTest() {
    SetSortFeet("Y");
    // A foot cell holding "0" counts as free, so horse 1 still lists its left hind; only the "501"
    // takes a foot out.
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A", "", "", "501", "0", "", "1"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "2", "Horse B", "", "502", "503", "504", "", "2"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "3", "Horse C", "", "", "", "", "", "1"}));
    competition.HorseList.AddSorted(MakeRecord({"2", "1", "Other", "", "", "", "", "", "1"}));
  }
  // Cell 14 carries the sort setting the listing reads: "Y" sorts, and "N" shuffles the first
  // horse's feet, as the tests below show.
  void SetSortFeet(const char* sortFeet) {
    competition.ClassList.Update(MakeRecord({"1", "Open", "4", "1", "2", "2", "", "", "", "", "", "", "", "1", sortFeet}));
  }
  Competition competition;
  // A fixed seed keeps the shuffled order the same on every run.
  SeededRandom random{7};
};

TEST_F(FreeFeetTest, SortedFeetListEveryFreeFootInHorseAndFootOrder) {
  // With the last argument false, horses at every fire are listed, so horse 2 at fire 2 shows here
  // and horse 3 beyond the count of two is listed too, while class 2's horse never is; passing
  // true, as the next call does, keeps only the given fire's horses.
  EXPECT_EQ(ListFreeFeet(competition, random, 1, 1, false),
            (Feet{" 1 LF Horse A", " 1 LH Horse A", " 1 RH Horse A", " 2 RH Horse B", " 3 LF Horse C",
                  " 3 RF Horse C", " 3 LH Horse C", " 3 RH Horse C"}));
  EXPECT_EQ(ListFreeFeet(competition, random, 1, 2, true), (Feet{" 2 RH Horse B"}));
  // The first free foot is the head of the one-fire list; a fire with no horse, or a class without
  // horses, gives the empty string.
  EXPECT_EQ(FirstFreeFoot(competition, random, 1, 1), " 1 LF Horse A");
  EXPECT_EQ(FirstFreeFoot(competition, random, 1, 2), " 2 RH Horse B");
  EXPECT_EQ(FirstFreeFoot(competition, random, 1, 3), "");
  EXPECT_EQ(FirstFreeFoot(competition, random, 9, 1), "");
}

TEST_F(FreeFeetTest, AHorseMissingWithinTheCountIsSkippedButTheListStopsAtAGapBeyondIt) {
  // Removing horse 1 leaves a gap inside the count of two, which is stepped over; horse 4 is
  // absent beyond the count, so horse 5 after it never shows.
  competition.HorseList.Remove(competition.HorseList.FindKey2("1", "1"));
  competition.HorseList.AddSorted(MakeRecord({"1", "5", "Horse E", "", "", "", "", "", "1"}));
  const Feet feet = ListFreeFeet(competition, random, 1, 1, true);
  EXPECT_EQ(feet.front(), " 3 LF Horse C");
  EXPECT_EQ(std::count_if(feet.begin(), feet.end(), [](const std::string& f) { return f.find("Horse E") != f.npos; }),
            0);
}

TEST_F(FreeFeetTest, UnsortedFeetShuffleOnlyTheFirstHorsesFeet) {
  SetSortFeet("N");
  std::set<std::string> firsts;
  // Forty runs of the seeded source are enough for each of horse 1's three free feet to lead at
  // least once, which the final set size checks.
  for (int run = 0; run < 40; ++run) {
    const Feet feet = ListFreeFeet(competition, random, 1, 1, true);
    ASSERT_EQ(feet.size(), 7u);
    EXPECT_EQ(std::set<std::string>(feet.begin(), feet.begin() + 3),
              (std::set<std::string>{" 1 LF Horse A", " 1 LH Horse A", " 1 RH Horse A"}));
    EXPECT_EQ(Feet(feet.begin() + 3, feet.end()),
              (Feet{" 3 LF Horse C", " 3 RF Horse C", " 3 LH Horse C", " 3 RH Horse C"}));
    firsts.insert(feet.front());
  }
  EXPECT_EQ(firsts.size(), 3u) << "every free foot of the first horse comes first sometimes";
}

TEST(SeededRandom, ChoosesBelowTheBoundAndZeroForNone) {
  SeededRandom random(1);
  // Zero and negative bounds give 0 rather than failing.
  for (const int n : {0, -3}) EXPECT_EQ(random.Below(n), 0);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = random.Below(5);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 5);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 5u);
  // Two sources built with one seed yield the same sequence.
  SeededRandom again(1);
  SeededRandom same(1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(again.Below(1000), same.Below(1000));
}

}  // namespace
}  // namespace quenchel
