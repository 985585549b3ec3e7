#pragma once
// The label list window ("Label"): the kept label layouts, with View/Edit, Add and Delete.
// A competition without layouts gets the "8 x 2 Default" layout when the window opens.

#include <memory>
#include <string>
#include <string_view>

#include "platform/form_host.h"
#include "sheets/labels_form.h"
#include "store/grid.h"

namespace quenchel {

struct FormServices;

class TLabelsGridForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TLabelsGridForm";
  static constexpr std::string_view kCaption = "Label";
  static constexpr std::string_view kTitle = "Labels";
  static constexpr std::string_view kViewEditButton = "&View Label / Edit";
  static constexpr std::string_view kAddButton = "&Add";
  static constexpr std::string_view kDeleteButton = "&Delete";
  static constexpr std::string_view kCloseButton = "&Close";

  explicit TLabelsGridForm(const FormServices& services);
  std::string_view FormName() const override { return kFormName; }

  const Grid& LayoutGrid() const noexcept { return grid_; }
  Grid& LayoutGrid() noexcept { return grid_; }
  int CurrentRow() const noexcept { return currentRow_; }
  bool DeleteEnabled() const;
  TLabelsForm& LabelWindow() noexcept { return labels_; }

  // Opening: the default layout added to an empty list; the grid filled.
  void FormShow();
  // The row under the pointer (or the keyboard's cursor) is the current layout.
  void GridRowChosen(int row);
  void AddClick();
  void ViewEditClick();
  void DeleteClick();
  ModalResult CloseClick() const noexcept { return ModalResult::Cancel; }

 private:
  void FillGrid();
  // The number in the first column of the current row; empty without one.
  std::string CurrentNumber() const;

  const FormServices& services_;
  Grid grid_{4, 1};
  int currentRow_ = 1;
  TLabelsForm labels_;
};

}  // namespace quenchel
