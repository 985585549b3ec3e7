#pragma once
// The competitor list as a CSV file: UTF-8, fields quoted only where needed (a comma, a
// double quote, CR or LF; quotes doubled), CRLF line ends, a heading line, then one line
// per competitor in list order.

#include <string>
#include <string_view>

namespace quenchel {

class Competition;

inline constexpr std::string_view kCompetitorCsvHeading =
    "Number,First name,Last name,Team,Striker,Address 1,Address 2,Address 3,Address 4,Address 5,"
    "Telephone 1,Telephone 2,Classes";

// One field, quoted when it must be.
std::string CsvField(std::string_view text);

// The whole file. Classes: the numbers of the classes the competitor is entered in, in
// class list order, separated by single blanks.
std::string CompetitorCsv(const Competition& competition);

}  // namespace quenchel
