#pragma once
// What scoring reads about a class: how many score fields it has
// and their titles.

#include <string>

namespace quenchel {

class Competition;

// Score fields 1..16 are held in cells 2..17 of a score record; the total in cell 18.
inline constexpr int kMaxScoreFields = 16;
namespace score_cell {
inline constexpr int kCompetitor = 0;
inline constexpr int kClass = 1;
inline constexpr int kFirstField = 2;
inline constexpr int kTotal = 18;
inline constexpr int kEntered = 19;
}  // namespace score_cell

// A field count as stored, held to 0..16: a count read from a damaged file must never
// index past a record's field cells.
int HeldFieldCount(int count) noexcept;

// The class's field count from its ClassList record (cell 2); 0 for an unknown class.
int ClassFieldCount(const Competition& competition, int classNo);
// The class's field count from its FieldList record (cell 1); 0 when it has none.
int FieldListFieldCount(const Competition& competition, int classNo);
// The title of score field 1..16 of the class; empty when the class has no titles.
std::string ScoreFieldTitle(const Competition& competition, int classNo, int field);

}  // namespace quenchel
