#pragma once
// The horse-foot bookkeeping: each foot cell of a horse record holds the number of the
// competitor shoeing it, empty (or 0) while the foot is free. A foot is named by its
// FootText: the horse number as "%2d", " LF"/" RF"/" LH"/" RH", a blank and the horse's
// name, so the foot code is always the fourth and fifth characters.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenchel {

class Competition;
class Dialogs;
class DSNode;
class RandomNumbers;

inline constexpr std::array<std::string_view, 4> kFootCodes{"LF", "RF", "LH", "RH"};

// The FootText of foot `foot` (0 = LF .. 3 = RH) of horse number `horse`.
std::string FootText(int horse, int foot, std::string_view horseName);

// The horse record of the class that the text names by its leading integer; none when
// the text names no horse of the class.
DSNode* HorseOfFoot(Competition& competition, int classNo, std::string_view footText);
// The horse-record cell of the foot the text names; none for a text without a foot code.
std::optional<int> FootCellOf(std::string_view footText) noexcept;

// The free feet of the class's horses as FootText entries: horses 1, 2, 3 ... (up to the
// class's number of horses, and on while a record for the next number exists), with
// `thisFireOnly` only those standing at `fire`, each horse's free feet in the order LF,
// RF, LH, RH. When the class's Sort feet reads "N", the feet of the first horse listed
// are shuffled: two random positions among them are exchanged, ten times.
std::vector<std::string> ListFreeFeet(const Competition& competition, RandomNumbers& random, int classNo, int fire,
                                      bool thisFireOnly);
// The first entry of ListFreeFeet for this fire alone; empty text when there is none.
std::string FirstFreeFoot(const Competition& competition, RandomNumbers& random, int classNo, int fire);

// Gives the named foot to the competitor. A foot already held keeps its occupant and
// shows "Error" with the foot text. Unknown horses and foot codes change nothing.
void TakeFoot(Competition& competition, Dialogs& dialogs, int classNo, std::string_view footText,
              int competitorNo);

// Frees the named foot, whoever holds it. An empty or unknown text does nothing.
void FreeFoot(Competition& competition, std::string_view footText, int classNo);

// Frees the named foot only while this competitor holds it. Two places can carry the
// same text (a foot that was already taken keeps its first occupant), and taking one of
// them off the schedule must not free the foot under the other.
void FreeFootOf(Competition& competition, std::string_view footText, int classNo, int competitorNo);

}  // namespace quenchel
