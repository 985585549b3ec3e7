/*
 * Runs the foot picker's state. ListFreeFeet records the fire and the this-fire-only choice, and
 * Refill rebuilds the shown list from the class's horse records, orders it alphabetically when the
 * list's sorting is on, and drops any selection. A click selects an entry and enables OK. OK or a
 * double click copies the selected text into Caption, which PickFoot reads after the modal run,
 * while Cancel resets it. The Sorted box writes the class record's Sort feet cell, and FormShow
 * reads it back on each opening.
 */
#include "schedule/foot_form.h"

#include <algorithm>

#include "schedule/horse_feet.h"
#include "schedule/schedule_lookups.h"
#include "store/competition.h"

namespace quenchel {

TFootForm::TFootForm(Competition& competition, Platform platform) : competition_(competition), platform_(platform) {}

void TFootForm::ListFreeFeet(int fire, bool thisFireOnly) {
  fire_ = fire;
  thisFireOnly_ = thisFireOnly;
  Refill();
}

void TFootForm::Refill() {
  // The free-feet helper may shuffle part of the list when Sort feet reads "N"; the sort below
  // replaces that order. The old index would point at a different entry of the new list, so it is
  // cleared.
  shown_ = quenchel::ListFreeFeet(competition_, platform_.random, competition_.state.ActiveClass, fire_, thisFireOnly_);
  if (listSorted_) std::sort(shown_.begin(), shown_.end());
  itemIndex_.reset();
}

void TFootForm::FormShow() {
  thisFireOnly_ = false;
  Caption = kNothingChosen;
  okEnabled_ = false;
  if (const DSNode* record = ClassRecord(competition_, competition_.state.ActiveClass)) {
    // Only a change of the stored setting goes through SortedChanged, which writes the record and
    // refills. An equal value leaves listSorted_ as it was.
    const bool sorted = record->Cell(class_setting_cell::kSortFeet) == "Y";
    if (sorted != sortedChecked_) {
      sortedChecked_ = sorted;
      SortedChanged();
    }
  }
  ListFreeFeet(fire_, false);
}

void TFootForm::HorseFootLBClick(std::optional<int> index) {
  // An index outside the shown entries keeps the previous selection, so a click below the list
  // after a choice leaves OK enabled.
  if (index && *index >= 0 && *index < static_cast<int>(shown_.size())) itemIndex_ = index;
  if (itemIndex_) okEnabled_ = true;
}

ModalResult TFootForm::HorseFootLBDblClick() {
  const std::optional<std::string> chosen = SelectedText();
  if (!chosen) return ModalResult::None;
  Caption = *chosen;
  return ModalResult::OK;
}

void TFootForm::ThisFireClick() {
  ListFreeFeet(fire_, true);
  okEnabled_ = false;
}

void TFootForm::AllFiresClick() {
  ListFreeFeet(fire_, false);
  okEnabled_ = false;
}

void TFootForm::SortedClick(bool checked) {
  if (checked == sortedChecked_) return;
  sortedChecked_ = checked;
  SortedChanged();
}

void TFootForm::SortedChanged() {
  const DSNode* found = ClassRecord(competition_, competition_.state.ActiveClass);
  if (found == nullptr) return;
  // A copy is edited and handed to ClassList.Update, so the stored record changes only through
  // that call.
  DSNode record = *found;
  const std::string_view sortFeet = sortedChecked_ ? "Y" : "N";
  // The setting travels in the competition file: a change of it is unsaved data.
  if (record.Cell(class_setting_cell::kSortFeet) != sortFeet) competition_.state.UnsavedData = true;
  record.SetCell(class_setting_cell::kSortFeet, sortFeet);
  listSorted_ = sortedChecked_;
  competition_.ClassList.Update(record);
  Refill();
}

ModalResult TFootForm::OKClick() {
  if (const std::optional<std::string> chosen = SelectedText()) Caption = *chosen;
  return ModalResult::OK;
}

ModalResult TFootForm::CancelClick() {
  Caption = kNothingChosen;
  return ModalResult::Cancel;
}

std::optional<std::string> TFootForm::SelectedText() const {
  if (!itemIndex_) return std::nullopt;
  // itemIndex_ is only ever set to an index inside shown_ and is cleared on every Refill, which
  // keeps this lookup in range.
  return shown_[static_cast<std::size_t>(*itemIndex_)];
}

std::optional<std::string> PickFoot(TFootForm& picker, FormHost& forms, int fire) {
  picker.ListFreeFeet(fire, picker.ThisFireChecked());
  forms.ShowModal(picker);
  // Cancel and a close without a choice both leave Caption at kNothingChosen, which is read as no
  // pick.
  if (picker.Caption == TFootForm::kNothingChosen) return std::nullopt;
  return picker.Caption;
}

}  // namespace quenchel
