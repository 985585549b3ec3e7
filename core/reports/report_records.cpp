/*
 * Looks up, numbers and deletes the report and batch records of a competition, and sets a report's
 * membership flag for a batch. Reports are matched by the number in their number cell or by their
 * name. Batch records keep their number in cell 0 and their name in cell 1. Membership is one
 * character per batch in the report's flag text, edited through WithBatchFlag.
 */
#include "reports/report_records.h"

#include <algorithm>
#include <set>

#include "reports/report_cells.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

DSNode* FindReportRecord(Competition& competition, int report) {
  for (DSNode& record : competition.ReportList)
    if (ReadInt(record.Cell(report_cell::kNumber)) == report) return &record;
  return nullptr;
}

void SetBatchFlag(Competition& competition, int batch, int report, char flag) {
  // Batch numbers outside 0..kMaxBatches-1 are ignored, so WithBatchFlag is reached from here only
  // with positions 0 to 39.
  if (batch < 0 || batch >= kMaxBatches) return;
  DSNode* record = FindReportRecord(competition, report);
  if (record == nullptr) return;
  DSNode changed = *record;
  changed.SetCell(report_cell::kBatchFlags, WithBatchFlag(record->Cell(report_cell::kBatchFlags), batch, flag));
  *record = changed;
}

}  // namespace

bool AlphabeticalLess(std::string_view a, std::string_view b) noexcept {
  // Only ASCII A to Z are folded. Every other byte, including those above 127, compares by its
  // unsigned value.
  const auto lower = [](char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  };
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
  if (a.size() != b.size()) return a.size() < b.size();
  // This is reached only when the texts match ignoring case and have the same length. Plain byte
  // order then decides, so "Abc" sorts before "abc" because 'A' is 65 and 'a' is 97.
  return a < b;
}

int NextFreeReportNumber(const Competition& competition) {
  std::set<int> used;
  for (const DSNode& record : competition.ReportList) used.insert(ReadInt(record.Cell(report_cell::kNumber)));
  // Example: with numbers 1, 2 and 4 in use the result is 3. Numbers of 0 or below never block a
  // choice.
  int next = 1;
  while (used.contains(next)) ++next;
  return next;
}

int ReportNumberByName(const Competition& competition, std::string_view name) {
  for (const DSNode& record : competition.ReportList)
    if (record.Cell(report_cell::kName) == name) return ReadInt(record.Cell(report_cell::kNumber));
  return 0;
}

std::string ReportNameByNumber(const Competition& competition, int report) {
  std::string name;
  for (const DSNode& record : competition.ReportList)
    if (ReadInt(record.Cell(report_cell::kNumber)) == report) name = record.CellString(report_cell::kName);
  return name;
}

bool DeleteReport(Competition& competition, int report) {
  const std::string key = std::to_string(report);
  while (DSNode* fields = competition.RepFieldList.FindKey(key)) competition.RepFieldList.Remove(fields);
  if (DSNode* record = competition.ReportList.FindKey(key)) competition.ReportList.Remove(record);
  return true;
}

int BatchNumberByName(const Competition& competition, std::string_view name) {
  for (const DSNode& record : competition.BatchList)
    if (record.Cell(1) == name) return ReadInt(record.Cell(0));
  return 0;
}

std::string BatchNameByNumber(const Competition& competition, int batch) {
  for (const DSNode& record : competition.BatchList)
    if (ReadInt(record.Cell(0)) == batch) return record.CellString(1);
  return {};
}

int NextFreeBatchNumber(const Competition& competition) {
  int next = 0;
  while (competition.BatchList.FindKey(std::to_string(next)) != nullptr) ++next;
  return next;
}

std::string WithBatchFlag(std::string_view flags, int batch, char flag) {
  std::string text(flags);
  // A negative batch writes position 0. Example: flags "Y-", batch 3 and 'Y' are padded to 41
  // characters and give "Y--Y" followed by 37 dashes.
  const std::size_t at = static_cast<std::size_t>(std::max(batch, 0));
  const std::size_t length = std::max(kBatchFlagLength, at + 1);
  if (text.size() < length) text.append(length - text.size(), '-');
  text[at] = flag;
  return text;
}

void AddReportToBatch(Competition& competition, int batch, int report) {
  SetBatchFlag(competition, batch, report, 'Y');
}

void RemoveReportFromBatch(Competition& competition, int batch, int report) {
  SetBatchFlag(competition, batch, report, '-');
}

}  // namespace quenchel
