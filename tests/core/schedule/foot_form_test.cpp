#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "schedule/foot_form.h"
#include "store/competition.h"

namespace quenchel {
namespace {

using Feet = std::vector<std::string>;

// The active class 1 sorts its feet. Horse 1 stands at fire 1 with its left fore held,
// horse 2 at fire 2 with every foot free.
class FootFormTest : public ::testing::Test {
 protected:
  FootFormTest() : form(competition, platform.Get()) {
    competition.state.ActiveClass = 1;
    SetSortFeet("Y");
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A", "", "501", "", "", "", "1"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "2", "Horse B", "", "", "", "", "", "2"}));
  }
  void SetSortFeet(const char* sortFeet) {
    competition.ClassList.Update(MakeRecord({"1", "Open", "4", "1", "2", "2", "", "", "", "", "", "", "", "1", sortFeet}));
  }
  std::string SortFeet() const { return competition.ClassList.FindKey("1")->CellString(14); }
  // Opens the picker for a place at fire 1 as the schedule form does.
  void Open() {
    form.ListFreeFeet(1, form.ThisFireChecked());
    form.FormShow();
  }

  Competition competition;
  ScriptedPlatform platform;
  TFootForm form;
};

const Feet kAllSorted{" 1 LH Horse A", " 1 RF Horse A", " 1 RH Horse A", " 2 LF Horse B",
                      " 2 LH Horse B", " 2 RF Horse B", " 2 RH Horse B"};

TEST_F(FootFormTest, OpeningOffersEveryFireWithNothingChosenWhateverWasChosenLastTime) {
  Open();
  form.ThisFireClick();
  form.HorseFootLBClick(0);
  EXPECT_EQ(form.OKClick(), ModalResult::OK);

  Open();
  EXPECT_TRUE(form.AllFiresChecked());
  EXPECT_FALSE(form.ThisFireChecked());
  EXPECT_EQ(form.Caption, "Feet Avaiable");
  EXPECT_FALSE(form.OKEnabled());
  EXPECT_FALSE(form.ItemIndex());
  EXPECT_TRUE(form.SortedChecked());
  EXPECT_EQ(form.HorseFootLB(), kAllSorted);
  EXPECT_EQ(form.Fire(), 1);
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(FootFormTest, ThisFireAndAllFiresRefillTheListAndDisableOK) {
  Open();
  form.HorseFootLBClick(1);
  form.ThisFireClick();
  EXPECT_EQ(form.HorseFootLB(), (Feet{" 1 LH Horse A", " 1 RF Horse A", " 1 RH Horse A"}));
  EXPECT_FALSE(form.OKEnabled());
  EXPECT_FALSE(form.ItemIndex());
  form.HorseFootLBClick(2);
  form.AllFiresClick();
  EXPECT_EQ(form.HorseFootLB(), kAllSorted);
  EXPECT_FALSE(form.OKEnabled());
}

TEST_F(FootFormTest, AChoiceNeedsASelectedEntry) {
  Open();
  form.HorseFootLBClick(std::nullopt);  // below the entries
  EXPECT_FALSE(form.OKEnabled());
  EXPECT_EQ(form.HorseFootLBDblClick(), ModalResult::None);  // stays open
  EXPECT_EQ(form.Caption, "Feet Avaiable");
  EXPECT_EQ(form.OKClick(), ModalResult::OK);  // closes with nothing chosen
  EXPECT_EQ(form.Caption, "Feet Avaiable");

  Open();
  form.HorseFootLBClick(3);
  EXPECT_TRUE(form.OKEnabled());
  EXPECT_EQ(form.HorseFootLBDblClick(), ModalResult::OK);
  EXPECT_EQ(form.Caption, " 2 LF Horse B");

  Open();
  form.HorseFootLBClick(0);
  EXPECT_EQ(form.CancelClick(), ModalResult::Cancel);
  EXPECT_EQ(form.Caption, "Feet Avaiable");
}

TEST_F(FootFormTest, ClearingSortedWritesNAndShowsTheFeetInTheOrderTheyAreListed) {
  Open();
  form.SortedClick(false);
  EXPECT_EQ(SortFeet(), "N");
  EXPECT_TRUE(competition.state.UnsavedData);
  const Feet& feet = form.HorseFootLB();
  ASSERT_EQ(feet.size(), 7u);
  // Horse 2's feet in the listing order LF, RF, LH, RH; horse 1's come first, shuffled.
  EXPECT_EQ(Feet(feet.begin() + 3, feet.end()), (Feet{" 2 LF Horse B", " 2 RF Horse B", " 2 LH Horse B", " 2 RH Horse B"}));

  // The ordering lasts to the next opening; ticking the box again sorts and writes "Y".
  Open();
  EXPECT_FALSE(form.SortedChecked());
  EXPECT_EQ(Feet(form.HorseFootLB().begin() + 3, form.HorseFootLB().end()),
            (Feet{" 2 LF Horse B", " 2 RF Horse B", " 2 LH Horse B", " 2 RH Horse B"}));
  form.SortedClick(true);
  EXPECT_EQ(SortFeet(), "Y");
  EXPECT_EQ(form.HorseFootLB(), kAllSorted);
}

TEST_F(FootFormTest, OpeningFollowsTheClassSettingAndWritesItBackAsAClickWould) {
  Open();
  SetSortFeet("");  // neither "Y" nor "N": the box is cleared, which writes "N"
  Open();
  EXPECT_FALSE(form.SortedChecked());
  EXPECT_EQ(SortFeet(), "N");
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(FootFormTest, WithoutTheClassRecordTheBoxChangesNothing) {
  Open();
  competition.state.ActiveClass = 3;
  Open();
  EXPECT_TRUE(form.SortedChecked());  // left as it was
  form.SortedClick(false);
  EXPECT_EQ(SortFeet(), "Y");
  EXPECT_FALSE(competition.state.UnsavedData);
  EXPECT_TRUE(form.HorseFootLB().empty());  // class 3 has no horses
  EXPECT_FALSE(form.OKEnabled());
}

TEST_F(FootFormTest, PickFootAnswersTheChosenFootOrNothing) {
  platform.forms.Then([](Form& shown) {
    auto& picker = dynamic_cast<TFootForm&>(shown);
    picker.FormShow();
    picker.HorseFootLBClick(4);
    return picker.OKClick();
  });
  EXPECT_EQ(PickFoot(form, platform.forms, 2), " 2 LH Horse B");
  EXPECT_EQ(form.Fire(), 2);

  platform.forms.Then([](Form& shown) {
    auto& picker = dynamic_cast<TFootForm&>(shown);
    picker.FormShow();
    return picker.CancelClick();
  });
  EXPECT_EQ(PickFoot(form, platform.forms, 2), std::nullopt);
  // Closed by the window frame: the caption still says nothing was chosen.
  platform.forms.Then([](Form& shown) {
    dynamic_cast<TFootForm&>(shown).FormShow();
    return ModalResult::Cancel;
  });
  EXPECT_EQ(PickFoot(form, platform.forms, 1), std::nullopt);
  EXPECT_EQ(platform.forms.UnexpectedForms(), 0);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

}  // namespace
}  // namespace quenchel
