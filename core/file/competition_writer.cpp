#include "file/competition_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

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

// Below this many bytes (or records) a second thread costs more than it saves.
constexpr std::size_t kWorthASecondThread = std::size_t{1} << 20;
constexpr std::size_t kRecordsWorthASecondThread = 20000;

// Where to split the sections so that each side gets about half of the weight; none (0)
// when one side would be empty or the whole is too light to share.
template <typename Weight>
std::size_t BalancedSplit(std::span<const SectionPlan> plans, Weight weight, std::size_t worthSharing) {
  std::size_t total = 0;
  for (const SectionPlan& plan : plans) total += weight(plan);
  if (total < worthSharing) return 0;
  std::size_t split = 0;
  std::size_t before = 0;
  std::size_t bestGap = total;
  for (std::size_t i = 0; i <= plans.size(); ++i) {
    const std::size_t after = total - before;
    const std::size_t gap = before > after ? before - after : after - before;
    if (gap < bestGap) {
      bestGap = gap;
      split = i;
    }
    if (i < plans.size()) before += weight(plans[i]);
  }
  return split == plans.size() ? 0 : split;
}

// Runs `second` on a thread of its own while `first` runs on this one; one after the other
// where no thread can be started. Both only read the lists.
template <typename First, typename Second>
void SideBySide(First first, Second second) {
  std::future<void> aside;
  try {
    aside = std::async(std::launch::async, second);
  } catch (const std::system_error&) {
    first();
    second();
    return;
  }
  first();
  aside.get();
}

// Every section's size, on two threads split by record count: walking every record to
// add up its cells is about as long as laying a section out.
void SizeSections(std::span<SectionPlan> plans) {
  const auto size = [](std::span<SectionPlan> part) {
    for (SectionPlan& plan : part) plan.size = SectionSize(*plan.format, *plan.list);
  };
  const auto records = [](const SectionPlan& plan) { return static_cast<std::size_t>(plan.list->Count()); };
  const std::size_t split = BalancedSplit(plans, records, kRecordsWorthASecondThread);
  if (split == 0) return size(plans);
  SideBySide([&] { size(plans.first(split)); }, [&] { size(plans.subspan(split)); });
}

// Lays the sections out on two threads, split where each gets about half of the bytes:
// the window waits for a save or a backup's text, and a large file's text takes longer
// than a frame on one thread.
void LayOutSectionsAside(std::span<const SectionPlan> plans, char* text) {
  const auto bytes = [](const SectionPlan& plan) { return plan.size; };
  const std::size_t split = BalancedSplit(plans, bytes, kWorthASecondThread);
  if (split == 0) return LayOutSections(plans, text);
  SideBySide([&] { LayOutSections(plans.first(split), text); }, [&] { LayOutSections(plans.subspan(split), text); });
}

// A large file's text is backed by huge pages where the system offers them: filling it
// then takes a few page faults instead of thousands, which on some machines cost as much
// as laying out the text itself. Only a hint; without it the text is the same.
void PreferHugePages([[maybe_unused]] std::string& text) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
  const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (begin + text.capacity()) & ~(kHugePage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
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
  for (int i = 0; i < sectionCount; ++i) {
    const SectionFormat& section = Sections()[static_cast<std::size_t>(i)];
    plans.push_back({&section, &competition.List(section.list), 0, 0});
    competition.SetStatus(section.savingStatus);
  }
  SizeSections(plans);
  std::size_t at = out.size();
  for (SectionPlan& plan : plans) {
    plan.at = at;
    at += plan.size;
  }
  // Sized to the file once, so that a large competition's text is never moved while it
  // grows, nor given more memory than it needs.
  out.reserve(at + TextLineSize(kEndOfFile));
  if (at >= kWorthASecondThread) PreferHugePages(out);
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
