#pragma once
// Importing competitors from a CSV file, whole or not at all: the file is read and checked
// against the competition first (ReadCompetitorImport), and only a read without problems
// is stored (ApplyCompetitorImport). Each imported competitor is entered in its classes as
// the competitor form enters one, and teams the competition lacks are added.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

class Competition;

// The columns an import knows, in the order the competitor export writes them; the
// values are the competitor cells they fill, except Classes.
enum class ImportColumn {
  Number, FirstName, LastName, Team, Striker, Address1, Address2, Address3, Address4, Address5,
  Telephone1, Telephone2, Classes
};
inline constexpr int kImportColumnCount = 13;

// The column's name in messages and in the preview's heading ("First name").
std::string_view ImportColumnName(ImportColumn column) noexcept;

// The column a heading names (case-insensitive, blanks around it ignored, with the usual
// synonyms: "No.", "Surname", "Tel1", ...); false when it names none.
bool ImportColumnOf(std::string_view heading, ImportColumn& column) noexcept;

struct ImportedCompetitor {
  int row = 0;  // the file's row as a spreadsheet numbers it: the heading is row 1
  int number = 0;
  // Competitor cells 0 to 11 as they will be stored (Windows-1252).
  std::array<std::string, 12> cells;
  std::vector<int> classes;  // class numbers, in the order given, each once
};

struct ImportProblem {
  int row = 0;
  ImportColumn column = ImportColumn::Number;
  // The whole message, "row 12, Last name: ...". UTF-8, since it may quote a character
  // the competition's own texts cannot hold.
  std::string message;
};

struct CompetitorImport {
  std::vector<ImportedCompetitor> competitors;  // in the file's order
  std::vector<std::string> newTeams;            // in order of first use (Windows-1252)
  std::vector<ImportProblem> problems;          // by row, then in the order of the columns
  bool Importable() const noexcept { return problems.empty() && !competitors.empty(); }
};

// Reads the CSV text (UTF-8 with or without its byte order mark, otherwise Windows-1252)
// and checks every row against the competition and the rest of the file.
CompetitorImport ReadCompetitorImport(const Competition& competition, std::string_view csv);

// Stores a read without problems: the new teams, then each competitor with its entries in
// its classes and their schedules; sets UnsavedData. Answers false (and changes nothing)
// when the read has problems.
bool ApplyCompetitorImport(Competition& competition, const CompetitorImport& import);

// "N competitors imported, M new teams".
std::string ImportSummary(const CompetitorImport& import);

// One competitor as it is stored, for listings: number, first name, last name, team,
// striker and the class numbers separated by single blanks.
std::array<std::string, 6> ImportedListing(const ImportedCompetitor& competitor);

}  // namespace quenchel
