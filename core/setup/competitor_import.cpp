/*
 * Reads a CSV file of competitors into a CompetitorImport checked against a competition, and
 * applies an importable one. ImportReader removes a UTF-8 byte order mark, notes whether the text
 * is valid UTF-8, and parses it with a detected separator. The heading maps field positions to
 * columns. Each non-empty record becomes a Row. Numbers, names and strikers are then checked
 * across all rows, and the problems are sorted by row and column. ApplyCompetitorImport adds new
 * teams, then competitors in number order, each with an empty score and a schedule entry for every
 * class. A reader is for one use, because Read moves its result out.
 */
#include "setup/competitor_import.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "schedule/schedule_lookups.h"
#include "schedule/schedule_records.h"
#include "scoring/score_records.h"
#include "setup/edit_team_form.h"
#include "setup/team_records.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/cp1252.h"
#include "store/csv_text.h"
#include "store/record.h"

namespace quenchel {

namespace {

// ImportColumnName indexes this array by the enum value, so its order follows ImportColumn.
constexpr std::array<std::string_view, kImportColumnCount> kColumnNames = {
    "Number",    "First name", "Last name", "Team",      "Striker",     "Address 1",   "Address 2",
    "Address 3", "Address 4",  "Address 5", "Telephone 1", "Telephone 2", "Classes"};

// Headings with their blanks removed and in lower case, and the column each names.
struct Synonym {
  std::string_view heading;
  ImportColumn column;
};
// Keys must be lower case with no blanks, because ImportColumnOf folds headings that way first;
// for example, "Comp No." becomes "compno.". Several headings map to one column, so a file with
// both "Tel" and "Telephone 1" names that column twice.
constexpr std::array<Synonym, 37> kSynonyms{{
    {"number", ImportColumn::Number},        {"no", ImportColumn::Number},
    {"no.", ImportColumn::Number},           {"compno", ImportColumn::Number},
    {"compno.", ImportColumn::Number},       {"competitornumber", ImportColumn::Number},
    {"first", ImportColumn::FirstName},      {"firstname", ImportColumn::FirstName},
    {"forename", ImportColumn::FirstName},   {"last", ImportColumn::LastName},
    {"lastname", ImportColumn::LastName},    {"surname", ImportColumn::LastName},
    {"team", ImportColumn::Team},            {"striker", ImportColumn::Striker},
    {"defaultstriker", ImportColumn::Striker}, {"address1", ImportColumn::Address1},
    {"address2", ImportColumn::Address2},    {"address3", ImportColumn::Address3},
    {"address4", ImportColumn::Address4},    {"address5", ImportColumn::Address5},
    {"add1", ImportColumn::Address1},        {"add2", ImportColumn::Address2},
    {"add3", ImportColumn::Address3},        {"add4", ImportColumn::Address4},
    {"add5", ImportColumn::Address5},        {"telephone", ImportColumn::Telephone1},
    {"telephone1", ImportColumn::Telephone1}, {"telephone2", ImportColumn::Telephone2},
    {"phone", ImportColumn::Telephone1},     {"phone1", ImportColumn::Telephone1},
    {"phone2", ImportColumn::Telephone2},    {"tel", ImportColumn::Telephone1},
    {"tel1", ImportColumn::Telephone1},      {"tel2", ImportColumn::Telephone2},
    {"classes", ImportColumn::Classes},      {"class", ImportColumn::Classes},
    {"classesentered", ImportColumn::Classes},
}};

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Only spaces and tabs count as blanks. Trimming leaves CR and LF for LineBreaksAsBlanks.
bool IsBlank(char c) noexcept { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) noexcept {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The competition file writes a line break inside a text as a blank; the import stores it
// so at once, so that what the preview shows is what is saved.
std::string LineBreaksAsBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A CRLF pair becomes one blank, and a lone CR or LF becomes one blank each; for example,
    // "a\r\nb" becomes "a b".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
  return out;
}

// The separator keeps names apart that a blank would join, so ("Ann B", "Lee") and ("Ann", "B
// Lee") give different keys. Case counts.
std::string NameKey(std::string_view first, std::string_view last) {
  std::string key(first);
  key.push_back('\x1F');
  key.append(last);
  return key;
}

std::string Quoted(std::string_view utf8) { return "'" + std::string(utf8) + "'"; }

// Reads the rows of one file against one competition.
class ImportReader {
 public:
  ImportReader(const Competition& competition, std::string_view csv) : competition_(competition) {
    // The mark is removed before the UTF-8 check and the parse, so it cannot stick to the first
    // heading.
    if (csv.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) csv.remove_prefix(kUtf8ByteOrderMark.size());
    utf8_ = IsValidUtf8(csv);
    records_ = ParseCsv(csv, CsvSeparatorOf(csv));
  }

  CompetitorImport Read() {
    if (records_.empty()) {
      // An empty file gives just this problem and no competitors.
      Problem(1, ImportColumn::Number, "row 1: the file is empty");
      return std::move(result_);
    }
    // Heading problems stop here, before any row is read.
    if (!ReadHeading()) return std::move(result_);
    // Must run before the rows are read, because ReadRow checks classes and teams against what it
    // collects.
    CollectCompetition();
    std::vector<Row> rows;
    rows.reserve(records_.size());
    for (std::size_t i = 1; i < records_.size(); ++i) {
      if (IsEmptyRecord(records_[i])) continue;
      // Row numbers count CSV records, heading as row 1, so skipped empty records still use up a
      // number. A record holding a quoted line break is one row.
      rows.push_back(ReadRow(records_[i], static_cast<int>(i) + 1));
    }
    CheckNumbers(rows);
    CheckNames(rows);
    CheckStrikers(rows);
    // Stable, so several problems on the same row and column keep the order they were found in.
    // Heading problems come first, at row 1.
    std::stable_sort(result_.problems.begin(), result_.problems.end(),
                     [](const ImportProblem& a, const ImportProblem& b) {
                       return a.row != b.row ? a.row < b.row : a.column < b.column;
                     });
    for (Row& row : rows) result_.competitors.push_back(std::move(row.competitor));
    // Only when nothing else is reported: a file with problems but no competitors gets no extra
    // message.
    if (result_.competitors.empty() && result_.problems.empty())
      Problem(1, ImportColumn::Number, "row 1: the file holds no competitors below its heading");
    return std::move(result_);
  }

 private:
  struct Row {
    ImportedCompetitor competitor;
    std::string numberText;  // as given, trimmed (Windows-1252)
    // True for any non-empty number text, even an invalid one, so such a row is never given an
    // automatic number.
    bool numberGiven = false;
    bool numberValid = false;
  };

  void Problem(int row, ImportColumn column, std::string message) {
    result_.problems.push_back(ImportProblem{row, column, std::move(message)});
  }
  void Problem(int row, ImportColumn column, std::string_view text, std::string_view why) {
    // For example, "row 3, Team: 'X' is longer than ...". When the text is empty, no extra blank
    // is added: "row 3, First name: is empty".
    Problem(row, column,
            "row " + std::to_string(row) + ", " + std::string(ImportColumnName(column)) + ": " + std::string(text) +
                (text.empty() ? "" : " ") + std::string(why));
  }

  static bool IsEmptyRecord(const CsvRecord& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& field) { return Trimmed(field).empty(); });
  }

  bool ReadHeading() {
    const CsvRecord& heading = records_.front();
    // Unknown headings stay nullopt, so their fields are ignored in every row.
    columnAt_.assign(heading.size(), std::nullopt);
    std::array<bool, kImportColumnCount> seen{};
    bool fine = true;
    for (std::size_t i = 0; i < heading.size(); ++i) {
      ImportColumn column{};
      if (!ImportColumnOf(heading[i], column)) continue;  // columns of other uses are left alone
      const auto index = static_cast<std::size_t>(column);
      if (seen[index]) {
        Problem(1, column, "row 1, " + std::string(ImportColumnName(column)) + ": the heading names this column twice");
        fine = false;
      }
      // A column named twice maps both positions, but the duplicate already fails the heading.
      // Only First name and Last name are required.
      seen[index] = true;
      columnAt_[i] = column;
    }
    for (const ImportColumn needed : {ImportColumn::FirstName, ImportColumn::LastName}) {
      if (seen[static_cast<std::size_t>(needed)]) continue;
      Problem(1, needed, "row 1, " + std::string(ImportColumnName(needed)) + ": the heading has no such column");
      fine = false;
    }
    return fine;
  }

  void CollectCompetition() {
    for (const DSNode& competitor : competition_.CompetitorList) {
      takenNumbers_.insert(ReadInt(competitor.Cell(0)));
      const std::string key = NameKey(competitor.Cell(competitor_cell::kFirstName), competitor.Cell(competitor_cell::kLastName));
      competitionNames_.emplace(key, std::string(competitor.Cell(0)));
      // Strikers start as the existing competitors' display names. CheckNames adds the imported
      // names.
      strikers_.insert(DisplayName(competitor));
    }
    for (const DSNode& team : competition_.TeamList) knownTeams_.insert(std::string(team.Cell(0)));
    for (const DSNode& record : competition_.ClassList) {
      const int number = ReadInt(record.Cell(0));
      classNumbers_.insert(number);
      std::string shortName(Trimmed(record.Cell(10)));
      std::transform(shortName.begin(), shortName.end(), shortName.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // Short names are lower-cased so lookup ignores case. When two classes share a short name,
      // emplace keeps the first.
      if (!shortName.empty()) classesByShortName_.emplace(shortName, number);
    }
  }

  // The field's text as it will be stored, or none when it holds a character the
  // competition file cannot: then the problem is noted and `shown` gets the text with '?'
  // for each such character.
  std::optional<std::string> CellText(std::string_view field, int row, ImportColumn column, std::string& shown) {
    const std::string text = LineBreaksAsBlanks(Trimmed(field));
    // Text that is not valid UTF-8 is stored unchanged, taken to be in the competition file's
    // encoding already.
    if (!utf8_) return text;
    Cp1252Conversion converted = Utf8ToCp1252(text);
    if (converted.Fits()) return std::move(converted.text);
    Problem(row, column, Quoted(text), "has a character the competition file cannot hold");
    shown = std::move(converted.text);
    return std::nullopt;
  }

  // The stored text in a message: in UTF-8, as the messages are.
  std::string Shown(std::string_view cell) const { return Quoted(Cp1252ToUtf8(cell)); }

  Row ReadRow(const CsvRecord& record, int rowNumber) {
    Row row;
    ImportedCompetitor& competitor = row.competitor;
    competitor.row = rowNumber;
    std::string classesText;
    std::array<bool, kImportColumnCount> refused{};
    for (std::size_t i = 0; i < record.size(); ++i) {
      // Extra fields are reported only when one holds text, and at most once per row.
      if (i >= columnAt_.size()) {
        if (!Trimmed(record[i]).empty())
          Problem(rowNumber, ImportColumn::Number,
                  "row " + std::to_string(rowNumber) + ": has more fields than the heading names");
        break;
      }
      if (!columnAt_[i]) continue;
      const ImportColumn column = *columnAt_[i];
      std::string shown;
      std::optional<std::string> text = CellText(record[i], rowNumber, column, shown);
      // A refused column gets no second problem, such as "is empty", below.
      refused[static_cast<std::size_t>(column)] = !text;
      if (!text) {
        // Never stored (the file is refused), but the preview shows what the field holds.
        if (column != ImportColumn::Number && column != ImportColumn::Classes)
          competitor.cells[static_cast<std::size_t>(column)] = std::move(shown);
        continue;
      }
      if (column == ImportColumn::Classes) {
        classesText = std::move(*text);
        continue;
      }
      // Team names have their own limit; every other column uses the record's cell capacity.
      // Over-long text is refused, not cut, and its cell stays empty.
      const std::size_t limit =
          column == ImportColumn::Team ? TEditTeamForm::kMaxNameLength : DSNode::kCellCapacity;
      if (text->size() > limit) {
        Problem(rowNumber, column, Shown(*text), "is longer than " + std::to_string(limit) + " characters");
        refused[static_cast<std::size_t>(column)] = true;
        continue;
      }
      if (column == ImportColumn::Number) {
        row.numberText = *text;
        continue;
      }
      competitor.cells[static_cast<std::size_t>(column)] = std::move(*text);
    }
    // An empty name is reported unless its column was already refused for this row.
    for (const ImportColumn needed : {ImportColumn::FirstName, ImportColumn::LastName})
      if (competitor.cells[static_cast<std::size_t>(needed)].empty() && !refused[static_cast<std::size_t>(needed)])
        Problem(rowNumber, needed, "", "is empty");
    ReadNumber(row);
    ReadClasses(classesText, competitor);
    // A team is noted even when the row has problems.
    NoteTeam(competitor.cells[competitor_cell::kTeam]);
    return row;
  }

  void ReadNumber(Row& row) {
    const int rowNumber = row.competitor.row;
    // An empty number is not an error. The row is numbered in CheckNumbers.
    if (row.numberText.empty()) return;  // numbered once every given number is known
    row.numberGiven = true;
    const bool digits = std::all_of(row.numberText.begin(), row.numberText.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    // Signs and blanks are not digits. Nine digits at most keeps stoi in range: 999,999,999 is
    // below 2,147,483,647.
    if (!digits || row.numberText.size() > 9) {
      Problem(rowNumber, ImportColumn::Number, Shown(row.numberText), "is not a whole number");
      return;
    }
    const int number = std::stoi(row.numberText);
    if (number < competition_.settings.LowestCompetitorNumber) {
      Problem(rowNumber, ImportColumn::Number, std::to_string(number),
              "is below the lowest competitor number " + std::to_string(competition_.settings.LowestCompetitorNumber));
      return;
    }
    row.numberValid = true;
    row.competitor.number = number;
  }

  void ReadClasses(std::string_view text, ImportedCompetitor& competitor) {
    // Tokens split at blanks, tabs, commas and semicolons. Runs of separators give empty tokens,
    // which are skipped; for example, "1, 3;Jun" gives "1", "3" and "Jun".
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find_first_of(" \t,;", at);
      const std::string_view token = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
      at = end == std::string_view::npos ? text.size() : end + 1;
      if (token.empty()) continue;
      const std::optional<int> number = ClassOf(token);
      if (!number) {
        Problem(competitor.row, ImportColumn::Classes, Shown(token), "is no class of the competition");
        continue;
      }
      // A class given twice is kept once, in first-seen order.
      if (std::find(competitor.classes.begin(), competitor.classes.end(), *number) == competitor.classes.end())
        competitor.classes.push_back(*number);
    }
  }

  // A class by its number, or by its short name in any case.
  std::optional<int> ClassOf(std::string_view token) const {
    // A token of up to nine digits is tried as a class number first. If no class has that number,
    // it falls through to the short names, so a short name made of digits is still found.
    if (std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
        token.size() <= 9) {
      const int number = ReadInt(token);
      if (classNumbers_.contains(number)) return number;
    }
    std::string lower(token);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = classesByShortName_.find(lower);
    if (found == classesByShortName_.end()) return std::nullopt;
    return found->second;
  }

  void NoteTeam(const std::string& team) {
    // Teams compare exactly. Each new team is listed once, in the order first seen.
    if (team.empty() || knownTeams_.contains(team)) return;
    knownTeams_.insert(team);
    result_.newTeams.push_back(team);
  }

  void CheckNumbers(std::vector<Row>& rows) {
    // Every given number counts as taken before the missing ones are numbered.
    std::unordered_map<int, int> rowOfNumber;
    for (Row& row : rows) {
      if (!row.numberValid) continue;
      const int number = row.competitor.number;
      const int rowNumber = row.competitor.row;
      // A duplicate within the file names the earlier row. A clash with an existing competitor
      // names that competitor instead.
      if (const auto earlier = rowOfNumber.find(number); earlier != rowOfNumber.end()) {
        Problem(rowNumber, ImportColumn::Number, std::to_string(number),
                "is already used in row " + std::to_string(earlier->second));
      } else if (takenNumbers_.contains(number)) {
        Problem(rowNumber, ImportColumn::Number, std::to_string(number),
                "is already used by " + Cp1252ToUtf8(DisplayNameOf(competition_, number)));
      }
      // emplace keeps the first row, so every later duplicate points back to it.
      rowOfNumber.emplace(number, rowNumber);
    }
    for (const auto& [number, row] : rowOfNumber) takenNumbers_.insert(number);
    // Missing numbers: the next free above the lowest competitor number, as Auto Numbers.
    int next = competition_.settings.LowestCompetitorNumber + 1;
    for (Row& row : rows) {
      if (row.numberGiven) continue;
      while (takenNumbers_.contains(next)) ++next;
      row.competitor.number = next;
      takenNumbers_.insert(next);
    }
    // Every row's number cell is written here, including automatically numbered rows.
    for (Row& row : rows) row.competitor.cells[competitor_cell::kNumber] = std::to_string(row.competitor.number);
  }

  void CheckNames(const std::vector<Row>& rows) {
    std::unordered_map<std::string, int> rowOfName;
    for (const Row& row : rows) {
      const ImportedCompetitor& c = row.competitor;
      const std::string& first = c.cells[competitor_cell::kFirstName];
      const std::string& last = c.cells[competitor_cell::kLastName];
      // Rows missing a name were already reported in ReadRow and are skipped.
      if (first.empty() || last.empty()) continue;
      const std::string key = NameKey(first, last);
      const std::string name = Quoted(Cp1252ToUtf8(first + " " + last));
      if (const auto earlier = rowOfName.find(key); earlier != rowOfName.end()) {
        // A name repeated in the file is reported against its first row. Only that first row is
        // compared with the competition.
        Problem(c.row, ImportColumn::LastName, name, "is already in row " + std::to_string(earlier->second));
        continue;
      }
      if (const auto entered = competitionNames_.find(key); entered != competitionNames_.end())
        Problem(c.row, ImportColumn::LastName, name, "is already competitor " + entered->second);
      rowOfName.emplace(key, c.row);
      // All names are added before CheckStrikers runs, so a striker may name a competitor anywhere
      // in the file.
      strikers_.insert(first + " " + last);
    }
  }

  // A default striker must be a competitor once the import is stored.
  void CheckStrikers(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      const std::string& striker = row.competitor.cells[competitor_cell::kStriker];
      // The striker text must match a name exactly.
      if (!striker.empty() && !strikers_.contains(striker))
        Problem(row.competitor.row, ImportColumn::Striker, Shown(striker), "is no competitor");
    }
  }

  const Competition& competition_;
  bool utf8_ = false;
  std::vector<CsvRecord> records_;
  std::vector<std::optional<ImportColumn>> columnAt_;
  std::unordered_set<int> takenNumbers_;
  std::unordered_map<std::string, std::string> competitionNames_;  // name key -> number
  std::unordered_set<std::string> strikers_;                       // display names
  std::unordered_set<std::string> knownTeams_;
  std::unordered_set<int> classNumbers_;
  std::unordered_map<std::string, int> classesByShortName_;
  CompetitorImport result_;
};

}  // namespace

std::string_view ImportColumnName(ImportColumn column) noexcept {
  return kColumnNames[static_cast<std::size_t>(column)];
}

bool ImportColumnOf(std::string_view heading, ImportColumn& column) noexcept {
  std::array<char, 40> folded{};
  std::size_t size = 0;
  for (const char c : heading) {
    if (IsBlank(c)) continue;
    // More than 40 non-blank characters match no synonym, because no key is that long.
    if (size == folded.size()) return false;
    folded[size++] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::string_view key(folded.data(), size);
  // A linear search. The first key equal to the folded heading decides the column.
  for (const Synonym& synonym : kSynonyms) {
    if (synonym.heading != key) continue;
    column = synonym.column;
    return true;
  }
  return false;
}

CompetitorImport ReadCompetitorImport(const Competition& competition, std::string_view csv) {
  return ImportReader(competition, csv).Read();
}

bool ApplyCompetitorImport(Competition& competition, const CompetitorImport& import) {
  // When the import is not importable, nothing in the competition changes.
  if (!import.Importable()) return false;
  // Teams are added before competitors, so each new team exists once its competitors are stored.
  for (const std::string& team : import.newTeams) competition.TeamList.AddSorted(NewTeamRecord(team));
  // In number order, so that each record goes after the last one of its list.
  std::vector<const ImportedCompetitor*> byNumber;
  byNumber.reserve(import.competitors.size());
  for (const ImportedCompetitor& competitor : import.competitors) byNumber.push_back(&competitor);
  std::sort(byNumber.begin(), byNumber.end(),
            [](const ImportedCompetitor* a, const ImportedCompetitor* b) { return a->number < b->number; });
  for (const ImportedCompetitor* competitor : byNumber) {
    DSNode record;
    // Cells are copied by index, so ImportedCompetitor::cells uses the competitor record's cell
    // layout.
    for (std::size_t cell = 0; cell < competitor->cells.size(); ++cell)
      record.SetCell(static_cast<int>(cell), competitor->cells[cell]);
    competition.CompetitorList.AddSorted(record);
    // Each class entered gets an empty score and a schedule entry with the competitor's default
    // striker.
    for (const int classNo : competitor->classes) {
      CreateEmptyScore(competition, classNo, competitor->number);
      EnterInSchedule(competition, competitor->number, classNo, competitor->cells[competitor_cell::kStriker]);
    }
  }
  competition.state.UnsavedData = true;
  return true;
}

std::string ImportSummary(const CompetitorImport& import) {
  // For example, "12 competitors imported, 2 new teams".
  return std::to_string(import.competitors.size()) + " competitors imported, " +
         std::to_string(import.newTeams.size()) + " new teams";
}

std::array<std::string, 6> ImportedListing(const ImportedCompetitor& competitor) {
  // Classes are joined with single blanks; for example, classes 3 and 7 give "3 7".
  std::string classes;
  for (const int classNo : competitor.classes) {
    if (!classes.empty()) classes.push_back(' ');
    classes += std::to_string(classNo);
  }
  return {competitor.cells[competitor_cell::kNumber], competitor.cells[competitor_cell::kFirstName],
          competitor.cells[competitor_cell::kLastName], competitor.cells[competitor_cell::kTeam],
          competitor.cells[competitor_cell::kStriker], classes};
}

}  // namespace quenchel
