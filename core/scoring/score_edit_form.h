#pragma once
// The score entry form: one competitor's score sheet for a class, the competitor number
// then up to sixteen field values, with the total kept up to date as they are typed. Its
// caption is its mode: by competitor number (batch entry) or a selected score (the
// number is fixed). The caller stores what it returns (SaveScoreFromEntryForm).

#include <array>
#include <string>
#include <string_view>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "scoring/score_class_facts.h"

namespace quenchel {

class Competition;
class Dialogs;

class TScoreEditForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TScoreEditForm";
  static constexpr std::string_view kCaption = "Edit Score Form";
  static constexpr std::string_view kByCompNoCaption = "Edit Score Form - By Comp No";
  static constexpr std::string_view kSelectedScoreCaption = "Edit Score Form - Selected Score";
  static constexpr std::string_view kEditScoreCaption = "Edit Score";
  static constexpr std::string_view kCompNoLabel = "Competitor Number";
  static constexpr std::string_view kTotalCaption = "Total :";
  static constexpr std::string_view kTotalPanelTitle = "Total  ";
  static constexpr std::string_view kDnfNote = "Note: For competitors who  did not complete the task, you can enter DNF";
  static constexpr std::string_view kRadioHint = "Auto position the cursor next time the form is opened.";
  static constexpr std::string_view kOKButton = "&OK";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr std::string_view kZeroScoresButton = "&Zero scores";
  // Keys a field accepts besides backspace; every other key is swallowed.
  static constexpr std::string_view kFieldKeys = "0123456789.,-DNFdnf";
  static constexpr std::size_t kFieldMaxLength = 8;

  // Where the cursor is: the number box, a field 1..16, or the OK button after the last
  // shown field.
  static constexpr int kFocusCompNo = 0;
  static constexpr int kFocusOK = kMaxScoreFields + 1;

  explicit TScoreEditForm(const FormServices& services);

  std::string_view FormName() const override { return kFormName; }

  // --- the controls ----------------------------------------------------------------------
  std::string Caption{kCaption};
  std::string CompNo;
  bool CompNoEnabled = true;
  std::string ClassNo;
  std::string NameLabel;
  std::string TeamLabel;
  std::string Panel1;
  std::array<std::string, kMaxScoreFields> F{};
  std::string TotalLabel;
  // The total beside the last shown field.
  std::string TotalPanel;

  // Field i (1..16): its text, title and whether it is shown.
  const std::string& Field(int i) const { return F[Slot(i)]; }
  const std::string& FieldTitle(int i) const { return L_[Slot(i)]; }
  bool FieldShown(int i) const noexcept { return i >= 1 && i <= shownFields_; }
  int ShownFields() const noexcept { return shownFields_; }
  // The field whose radio button is checked (1..16); it survives between openings.
  int CheckedRadio() const noexcept { return checkedRadio_; }
  int Focus() const noexcept { return focus_; }
  bool Showing() const noexcept { return showing_; }
  static bool AcceptsFieldKey(char key) noexcept;

  // --- operations ------------------------------------------------------------------------
  void ResetEntryForm();
  void LoadScoreIntoEntryForm(int classNo, int competitorNo);
  void LayoutScoreFields();
  std::string ComputeEntryTotal(int fieldCount) const;

  // --- events ----------------------------------------------------------------------------
  // Opening: reads the caption to know the mode.
  void FormActivate();
  void CompNoChange(std::string_view text) { CompNo = std::string(text); }
  // Enter in the number box: finds the competitor's score in the class and loads it, or
  // says why not.
  void CompNoEnter();
  // One key typed in field i: an accepted key is appended while the field has room,
  // backspace removes the last character, anything else is swallowed.
  void FieldKey(int i, char key);
  // The field's whole text replaced (a view's edit box); cut to the field's size.
  void FieldChange(int i, std::string_view text);
  // The cursor enters field i (a click or Tab); the text that stood in the field it left
  // is formatted first. False when the field left refuses its text.
  bool FieldEnter(int i);
  // Leaving field i formats its text; a text that is not a score is refused with the
  // message of the value parsing, and the cursor stays. True when the field was left.
  bool FieldExit(int i);
  // The cursor goes to the number box (a click or Shift+Tab), leaving the field it was in.
  bool CompNoFocus();
  // Enter in field i: on to the next shown field, or to OK after the last.
  void FieldEnterKey(int i);
  // Arrow keys in field i; true when the key was consumed.
  bool FieldDown(int i);
  bool FieldUp(int i);
  void RadioClick(int i);
  void ZeroScoresClick();
  // OK after the field being edited was left; None while that field refuses its text.
  ModalResult OKClick();
  // None while the user chooses to stay.
  ModalResult CancelClick();

 private:
  static std::size_t Slot(int i) noexcept;
  int FieldCountOf(int classNo) const;
  void Recompute();
  void MoveFocus(int to);
  void Close();

  Competition& competition_;
  Dialogs& dialogs_;
  std::array<std::string, kMaxScoreFields> L_{};
  int shownFields_ = 0;
  int checkedRadio_ = 1;
  int focus_ = kFocusCompNo;
  bool showing_ = false;
};

// Stores the form's sheet: competitor and class numbers, the sixteen field texts as they
// stand and the total, with "Entered"; it replaces the record of the same pair, otherwise
// it is added in order.
void SaveScoreFromEntryForm(Competition& competition, const TScoreEditForm& form);

}  // namespace quenchel
