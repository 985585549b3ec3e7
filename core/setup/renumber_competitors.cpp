#include "setup/renumber_competitors.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/random_numbers.h"
#include "store/competition.h"

namespace quenchel {

void RenumberCompetitors(Competition& competition, RandomNumbers& random) {
  std::vector<DSNode*> competitors;
  competitors.reserve(static_cast<std::size_t>(competition.CompetitorList.Count()));
  for (DSNode& competitor : competition.CompetitorList) competitors.push_back(&competitor);

  std::vector<int> numbers;
  numbers.reserve(competitors.size());
  for (std::size_t i = 0; i < competitors.size(); ++i)
    numbers.push_back(competition.settings.LowestCompetitorNumber + static_cast<int>(i));

  // Fisher-Yates: position i takes a number drawn from the positions 0..i not yet fixed,
  // so each of the n! assignments comes out with the same chance.
  random.Reseed();
  for (std::size_t i = numbers.size(); i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(random.Below(static_cast<int>(i)));
    std::swap(numbers[i - 1], numbers[j]);
  }
  for (std::size_t i = 0; i < competitors.size(); ++i) competitors[i]->SetCell(0, std::to_string(numbers[i]));
}

}  // namespace quenchel
