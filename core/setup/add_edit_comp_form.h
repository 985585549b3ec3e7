#pragma once
// The competitor form: one competitor's number, names, team, default striker and
// address, and the classes it is entered in. Entering or withdrawing a class changes the
// score and schedule records at once; the competitor record itself is stored by OK.

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "store/grid.h"

namespace quenchel {

class Competition;
class DSNode;

class TAddEditCompForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TAddEditCompForm";
  static constexpr std::string_view kFormCaption = "Add / Edit Competitors";
  static constexpr std::string_view kAddCaption = "Add Competitior";
  static constexpr std::string_view kEditCaption = "Edit Competitior";
  static constexpr std::string_view kNamePage = "Name";
  static constexpr std::string_view kAddressPage = "Address / Telephone";
  static constexpr std::string_view kTeamNameNeeded = "* Team Name Needed";
  static constexpr std::string_view kStrikerHint =
      "Strikers should be entered as competitors even if they do not compete themselves (Used to prevent Schedule "
      "clashes)";
  static constexpr std::string_view kAutoNumbersCaption = "Auto Numbers";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kCloseButton = "&Close";
  static constexpr std::string_view kEntered = "Entered";
  static constexpr std::string_view kScoresFound = " (Scores Found)";
  enum Page { kNamePageIndex = 0, kAddressPageIndex = 1 };

  // Longest texts the edits take: a record cell holds 59 characters.
  static constexpr int kTextLength = 59;
  // The number takes digits only, at most nine, so it always reads as a whole number.
  static constexpr int kNumberLength = 9;
  static bool AcceptsTypedNumber(std::string_view typed) noexcept;
  // A striker text this long or longer is shortened to kStrikerLength when stored.
  static constexpr std::size_t kLongStriker = 50;
  static constexpr std::size_t kStrikerLength = 49;

  // Names of the controls that can hold the cursor.
  static constexpr std::string_view kNoEditControl = "NoEdit";
  static constexpr std::string_view kFirstNameControl = "FirstName";
  static constexpr std::string_view kLastNameControl = "LastName";
  static constexpr std::string_view kTeamControl = "TeamCB";
  static constexpr std::string_view kStrikerControl = "StrikerCB";
  static constexpr std::string_view kInClassGridControl = "InClassGrid";

  explicit TAddEditCompForm(const FormServices& services);
  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows ------------------------------------------------------------
  std::string Caption;  // the mode: kAddCaption or kEditCaption
  std::string NoEdit;
  bool NoEditEnabled = true;
  bool AutoNumbers = false;
  std::string FirstName;
  std::string LastName;
  std::string TeamCB;
  std::vector<std::string> TeamItems;
  std::string StrikerCB;
  std::vector<std::string> StrikerItems;
  // The red "* Team Name Needed" mark.
  bool TeamNameNeeded = false;
  // "Class No.", "Name", "Entered in Class" and a row per class.
  Grid InClassGrid;
  std::array<std::string, 5> Address;
  std::array<std::string, 2> Telephone;

  int ActivePage() const noexcept { return activePage_; }
  void ShowPage(int page) noexcept { activePage_ = page; }
  // The control that holds the cursor; the view moves the focus there after each event.
  std::string_view ActiveControl() const noexcept { return activeControl_; }
  void SetActiveControl(std::string_view control) { activeControl_ = control; }
  bool EditMode() const noexcept { return Caption == kEditCaption; }

  // --- what the competitor list calls ---------------------------------------------------
  // Empties every field, enables the number and refills the combos and the classes grid.
  void Reset();
  // Add mode, page "Name", the cursor in the number (filled when Auto Numbers is ticked).
  void OpenAddMode();
  // Edit mode for the competitor with this number, which cannot be changed; false when
  // there is no such competitor.
  bool OpenEditMode(int competitorNo);
  // Edit mode with the "* Team Name Needed" mark shown.
  bool OpenForTeamName(int competitorNo);

  // --- events ---------------------------------------------------------------------------
  void AutoNumbersClick(bool checked);
  // Enter in the number.
  void NoEditEnter();
  // Leaving either name (or Enter in the last name): false when the name repeats
  // another competitor's.
  bool FirstNameExit();
  bool LastNameExit();
  void TeamCBExit();
  void StrikerCBExit();
  // A click, Space or Enter on a row's "Entered in Class" cell toggles the entry.
  void InClassGridToggle(int row);
  // Answers OK when the competitor was stored, None while the form stays open.
  ModalResult OKClick();
  // Answers Cancel to close, None when the user chose to stay.
  ModalResult CloseClick();
  // Whether the fields differ from what was last loaded or stored.
  bool HasUnstoredChanges() const;

 private:
  struct Fields {
    std::string number, first, last, team, striker;
    std::array<std::string, 5> address;
    std::array<std::string, 2> telephone;
    bool operator==(const Fields&) const = default;
  };
  Fields CurrentFields() const;
  void Load(const DSNode& record);
  void FillCombos();
  void FillClassGrid();
  bool CheckName();
  int Number() const;
  void EnterClass(int classNo, int row);
  void WithdrawClass(int classNo, int row);
  bool Refuse(std::string_view caption, std::string_view text, std::string_view control);
  void WithdrawUnstoredEntries();

  Competition& competition_;
  Platform platform_;
  int activePage_ = kNamePageIndex;
  std::string activeControl_{kNoEditControl};
  Fields loaded_;
  // Classes entered for a number not yet stored as a competitor; withdrawn again when
  // the form is closed without storing it.
  std::set<std::pair<int, int>> unstoredEntries_;
};

}  // namespace quenchel
