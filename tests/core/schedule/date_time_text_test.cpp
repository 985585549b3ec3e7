/*
 * Tests the text form of date-time values held as whole seconds from the base date 30/12/1899,
 * with negative values falling before it. Writing gives day/month/year and hours:minutes:seconds,
 * dropping the time at midnight and the date on the base day. The tests check that written forms
 * read back to the same value, which short forms are accepted and which are refused, and the
 * weekday of a value.
 */
#include <gtest/gtest.h>

#include <random>

#include "schedule/date_time_text.h"

namespace quenchel {
namespace {

constexpr DateTimeSeconds kDay = kSecondsPerDay;
// 15/02/2007 is day 39128 after the base date 30/12/1899.
constexpr DateTimeSeconds k15Feb2007 = 39128 * kDay;

TEST(DateTimeText, WritesDateAndTimeDropsMidnightAndTheBaseDate) {
  struct Case {
    DateTimeSeconds value;
    const char* text;
  };
  // Values before the base write both parts. kDay alone is the day after the base and, being
  // midnight, shows only its date.
  for (const Case c : {Case{k15Feb2007 + 8 * 3600, "15/02/2007 08:00:00"},
                       Case{k15Feb2007, "15/02/2007"},
                       Case{k15Feb2007 + kDay - 1, "15/02/2007 23:59:59"},
                       Case{k15Feb2007 + kDay, "16/02/2007"},
                       Case{8 * 3600 + 30 * 60 + 5, "08:30:05"},
                       Case{0, "00:00:00"},
                       Case{-kDay + 3600, "29/12/1899 01:00:00"},
                       Case{kDay, "31/12/1899"}}) {
    EXPECT_EQ(DateTimeText(c.value), c.text) << c.value;
    EXPECT_EQ(ParseDateTime(c.text), c.value) << c.text;
  }
}

TEST(DateTimeText, ParsesTheShortFormsAndRefusesOthers) {
  EXPECT_EQ(ParseDateTime("15/02/2007 08:00"), k15Feb2007 + 8 * 3600);
  // A one-digit hour is accepted after a padding space.
  EXPECT_EQ(ParseDateTime("15/02/2007  8:00"), k15Feb2007 + 8 * 3600);
  EXPECT_EQ(ParseDateTime("8:05"), 8 * 3600 + 5 * 60);
  EXPECT_EQ(ParseTimeOfDay("00:10"), 600);
  // Refused: empty text or missing parts, a trailing space, a wrong separator, 31 April, hour 24,
  // minute 60, one-digit minutes or seconds, a bare hour, second 61, plain words, and the time
  // before the date.
  for (const char* bad : {"", "15/02/2007 ", "15/02/2007x08:00", "31/04/2007", "24:00", "08:60", "08:5", "08:00:5", "8",
                          "15/02/2007 08:00:61", "Round 1", "08:00:00 15/02/2007"})
    EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
}

TEST(DateTimeText, EveryWholeSecondValueReadsBackExactly) {
  std::mt19937 random(13);
  for (int i = 0; i < 2000; ++i) {
    // The fixed seed makes the run repeatable. Values are whole minutes below 60000 days; every
    // third one stays on the minute and the rest get random seconds.
    const DateTimeSeconds value = static_cast<DateTimeSeconds>(random() % (60000u * 24 * 60)) * 60 +
                                  (i % 3 == 0 ? 0 : static_cast<DateTimeSeconds>(random() % 60));
    ASSERT_EQ(ParseDateTime(DateTimeText(value)), value) << DateTimeText(value);
  }
}

TEST(DateTimeText, WeekdaysRunFromTheBaseDateBothWays) {
  EXPECT_EQ(WeekdayOf(0), std::chrono::Saturday);
  EXPECT_EQ(WeekdayOf(k15Feb2007 + 23 * 3600), std::chrono::Thursday);
  EXPECT_EQ(WeekdayOf(k15Feb2007 + 7 * kDay), std::chrono::Thursday);
  // One second before the base falls on the day before, so weekdays also count backwards.
  EXPECT_EQ(WeekdayOf(-1), std::chrono::Friday);
}

}  // namespace
}  // namespace quenchel
