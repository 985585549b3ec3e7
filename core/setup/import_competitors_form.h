#pragma once
// The preview of a competitor import: every row of the CSV file as it will be stored,
// the problems that refuse the file (their cells marked), the teams it adds, and Import,
// offered only while there is no problem. ImportCompetitorsCommand runs the whole flow:
// the file dialog, the preview, and the import.

#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"
#include "setup/competitor_import.h"
#include "store/grid.h"

namespace quenchel {

struct FormServices;

class TImportCompetitorsForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TImportCompetitorsForm";
  static constexpr std::string_view kCaption = "Import Competitors";
  static constexpr std::string_view kRowHeading = "Row";
  static constexpr std::string_view kProblemsHeading = "Problems";
  static constexpr std::string_view kNewTeamsHeading = "New teams";
  static constexpr std::string_view kImportButton = "Import";
  static constexpr std::string_view kCancelButton = "Cancel";

  explicit TImportCompetitorsForm(CompetitorImport import);

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  // The file's row number, then the columns of an import in their order.
  const Grid& PreviewGrid() const noexcept { return grid_; }
  Grid& PreviewGrid() noexcept { return grid_; }
  // Whether a problem concerns this cell (drawn in red).
  bool CellHasProblem(int column, int row) const noexcept;
  // The problems' messages in the file's order (UTF-8: they may quote characters the
  // competition cannot hold).
  const std::vector<std::string>& Problems() const noexcept { return problems_; }
  const std::vector<std::string>& NewTeams() const noexcept { return import_.newTeams; }
  const std::string& Summary() const noexcept { return summary_; }
  bool ImportEnabled() const noexcept { return import_.Importable(); }
  const CompetitorImport& Read() const noexcept { return import_; }

  // --- events ----------------------------------------------------------------------------
  ModalResult ImportClick() const noexcept { return ImportEnabled() ? ModalResult::OK : ModalResult::None; }
  ModalResult CancelClick() const noexcept { return ModalResult::Cancel; }

 private:
  CompetitorImport import_;
  Grid grid_;
  std::vector<std::string> problems_;
  std::vector<bool> problemCells_;  // row by row, as the grid
  std::string summary_;
};

// File > Import Competitors...: asks for a CSV file, reads it, shows the preview, and on
// Import stores the competitors and tells how many.
void ImportCompetitorsCommand(const FormServices& services);

}  // namespace quenchel
