/*
 * Finds, creates and removes score records in ScoreList, keyed by competitor number text and class
 * number text. A record whose total reads as a number other than 0, or does not read as a number
 * at all, counts as scored and cannot be removed.
 */
#include "scoring/score_records.h"

#include <string>

#include "platform/dialogs.h"
#include "store/competition.h"
#include "store/values.h"

namespace quenchel {
namespace {

// Cell 18 is the total; cell 19 holds "Entered".
constexpr int kTotalCell = 18;
constexpr int kEnteredCell = 19;

DSNode* FindScore(const Competition& competition, int classNo, int competitorNo) {
  // The competitor number is the first key and the class number the second.
  return competition.ScoreList.FindKey2(std::to_string(competitorNo), std::to_string(classNo));
}

// A total that is not a number counts as a score: such a record is kept, never thrown away.
bool HasTotal(const DSNode& score) {
  const auto total = TryScoreValue(score.Cell(kTotalCell));
  // Totals such as "0" or "0.0" count as unscored.
  return !total || *total != 0.0;
}

}  // namespace

void CreateEmptyScore(Competition& competition, int classNo, int competitorNo) {
  DSNode score;
  score.SetCell(0, std::to_string(competitorNo));
  score.SetCell(1, std::to_string(classNo));
  score.SetCell(kEnteredCell, "Entered");
  competition.ScoreList.Update2(score);
}

bool ScoreExists(const Competition& competition, int classNo, int competitorNo) {
  return FindScore(competition, classNo, competitorNo) != nullptr;
}

bool HasScore(const Competition& competition, int classNo, int competitorNo) {
  const DSNode* score = FindScore(competition, classNo, competitorNo);
  return score != nullptr && HasTotal(*score);
}

bool DeleteScoreIfUnscored(Competition& competition, int classNo, int competitorNo, Dialogs& dialogs) {
  DSNode* score = FindScore(competition, classNo, competitorNo);
  // With no record for the pair there is nothing to keep, so the answer is true.
  if (score == nullptr) return true;
  if (HasTotal(*score)) {
    dialogs.ShowInfo("Score Present", "Can't Delete Score");
    return false;
  }
  competition.ScoreList.Remove(score);
  return true;
}

}  // namespace quenchel
