/*
 * Shows a read import as a preview grid and stores it once it is confirmed. The constructor lays
 * out a heading row and one row per imported competitor, marks the cells that problems point at
 * and builds the summary. ImportCompetitorsCommand picks and reads the file, shows the preview
 * modally, and applies the read only after OK.
 */
#include "setup/import_competitors_form.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "file/atomic_file.h"
#include "forms/form_services.h"
#include "store/competition.h"

namespace quenchel {

namespace {

constexpr std::string_view kCsvFilter = "CSV Files(*.csv)|*.csv|Text Files(*.txt)|*.txt|Any file|*.*";

}  // namespace

TImportCompetitorsForm::TImportCompetitorsForm(CompetitorImport import) : import_(std::move(import)) {
  const int columns = 1 + kImportColumnCount;
  // An import with no competitors still gets one empty body row, so the grid has two rows rather
  // than one.
  const int rows = 1 + std::max(1, static_cast<int>(import_.competitors.size()));
  grid_.SetColCount(columns);
  grid_.SetRowCount(rows);
  grid_.SetFixedCols(1);
  grid_.SetCell(0, 0, kRowHeading);
  for (int column = 0; column < kImportColumnCount; ++column)
    grid_.SetCell(column + 1, 0, ImportColumnName(static_cast<ImportColumn>(column)));
  std::unordered_map<int, int> gridRowOfFileRow;
  int row = 1;
  for (const ImportedCompetitor& competitor : import_.competitors) {
    gridRowOfFileRow.emplace(competitor.row, row);
    grid_.SetCell(0, row, std::to_string(competitor.row));
    for (std::size_t cell = 0; cell < competitor.cells.size(); ++cell)
      grid_.SetCell(static_cast<int>(cell) + 1, row, competitor.cells[cell]);
    // Grid column 13 (Classes) shows the class numbers joined by blanks, taken from the last entry
    // of the listing; the loop above fills columns 1 to 12 from the stored cells.
    grid_.SetCell(kImportColumnCount, row, ImportedListing(competitor).back());
    ++row;
  }
  // Flags are kept row by row. With 14 columns, a Last name problem (grid column 3) on file row 5,
  // shown on grid row 2, sets index 2*14+3 = 31.
  problemCells_.assign(static_cast<std::size_t>(columns * rows), false);
  for (const ImportProblem& problem : import_.problems) {
    problems_.push_back(problem.message);
    const auto found = gridRowOfFileRow.find(problem.row);
    if (found == gridRowOfFileRow.end()) continue;  // the heading's problems have no row here
    const int column = 1 + static_cast<int>(problem.column);
    problemCells_[static_cast<std::size_t>(found->second * columns + column)] = true;
  }
  summary_ = ImportSummary(import_);
}

bool TImportCompetitorsForm::CellHasProblem(int column, int row) const noexcept {
  if (!grid_.Contains(column, row)) return false;
  // Contains guards the index, so a cell outside the grid answers false.
  return problemCells_[static_cast<std::size_t>(row * grid_.ColCount() + column)];
}

void ImportCompetitorsCommand(const FormServices& services) {
  Platform platform = services.platform;
  // CSV files are usually kept beside the competition they belong to.
  const std::string& current = services.competition.state.CurrentFileName;
  std::error_code ignored;
  const std::string folder =
      current.empty() ? std::string() : std::filesystem::absolute(current, ignored).parent_path().string();
  const std::optional<std::string> path =
      platform.files.OpenFile({"Import Competitors", std::string(kCsvFilter), "csv", folder, ""});
  if (!path) return;
  std::string reason;
  const std::optional<std::string> csv = ReadWholeFile(*path, &reason);
  if (!csv) {
    platform.dialogs.ShowInfo("Import Competitors", "Unable to read " + *path + ": " + reason);
    return;
  }
  TImportCompetitorsForm preview(ReadCompetitorImport(services.competition, *csv));
  if (platform.forms.ShowModal(preview) != ModalResult::OK) return;
  // A read with problems is refused here, and no summary is shown even after OK.
  if (!ApplyCompetitorImport(services.competition, preview.Read())) return;
  platform.dialogs.ShowInfo("Import Competitors", preview.Summary());
}

}  // namespace quenchel
