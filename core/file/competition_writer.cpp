#include "file/competition_file.h"

#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "file/atomic_file.h"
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
  *at++ = kLineEnd.front();
  if constexpr (kLineEnd.size() > 1) *at++ = kLineEnd.back();
  return at;
}

// The bytes of a list's record lines: each record line and its 26 cell lines.
std::size_t RecordLinesSize(std::string_view recordLine, const DSList& list) {
  std::size_t size = static_cast<std::size_t>(list.Count()) *
                     (recordLine.size() + kLineEnd.size() * (1 + DSNode::kCellCount));
  for (const DSNode& record : list) size += record.CellsSize();
  return size;
}

// A free text line as LineWriter::Text writes it, and its size.
std::string_view CutToLine(std::string_view text) { return text.substr(0, std::min(text.size(), kMaxTextLine)); }
std::size_t TextLineSize(std::string_view text) { return CutToLine(text).size() + kLineEnd.size(); }
char* PutTextLine(char* at, std::string_view text) { return PutLine(at, CutToLine(text)); }

// One section of the file and where its text goes. Every line's size is known before it
// is written, so sections can be laid out at once, each at its own place.
struct SectionPlan {
  const SectionFormat* format;
  const DSList* list;
  std::size_t at;
  std::size_t size;
};

std::size_t SectionSize(const SectionFormat& section, const DSList& list) {
  std::size_t size = TextLineSize(section.sectionLine) + TextLineSize(section.endLine);
  for (int title = 1; title <= 3; ++title) size += TextLineSize(list.Title(title));
  return size + RecordLinesSize(section.recordLine, list);
}

// The section line, the three titles, the records (each record line and its 26 cell
// lines, as a file holds millions of these short lines) and the end line. Cells are never
// longer than a cell line may be, and a line break inside one is written as a blank, as
// in every other line.
void LayOutSection(const SectionPlan& plan, char* text) {
  char* at = PutTextLine(text + plan.at, plan.format->sectionLine);
  for (int title = 1; title <= 3; ++title) at = PutTextLine(at, plan.list->Title(title));
  for (const DSNode& record : *plan.list) {
    at = PutLine(at, plan.format->recordLine);
    for (int cell = 0; cell < DSNode::kCellCount; ++cell) at = PutLine(at, record.Cell(cell));
  }
  PutTextLine(at, plan.format->endLine);
}

void LayOutSections(std::span<const SectionPlan> plans, char* text) {
  for (const SectionPlan& plan : plans) LayOutSection(plan, text);
}

// Below this a second thread costs more than it saves.
constexpr std::size_t kBytesWorthASecondThread = std::size_t{1} << 20;

// Lays the sections out on two threads, split where each gets about half of the bytes:
// the window waits for a save or a backup's text, and a large file's text takes longer
// than a frame on one thread. Both threads only read the lists.
void LayOutSectionsAside(std::span<const SectionPlan> plans, char* text) {
  std::size_t total = 0;
  for (const SectionPlan& plan : plans) total += plan.size;
  std::size_t split = 0;
  std::size_t before = 0;
  std::size_t bestGap = total;
  for (std::size_t i = 0; i <= plans.size(); ++i) {
    const std::size_t gap = before > total - before ? before - (total - before) : (total - before) - before;
    if (gap < bestGap) {
      bestGap = gap;
      split = i;
    }
    if (i < plans.size()) before += plans[i].size;
  }
  if (total < kBytesWorthASecondThread || split == 0 || split == plans.size()) {
    LayOutSections(plans, text);
    return;
  }
  std::future<void> second;
  try {
    second = std::async(std::launch::async, [plans, split, text] { LayOutSections(plans.subspan(split), text); });
  } catch (const std::system_error&) {
    LayOutSections(plans, text);
    return;
  }
  LayOutSections(plans.first(split), text);
  second.get();
}

// The reader stops at its limit of competitor lines, so such a file could not be opened
// again.
std::optional<std::string> TooLargeToReadBack(const Competition& competition) {
  const int competitors = competition.CompetitorList.Count();
  if (competitors <= kMaxCompetitorSteps) return std::nullopt;
  return std::to_string(competitors) + " competitors, more than the " + std::to_string(kMaxCompetitorSteps) +
         " a competition file can hold";
}

// The written file must hold exactly the bytes meant for it: a write that lost or changed
// bytes on the way would otherwise replace a good file with a damaged one.
std::string ReadBackMismatch(const PreparedSave& save, const std::string& written) {
  return FileHoldsExactly(written, save.text) ? "" : "the written file cannot be read back";
}

}  // namespace

std::string CompetitionFileText(Competition& competition) {
  const bool withBatches = competition.state.FileFormatVersion == "2";
  const int sectionCount = withBatches ? kListCount : kVersion1Sections;

  std::string out;
  LineWriter line(out);
  WriteHeader(competition, line);
  std::vector<SectionPlan> plans;
  std::size_t at = out.size();
  for (int i = 0; i < sectionCount; ++i) {
    const SectionFormat& section = Sections()[static_cast<std::size_t>(i)];
    const DSList& list = competition.List(section.list);
    plans.push_back({&section, &list, at, SectionSize(section, list)});
    at += plans.back().size;
    competition.SetStatus(section.savingStatus);
  }
  // Sized to the file once, so that a large competition's text is never moved while it
  // grows, nor given more memory than it needs.
  out.reserve(at + TextLineSize(kEndOfFile));
  out.resize(at);
  LayOutSectionsAside(plans, out.data());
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
