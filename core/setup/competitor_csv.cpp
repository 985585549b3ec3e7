/*
 * Builds the CSV file text: cells 0 to 11 of each competitor record, converted from Windows-1252
 * to UTF-8 and passed through CsvField, then a Classes field derived from score records.
 */
#include "setup/competitor_csv.h"

#include <vector>

#include "scoring/score_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/cp1252.h"

namespace quenchel {

std::string CsvField(std::string_view text) {
  // A field with none of the four characters passes unchanged. For example, Smith, "Jo" becomes
  // "Smith, ""Jo""" with the outer quotes added.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CompetitorCsv(const Competition& competition) {
  constexpr std::string_view kLineEnd = "\r\n";
  constexpr int kLastTextCell = 11;  // number, names, team, striker, 5 addresses, 2 telephones
  std::vector<int> classNumbers;
  for (const DSNode& classRecord : competition.ClassList) classNumbers.push_back(ReadInt(classRecord.Cell(0)));

  std::string csv(kCompetitorCsvHeading);
  csv += kLineEnd;
  for (const DSNode& record : competition.CompetitorList) {
    for (int cell = 0; cell <= kLastTextCell; ++cell) csv.append(CsvField(Cp1252ToUtf8(record.Cell(cell)))).append(",");
    const int competitorNo = ReadInt(record.Cell(0));
    std::string classes;
    for (const int classNo : classNumbers) {
      // A competitor is entered in a class when a score record exists for it. The Classes field
      // holds only digits and blanks, so it is written unquoted and with no trailing comma.
      if (!ScoreExists(competition, classNo, competitorNo)) continue;
      if (!classes.empty()) classes += ' ';
      classes += std::to_string(classNo);
    }
    csv.append(classes).append(kLineEnd);
  }
  return csv;
}

}  // namespace quenchel
