#include "file/competition_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "file/file_format.h"
#include "platform/dialogs.h"
#include "store/competition.h"

namespace quenchel {

namespace {

class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}

  // Free texts (header values, captions) are cut to what the reader accepts, and a line
  // break inside one would shift every following line, so it is written as a blank.
  void Text(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kMaxTextLine));
    const std::size_t start = out_.size();
    out_.append(text);
    std::replace_if(out_.begin() + static_cast<std::ptrdiff_t>(start), out_.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
    out_.append(kLineEnd);
  }
  void Int(int value) { Text(std::to_string(value)); }

 private:
  std::string& out_;
};

void WriteHeader(const Competition& competition, LineWriter& line) {
  const AppState& state = competition.state;
  const Settings& settings = competition.settings;
  line.Text(state.FileFormatVersion);
  line.Int(state.ActiveClass);
  line.Int(state.ActiveReport);
  line.Int(settings.LowestCompetitorNumber);
  line.Text(settings.ScoreFormat);
  line.Text(settings.PrintFontName);
  line.Text(settings.PrintFontSize);
  line.Int(settings.LabelRows);
  line.Int(settings.LabelCols);
  line.Int(settings.LabelStart);
  if (VersionNumber(state.FileFormatVersion) > 1) {
    line.Text(state.CompetitionTitle);
    line.Text(settings.WebFontName);
    line.Text(settings.WebFontSize);
    line.Text(settings.WebFontColour);
    line.Text(settings.WebBackColour);
    for (int reserved = 6; reserved <= 12; ++reserved) line.Int(reserved);
  }
}

// Every byte as it is written to a line: a line break inside a text becomes a blank.
constexpr std::array<char, 256> LineSafeBytes() {
  std::array<char, 256> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  bytes['\r'] = bytes['\n'] = ' ';
  return bytes;
}
constexpr std::array<char, 256> kLineSafe = LineSafeBytes();

char* PutLine(char* at, std::string_view text) {
  for (const char c : text) *at++ = kLineSafe[static_cast<unsigned char>(c)];
  return std::copy(kLineEnd.begin(), kLineEnd.end(), at);
}

// The record line and the 26 cell lines of a record, laid out in one piece: a file holds
// millions of these short lines. Cells are never longer than a cell line may be, and a
// line break inside one is written as a blank, as in every other line.
void WriteRecord(std::string_view recordLine, const DSNode& record, std::string& out) {
  std::size_t size = recordLine.size() + kLineEnd.size() * (1 + DSNode::kCellCount);
  for (int cell = 0; cell < DSNode::kCellCount; ++cell) size += record.Cell(cell).size();
  const std::size_t start = out.size();
  out.resize(start + size);
  char* at = PutLine(out.data() + start, recordLine);
  for (int cell = 0; cell < DSNode::kCellCount; ++cell) at = PutLine(at, record.Cell(cell));
}

void WriteSection(Competition& competition, const SectionFormat& section, std::string& out) {
  LineWriter line(out);
  const DSList& list = competition.List(section.list);
  line.Text(section.sectionLine);
  competition.SetStatus(section.savingStatus);
  for (int title = 1; title <= 3; ++title) line.Text(list.Title(title));
  for (const DSNode& record : list) WriteRecord(section.recordLine, record, out);
  line.Text(section.endLine);
}

// Quiet: a read-back check must not ask or tell the user anything.
class SilentDialogs final : public Dialogs {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  void ShowInfo(std::string_view, std::string_view) override {}
};

// The reader stops at its limit of competitor lines, so such a file could not be opened
// again.
std::optional<std::string> TooLargeToReadBack(const Competition& competition) {
  const int competitors = competition.CompetitorList.Count();
  if (competitors <= kMaxCompetitorSteps) return std::nullopt;
  return std::to_string(competitors) + " competitors, more than the " + std::to_string(kMaxCompetitorSteps) +
         " a competition file can hold";
}

// Reads the written file with the program's own reader and compares the record count of
// every section written; answers what differs, or nothing.
std::string ReadBackMismatch(const PreparedSave& save, const std::string& written) {
  Competition scratch;
  scratch.ClearAllData();
  SilentDialogs silent;
  if (LoadCompetitionFile(scratch, written, silent) != 1) return "the written file cannot be read back";
  for (std::size_t i = 0; i < save.sectionCounts.size(); ++i) {
    const ListId id = Sections()[i].list;
    const int expected = save.sectionCounts[i];
    const int found = scratch.List(id).Count();
    if (found != expected)
      return "the written file reads back with " + std::to_string(found) + " records in " +
             std::string(Competition::ListName(id)) + " instead of " + std::to_string(expected);
  }
  return "";
}

}  // namespace

std::string CompetitionFileText(Competition& competition) {
  std::size_t records = 0;
  for (ListId id : Competition::FileOrder()) records += static_cast<std::size_t>(competition.List(id).Count());
  std::string out;
  out.reserve(4096 + records * 27 * 6);

  LineWriter line(out);
  WriteHeader(competition, line);
  const bool withBatches = competition.state.FileFormatVersion == "2";
  const int sectionCount = withBatches ? kListCount : kVersion1Sections;
  for (int i = 0; i < sectionCount; ++i) WriteSection(competition, Sections()[static_cast<std::size_t>(i)], out);
  line.Text(kEndOfFile);
  return out;
}

int SaveCompetitionFile(Competition& competition, const std::string& fileName, Dialogs& dialogs,
                        FileWriter& writer) {
  const PreparedSave save = PrepareSave(competition, fileName, dialogs);
  return FinishSave(competition, WritePreparedSave(save, writer), dialogs);
}

PreparedSave PrepareSave(Competition& competition, const std::string& fileName, Dialogs& dialogs) {
  if (competition.state.FileFormatVersion == "1" &&
      dialogs.AskYesNo("File is an earlier version",
                       "Do you want to save with the new file structure, which saves Batch Print?"))
    competition.state.FileFormatVersion = "2";
  competition.SetStatus("Saving Dynamic Files......");
  PreparedSave save;
  save.fileName = fileName;
  if (const std::optional<std::string> refused = TooLargeToReadBack(competition)) {
    save.refused = *refused;
    return save;
  }
  save.text = CompetitionFileText(competition);
  const int sections = competition.state.FileFormatVersion == "2" ? kListCount : kVersion1Sections;
  for (int i = 0; i < sections; ++i)
    save.sectionCounts.push_back(competition.List(Sections()[static_cast<std::size_t>(i)].list).Count());
  return save;
}

WriteResult WritePreparedSave(const PreparedSave& save, FileWriter& writer) {
  WriteResult result;
  if (!save.refused.empty()) {
    result.error = save.fileName + ": " + save.refused;
    return result;
  }
  result = writer.WriteCheckedFile(save.fileName, save.text,
                                   [&save](const std::string& written) { return ReadBackMismatch(save, written); });
  if (!result.ok && result.error.empty()) result.error = save.fileName + ": the file could not be written";
  return result;
}

int FinishSave(Competition& competition, const WriteResult& result, Dialogs& dialogs) {
  if (!result.ok) {
    competition.state.LastFileError = result.error;
    dialogs.ShowInfo("Save Error", "Unable to save Files\n" + result.error);
    competition.SetStatus("Unable to Save Files");
    return 0;
  }
  competition.state.LastFileError.clear();
  competition.SetStatus("");
  return 1;
}

}  // namespace quenchel
