#pragma once
// The score-field swap: puts the score fields of the active class in another order,
// moving the field titles and every competitor's values of the class together, so that
// each value stays under its own title.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "store/grid.h"

namespace quenchel {

class Competition;

// True when `order` holds each of the field numbers 1..fieldCount exactly once.
bool IsFieldOrder(std::span<const int> order, int fieldCount);

// Reorders the class's score fields: afterwards field i holds what field order[i-1] held,
// in the class's field titles (FieldList) and in every score record of the class. The
// totals stay, as the same values are summed. `order` must be a field order (IsFieldOrder)
// of the class's field count; anything else changes nothing and answers false. Marks the
// competition unsaved.
bool ApplyScoreFieldOrder(Competition& competition, int classNo, std::span<const int> order);

class TSwapScoreField final : public Form {
 public:
  static constexpr std::string_view kFormName = "TSwapScoreField";
  static constexpr std::string_view kCaption = "Score fields";
  static constexpr std::string_view kHeading = "Swap Score Fields";
  static constexpr std::string_view kHint = "Drag the title of the score field you want to move";
  static constexpr int kFirstFieldColumn = 2;  // after "Comp. No." and "Class"

  explicit TSwapScoreField(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const std::string& ClassName() const noexcept { return className_; }
  const Grid& ScoreGrid() const noexcept { return grid_; }
  Grid& ScoreGrid() noexcept { return grid_; }
  // The old field numbers in the order the columns now stand.
  const std::vector<int>& Order() const noexcept { return order_; }

  // --- events ----------------------------------------------------------------------------
  // Fills the grid for the active class.
  void FormActivate();
  // Moves a field column to another field column's place (a drag of its title, or
  // Ctrl+Left/Right); the columns between shift over. False when either is not a field
  // column or they are the same.
  bool MoveColumn(int from, int to);
  // Asks ("Caution"); on Yes applies the new order and closes with OK, on No stays open.
  ModalResult OKClick();
  ModalResult CancelClick() const noexcept { return ModalResult::Cancel; }

 private:
  Competition& competition_;
  Dialogs& dialogs_;
  std::function<void()> fieldsChanged_;
  int classNo_ = 0;
  std::string className_;
  Grid grid_;
  std::vector<int> order_;
};

}  // namespace quenchel
