// Reading competition files of versions "0", "1" and "2": round trips, the version rules,
// the header defaults, report corrections, and files that are damaged or cut short.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file/file_test_support.h"
#include "file/competition_file.h"
#include "file/file_format.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using filetest::AddRecordBefore;
using filetest::CellsOf;
using filetest::IndexOf;
using filetest::JoinLines;
using filetest::Lines;
using filetest::Row;
using filetest::RowsOf;
using filetest::SplitLines;
using Kind = ScriptedDialogs::Kind;
using Messages = std::vector<ScriptedDialogs::Shown>;

// The file text of a competition, as lines to edit.
Lines LinesOf(Competition& competition) { return SplitLines(CompetitionFileText(competition)); }

// Lines of an empty Competition: the version line, the header lines and the section markers, which
// the tests edit by index or find by text.
Lines EmptyFileLines() {
  Competition competition;
  return LinesOf(competition);
}

// Joins the edited lines into one text and answers ReadCompetitionText's result, 1 when the read
// succeeds and 0 when it fails.
int Read(Competition& competition, const Lines& lines, ScriptedDialogs& dialogs) {
  return ReadCompetitionText(competition, JoinLines(lines), dialogs);
}

// Compares the first `sections` lists in file order, their three titles and every row. A smaller
// count lets older versions skip the lists their files do not hold.
void ExpectSameLists(const Competition& actual, const Competition& expected, int sections = kListCount) {
  for (int i = 0; i < sections; ++i) {
    const ListId id = Competition::FileOrder()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(Competition::ListName(id));
    for (int title = 1; title <= 3; ++title) EXPECT_EQ(actual.List(id).Title(title), expected.List(id).Title(title));
    EXPECT_EQ(RowsOf(actual.List(id)), RowsOf(expected.List(id)));
  }
}

// --- round trip ------------------------------------------------------------------------

TEST(RoundTrip, EveryListCaptionAndSettingComesBack) {
  Competition original;
  filetest::FillEveryList(original);
  // Changing a key in place leaves the record where it stands; the file comes back in
  // key order.
  original.CompetitorList.First()->SetCell(0, "30");
  // A report record as earlier versions left it, with the cells the reader defaults empty.
  original.ReportList.AddSorted(MakeRecord({"5", "bare report"}));

  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  ScriptedDialogs dialogs;
  ASSERT_EQ(SaveCompetitionFile(original, path, dialogs), 1);
  Competition loaded;
  // Clearing first means every record checked below must have come from the file.
  loaded.ClearAllData();
  ASSERT_EQ(LoadCompetitionFile(loaded, path, dialogs), 1);
  EXPECT_TRUE(dialogs.Messages().empty());

  for (ListId id : Competition::FileOrder()) {
    SCOPED_TRACE(Competition::ListName(id));
    const DSList& before = original.List(id);
    const DSList& after = loaded.List(id);
    for (int title = 1; title <= 3; ++title) EXPECT_EQ(after.Title(title), before.Title(title));
    std::vector<Row> expected = RowsOf(before);
    // Once its key is "30", the first competitor sorts after the second when the file is read back
    // in key order, so the two expected rows change places.
    if (id == ListId::Competitor) std::swap(expected[0], expected[1]);
    // The bare report record, key "5", is the first row. The reader fills its empty font, size,
    // colour and style cells with these defaults, and gives cell 20 forty-one 'N's.
    if (id == ListId::Report) {
      Row& bare = expected[0];
      for (const auto& [cell, value] : {std::pair<int, std::string>{11, "Arial Narrow"}, {12, "10"}, {13, "Black"},
                                        {14, "Yellow Light"}, {18, "Italic OFF"}, {19, "Bold"},
                                        {20, std::string(41, 'N')}, {22, "Arial Narrow"}, {23, "20"}})
        bare[static_cast<std::size_t>(cell)] = value;
    }
    EXPECT_EQ(RowsOf(after), expected);
  }
  EXPECT_EQ(filetest::SettingsTuple(loaded.settings), filetest::SettingsTuple(original.settings));
  EXPECT_EQ(loaded.state.ActiveClass, 3);
  EXPECT_EQ(loaded.state.ActiveReport, 2);
  EXPECT_EQ(loaded.state.CompetitionTitle, "County Show 2024");
  EXPECT_EQ(loaded.state.FileFormatVersion, "2");

  // From then on a save and a load change nothing.
  Competition again;
  ASSERT_EQ(ReadCompetitionText(again, CompetitionFileText(loaded), dialogs), 1);
  EXPECT_EQ(CompetitionFileText(again), CompetitionFileText(loaded));
}

TEST(RoundTrip, LineEndsMakeNoDifference) {
  Competition original;
  filetest::FillEveryList(original);
  const std::string lf = CompetitionFileText(original);
  Lines lines = SplitLines(lf);
  std::string mixed;
  // Odd-indexed lines end in CRLF and even-indexed ones in LF, so one file mixes both endings.
  for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + (i % 2 ? "\r\n" : "\n");

  for (const std::string& text : {filetest::WithCrLf(lf), mixed}) {
    Competition loaded;
    ScriptedDialogs dialogs;
    ASSERT_EQ(ReadCompetitionText(loaded, text, dialogs), 1);
    ExpectSameLists(loaded, original);
    EXPECT_EQ(filetest::SettingsTuple(loaded.settings), filetest::SettingsTuple(original.settings));
    EXPECT_EQ(loaded.state.CompetitionTitle, original.state.CompetitionTitle);
  }
}

TEST(RoundTrip, ByteOrderMarkAtTheStartIsSkipped) {
  Competition original;
  filetest::FillEveryList(original);
  const std::string text = CompetitionFileText(original);
  // The UTF-8 byte order mark is skipped with either line ending, and the loaded data saves back
  // to the unmarked LF text exactly.
  for (const std::string& marked : {"\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + filetest::WithCrLf(text)}) {
    Competition loaded;
    ScriptedDialogs dialogs;
    ASSERT_EQ(ReadCompetitionText(loaded, marked, dialogs), 1);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(loaded.state.FileFormatVersion, "2");
    EXPECT_EQ(loaded.state.CompetitionTitle, original.state.CompetitionTitle);
    EXPECT_EQ(filetest::SettingsTuple(loaded.settings), filetest::SettingsTuple(original.settings));
    ExpectSameLists(loaded, original);
    EXPECT_EQ(CompetitionFileText(loaded), text);
  }
}

// --- versions --------------------------------------------------------------------------

enum class Notes { None, BeforeDates, Earlier };

// One version line to read: the structure of the body written under it, the version recorded
// afterwards, the dialogs expected, and whether the long header's title and the batch and unused
// sections are read.
struct VersionCase {
  std::string_view firstLine;
  std::string_view writtenAs;  // the structure of the file behind the first line
  std::string_view version;    // FileFormatVersion afterwards
  Notes notes;
  bool readsWebHeader;
  bool readsBatches;
};

// The information dialogs expected for each kind of note, in the order shown. The texts must match
// the reader's character for character.
Messages NotesShown(Notes notes) {
  switch (notes) {
    case Notes::BeforeDates:
      return {{Kind::Information, "Warning",
               "File version '0' is before 2006 and not a not for the latest version of Quenchel"},
              {Kind::Information, "Important!",
               "You may have to set a date for each class before using this file.\n"
               " Go to Set Up-->Classes and Edit Class and enter the date when requested."}};
    case Notes::Earlier:
      return {{Kind::Information, "Please Note", "The file you are opening is an earler file version."}};
    case Notes::None:
      break;
  }
  return {};
}

// Names each case in test output by its version line.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << '"' << c.firstLine << '"'; }

class ReadVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ReadVersion, ReadsTheStructureOfItsVersion) {
  const VersionCase& c = GetParam();
  Competition source;
  filetest::OneRecordInEveryList(source);
  // A report record complete enough for the reader to leave it as it is.
  DSNode& report = *source.ReportList.First();
  for (int cell = 11; cell <= 23; ++cell) report.SetCell(cell, "set");
  report.SetCell(20, std::string(41, 'Y'));
  source.state.CompetitionTitle = "From the file";
  source.settings.LabelStart = 4;
  source.state.FileFormatVersion = std::string(c.writtenAs);
  Lines lines = LinesOf(source);
  lines[0] = std::string(c.firstLine);

  Competition loaded;
  // A title set before reading shows whether the reader took the title from the long header or
  // left it alone.
  loaded.state.CompetitionTitle = "Kept";
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_EQ(loaded.state.FileFormatVersion, c.version);
  EXPECT_EQ(dialogs.Messages(), NotesShown(c.notes));
  // LabelStart comes from a header line that every version reads.
  EXPECT_EQ(loaded.settings.LabelStart, 4);
  EXPECT_EQ(loaded.state.CompetitionTitle, c.readsWebHeader ? "From the file" : "Kept");
  // Only the sections of a version-1 file are compared here; the batch and unused lists are
  // checked by count below.
  ExpectSameLists(loaded, source, kVersion1Sections);
  EXPECT_EQ(loaded.BatchList.Count(), c.readsBatches ? 1 : 0);
  EXPECT_EQ(loaded.UnusedList.Count(), c.readsBatches ? 1 : 0);
}

// Version lines are read as numbers. "02" behaves as 2. "abc" is read as 0 and recorded as "0".
// "-1" is recorded as written, shows no note and has no long header read.
INSTANTIATE_TEST_SUITE_P(
    Versions, ReadVersion,
    ::testing::Values(VersionCase{"2", "2", "2", Notes::None, true, true},
                      VersionCase{"02", "2", "2", Notes::None, true, true},
                      VersionCase{"1", "1", "1", Notes::Earlier, false, false},
                      VersionCase{"0", "0", "0", Notes::BeforeDates, false, false},
                      VersionCase{"abc", "0", "0", Notes::BeforeDates, false, false},
                      VersionCase{"-1", "0", "-1", Notes::None, false, false},
                      // Later versions have the long header but only twelve sections are read.
                      VersionCase{"3", "2", "3", Notes::None, true, false}));

// --- header ----------------------------------------------------------------------------

struct WebLineCase {
  std::size_t index;  // 0-based line of the file
  std::string_view text;
  // Member pointer to the setting that this header line fills.
  std::string Settings::*setting;
  std::string_view expected;
};

void PrintTo(const WebLineCase& c, std::ostream* out) { *out << "line " << c.index + 1 << " \"" << c.text << '"'; }

class WebHeaderLine : public ::testing::TestWithParam<WebLineCase> {};

TEST_P(WebHeaderLine, PlaceholderOrEmptyGivesTheDefault) {
  const WebLineCase& c = GetParam();
  Lines lines = EmptyFileLines();
  lines[c.index] = std::string(c.text);
  Competition loaded;
  // A value set before reading shows that the line replaced it, either with its own text or with
  // the default.
  loaded.settings.*c.setting = "before";
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_EQ(loaded.settings.*c.setting, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines12To15, WebHeaderLine,
    ::testing::Values(WebLineCase{11, "2", &Settings::WebFontName, "Arial Narrow"},
                      WebLineCase{11, "", &Settings::WebFontName, "Arial Narrow"},
                      WebLineCase{11, "2Tone", &Settings::WebFontName, "2Tone"},
                      WebLineCase{11, "3", &Settings::WebFontName, "3"},
                      WebLineCase{12, "3", &Settings::WebFontSize, "20"},
                      WebLineCase{12, "", &Settings::WebFontSize, "20"},
                      WebLineCase{12, "30", &Settings::WebFontSize, "30"},
                      WebLineCase{13, "4", &Settings::WebFontColour, "Black"},
                      WebLineCase{13, "", &Settings::WebFontColour, "Black"},
                      WebLineCase{13, "4 Greens", &Settings::WebFontColour, "4 Greens"},
                      WebLineCase{14, "5", &Settings::WebBackColour, "Yellow Light"},
                      WebLineCase{14, "", &Settings::WebBackColour, "Yellow Light"},
                      WebLineCase{14, "5 Shades", &Settings::WebBackColour, "5 Shades"}));

TEST(Header, ValuesAreReadAsTheirLinesAllow) {
  Lines lines = EmptyFileLines();
  lines[1] = "12abc";
  lines[2] = "abc";
  lines[3] = " 42";
  lines[4] = "%6.1f and far too long for its holder";
  lines[7] = "-3";
  for (std::size_t reserved = 15; reserved < 22; ++reserved) lines[reserved] = "anything";
  Competition loaded;
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_EQ(loaded.state.ActiveClass, 12);
  EXPECT_EQ(loaded.state.ActiveReport, 0);
  EXPECT_EQ(loaded.settings.LowestCompetitorNumber, 42);
  // ScoreFormat keeps only the first 19 characters of its line.
  EXPECT_EQ(loaded.settings.ScoreFormat, "%6.1f and far too l");
  EXPECT_EQ(loaded.settings.LabelRows, -3);
}

// --- records ---------------------------------------------------------------------------

struct CorrectionCase {
  // Which report cell is tested, the text stored in the file, and the value the reader must leave
  // in it.
  int cell;
  std::string stored;
  std::string expected;
};

void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << "cell " << c.cell << " \"" << c.stored << '"'; }

class ReportCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(ReportCorrection, AppliesToReportRecordsOnly) {
  const CorrectionCase& c = GetParam();
  // Twenty-six cells, all set, with cell 20 at forty-one 'Y's, so only the cell under test can
  // need correcting.
  Row report(26, "set");
  report[0] = "1";
  report[20] = std::string(41, 'Y');
  report[static_cast<std::size_t>(c.cell)] = c.stored;
  Lines lines = EmptyFileLines();
  AddRecordBefore(lines, "End Reports", "Next Report:", report);
  // The same record goes into the report field section, where the reader must leave it exactly as
  // stored.
  AddRecordBefore(lines, "End RepField", "Next RepField:", report);

  Competition loaded;
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  ASSERT_EQ(loaded.ReportList.Count(), 1);
  EXPECT_EQ(loaded.ReportList.First()->Cell(c.cell), c.expected);
  EXPECT_EQ(loaded.RepFieldList.First()->Cell(c.cell), c.stored);
}

// Empty font, size, colour and style cells take defaults, while set ones are kept. Cell 20 shorter
// than 40 characters becomes forty-one 'N's, and 40 'Y's are kept. Cells 15 and 21 have no default
// and stay empty.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReportCorrection,
    ::testing::Values(CorrectionCase{11, "", "Arial Narrow"}, CorrectionCase{11, "Verdana", "Verdana"},
                      CorrectionCase{12, "", "10"}, CorrectionCase{13, "", "Black"},
                      CorrectionCase{14, "", "Yellow Light"}, CorrectionCase{18, "", "Italic OFF"},
                      CorrectionCase{19, "", "Bold"}, CorrectionCase{22, "", "Arial Narrow"},
                      CorrectionCase{23, "", "20"}, CorrectionCase{23, "12", "12"},
                      CorrectionCase{20, "", std::string(41, 'N')},
                      CorrectionCase{20, std::string(39, 'Y'), std::string(41, 'N')},
                      CorrectionCase{20, std::string(40, 'Y'), std::string(40, 'Y')},
                      CorrectionCase{15, "", ""}, CorrectionCase{21, "", ""}));

TEST(Records, LinesBetweenRecordsAreSkipped) {
  Lines lines = EmptyFileLines();
  AddRecordBefore(lines, "End Comp", "Next Comp:", {"501", "Ann"});
  // None of these lines matches a record or end marker exactly: a different case, a trailing space
  // and another section's end all count as stray lines and are skipped.
  for (const char* stray : {"", "garbage", "next comp:", "Next Comp: ", "End Comp ", "End Class"})
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(IndexOf(lines, "End Comp")), stray);
  AddRecordBefore(lines, "End Comp", "Next Comp:", {"502", "Dan"});
  // Stray lines are skipped in the unused section as well as in the competitor section.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(IndexOf(lines, "End Unused")), "stray");
  AddRecordBefore(lines, "End Unused", "Next Unused:", {"7"});

  Competition loaded;
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_EQ(RowsOf(loaded.CompetitorList),
            (std::vector<Row>{CellsOf(MakeRecord({"501", "Ann"})), CellsOf(MakeRecord({"502", "Dan"}))}));
  EXPECT_EQ(loaded.ClassList.Count(), 0);
  EXPECT_EQ(loaded.UnusedList.Count(), 1);
}

TEST(Records, SameKeysAllLoadInFileOrder) {
  Lines lines = EmptyFileLines();
  for (const Row& record : {Row{"501", "first"}, Row{"500", "lowest"}, Row{"501", "second"}, Row{"501", "third"}})
    AddRecordBefore(lines, "End Comp", "Next Comp:", record);
  Competition loaded;
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  std::vector<std::string> order;
  for (const DSNode& record : loaded.CompetitorList) order.push_back(record.CellString(1));
  // Record 500 comes before the three 501 records, which keep their order in the file.
  EXPECT_EQ(order, (std::vector<std::string>{"lowest", "first", "second", "third"}));
}

TEST(Records, ReadingAddsToWhatTheListsHold) {
  Competition loaded;
  // Reading does not clear the lists. The file's record joins the one already held and, with the
  // lower key, comes first.
  loaded.CompetitorList.AddSorted(MakeRecord({"503", "already here"}));
  Lines lines = EmptyFileLines();
  AddRecordBefore(lines, "End Comp", "Next Comp:", {"501", "Ann"});
  ScriptedDialogs dialogs;
  ASSERT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_EQ(loaded.CompetitorList.Count(), 2);
  EXPECT_EQ(loaded.CompetitorList.First()->Cell(0), "501");
}

// --- limits ----------------------------------------------------------------------------

struct LongLineCase {
  std::string_view where;
  std::string_view anchor;  // the line found first ...
  std::size_t offset;       // ... and how far after it the long line goes
  bool insert;              // inserted there rather than replacing the line
  // The longest line that still reads.
  std::size_t limit;
};

class LongLine : public ::testing::TestWithParam<LongLineCase> {};

TEST_P(LongLine, AtTheLimitReadsAndBeyondStops) {
  const LongLineCase& c = GetParam();
  Lines base = EmptyFileLines();
  AddRecordBefore(base, "End Comp", "Next Comp:", {"501", "Ann"});
  AddRecordBefore(base, "End Unused", "Next Unused:", {"1", "", "last"});
  const std::size_t at = IndexOf(base, c.anchor) + c.offset;
  ASSERT_LT(at, base.size());

  // At the limit the file must read, and one character more must make it fail; neither case shows
  // a dialog.
  for (const std::size_t length : {c.limit, c.limit + 1}) {
    SCOPED_TRACE(length);
    Lines lines = base;
    // A replaced line keeps its own text resized to the length and padded with 'x'. An inserted
    // line starts from "stray".
    std::string line = c.insert ? "stray" : lines[at];
    line.resize(length, 'x');
    if (c.insert) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    else lines[at] = line;
    Competition loaded;
    ScriptedDialogs dialogs;
    EXPECT_EQ(Read(loaded, lines, dialogs), length == c.limit ? 1 : 0);
    EXPECT_TRUE(dialogs.Messages().empty());
  }
}

// Cell lines are limited to 59 characters and every other line to 998. The last cell of the file
// is the 26th line after "Next Unused:".
INSTANTIATE_TEST_SUITE_P(
    Lines, LongLine,
    ::testing::Values(LongLineCase{"version line", "2", 0, false, 998}, LongLineCase{"header line", "2", 5, false, 998},
                      LongLineCase{"competition title", "Competition Title", 0, false, 998},
                      LongLineCase{"caption", "Competitors", 0, false, 998},
                      LongLineCase{"stray line", "End Comp", 0, true, 998},
                      LongLineCase{"first cell", "Next Comp:", 1, false, 59},
                      LongLineCase{"last cell of the file", "Next Unused:", 26, false, 59}),
    [](const ::testing::TestParamInfo<LongLineCase>& info) {
      std::string name(info.param.where);
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(Limits, TwentyThousandCompetitorLinesAreExamined) {
  constexpr int kLimit = 20000;
  const Lines empty = EmptyFileLines();
  const auto endComp = empty.begin() + static_cast<std::ptrdiff_t>(IndexOf(empty, "End Comp"));
  const std::string before = JoinLines(Lines(empty.begin(), endComp));
  const std::string after = JoinLines(Lines(endComp, empty.end()));
  // Each record is its marker line, the key "7" and 25 empty cells, 27 lines in all.
  const std::string record = "Next Comp:\n7\n" + std::string(25, '\n');
  auto withCompetitorLines = [&](int recordCount, bool stray) {
    std::string text = before;
    for (int n = 0; n < recordCount; ++n) text += record;
    if (stray) text += "stray\n";
    return text + after;
  };
  ScriptedDialogs dialogs;

  Competition full;
  // The limit counts each record once and each stray line once. So 20000 records read, a stray
  // line after them is the 20001st and fails, and 19999 records with a stray line still read.
  EXPECT_EQ(ReadCompetitionText(full, withCompetitorLines(kLimit, false), dialogs), 1);
  EXPECT_EQ(full.CompetitorList.Count(), kLimit);
  Competition fullWithStray;
  EXPECT_EQ(ReadCompetitionText(fullWithStray, withCompetitorLines(kLimit, true), dialogs), 0);
  Competition oneShort;
  EXPECT_EQ(ReadCompetitionText(oneShort, withCompetitorLines(kLimit - 1, true), dialogs), 1);
  EXPECT_EQ(oneShort.CompetitorList.Count(), kLimit - 1);
  EXPECT_TRUE(dialogs.Messages().empty());

  // Other sections have no such limit.
  Lines strayClasses = empty;
  // Stray lines in the class section are not counted, so 20001 of them still read.
  strayClasses.insert(strayClasses.begin() + static_cast<std::ptrdiff_t>(IndexOf(strayClasses, "End Class")),
                      kLimit + 1, "stray");
  Competition classes;
  EXPECT_EQ(Read(classes, strayClasses, dialogs), 1);
}

// --- damaged files ---------------------------------------------------------------------

TEST(Damage, FileCutShortAnywhereFailsAndNeverHangs) {
  Competition source;
  filetest::OneRecordInEveryList(source);
  const std::string lf = CompetitionFileText(source);
  for (const std::string& text : {lf, filetest::WithCrLf(lf)}) {
    // The text counts as complete once "End Unused" has been read in full. Any cut before its last
    // byte must fail, and any cut at or after it must succeed, with no dialog either way.
    const std::size_t complete = text.find("End Unused") + std::string_view("End Unused").size();
    std::vector<std::size_t> wrong;
    // Every prefix length is tried, from an empty text to the whole file, so a reader that waited
    // at any cut would stall this loop.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      Competition loaded;
      ScriptedDialogs dialogs;
      const int result = ReadCompetitionText(loaded, std::string_view(text).substr(0, cut), dialogs);
      if (result != (cut >= complete ? 1 : 0) || !dialogs.Messages().empty()) wrong.push_back(cut);
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong results, the first at byte " << wrong.front();
  }
}

TEST(Damage, EmptyFileFailsWithoutMessages) {
  filetest::TempFolder folder;
  const std::string path = folder.File("empty.FCR");
  filetest::WriteBytes(path, "");
  Competition loaded;
  ScriptedDialogs dialogs;
  EXPECT_EQ(LoadCompetitionFile(loaded, path, dialogs), 0);
  EXPECT_TRUE(dialogs.Messages().empty());
  // The failed read leaves FileFormatVersion at "2" and shows no dialog.
  EXPECT_EQ(loaded.state.FileFormatVersion, "2");
}

TEST(Damage, UnsavedDataIsClearedOnlyBySuccess) {
  Lines lines = EmptyFileLines();
  Competition loaded;
  loaded.state.UnsavedData = true;
  ScriptedDialogs dialogs;
  // Dropping the last three lines cuts the file short. The failure leaves UnsavedData set, and
  // only the complete read that follows clears it.
  EXPECT_EQ(Read(loaded, Lines(lines.begin(), lines.end() - 3), dialogs), 0);
  EXPECT_TRUE(loaded.state.UnsavedData);
  EXPECT_EQ(Read(loaded, lines, dialogs), 1);
  EXPECT_FALSE(loaded.state.UnsavedData);
}

TEST(OpenFailure, ReportsTheMissingFileOnce) {
  filetest::TempFolder folder;
  // A missing file and a folder path each give exactly one dialog and the status text. The records
  // and UnsavedData stay as they were.
  for (const std::string& name : {folder.File("missing.FCR"), folder.Path().string()}) {
    SCOPED_TRACE(name);
    Competition loaded;
    loaded.CompetitorList.AddSorted(MakeRecord({"501"}));
    loaded.state.UnsavedData = true;
    ScriptedDialogs dialogs;
    EXPECT_EQ(LoadCompetitionFile(loaded, name, dialogs), 0);
    EXPECT_EQ(dialogs.Messages(),
              (Messages{{Kind::Information, "QUENCHEL File Loading Error", "Unable to find file : " + name}}));
    EXPECT_EQ(loaded.StatusText(), "Unable to Load Files");
    EXPECT_EQ(loaded.CompetitorList.Count(), 1);
    EXPECT_TRUE(loaded.state.UnsavedData);
  }
}

// --- status texts ----------------------------------------------------------------------

std::vector<std::string> LoadStatusTexts(std::string_view version) {
  Competition source;
  source.state.FileFormatVersion = std::string(version);
  // CompetitorList is listed twice, so it gets two records with the same key and its status counts
  // 0 and 1; each other list named here gets one record.
  for (DSList* list : {&source.CompetitorList, &source.CompetitorList, &source.ClassList, &source.FieldList,
                       &source.ScoreList, &source.ReportList, &source.RepFieldList, &source.TeamList,
                       &source.RoundList, &source.HorseList, &source.BatchList})
    list->AddSorted(MakeRecord({"1"}));
  filetest::TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, CompetitionFileText(source));

  Competition loaded;
  std::vector<std::string> shown;
  // Collects every status text in the order the loader shows it.
  loaded.onStatus = [&shown](std::string_view text) { shown.emplace_back(text); };
  ScriptedDialogs dialogs;
  EXPECT_EQ(LoadCompetitionFile(loaded, path, dialogs), 1);
  return shown;
}

TEST(LoadStatus, CountsRecordsAndNamesSections) {
  // The status texts, in order, for the twelve sections that every version reads. Some sections
  // show a name, some show only a record count starting at 0, and some show both.
  const std::vector<std::string> twelve{
      "Loading Dynamic Files......", "Loading Competitors0", "Loading Competitors1", "Loading Classes0",
      "Loading Field Names",         "Loading Field Names0", "Loading Scores0",      "Loading Reports",
      "Loading Reports0",            "Loading Report Fields0", "Loading Teams",      "Loading Teams0",
      "Loading Rounds",              "Loading horses",       "Loading Forges",       "Loading ScheduleList",
      "Loading Label List"};
  std::vector<std::string> expected = twelve;
  // Version 2 goes on to the batch and unused sections; each load ends with an empty status text.
  for (const char* text : {"Loading Batch List", "Loading Unused List", ""}) expected.emplace_back(text);
  EXPECT_EQ(LoadStatusTexts("2"), expected);

  expected = twelve;
  expected.emplace_back("");
  // A version-1 file stops after the twelve sections and still ends with an empty status text.
  EXPECT_EQ(LoadStatusTexts("1"), expected);
}

// A section cut short leaves the count of its last complete record on the status line,
// whether or not anyone watched the records being counted.
TEST(LoadStatus, CutSectionLeavesItsLastCompleteRecordCount) {
  Competition source;
  for (const char* key : {"501", "502", "503"}) source.ScoreList.AddSorted(MakeRecord({key, "1"}));
  std::string text = CompetitionFileText(source);
  const std::size_t sectionEnd = text.find("End Score");
  ASSERT_NE(sectionEnd, std::string::npos);
  // Cutting at "End Score" ends the file after the third score record is complete.
  text.resize(sectionEnd);

  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "not watched");
    Competition loaded;
    std::vector<std::string> shown;
    if (watched) loaded.onStatus = [&shown](std::string_view status) { shown.emplace_back(status); };
    ScriptedDialogs dialogs;
    EXPECT_EQ(ReadCompetitionText(loaded, text, dialogs), 0);
    // The last count shown, "Loading Scores2", stays as the status after the failure, and all
    // three complete records are kept.
    EXPECT_EQ(loaded.StatusText(), "Loading Scores2");
    EXPECT_EQ(loaded.ScoreList.Count(), 3);
    if (watched) {
      EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
                (std::vector<std::string>{"Loading Scores0", "Loading Scores1", "Loading Scores2"}));
    }
  }
}

}  // namespace
}  // namespace quenchel
