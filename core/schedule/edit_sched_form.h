#pragma once
// The schedule form: the places of the active class for all rounds or one round, the
// competitors not yet placed, the counters and the clash status. Competitors are placed
// by the automatic allocation, by dropping a free competitor on an empty place, by moving
// one place to another and by dropping a place back on the free list; every check of a
// placement shows its box and asks "Allow?". Each change is written to the records at
// once, and the table is built again from them afterwards. From here the schedule is
// previewed, printed, searched and saved as a web page.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_services.h"
#include "platform/form_host.h"
#include "reports/web_page.h"
#include "schedule/foot_form.h"
#include "schedule/schedule_model.h"

namespace quenchel {

class FileWriter;
class Surface;
class TSchedSearchForm;
struct PrintState;

// The printed schedule's page heading: the form's heading (class name + " - Schedule"),
// "Location : " + the class's location, and "All Rounds" or "Round " + the round shown.
void SetSchedulePrintTitles(PrintState& print, const Competition& competition, Dialogs& dialogs, int classNo,
                            std::string_view roundChoice);

class TEditSchedForm final : public Form {
 public:
  static constexpr std::string_view kFormName = "TEditSchedForm";
  static constexpr std::string_view kCaption = "Competition Schedule";
  static constexpr std::string_view kHeadingSuffix = " - Schedule";
  static constexpr std::string_view kAllButton = "&All";
  static constexpr std::string_view kBackButton = "&Back";
  static constexpr std::string_view kForwardButton = "&Forward";
  static constexpr std::string_view kRoundHint = "Select a Round";
  static constexpr std::string_view kAllHint = "Show All Rounds";
  static constexpr std::string_view kBackHint = "Previous Round";
  static constexpr std::string_view kForwardHint = "Next Round";
  static constexpr std::string_view kRoundInfoGroup = "Round Times";
  static constexpr std::string_view kCompsPerFireLabel = "Comps. per Fire";
  static constexpr std::string_view kStartLabel = "Start :";
  static constexpr std::string_view kFinishLabel = "Finish :";
  static constexpr std::string_view kPlacesGroup = "Available places";
  static constexpr std::string_view kPlacesLabel = "Places:";
  static constexpr std::string_view kEnteredLabel = "Entered:";
  static constexpr std::string_view kFreeLabel = "Free:";
  static constexpr std::string_view kShowStrikerBox = "Show Striker's name (Must be checked for Default Striker Clashes)";
  static constexpr std::string_view kShowTeamBox = "Show team name (Must be checked for Team Auto Allocation)";
  static constexpr std::string_view kStatusGroup = "Schedule Status";
  static constexpr std::string_view kCheckButton = "&Show clashing competitors";
  static constexpr std::string_view kTablePrefix = "Round : ";
  static constexpr std::string_view kAllocateButton = "Auto Allocate";
  static constexpr std::string_view kAllocateHint = "Fill Schedule with Competitors";
  static constexpr std::string_view kUnallocateButton = "&Unallocate";
  static constexpr std::string_view kUnallocateHint = "Remove Compeititors from schedule";
  static constexpr std::string_view kSortedCaption = "Sorted";
  static constexpr std::string_view kUnsortedCaption = "Unsorted";
  static constexpr std::string_view kSortedHint = "Sort Unalocated List";
  static constexpr std::string_view kSetUpPrintButton = "&SetUp Printer";
  static constexpr std::string_view kFontsButton = "Print and Webpage Fonts and Background ";
  static constexpr std::string_view kSaveHtmlButton = "Save as Webpage";
  static constexpr std::string_view kSearchButton = "Search Schedule";
  static constexpr std::string_view kPrintPreviewButton = "&Print Preview";
  static constexpr std::string_view kOKButton = "&O K";
  static constexpr std::string_view kFootHint = "Click to select foot";
  static constexpr std::string_view kStrikerHint = "Click to select striker";
  static constexpr std::string_view kFootPending = "???";
  static constexpr int kRowHeight = 16;

  // Keys of the table that do what the pointer does (see GridKeyPress).
  enum class GridKey { Enter, Delete, Cut, Paste, F4 };

  // `search` is the schedule search the main menu opens too (it keeps its text for the
  // run); `writer` writes the web page.
  TEditSchedForm(const FormServices& services, std::shared_ptr<TSchedSearchForm> search, FileWriter& writer);
  ~TEditSchedForm() override;
  TEditSchedForm(const TEditSchedForm&) = delete;
  TEditSchedForm& operator=(const TEditSchedForm&) = delete;

  std::string_view FormName() const override { return kFormName; }

  // --- what the window shows -------------------------------------------------------------
  const ScheduleModel& Model() const noexcept { return model_; }
  ScheduleModel& Model() noexcept { return model_; }
  const Grid& Table() const noexcept { return model_.Table(); }
  const std::string& Heading() const noexcept { return heading_; }
  const std::string& RoundText() const noexcept { return roundText_; }
  const std::vector<std::string>& RoundItems() const noexcept { return roundItems_; }
  std::string TableTitle() const { return std::string(kTablePrefix) + roundText_; }
  std::string CompsPerFire() const { return std::to_string(model_.Shape().perFire); }
  bool ShowStrikerChecked() const noexcept { return model_.Shape().showStrikers; }
  bool ShowTeamChecked() const noexcept { return model_.Shape().showTeams; }
  std::string_view SortedButtonCaption() const noexcept {
    return model_.FreeListSorted() ? kSortedCaption : kUnsortedCaption;
  }
  // The free list's entry the user selected; none while nothing is selected.
  std::optional<int> FreeListIndex() const noexcept { return freeIndex_; }
  const std::string& FreeListHint() const noexcept { return freeHint_; }
  // The table's hint and pointer at the place under the pointer.
  const std::string& GridHint() const noexcept { return gridHint_; }
  bool GridHandPointer() const noexcept { return handPointer_; }
  // The place a Cut marked for the next Paste; none when nothing is marked.
  std::optional<int> CutRow() const noexcept { return cutRow_; }
  const WebPageLines& WebpageGrid() const noexcept { return webpage_; }
  // True for a data row of the table.
  bool IsPlaceRow(int row) const noexcept { return row >= 1 && row < Table().RowCount(); }
  bool IsFreePlace(int row) const;
  bool HasCompetitor(int row) const;

  // --- events ----------------------------------------------------------------------------
  void FormActivate();
  void RoundCBChange(std::string_view choice);
  void AllRoundsClick();
  void BackClick();
  void ForwardClick();
  void cbShowStrikerClick(bool checked);
  void cbShowTeamClick(bool checked);
  void CheckClick();
  void AllocateClick();
  void UnallocateClick();
  void SortedClick();
  void cbTeamsChange(std::string_view team);
  // A press on a free-list entry selects it and shows its striker as the list's hint;
  // none for a press below the entries.
  void FreeCompLBMouseDown(std::optional<int> index);
  void GridMouseMove(int column, int row);
  // A click on a place: the foot picker in column 3, the striker picker in column 6.
  void GridClick(int column, int row);

  // Whether a drop would do anything: an empty place for a competitor from the free list
  // (one selected) or from another place.
  bool GridAcceptsDrop(int targetRow, std::optional<int> sourceRow) const;
  // A place dragged onto another place.
  void GridDragDrop(int sourceRow, int targetRow);
  // The selected free competitor dropped on a place.
  void FreeListDropOnGrid(int targetRow);
  // A place dropped on the free list: its competitor is taken off the schedule.
  void FreeCompLBDragDrop(int sourceRow);
  // The keyboard's way to do the same: Enter on an empty place places the selected free
  // competitor (or the competitor marked by Cut); Delete on a placed competitor returns
  // him to the free list; Cut marks a placed competitor and Paste on an empty place
  // moves him there; F4 on a foot or striker cell opens its picker.
  void GridKeyPress(GridKey key, int column, int row);

  void PrintPreviewClick();
  // The preview's Print button: the print dialog for every page, then the chosen pages.
  void PrintClick();
  void SetUpPrintClick();
  void btn_FontsClick();
  void SaveHTMLClick();
  void bnSchedSearchClick();
  ModalResult OKClick() const noexcept { return ModalResult::OK; }

  // Draws page `page` of the shown table (the preview's "Schedule" printout).
  void RenderPage(Surface& surface, int page) const;

  // Asked whenever the window must show the model again outside a user event.
  std::function<void()> onChanged;

 private:
  void Rebuild(std::string_view roundChoice, int topRow);
  void RefreshLists();
  void SetPrintTitles() const;
  // The checks of a placement that can be overridden: the box, then "Allow?"; false when
  // the user answers No.
  bool Allowed(std::string_view caption, std::string_view text);
  // The striker of a free-list drop: false, after the box, when he strikes in the round.
  bool SetStriker(int row, std::string_view striker);
  void PickFootFor(int row);
  void PickStrikerFor(int row);
  // Writes the place into its competitor's record as a drop does.
  void WriteDroppedPlace(int row, std::string_view activeStriker);
  void Unplace(DSNode& record, bool clearPosition);

  Competition& competition_;
  Platform platform_;
  const FormServices& services_;
  std::shared_ptr<TSchedSearchForm> search_;
  FileWriter& writer_;
  ScheduleModel model_;
  TFootForm footPicker_;
  std::string heading_;
  std::string roundText_{kAllRounds};
  std::vector<std::string> roundItems_;
  std::optional<int> freeIndex_;
  std::string freeHint_;
  std::string gridHint_;
  bool handPointer_ = false;
  std::optional<int> cutRow_;
  WebPageLines webpage_;
};

}  // namespace quenchel
