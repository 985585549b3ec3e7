#pragma once
// The schedule as one self-contained HTML page: an inline style sheet from the web
// settings, the competition title, and for every round a heading block followed by one
// table row per place, closed by the common closing block of the report pages. Text taken
// from the competition is escaped and the page is UTF-8.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "reports/web_page.h"

namespace quenchel {

class Competition;
class Grid;

// The colspan of full-width rows: the PlaceTable's 14 columns less 4.
inline constexpr int kSchedulePageColumns = 10;
inline constexpr std::string_view kSchedulePageNote = "Please Note: Details may change at short notice";

struct ScheduleWebPage {
  // The page; none when it could not be built.
  std::optional<WebPageLines> lines;
  // Why not, for the user: a web font size that is not a whole number. Empty when the
  // active class has no record (nothing to say: the schedule form is never open then).
  std::string error;
};

// The message of a web font size that cannot be read as a whole number.
std::string BadWebFontSizeText(std::string_view size);

// Builds the page of the PlaceTable as the schedule form shows it (all rounds or one).
ScheduleWebPage BuildScheduleWebPage(const Competition& competition, const Grid& placeTable,
                                     const LocalDateTime& created);

// Appends the heading block of one round (seven full-width rows and the column heading
// row, 38 lines) and returns the index after its last line.
int WriteRoundHeadingRows(const Grid& placeTable, WebPageLines& lines, int nextIndex, std::string_view sizeLarger,
                          std::string_view className, std::string_view roundLine);

}  // namespace quenchel
