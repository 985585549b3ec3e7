/*
 * Converts schedule date-times between whole seconds counted from the base date and their display
 * texts. DayOf splits a value into a day number by floor division, and DateTimeText and WeekdayOf
 * turn that day into a calendar date. ParseDateTime reads the first ten characters as a date
 * through ParseDate and the rest through ParseTimeOfDay, which reads each field with SmallNumber.
 */
#include "schedule/date_time_text.h"

#include <cstdio>

#include "store/date_values.h"

namespace quenchel {

namespace {

using namespace std::chrono;

constexpr sys_days kBaseDate = sys_days{year{1899} / December / 30};

// Floor division: a negative value lies on a day before the base date.
long long DayOf(DateTimeSeconds value) noexcept {
  // Example: -1 gives -((1 + 86399) / 86400) = -1, the day before; 86399 gives 0.
  return value >= 0 ? value / kSecondsPerDay : -((-value + kSecondsPerDay - 1) / kSecondsPerDay);
}

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// One or two digits, as a number; none when there are none or more.
std::optional<int> SmallNumber(std::string_view text) noexcept {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string DateTimeText(DateTimeSeconds value) {
  const long long day = DayOf(value);
  // The seconds within the day, from 0 to 86399 even for negative values. Example: 117000 is day 1
  // and second 30600, written "08:30:00" after the date.
  const int second = static_cast<int>(value - day * kSecondsPerDay);
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", second / 3600 % 24, second / 60 % 60, second % 60);
  // On the base date only the time is written, which ParseDateTime reads back as a bare time.
  if (day == 0) return time;
  const std::string date = FormatDate(year_month_day{kBaseDate + days{day}});
  if (second == 0) return date;
  return date + " " + time;
}

std::optional<DateTimeSeconds> ParseTimeOfDay(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const std::size_t firstColon = text.find(':');
  if (firstColon == std::string_view::npos) return std::nullopt;
  const std::string_view hourText = text.substr(0, firstColon);
  const std::string_view rest = text.substr(firstColon + 1);
  const std::size_t secondColon = rest.find(':');
  const std::string_view minuteText = rest.substr(0, secondColon);
  // Without a second colon the whole rest is the minutes, and the seconds default to "00".
  const std::string_view secondText = secondColon == std::string_view::npos ? "00" : rest.substr(secondColon + 1);
  // The hour may have one digit (" 8:00"); minutes and seconds always have two.
  if (minuteText.size() != 2 || secondText.size() != 2) return std::nullopt;
  const std::optional<int> hours = SmallNumber(hourText);
  const std::optional<int> minutes = SmallNumber(minuteText);
  const std::optional<int> seconds = SmallNumber(secondText);
  if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  return *hours * 3600LL + *minutes * 60LL + *seconds;
}

std::optional<DateTimeSeconds> ParseDateTime(std::string_view text) {
  const std::string_view datePart = text.substr(0, 10);
  const std::optional<year_month_day> date = ParseDate(datePart);
  // When the first ten characters are not a date, the whole text is tried as a time, which lands
  // on the base date.
  if (!date) return ParseTimeOfDay(text);
  const DateTimeSeconds dayStart = (sys_days{*date} - kBaseDate).count() * kSecondsPerDay;
  if (text.size() == 10) return dayStart;
  // A blank must follow the date; ParseTimeOfDay then skips any further leading blanks.
  if (text[10] != ' ') return std::nullopt;
  const std::optional<DateTimeSeconds> time = ParseTimeOfDay(text.substr(11));
  if (!time) return std::nullopt;
  return dayStart + *time;
}

std::chrono::weekday WeekdayOf(DateTimeSeconds value) { return weekday{kBaseDate + days{DayOf(value)}}; }

}  // namespace quenchel
