#pragma once
// Random renumbering of the competitors for a new show: the competitors keep their places
// in the list and share out the numbers LowestCompetitorNumber, +1, ... between them in an
// order drawn at random, every order as likely as any other.

namespace quenchel {

class Competition;
class RandomNumbers;

// Gives the competitors the numbers from LowestCompetitorNumber upward, reseeds `random`
// and shuffles the numbers among them. The records stay in their list order, so the list
// is afterwards no longer in number order. Only sound while nothing refers to competitor
// numbers (no score or schedule records).
void RenumberCompetitors(Competition& competition, RandomNumbers& random);

}  // namespace quenchel
