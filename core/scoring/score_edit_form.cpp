/*
 * Backs the score entry form with no window. It holds the 16 field texts F, the labels, the totals
 * and focus_, which is 1..16 on a score field or kFocusCompNo or kFocusOK. A score is loaded from
 * the ScoreList record of the competitor and class, and the total is recomputed after every
 * change. Each field is checked and reformatted when focus leaves it, and OK refuses to close
 * while the focused field fails. SaveScoreFromEntryForm writes the fields and the total back as
 * one record.
 */
#include "scoring/score_edit_form.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "schedule/schedule_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/values.h"

namespace quenchel {

namespace {

constexpr char kBackspace = '\b';

// Accepted texts are empty, a did-not-finish mark, or a text TryScoreValue reads as a number.
bool IsScoreText(std::string_view text) { return text.empty() || IsDidNotFinish(text) || TryScoreValue(text); }

}  // namespace

TScoreEditForm::TScoreEditForm(const FormServices& services)
    : competition_(services.competition), dialogs_(services.platform.dialogs) {}

std::size_t TScoreEditForm::Slot(int i) noexcept {
  // Maps fields 1..16 to slots 0..15 and clamps any other number, so 0 gives slot 0 and 20 gives
  // slot 15.
  return static_cast<std::size_t>(std::clamp(i, 1, kMaxScoreFields) - 1);
}

bool TScoreEditForm::AcceptsFieldKey(char key) noexcept {
  // '\0' is refused whatever kFieldKeys holds.
  return key != '\0' && kFieldKeys.find(key) != std::string_view::npos;
}

int TScoreEditForm::FieldCountOf(int classNo) const { return FieldListFieldCount(competition_, classNo); }

void TScoreEditForm::ResetEntryForm() {
  ClassNo.clear();
  CompNo.clear();
  for (std::string& field : F) field.clear();
  NameLabel.clear();
  TeamLabel.clear();
  TotalLabel.clear();
}

void TScoreEditForm::LoadScoreIntoEntryForm(int classNo, int competitorNo) {
  ResetEntryForm();
  ClassNo = std::to_string(classNo);
  NameLabel = std::to_string(competitorNo) + " " + DisplayNameOf(competition_, competitorNo);
  TeamLabel = FindCompTeam(competition_, competitorNo);
  const DSNode* score = competition_.ScoreList.FindKey2(std::to_string(competitorNo), std::to_string(classNo));
  // With no score record, the name and team stay shown and the fields stay empty from the reset.
  if (score == nullptr) return;
  const std::string& format = competition_.settings.ScoreFormat;
  ClassNo = score->CellString(score_cell::kClass);
  CompNo = score->CellString(score_cell::kCompetitor);
  for (int i = 1; i <= kMaxScoreFields; ++i)
    F[Slot(i)] = FormatScore(format, score->Cell(score_cell::kFirstField + i - 1), dialogs_);
  // A total cell that cannot be read is shown as 0.
  TotalPanel = FormatFloat(format, TryScoreValue(score->Cell(score_cell::kTotal)).value_or(0.0));
}

void TScoreEditForm::LayoutScoreFields() {
  const int classNo = ReadInt(ClassNo);
  shownFields_ = FieldCountOf(classNo);
  for (int i = 1; i <= kMaxScoreFields; ++i) L_[Slot(i)] = ScoreFieldTitle(competition_, classNo, i);
  // Focus goes to the checked radio's field only when that field is shown.
  if (FieldShown(checkedRadio_)) focus_ = checkedRadio_;
}

std::string TScoreEditForm::ComputeEntryTotal(int fieldCount) const {
  // A text that is not a score counts 0 here; it is refused when its field is left, so
  // the message is not repeated at every key.
  double total = 0.0;
  // Only the class's fields count. With 3 fields holding "7.5", "8" and "x", the total is 15.5,
  // and a value left in field 4 is ignored.
  for (int i = 1; i <= HeldFieldCount(fieldCount); ++i) total += TryScoreValue(F[Slot(i)]).value_or(0.0);
  return FormatFloat(competition_.settings.ScoreFormat, total);
}

void TScoreEditForm::Recompute() {
  TotalLabel = ComputeEntryTotal(FieldCountOf(ReadInt(ClassNo)));
  TotalPanel = TotalLabel;
}

void TScoreEditForm::FormActivate() {
  showing_ = true;
  ClassNo = std::to_string(competition_.state.ActiveClass);
  const int competitorNo = ReadInt(CompNo);
  if (competitorNo != 0) {
    NameLabel = std::to_string(competitorNo) + " " + DisplayNameOf(competition_, competitorNo);
    TeamLabel = FindCompTeam(competition_, competitorNo);
  }
  Panel1 = FindClassName(competition_, competition_.state.ActiveClass);
  Recompute();
  CompNoEnabled = true;
  // A selected score locks the number box. The by-number caption sends focus to it for a number to
  // be typed.
  if (Caption == kSelectedScoreCaption) {
    CompNoEnabled = false;
    LayoutScoreFields();
  } else if (Caption == kByCompNoCaption) {
    LayoutScoreFields();
    focus_ = kFocusCompNo;
  }
}

void TScoreEditForm::CompNoEnter() {
  const int classNo = ReadInt(ClassNo);
  const int competitorNo = ReadInt(CompNo);
  const bool competitorExists = FindCompetitor(competition_, competitorNo) != nullptr;
  // A score record for the pair is what marks the competitor as entered in the class. Without one,
  // the messages tell apart an unknown number and a competitor who is not entered.
  if (competition_.ScoreList.FindKey2(CompNo, std::to_string(classNo)) == nullptr) {
    if (competitorExists) {
      dialogs_.ShowInfo("Competitor Name Found", "This Competitor NOT 'Entered' in this Class?");
      dialogs_.ShowInfo("Help", "Goto Set Up-> Competitors and change entered in class status");
    } else {
      dialogs_.ShowInfo("Competitor Not Found", "This competitor number is not in use!");
    }
    return;
  }
  Caption = kEditScoreCaption;
  CompNoEnabled = false;
  LoadScoreIntoEntryForm(classNo, competitorNo);
  Recompute();
  LayoutScoreFields();
}

void TScoreEditForm::FieldKey(int i, char key) {
  std::string& field = F[Slot(i)];
  // Backspace drops the last character, and an accepted key is added while the field is below
  // kFieldMaxLength. Any other key returns without a recompute.
  if (key == kBackspace) {
    if (!field.empty()) field.pop_back();
  } else if (AcceptsFieldKey(key) && field.size() < kFieldMaxLength) {
    field.push_back(key);
  } else {
    return;
  }
  Recompute();
}

void TScoreEditForm::FieldChange(int i, std::string_view text) {
  // Text set as a whole is cut to kFieldMaxLength.
  F[Slot(i)] = std::string(text.substr(0, kFieldMaxLength));
  Recompute();
}

bool TScoreEditForm::FieldExit(int i) {
  std::string& field = F[Slot(i)];
  // Focus is kept on the invalid field, so callers can see the move was refused.
  if (!IsScoreText(field)) {
    ShowNotAValidInput(dialogs_);
    focus_ = i;
    return false;
  }
  field = FormatScore(competition_.settings.ScoreFormat, field, dialogs_);
  Recompute();
  return true;
}

void TScoreEditForm::MoveFocus(int to) {
  // Leaving a score field runs FieldExit, and a refusal keeps focus where it was. Moving to the
  // same field skips the check.
  if (focus_ >= 1 && focus_ <= kMaxScoreFields && focus_ != to && !FieldExit(focus_)) return;
  focus_ = to;
}

bool TScoreEditForm::FieldEnter(int i) {
  MoveFocus(i);
  // Answers whether focus actually arrived on field i.
  return focus_ == i;
}

bool TScoreEditForm::CompNoFocus() {
  MoveFocus(kFocusCompNo);
  return focus_ == kFocusCompNo;
}

void TScoreEditForm::FieldEnterKey(int i) {
  // focus_ is set to i first, so MoveFocus checks field i. Focus then goes to the next shown
  // field, or to OK after the last.
  focus_ = i;
  MoveFocus(FieldShown(i + 1) ? i + 1 : kFocusOK);
}

bool TScoreEditForm::FieldDown(int i) {
  // This returns false at field 16 or when the next field is hidden, and focus is left unchanged.
  if (i >= kMaxScoreFields || !FieldShown(i + 1)) return false;
  focus_ = i;
  MoveFocus(i + 1);
  return true;
}

bool TScoreEditForm::FieldUp(int i) {
  // At field 1 focus stays put, yet the answer is still true.
  focus_ = i;
  if (i > 1) MoveFocus(i - 1);
  return true;
}

void TScoreEditForm::RadioClick(int i) {
  checkedRadio_ = std::clamp(i, 1, kMaxScoreFields);
  // A click moves focus to the number box only while that box is enabled and the form is showing.
  if (CompNoEnabled && showing_) MoveFocus(kFocusCompNo);
}

void TScoreEditForm::ZeroScoresClick() {
  if (!dialogs_.AskYesNo("Zero scores", "Clear score fields?")) return;
  for (std::string& field : F) field.clear();
  Recompute();
  if (FieldShown(1)) focus_ = 1;
}

ModalResult TScoreEditForm::OKClick() {
  // Only the focused field is checked here; the others were checked when focus left them.
  if (focus_ >= 1 && focus_ <= kMaxScoreFields && !FieldExit(focus_)) return ModalResult::None;
  competition_.state.UnsavedData = true;
  CompNoEnabled = true;
  focus_ = kFocusCompNo;
  showing_ = false;
  return ModalResult::OK;
}

ModalResult TScoreEditForm::CancelClick() {
  // The confirmation is asked only when the number names an existing competitor.
  if (FindCompetitor(competition_, ReadInt(CompNo)) != nullptr &&
      !dialogs_.AskYesNo("Cancel", "Changes will not be saved - Continue?"))
    return ModalResult::None;
  Close();
  return ModalResult::Cancel;
}

void TScoreEditForm::Close() {
  CompNoEnabled = true;
  ResetEntryForm();
  TotalPanel.clear();
  focus_ = kFocusCompNo;
  showing_ = false;
}

void SaveScoreFromEntryForm(Competition& competition, const TScoreEditForm& form) {
  DSNode score;
  score.SetCell(score_cell::kCompetitor, std::to_string(ReadInt(form.CompNo)));
  score.SetCell(score_cell::kClass, std::to_string(ReadInt(form.ClassNo)));
  for (int i = 1; i <= kMaxScoreFields; ++i) score.SetCell(score_cell::kFirstField + i - 1, form.Field(i));
  // The total is stored as TotalLabel last showed it, and is not summed again here.
  score.SetCell(score_cell::kTotal, form.TotalLabel);
  score.SetCell(score_cell::kEntered, "Entered");
  competition.ScoreList.Update2(score);
}

}  // namespace quenchel
