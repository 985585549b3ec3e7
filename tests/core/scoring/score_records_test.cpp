/*
 * Tests for the score-record helpers on a Competition's ScoreList, where each record is keyed by
 * competitor number and class number. CreateEmptyScore adds a blank record, and ScoreExists,
 * HasScore and DeleteScoreIfUnscored then read or remove it. Which records count as scored depends
 * on the total in cell 18. A refused delete is reported through the scripted dialogs, which record
 * each message so the tests can count them.
 */
#include <gtest/gtest.h>

#include "platform/scripted_dialogs.h"
#include "scoring/score_records.h"
#include "store/competition.h"

namespace quenchel {
namespace {

class ScoreRecordsTest : public ::testing::Test {
 protected:
  // Looks a record up by competitor number then class number, both as decimal text, the order its
  // cells 0 and 1 hold them in.
  DSNode& Score(int competitorNo, int classNo) {
    DSNode* score = competition.ScoreList.FindKey2(std::to_string(competitorNo), std::to_string(classNo));
    EXPECT_NE(score, nullptr);
    return *score;
  }
  // Cell 18 holds the total that HasScore and DeleteScoreIfUnscored judge a record by.
  void SetTotal(int competitorNo, int classNo, std::string_view total) { Score(competitorNo, classNo).SetCell(18, total); }

  Competition competition;
  ScriptedDialogs dialogs;
};

// CreateEmptyScore takes class before competitor, the reverse of Score. The record for competitor
// 503 is added first, yet 501 comes first, so the list is kept in competitor order. Re-creating
// 501/1 keeps the count at 2 and blanks cells 2 to 18.
TEST_F(ScoreRecordsTest, CreatingEntersInOrderAndReplacesAnEarlierRecordWhole) {
  CreateEmptyScore(competition, 2, 503);
  CreateEmptyScore(competition, 1, 501);
  Score(501, 1).SetCell(2, "7.5");
  SetTotal(501, 1, "7.5");
  CreateEmptyScore(competition, 1, 501);

  ASSERT_EQ(competition.ScoreList.Count(), 2);
  EXPECT_EQ(competition.ScoreList.First()->Cell(0), "501") << "added in order";
  const DSNode& entry = Score(501, 1);
  EXPECT_EQ(entry.Cell(1), "1");
  for (int cell = 2; cell <= 18; ++cell) EXPECT_EQ(entry.Cell(cell), "") << cell;
  EXPECT_EQ(entry.Cell(19), "Entered");
  EXPECT_EQ(entry.Cell(20), "");
  EXPECT_TRUE(ScoreExists(competition, 1, 501));
  EXPECT_FALSE(ScoreExists(competition, 2, 501)) << "the pair, not the competitor alone";
}

// Which totals count as a score: only a total that reads as zero (or none) is unscored.
TEST_F(ScoreRecordsTest, HasScoreAndDeleteAgreeOnWhatIsAScore) {
  struct Case {
    std::string_view total;
    bool scored;
  };
  // "DNF" counts as unscored while "x" counts as scored, so the cases pin down the outcome of each
  // kind of total as the helpers give it.
  for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"0.0", false}, Case{"DNF", false}, Case{"12.5", true},
                        Case{"0.5", true}, Case{"-3", true}, Case{"x", true}}) {
    // Clearing both the list and the messages on each pass keeps one case's record or dialog from
    // counting in the next.
    competition.ScoreList.Clear();
    dialogs.ClearMessages();
    CreateEmptyScore(competition, 1, 501);
    SetTotal(501, 1, c.total);

    EXPECT_EQ(HasScore(competition, 1, 501), c.scored) << c.total;
    // Delete returns true when the record is gone afterwards and false when it refused. A refusal
    // shows exactly one dialog matching those two strings and no other message.
    EXPECT_EQ(DeleteScoreIfUnscored(competition, 1, 501, dialogs), !c.scored) << c.total;
    EXPECT_EQ(ScoreExists(competition, 1, 501), c.scored) << c.total;
    EXPECT_EQ(dialogs.CountShown("Score Present", "Can't Delete Score"), c.scored ? 1 : 0) << c.total;
    EXPECT_EQ(dialogs.Messages().size(), c.scored ? 1u : 0u) << c.total;
  }
}

// A missing record has no score, and deleting it counts as done, with no dialog.
TEST_F(ScoreRecordsTest, AnAbsentRecordIsNeitherScoredNorAnError) {
  EXPECT_FALSE(HasScore(competition, 1, 501));
  EXPECT_TRUE(DeleteScoreIfUnscored(competition, 1, 501, dialogs));
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace quenchel
