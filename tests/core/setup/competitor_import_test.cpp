/*
 * Checks the competitor import from CSV text from end to end. It covers the CSV reader and
 * Windows-1252 conversion underneath it, and the mapping of headings to columns.
 * ReadCompetitorImport turns a file into competitors, new teams and problems without touching the
 * competition, and ApplyCompetitorImport then stores that result. A read with any problem is
 * refused whole, so each refusal case also checks that applying fails and leaves the competition's
 * file text unchanged. The fixture's classes, team Anvil and competitor 501 are what the files
 * refer to or collide with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file/competition_file.h"
#include "setup/competitor_csv.h"
#include "setup/competitor_import.h"
#include "setup/team_records.h"
#include "store/competition.h"
#include "store/cp1252.h"
#include "store/csv_text.h"

namespace quenchel {
namespace {

// Heading in the export's own column order; each row appended below must give thirteen fields, one
// per heading, or the read reports more fields than the heading names.
constexpr std::string_view kHeading =
    "Number,First name,Last name,Team,Striker,Address 1,Address 2,Address 3,Address 4,Address 5,Telephone 1,"
    "Telephone 2,Classes\n";

// Two classes ("OP" and "AP" for short), the team Anvil and its competitor 501 Ann Smith,
// entered in class 1.
class CompetitorImportTest : public ::testing::Test {
 protected:
  CompetitorImportTest() {
    // Field 0 is the class number used in Classes cells and score records, and field 10 the short
    // name that Classes cells may use instead, as "op,AP" shows below.
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "OP"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Apprentice", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "AP"}));
    competition.TeamList.AddSorted(NewTeamRecord("Anvil"));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Anvil"}));
    // Ann's single entry, in class 1; the apply test counts it in its total of five score records.
    competition.ScoreList.AddSorted(MakeRecord({"501", "1"}));
  }

  // Keeps only the message texts, so one equality checks every problem and their order.
  std::vector<std::string> Messages(const CompetitorImport& import) const {
    std::vector<std::string> messages;
    for (const ImportProblem& problem : import.problems) messages.push_back(problem.message);
    return messages;
  }

  // Joins each competitor's listing cells with '|', e.g. "502|Bob|Jones|Forge|Ann Smith|1 2" for
  // number, first name, last name, team, striker and class numbers.
  std::vector<std::string> Listing(const CompetitorImport& import) const {
    std::vector<std::string> lines;
    for (const ImportedCompetitor& competitor : import.competitors) {
      std::string line;
      for (const std::string& cell : ImportedListing(competitor)) line += (line.empty() ? "" : "|") + cell;
      lines.push_back(line);
    }
    return lines;
  }

  Competition competition;
};

// --- reading ------------------------------------------------------------------------------

TEST(CsvTextTest, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks) {
  // Records end at \r\n, \n or a lone \r unless inside quotes, a doubled quote inside quotes
  // stands for one quote, ",," gives an empty field, and the last line counts though no line break
  // follows it.
  const std::string text = "a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,x\ry,\"\"\nlast";
  EXPECT_EQ(ParseCsv(text, ','), (std::vector<CsvRecord>{{"a", "b,c", "say \"hi\""}, {"two\nlines", "", "x"},
                                                         {"y", ""}, {"last"}}));
  // A trailing separator adds one empty field, while the final line break adds no empty record.
  EXPECT_EQ(ParseCsv("a,b,\n", ','), (std::vector<CsvRecord>{{"a", "b", ""}}));
  EXPECT_TRUE(ParseCsv("", ',').empty());
  // The separator comes from the heading line: here the only comma sits inside quotes, so the
  // semicolon is chosen, while in the next line two commas outnumber one semicolon.
  EXPECT_EQ(CsvSeparatorOf("No;First name;\"Last, name\"\n1,2,3,4"), ';');
  EXPECT_EQ(CsvSeparatorOf("No,First;name,Last\n"), ',');
}

TEST(Cp1252Test, ConvertsBothWaysAndNamesTheFirstCharacterThatDoesNotFit) {
  EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Café €");
  // Every letter here has a Windows-1252 byte, so Fits() is true.
  const Cp1252Conversion fits = Utf8ToCp1252("Café € œ");
  EXPECT_TRUE(fits.Fits());
  EXPECT_EQ(fits.text, "Caf\xE9 \x80 \x9C");
  // Each character without a Windows-1252 byte becomes '?', and unfit keeps only the first of
  // them.
  const Cp1252Conversion unfit = Utf8ToCp1252("Dvořák Łódź");
  EXPECT_EQ(unfit.unfit, "ř");
  // The literal is split after \xF3 because a hex escape would otherwise swallow the following "d"
  // as another hex digit.
  EXPECT_EQ(unfit.text, "Dvo?\xE1k ?\xF3" "d?");
  // Bytes that are not UTF-8 cannot fit either.
  EXPECT_FALSE(Utf8ToCp1252("a\xFF").Fits());
  EXPECT_TRUE(IsValidUtf8("Dvořák"));
  EXPECT_FALSE(IsValidUtf8("Caf\xE9"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
}

TEST(ImportColumnTest, HeadingsAndTheirSynonymsNameColumns) {
  struct Case {
    std::string_view heading;
    ImportColumn column;
  };
  // Headings match after trimming blanks and ignoring case, and several synonyms lead to one
  // column, e.g. "No.", "Comp No" and "COMPETITOR NUMBER" all name Number.
  for (const Case& c : {Case{" No. ", ImportColumn::Number}, Case{"Comp No", ImportColumn::Number},
                        Case{"COMPETITOR NUMBER", ImportColumn::Number}, Case{"forename", ImportColumn::FirstName},
                        Case{"Surname", ImportColumn::LastName}, Case{"Default Striker", ImportColumn::Striker},
                        Case{"add3", ImportColumn::Address3}, Case{"Address5", ImportColumn::Address5},
                        Case{"Phone", ImportColumn::Telephone1}, Case{"tel2", ImportColumn::Telephone2},
                        Case{"Telephone 2", ImportColumn::Telephone2}, Case{"classes", ImportColumn::Classes}}) {
    ImportColumn column{};
    EXPECT_TRUE(ImportColumnOf(c.heading, column)) << c.heading;
    EXPECT_EQ(column, c.column) << c.heading;
  }
  ImportColumn column{};
  // An unknown heading gives false; the out value is then not checked.
  EXPECT_FALSE(ImportColumnOf("Shoe size", column));
}

TEST_F(CompetitorImportTest, TheExportsOwnLayoutImportsWithClassesByNumberAndShortName) {
  // Bob names team Forge, which the competition lacks, and the existing competitor Ann Smith as
  // striker; Cy gives short class names in mixed case split by a comma, Bob class numbers split by
  // a blank.
  const std::string csv = std::string(kHeading) +
                          "502,Bob,Jones,Forge,Ann Smith,1 High St,,,,,0123,,1 2\n"
                          "503,Cy,Hart,Anvil,,,,,,,,,\"op,AP\"\n";
  const CompetitorImport import = ReadCompetitorImport(competition, csv);
  ASSERT_EQ(Messages(import), std::vector<std::string>{});
  // Both rows list classes as the numbers "1 2", whichever form the file used.
  EXPECT_EQ(Listing(import), (std::vector<std::string>{"502|Bob|Jones|Forge|Ann Smith|1 2", "503|Cy|Hart|Anvil||1 2"}));
  EXPECT_EQ(import.newTeams, std::vector<std::string>{"Forge"});
  EXPECT_EQ(ImportSummary(import), "2 competitors imported, 1 new teams");

  // Only apply writes to the competition; the read above left it as it was.
  ASSERT_TRUE(ApplyCompetitorImport(competition, import));
  const DSNode* bob = competition.CompetitorList.FindKey("502");
  ASSERT_NE(bob, nullptr);
  // Cells land at the competitor record's own positions, 5 for Address 1 and 10 for Telephone 1,
  // whatever the file's column order.
  EXPECT_EQ(bob->Cell(5), "1 High St");
  EXPECT_EQ(bob->Cell(10), "0123");
  const DSNode* forge = FindTeam(competition, "Forge");
  ASSERT_NE(forge, nullptr);
  // A new team record gets "0.0" in both of its next two cells.
  EXPECT_EQ(forge->Cell(1), "0.0");
  EXPECT_EQ(forge->Cell(2), "0.0");
  // Each class a competitor enters gets a score record keyed by competitor number and class
  // number.
  EXPECT_NE(competition.ScoreList.FindKey2("503", "2"), nullptr);
  // Each entry also gets a schedule record, holding the striker in cell 4 and "N" in cell 5.
  const DSNode* entry = competition.ScheduleList.FindKey2("502", "1");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Cell(4), "Ann Smith");
  EXPECT_EQ(entry->Cell(5), "N");
  // Five score records: Ann's one entry, then two each for Bob and Cy.
  EXPECT_EQ(competition.ScoreList.Count(), 5);
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(CompetitorImportTest, MissingNumbersAreTheNextFreeCountingNumbersGivenAnywhereInTheFile) {
  // Number is the last column and blank in two rows. 501 is Ann's and 502 is given to Cy further
  // down, so Bob gets 503 and Di 504, each the next number free in both the competition and the
  // whole file.
  const std::string csv =
      "First,Last,No\n"
      "Bob,Jones,\n"
      "Cy,Hart,502\n"
      "Di,Hill,\n";
  const CompetitorImport import = ReadCompetitorImport(competition, csv);
  ASSERT_EQ(Messages(import), std::vector<std::string>{});
  EXPECT_EQ(Listing(import), (std::vector<std::string>{"503|Bob|Jones|||", "502|Cy|Hart|||", "504|Di|Hill|||"}));
}

TEST_F(CompetitorImportTest, SemicolonsBomQuotedLineBreaksAndBlankLinesAreRead) {
  // The file opens with a UTF-8 byte order mark and uses ';', Surname precedes Forename, and the
  // address holds a quoted CRLF; the blank line and the line of empty fields add no competitor.
  const std::string csv =
      "\xEF\xBB\xBFSurname;Forename;Address 1;Classes\r\n"
      "\"O'Neil; Jr\";Seán;\"Farm\r\nLane\";1\r\n"
      "\r\n"
      ";;;\r\n";
  const CompetitorImport import = ReadCompetitorImport(competition, csv);
  ASSERT_EQ(Messages(import), std::vector<std::string>{});
  ASSERT_EQ(import.competitors.size(), 1U);
  // cells follow the competitor record layout, so 1 is the first name and 2 the last name, and the
  // UTF-8 text is held in its Windows-1252 form.
  EXPECT_EQ(import.competitors[0].cells[1], "Se\xE1n");
  EXPECT_EQ(import.competitors[0].cells[2], "O'Neil; Jr");
  // The line break inside the quoted address is stored as a single blank.
  EXPECT_EQ(import.competitors[0].cells[5], "Farm Lane") << "stored as the file will save it";
}

TEST_F(CompetitorImportTest, TextThatIsNotUtf8IsReadAsWindows1252) {
  // Bytes that are not valid UTF-8 are read as Windows-1252 and kept unchanged.
  const CompetitorImport import = ReadCompetitorImport(competition, "First,Last\nJos\xE9,M\xFCller\x80\n");
  ASSERT_EQ(Messages(import), std::vector<std::string>{});
  EXPECT_EQ(import.competitors[0].cells[1], "Jos\xE9");
  EXPECT_EQ(import.competitors[0].cells[2], "M\xFCller\x80");
}

// Every refusal names the row and field, and leaves the competition exactly as it was.
TEST_F(CompetitorImportTest, ProblemsRefuseTheWholeFileWithClearMessages) {
  // One character over the 59 allowed for an address.
  const std::string long60(60, 'x');
  struct Case {
    std::string csv;
    std::vector<std::string> messages;
  };
  // Row 1 is the heading, so the first competitor is row 2; heading faults are reported on row 1
  // with the column concerned, and when several rows fail each gets its own message.
  const std::vector<Case> cases{
      {"No,First,Last\n502,Bob,Jones\n502,Cy,Hart\n", {"row 3, Number: 502 is already used in row 2"}},
      {"No,First,Last\n501,Bob,Jones\n", {"row 2, Number: 501 is already used by Ann Smith"}},
      {"No,First,Last\n502,Ann,Smith\n", {"row 2, Last name: 'Ann Smith' is already competitor 501"}},
      {"First,Last\nBob,Jones\nBob,Jones\n", {"row 3, Last name: 'Bob Jones' is already in row 2"}},
      {"No,First,Last\n499,Bob,Jones\n", {"row 2, Number: 499 is below the lowest competitor number 500"}},
      {"No,First,Last\n5o2,Bob,Jones\n", {"row 2, Number: '5o2' is not a whole number"}},
      {"First,Last,Address 2\nBob,Jones," + long60 + "\n",
       {"row 2, Address 2: '" + long60 + "' is longer than 59 characters"}},
      {"First,Last,Team\nBob,Jones," + std::string(49, 't') + "\n",
       {"row 2, Team: '" + std::string(49, 't') + "' is longer than 48 characters"}},
      {"First,Last,Classes\nBob,Jones,1 Farrier\n", {"row 2, Classes: 'Farrier' is no class of the competition"}},
      {"First,Last,Striker\nBob,Jones,Zed Zed\n", {"row 2, Striker: 'Zed Zed' is no competitor"}},
      {"First,Last\n,Jones\nBob,\n", {"row 2, First name: is empty", "row 3, Last name: is empty"}},
      {"First,Last\nBob,Jones\nAntonín,Dvořák\n",
       {"row 3, Last name: 'Dvořák' has a character the competition file cannot hold"}},
      {"No,First\n502,Bob\n", {"row 1, Last name: the heading has no such column"}},
      {"First,Last,Surname\nBob,Jones,Jones\n", {"row 1, Last name: the heading names this column twice"}},
      {"First,Last\nBob,Jones,extra\n", {"row 2: has more fields than the heading names"}},
      {"First,Last\n", {"row 1: the file holds no competitors below its heading"}},
      {"", {"row 1: the file is empty"}},
  };
  // File text before any read; every refused apply is compared against it.
  const std::string before = CompetitionFileText(competition);
  for (const Case& c : cases) {
    // Every case reads the same untouched competition, so no case can affect the next.
    const CompetitorImport import = ReadCompetitorImport(competition, c.csv);
    EXPECT_EQ(Messages(import), c.messages) << c.csv;
    EXPECT_FALSE(ApplyCompetitorImport(competition, import)) << c.csv;
    EXPECT_EQ(CompetitionFileText(competition), before) << c.csv;
  }
  // No refused apply may mark the competition as changed.
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(CompetitorImportTest, StrikersMayBeCompetitorsOfTheSameFileAndProblemsKnowTheirRowAndColumn) {
  // Bob's striker Cy Hart is defined only in the next row, and that is accepted; Cy's class 9 is
  // the single problem.
  const std::string csv =
      "First,Last,Striker,Classes\n"
      "Bob,Jones,Cy Hart,\n"
      "Cy,Hart,,9\n";
  const CompetitorImport import = ReadCompetitorImport(competition, csv);
  EXPECT_EQ(Messages(import), std::vector<std::string>{"row 3, Classes: '9' is no class of the competition"});
  ASSERT_EQ(import.problems.size(), 1U);
  // A problem keeps its file row, counting the heading as row 1, and its column, so a preview can
  // mark the cell.
  EXPECT_EQ(import.problems[0].row, 3);
  EXPECT_EQ(import.problems[0].column, ImportColumn::Classes);
}

}  // namespace
}  // namespace quenchel

namespace quenchel {
namespace {

// What the competitor list exports as CSV, imported into an empty competition with the same
// classes, gives the same competitors, teams and entries: texts with separators, quotes and
// Windows-1252 letters included.
TEST(CompetitorCsvRoundTripTest, ImportingTheExportGivesTheSameCompetitorsAndEntries) {
  // Both competitions get the same classes, because the import refers to classes by number or
  // short name.
  const auto addClasses = [](Competition& c) {
    c.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "OP"}));
    c.ClassList.AddSorted(MakeRecord({"2", "Apprentice", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "AP"}));
  };
  Competition source;
  addClasses(source);
  // The team name holds a comma and the address quotes, so the export must quote these fields for
  // the import to read them back.
  source.TeamList.AddSorted(NewTeamRecord("Anvil, North"));
  source.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Anvil, North", "", "1 \"Forge\" Row", "Dale",
                                              "", "", "", "0123 456", ""}));
  source.CompetitorList.AddSorted(MakeRecord({"502", "Ren\xE9", "O'Neil", "", "Ann Smith", "", "", "", "", "Cork",
                                              "", "+44 1"}));
  // Only three cells and no entry; it is still compared across all twelve cells below.
  source.CompetitorList.AddSorted(MakeRecord({"507", "Bo", "Ng"}));
  // Three entries, none for 507; only the competitor and class cells are compared after the
  // import.
  for (const auto& [competitor, classNo] : {std::pair{"501", "1"}, {"501", "2"}, {"502", "2"}})
    source.ScoreList.AddSorted(MakeRecord({competitor, classNo, "", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "", "", "", "", "Entered"}));

  Competition target;
  addClasses(target);
  // The target has no teams, so "Anvil, North" arrives as a new team.
  const CompetitorImport import = ReadCompetitorImport(target, CompetitorCsv(source));
  // On failure the first problem's message is shown.
  ASSERT_TRUE(import.problems.empty()) << import.problems.front().message;
  ASSERT_TRUE(ApplyCompetitorImport(target, import));

  // Copies the first count cells of every record in list order, so the equalities below also check
  // order.
  const auto cells = [](const DSList& list, int count) {
    std::vector<std::vector<std::string>> rows;
    for (const DSNode& record : list) {
      std::vector<std::string> row;
      for (int cell = 0; cell < count; ++cell) row.emplace_back(record.Cell(cell));
      rows.push_back(row);
    }
    return rows;
  };
  EXPECT_EQ(cells(target.CompetitorList, 12), cells(source.CompetitorList, 12));
  EXPECT_EQ(cells(target.TeamList, 1), cells(source.TeamList, 1));
  EXPECT_EQ(cells(target.ScoreList, 2), cells(source.ScoreList, 2));
  // Three entries, so three schedule records.
  EXPECT_EQ(target.ScheduleList.Count(), 3) << "every entry has its schedule record";
}

}  // namespace
}  // namespace quenchel
