/*
 * Builds the schedule web page as a list of text lines from the place table. The head's style
 * sheet takes the web font size from the settings, using 4 px more for h1 and 4 px less for h2.
 * The table then has a title row, a round heading block from WriteRoundHeadingRows before row 1
 * and before each change of round, and one row per place. A font size that is not a whole number
 * refuses the page with a message, and a class with no record gives an empty result.
 */
#include "schedule/schedule_web_page.h"

#include <charconv>

#include "reports/web_text.h"
#include "schedule/place_table.h"
#include "schedule/schedule_lookups.h"
#include "store/colour_tables.h"
#include "store/competition.h"
#include "store/grid.h"
#include "store/record.h"
#include "store/web_font.h"

namespace quenchel {
namespace {

// The place columns a page row shows: fire title to finish.
constexpr int kFirstPageColumn = place_col::kFireTitle;
// A page row covers columns kFireTitle through kSchedulePageColumns - 1, that is, up to column 9.
constexpr int kLastPageColumn = kSchedulePageColumns - 1;

// Joins the parts in order with nothing between them.
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts) out += part;
  return out;
}

// The whole number of a size text such as "20" or "+20"; none for anything else.
std::optional<int> WholeNumberOf(std::string_view text) {
  if (!IsWholeNumberText(text)) return std::nullopt;
  // std::from_chars takes no leading '+', so it is dropped first: "+20" is read as 20.
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters (stop short of end) and values out of int range both give none.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Adds four lines: the row opening, a cell spanning the page's full width, the content, and the
// row closing. The content supplies its own closing </td>.
void AddSpanningRow(WebPageLines& lines, std::string content) {
  lines.emplace_back("<tr>");
  lines.push_back(Concat({"<td colspan=\"", std::to_string(kSchedulePageColumns), "\">"}));
  lines.push_back(std::move(content));
  lines.emplace_back("</tr>");
}

// One cell of a place row or of the column heading row.
std::string CellLine(std::string_view text, int column) {
  // The fire title is indented by three non-breaking spaces. Other empty cells get one, so that no
  // cell is left blank.
  if (column == kFirstPageColumn) return Concat({"<td><p>&nbsp;&nbsp;&nbsp;", HtmlText(text), "</p></td>"});
  if (text.empty()) return "<td><p>&nbsp;</p></td>";
  return Concat({"<td><p>", HtmlText(text), "</p></td>"});
}

void AddTableRow(const Grid& table, int row, WebPageLines& lines) {
  lines.emplace_back("<tr>");
  for (int column = kFirstPageColumn; column <= kLastPageColumn; ++column)
    lines.push_back(CellLine(table.Cell(column, row), column));
  lines.emplace_back("</tr>");
}

}  // namespace

std::string BadWebFontSizeText(std::string_view size) {
  return Concat({"'", size, "' is not a valid integer value"});
}

int WriteRoundHeadingRows(const Grid& placeTable, WebPageLines& lines, int nextIndex, std::string_view sizeLarger,
                          std::string_view className, std::string_view roundLine) {
  WebPageLines block;
  // This sized h1 opening is shared by the blank first heading and the round line.
  const std::string h1Sized = Concat({"<h1 Font-size: ", sizeLarger, "px; align=\"center\">"});
  AddSpanningRow(block, Concat({h1Sized, "    ", "</h1></td>"}));
  AddSpanningRow(block, Concat({"<h1 align=\"center\">", HtmlText(className), "</h1></td>"}));
  AddSpanningRow(block, Concat({"<h2 Font-size: ", sizeLarger, "px; align=\"center\">", kSchedulePageNote,
                                "</h2></td>"}));
  AddSpanningRow(block, "<h1 align=\"center\"></h1></td>");
  AddSpanningRow(block, "<h2 align=\"center\">&nbsp;</h2></td>");
  AddSpanningRow(block, Concat({h1Sized, HtmlText(roundLine), "</h1></td>"}));
  AddSpanningRow(block, "<h2 align=\"center\">&nbsp;</h2></td>");
  // Row 0 of the place table holds the column headings.
  AddTableRow(placeTable, 0, block);

  // A negative index is treated as 0. The block then overwrites lines from that index and extends
  // the list as needed. For example, with 50 lines and nextIndex 50 the block is simply appended,
  // and the return is 50 plus the block's size.
  const auto first = static_cast<std::size_t>(nextIndex < 0 ? 0 : nextIndex);
  if (lines.size() < first + block.size()) lines.resize(first + block.size());
  for (std::size_t i = 0; i < block.size(); ++i) lines[first + i] = std::move(block[i]);
  return static_cast<int>(first + block.size());
}

ScheduleWebPage BuildScheduleWebPage(const Competition& competition, const Grid& placeTable,
                                     const LocalDateTime& created) {
  using namespace place_col;
  const DSNode* classRecord = ClassRecord(competition, competition.state.ActiveClass);
  if (classRecord == nullptr) return {};
  const Settings& settings = competition.settings;
  const std::optional<int> size = WholeNumberOf(settings.WebFontSize);
  if (!size) return {std::nullopt, BadWebFontSizeText(settings.WebFontSize)};

  const std::string className = classRecord->CellString(class_setting_cell::kName);
  const std::string& sizeText = settings.WebFontSize;
  // For a size of "20", h1 is 24px and h2 is 16px; p uses the size text as it was typed.
  const std::string larger = std::to_string(*size + 4);
  const std::string smaller = std::to_string(*size - 4);
  const std::string_view textColour = TextColourCode(settings.WebFontColour);
  const std::string_view backColour = BackgroundColourCode(settings.WebBackColour);
  constexpr std::string_view kBoldUpright = "; font-style : normal;  font-weight: bold;    font-size: ";

  WebPageLines lines;
  lines.emplace_back("<!DOCTYPE html>");
  lines.emplace_back("<html>");
  lines.emplace_back("<head>");
  lines.emplace_back("<meta charset=\"utf-8\">");
  lines.push_back(Concat({"<Title>", HtmlText(className), "</title>"}));
  lines.emplace_back("<meta name=\"keywords\" content=\"QUENCHEL,Farriery,Competition,Results,Schedule,Score\"> ");
  lines.emplace_back("<meta name=\"description\" content=\"Farriery Competition Schedule Produced by QUENCHEL\">  ");
  lines.emplace_back("<style>");
  lines.push_back(
      Concat({"html *{ line-height: 1.25;  font-family:", WebFontNameForPage(settings.WebFontName), ";margin:0;}"}));
  lines.push_back(Concat({"h1{color : #", textColour, ";  font-weight: bold;    font-size: ", larger, "px; } "}));
  lines.push_back(Concat({"h1{color : #", textColour, kBoldUpright, larger, "px; } "}));
  lines.push_back(Concat({"h2{color : #", textColour, kBoldUpright, smaller, "px; } "}));
  lines.push_back(Concat({"p {color : #", textColour, kBoldUpright, sizeText, "px; } "}));
  lines.push_back(Concat({"Body{background-color: #", backColour, ";}"}));
  lines.emplace_back("</style>");
  lines.emplace_back("</head>");
  lines.emplace_back("<body>");
  lines.emplace_back(
      "<table padding-top= 0px; padding-bottom= 0px; border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
      "height=\"30%\"  width=\"100%\"> ");
  AddSpanningRow(lines, Concat({"<h1 Font-size: ", larger, "px; align=\"center\">",
                                HtmlText(competition.state.CompetitionTitle), "</h1></td>"}));

  // Row 0 holds the headings, so the place rows run 1..RowCount-1. A table with only row 0 yields
  // no round block.
  const int last = placeTable.RowCount() - 1;
  for (int row = 1; row <= last; ++row) {
    // Row 1 always gets a heading block, whatever its round cell holds.
    if (row == 1) {
      const std::string roundLine =
          Concat({"   Round : ", placeTable.Cell(kRound, 1), ",   Start : ", placeTable.Cell(kStart, 1),
                  ",   Finish : ", placeTable.Cell(kFinish, 1), ",   Date : ", placeTable.Cell(kDate, 1)});
      WriteRoundHeadingRows(placeTable, lines, static_cast<int>(lines.size()), larger, className, roundLine);
    }
    AddTableRow(placeTable, row, lines);
    if (row < last) {
      const std::string_view nextRound = placeTable.Cell(kRound, row + 1);
      // A new block goes in only when the next row has a round that differs from this one. If rows
      // 1 to 6 are round 1 and row 7 is round 2, the block comes after row 6; an empty round cell
      // starts no block.
      if (!nextRound.empty() && nextRound != placeTable.Cell(kRound, row)) {
        const std::string roundLine =
            Concat({"Round : ", nextRound, ",   Start : ", placeTable.Cell(kStart, row + 1), ",   End : ",
                    placeTable.Cell(kFinish, row + 1), ",   Date : ", placeTable.Cell(kDate, row + 1)});
        WriteRoundHeadingRows(placeTable, lines, static_cast<int>(lines.size()), larger, className, roundLine);
      }
    }
  }
  // The closing block of the report pages is appended after the last place row, before the table
  // closes.
  WriteWebPageClosingRows(lines, static_cast<int>(lines.size()), kSchedulePageColumns, created);
  lines.emplace_back("</table>");
  lines.emplace_back("</body>");
  lines.emplace_back("</html>");
  lines.emplace_back("");
  // An empty error together with lines means the page was built.
  return {std::move(lines), {}};
}

}  // namespace quenchel
