#pragma once
// A competitor is entered in a class exactly when a score record for the pair exists:
// these are the operations that create, test and remove that record.

namespace quenchel {

class Competition;
class Dialogs;

// A record with the competitor and class numbers, empty fields and total, and "Entered"
// in cell 19; it replaces a record of the same pair, otherwise it is added in order.
void CreateEmptyScore(Competition& competition, int classNo, int competitorNo);
// Whether the competitor is entered in the class.
bool ScoreExists(const Competition& competition, int classNo, int competitorNo);
// Whether the competitor is entered and its total (cell 18) reads as a number other than 0.
bool HasScore(const Competition& competition, int classNo, int competitorNo);
// Removes the record unless it carries a total: then "Score Present" / "Can't Delete
// Score" is shown and the record stays. True when no record of the pair is left.
bool DeleteScoreIfUnscored(Competition& competition, int classNo, int competitorNo, Dialogs& dialogs);

}  // namespace quenchel
