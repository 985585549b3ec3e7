/*
 * Splits spreadsheet text into records of fields. CsvSeparatorOf counts commas and semicolons on
 * the first line outside quotes. ParseCsv walks the text once with a single cursor; each pass of
 * its loop reads one field as an optional quoted part plus any unquoted rest, and the character
 * after it either continues the record or closes it.
 */
#include "store/csv_text.h"

namespace quenchel {

char CsvSeparatorOf(std::string_view text) noexcept {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;  // a doubled quote flips twice
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  // A tie, including a line with neither character, gives a comma.
  return semicolons > commas ? ';' : ',';
}

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  std::size_t at = 0;
  const std::size_t size = text.size();
  while (at < size) {
    // One field, starting at `at`.
    if (text[at] == '"') {
      ++at;
      while (at < size) {
        const char c = text[at++];
        if (c != '"') {
          field.push_back(c);
        } else if (at < size && text[at] == '"') {
          field.push_back('"');
          ++at;
        } else {
          break;
        }
      }
    }
    while (at < size && text[at] != separator && text[at] != '\n' && text[at] != '\r') field.push_back(text[at++]);
    record.push_back(std::move(field));
    field.clear();
    if (at >= size) break;
    const char ending = text[at++];
    if (ending == separator) {
      // A separator at the very end still opens an (empty) last field.
      if (at >= size) record.emplace_back();
      continue;
    }
    // CR LF counts as one line end. An empty line still yields a record holding one empty field.
    if (ending == '\r' && at < size && text[at] == '\n') ++at;
    records.push_back(std::move(record));
    record.clear();
  }
  if (!record.empty()) records.push_back(std::move(record));
  return records;
}

}  // namespace quenchel
