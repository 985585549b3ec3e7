#pragma once
// Report and batch records looked up and changed by number or name: the report list,
// the active report chooser and the batch windows identify reports by name, everything
// else by number. Batch membership is held in each report's own flag text (cell 20).

#include <string>
#include <string_view>

namespace quenchel {

class Competition;
class DSNode;

// --- reports ------------------------------------------------------------------------------
// The smallest n >= 1 that no report has as its number.
int NextFreeReportNumber(const Competition& competition);
// The number of the first report (in list order) whose name equals `name` byte for byte;
// 0 when none.
int ReportNumberByName(const Competition& competition, std::string_view name);
// The name of the last report with that number; empty when none.
std::string ReportNameByNumber(const Competition& competition, int report);
// Removes every field-selection record of the report, then the report itself.
bool DeleteReport(Competition& competition, int report);

// The order of the drop-down and list boxes that show names alphabetically: letters
// compared without regard to case, then byte for byte.
bool AlphabeticalLess(std::string_view a, std::string_view b) noexcept;

// --- batches ------------------------------------------------------------------------------
inline constexpr int kMaxBatches = 40;  // batch numbers 0..39
// Flag texts are kept at least this long, so that the file reader (which replaces a
// text shorter than 40 characters) keeps every membership.
inline constexpr std::size_t kBatchFlagLength = 41;

// The number of the first batch (in list order) named `name` byte for byte; 0 when none.
int BatchNumberByName(const Competition& competition, std::string_view name);
// The name of the batch with that number; empty when none.
std::string BatchNameByNumber(const Competition& competition, int batch);
// The smallest n >= 0 that no batch record has as its number.
int NextFreeBatchNumber(const Competition& competition);
// Sets the report's flag at position `batch` to "Y" / "-"; nothing for a missing report
// or a batch number outside 0..39.
void AddReportToBatch(Competition& competition, int batch, int report);
void RemoveReportFromBatch(Competition& competition, int batch, int report);
// The flag text with position `batch` set to `flag`, padded with "-" to at least
// kBatchFlagLength characters first.
std::string WithBatchFlag(std::string_view flags, int batch, char flag);

}  // namespace quenchel
