/*
 * Fills the change-class combo box from the competition's class list and makes the class it names
 * the active one. FormActivate and ActiveClassCBChange both go through SelectShownClass, which
 * looks the shown name up and shows an error when no class has it. Only a successful choice calls
 * the services' active-class listener.
 */
#include "setup/change_class_form.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/dialogs.h"
#include "setup/class_lookup.h"
#include "store/cell_text.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// The combo box's alphabetical order: letters compared without regard to case.
bool AlphabeticallyBefore(std::string_view a, std::string_view b) {
  // Each character is folded to lower case through unsigned char, since std::tolower on a negative
  // char is undefined; so "apple" sorts before "Banana".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

TChangeClassForm::TChangeClassForm(const FormServices& services)
    : competition_(services.competition),
      dialogs_(services.platform.dialogs),
      showActiveClass_(services.ActiveClassListener()) {}

void TChangeClassForm::FormActivate() {
  ActiveClassCB.Items.clear();
  for (const DSNode& record : competition_.ClassList) ActiveClassCB.Items.emplace_back(record.Cell(1));
  // With no active class, the number read from cell 0 of the first class record becomes active.
  if (competition_.state.ActiveClass == 0 && !competition_.ClassList.Empty()) {
    competition_.state.ActiveClass = ReadInt(competition_.ClassList.First()->Cell(0));
  }
  // stable_sort keeps names that differ only in case in their class-list order.
  std::stable_sort(ActiveClassCB.Items.begin(), ActiveClassCB.Items.end(), AlphabeticallyBefore);
  ActiveClassCB.Text = ClassNameByNumber(competition_, competition_.state.ActiveClass);
  if (SelectShownClass()) {
    showActiveClass_();
  } else {
    // When the shown name is not found, the active class is cleared to 0 so no stale class stays
    // active.
    competition_.state.ActiveClass = 0;
  }
}

void TChangeClassForm::ActiveClassCBChange(std::string_view text) {
  ActiveClassCB.Text = text;
  if (SelectShownClass()) showActiveClass_();
}

bool TChangeClassForm::SelectShownClass() {
  if (SelectActiveClassByName(competition_, ActiveClassCB.Text) != 0) return true;
  dialogs_.ShowInfo("Error", "Unable to find New Active Class");
  return false;
}

}  // namespace quenchel
