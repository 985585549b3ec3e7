#pragma once
// Comma- or semicolon-separated text as spreadsheets write it: fields in double quotes may
// hold separators, line breaks and doubled quotes; lines end in CR LF, LF or CR.

#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

using CsvRecord = std::vector<std::string>;

// The separator the first line uses: a semicolon when it holds more semicolons than
// commas outside quotes, otherwise a comma.
char CsvSeparatorOf(std::string_view text) noexcept;

// Every record, one per line (a quoted line break does not end one). A quote inside an
// unquoted field is kept as it is; a quoted field runs to its closing quote, and what
// follows that quote up to the next separator is kept after it. A last line without a
// line end is a record too; an empty text has no records.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator);

}  // namespace quenchel
