#pragma once
// The foot picker: the free horse feet of the active class, for one fire or for all, from
// which the user picks the foot of a place. The pick comes back in the caption, which
// stays "Feet Avaiable" while nothing is chosen. The Sorted box writes the class's Sort
// feet setting and orders the list alphabetically; the fire, the this-fire-only choice and
// the list's ordering stay from one opening to the next, so the form is kept for the run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_host.h"
#include "platform/platform.h"

namespace quenchel {

class Competition;

class TFootForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TFootForm";
  static constexpr std::string_view kNothingChosen = "Feet Avaiable";
  static constexpr std::string_view kHeading = "Select Horses's Foot";
  static constexpr std::string_view kListGroup = "Avaiable feet";
  static constexpr std::string_view kThisFireButton = "This Fire";
  static constexpr std::string_view kAllFiresButton = "All Fires";
  static constexpr std::string_view kSortedBox = "Sorted";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kCancelButton = "&Cancel";

  TFootForm(Competition& competition, Platform platform);

  std::string_view FormName() const override { return kFormName; }

  // The window's caption, which carries the result.
  std::string Caption{kNothingChosen};

  // Fills the list with the free feet of the active class, at `fire` alone or at every
  // fire, and remembers the fire. The caller runs it before showing the picker.
  void ListFreeFeet(int fire, bool thisFireOnly);

  // --- what the window shows -------------------------------------------------------------
  // The entries of HorseFootLB in the order the list shows them.
  const std::vector<std::string>& HorseFootLB() const noexcept { return shown_; }
  // The selected entry's index; none while nothing is selected.
  std::optional<int> ItemIndex() const noexcept { return itemIndex_; }
  bool ThisFireChecked() const noexcept { return thisFireOnly_; }
  bool AllFiresChecked() const noexcept { return !thisFireOnly_; }
  bool SortedChecked() const noexcept { return sortedChecked_; }
  bool OKEnabled() const noexcept { return okEnabled_; }
  int Fire() const noexcept { return fire_; }

  // --- events ----------------------------------------------------------------------------
  // Opening: All Fires, nothing chosen, OK disabled, the Sorted box from the class's Sort
  // feet, and the list for all fires.
  void FormShow();
  // A click in the list: `index` is the entry under it, none for a click below the entries.
  void HorseFootLBClick(std::optional<int> index);
  // Chooses the entry under a double click and closes; nothing selected keeps the window.
  ModalResult HorseFootLBDblClick();
  void ThisFireClick();
  void AllFiresClick();
  // The user ticked or cleared the Sorted box.
  void SortedClick(bool checked);
  ModalResult OKClick();
  ModalResult CancelClick();

 private:
  // What the Sorted box's change does: Sort feet written, the list ordering switched, the
  // list refilled.
  void SortedChanged();
  void Refill();
  // The selected entry's text; none while nothing is selected.
  std::optional<std::string> SelectedText() const;

  Competition& competition_;
  Platform platform_;
  int fire_ = 0;
  bool thisFireOnly_ = false;
  bool sortedChecked_ = false;
  bool listSorted_ = false;  // the list's own alphabetical ordering
  bool okEnabled_ = false;
  std::vector<std::string> shown_;
  std::optional<int> itemIndex_;
};

// Shows the picker for a place at `fire` as the schedule form does: the list for the fire
// with the current this-fire-only choice, then the picker itself. Answers the chosen
// FootText; none when the picker closed with nothing chosen.
std::optional<std::string> PickFoot(TFootForm& picker, FormHost& forms, int fire);

}  // namespace quenchel
