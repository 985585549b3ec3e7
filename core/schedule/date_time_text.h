#pragma once
// Date-time values of the schedule (TD Start, TD Finish) as whole seconds from the base
// date 30/12/1899, and their texts: "dd/mm/yyyy hh:mm:ss", the date alone at exactly
// midnight, the time alone on the base date. Whole seconds keep every comparison exact,
// so no rounding decides whether two touching times clash.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quenchel {

using DateTimeSeconds = long long;
inline constexpr DateTimeSeconds kSecondsPerDay = 24 * 60 * 60;

// The text of a value, parsed back exactly by ParseDateTime. The base date's midnight
// (value 0) has neither part and reads "00:00:00".
std::string DateTimeText(DateTimeSeconds value);

// A date "dd/mm/yyyy", a time "h:mm", "hh:mm" or "hh:mm:ss" (leading blanks allowed), or a
// date, one blank and a time. None for any other text, a day that does not exist or a
// time outside the day.
std::optional<DateTimeSeconds> ParseDateTime(std::string_view text);
// A time of day alone, as seconds since midnight; none for anything else.
std::optional<DateTimeSeconds> ParseTimeOfDay(std::string_view text);

// The day of the week the value falls on.
std::chrono::weekday WeekdayOf(DateTimeSeconds value);

}  // namespace quenchel
