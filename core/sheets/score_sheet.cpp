/*
 * Builds the judges' sheet tables in two steps. FillSheetFields makes a three-column choice grid
 * from the class record's field count, and ToggleSheetField flips its choices. BuildScoreSheet
 * then reads that grid to pick the value columns and the Notes column, and fills one table row per
 * schedule place of the chosen round or rounds. Heading texts are kept for every round. The round
 * times come from RoundList, the entered values from ScoreList and the competitors from the
 * schedule places.
 */
#include "sheets/score_sheet.h"

#include <algorithm>

#include "reports/rep_fields.h"
#include "schedule/place_table.h"
#include "schedule/schedule_cells.h"
#include "schedule/schedule_lookups.h"
#include "sheets/sheet_lookups.h"
#include "store/cell_text.h"
#include "store/competition.h"
#include "store/values.h"

namespace quenchel {

namespace {

using namespace sheet_fields;

constexpr int kFieldCountCell = 2;  // ClassList: the number of score fields
constexpr int kFirstScoreCell = 2;  // ScoreList: field 1's value
constexpr int kRoundStartCell = 2;  // RoundList
constexpr int kRoundFinishCell = 3;

// A round without a RoundList record still gets a heading, with both times shown as "00:00".
RoundHeadingTexts HeadingOfRound(const Competition& competition, int classNo, int round) {
  const DSNode* record = competition.RoundList.FindKey2(std::to_string(classNo), std::to_string(round));
  const std::string start = record != nullptr ? record->CellString(kRoundStartCell) : "00:00";
  const std::string finish = record != nullptr ? record->CellString(kRoundFinishCell) : "00:00";
  return {FindClassName(competition, classNo), competition.state.CompetitionTitle, "Round : " + std::to_string(round),
          "Start : " + start + "  End : " + finish};
}

// The score record of the competitor in the class, both compared as numbers.
const DSNode* ScoreRecordOf(const Competition& competition, int classNo, int competitorNo) {
  // This is a linear scan in which the first match wins; both cells are read as numbers, so a
  // stored "07" matches competitor 7.
  for (const DSNode& record : competition.ScoreList)
    if (ReadInt(record.Cell(0)) == competitorNo && ReadInt(record.Cell(1)) == classNo) return &record;
  return nullptr;
}

}  // namespace

void FillSheetFields(const Competition& competition, int classNo, Grid& fields) {
  const DSNode* classRecord = ClassRecord(competition, classNo);
  // A missing class gives 0 fields, and a stored count is held to 0..16; the grid then has only
  // its heading row and the Notes row.
  const int count = classRecord == nullptr ? 0 : std::clamp(ReadInt(classRecord->Cell(kFieldCountCell)), 0, 16);
  // There are count + 2 rows: the heading, one row per field and Notes last. With 3 fields, rows 1
  // to 3 are fields and row 4 is Notes.
  fields = Grid(3, count + 2);
  fields.SetFixedRows(1);
  fields.SetFixedCols(0);
  fields.SetCell(kTitleColumn, 0, "Score Field");
  fields.SetCell(kChoiceColumn, 0, "Show in Printout");
  for (int i = 1; i <= count; ++i) {
    fields.SetCell(kTitleColumn, i, FieldTitleFor(competition, 0, classNo, i));
    fields.SetCell(kChoiceColumn, i, kIncluded);
    // The hidden number is what BuildScoreSheet uses to find the score cell; the Notes row leaves
    // it empty, which is how that row is told apart.
    fields.SetCell(kFieldColumn, i, std::to_string(i));
  }
  fields.SetCell(kTitleColumn, count + 1, kNotes);
  fields.SetCell(kChoiceColumn, count + 1, kIncluded);
}

bool ToggleSheetField(Grid& fields, int column, int row) {
  // The heading row, rows past the end and every other column are refused, so the caller knows
  // nothing changed.
  if (column != kChoiceColumn || row < 1 || row >= fields.RowCount()) return false;
  // Only "Excluded" turns into "Included"; any other text, including "Included", becomes
  // "Excluded".
  fields.SetCell(kChoiceColumn, row, fields.Cell(kChoiceColumn, row) == kExcluded ? kIncluded : kExcluded);
  return true;
}

void BuildScoreSheet(Competition& competition, const Grid& fields, ScoreSheetOptions options, int round, int classNo,
                     ScoreSheet& sheet) {
  const ClassShapeCounts shape = ClassShapeOf(competition, classNo);
  sheet.rounds = shape.rounds;
  sheet.fires = shape.fires;
  sheet.perFire = shape.perFire;
  sheet.headings.clear();

  // The included field rows, in field order; the Notes row is the one without a number.
  std::vector<int> valueRows;
  // The value columns follow the grid's field order, not the order in which the fields were
  // ticked.
  for (int row = 1; row < fields.RowCount(); ++row)
    if (IsIncluded(fields, row) && !fields.Cell(kFieldColumn, row).empty()) valueRows.push_back(row);
  // The RowCount guard keeps a heading-only grid from reading row 0 as the Notes row.
  const bool notes = fields.RowCount() > 1 && fields.Cell(kFieldColumn, NotesRow(fields)).empty() &&
                     IsIncluded(fields, NotesRow(fields));
  // With 2 fields included, the values take columns 5 and 6, Total takes 7, and Notes, if shown,
  // takes 8.
  const int totalColumn = sheet_col::kFirstValue + static_cast<int>(valueRows.size());

  Grid& table = sheet.table;
  // The table starts as its heading row alone; each place then appends one row.
  table = Grid(totalColumn + 1 + (notes ? 1 : 0), 1);
  table.SetFixedRows(1);
  table.SetFixedCols(0);
  table.SetCell(sheet_col::kNumber, 0, "No.");
  table.SetCell(sheet_col::kName, 0, "Name");
  table.SetCell(sheet_col::kFire, 0, "Fire");
  table.SetCell(sheet_col::kFoot, 0, "Foot");
  table.SetCell(sheet_col::kRound, 0, " ");
  for (std::size_t v = 0; v < valueRows.size(); ++v)
    table.SetCell(sheet_col::kFirstValue + static_cast<int>(v), 0, fields.Cell(kTitleColumn, valueRows[v]));
  table.SetCell(totalColumn, 0, options.showEnteredScores ? kRunningTotalHeading : kTotalHeading);
  if (notes) table.SetCell(totalColumn + 1, 0, kNotes);

  const std::string& scoreFormat = competition.settings.ScoreFormat;
  double sheetRun = 0;
  for (int k = 1; k <= shape.rounds; ++k) {
    double roundRun = 0;
    // Headings are added before the round filter, so headings holds every round in order and can
    // be indexed by round number even when only one round's rows are built.
    sheet.headings.push_back(HeadingOfRound(competition, classNo, k));
    if (round != 0 && round != k) continue;
    for (int f = 1; f <= shape.fires; ++f) {
      const std::string fireTitle = ForgeTitleOf(competition, classNo, f);
      for (int i = 1; i <= shape.perFire; ++i) {
        // Every place adds a row, so each printed round has exactly fires × perFire rows, which is
        // what the page row height is divided by.
        const int row = table.RowCount();
        table.SetRowCount(row + 1);
        table.SetCell(sheet_col::kFire, row, fireTitle);
        table.SetCell(sheet_col::kRound, row, std::to_string(k));
        const DSNode* place = FindPlace(competition, classNo, k, f, i);
        // A free place keeps its fire and round but leaves the number, name, values and total
        // blank.
        if (place == nullptr) continue;  // a free place: the fire and empty boxes
        const int number = ReadInt(place->Cell(schedule_cell::kCompetitor));
        std::string name = DisplayNameOf(competition, number);
        if (options.showTeams) name += TeamSuffix(competition, number);
        table.SetCell(sheet_col::kNumber, row, place->Cell(schedule_cell::kCompetitor));
        table.SetCell(sheet_col::kName, row, name);
        table.SetCell(sheet_col::kFoot, row, place->Cell(schedule_cell::kHorseFoot));
        // Without entered scores the value and total boxes stay blank.
        if (!options.showEnteredScores) continue;
        double rowSum = 0;
        // With no score record for the competitor, the value boxes stay blank but the total still
        // shows a row sum of 0.
        if (const DSNode* score = ScoreRecordOf(competition, classNo, number)) {
          for (std::size_t v = 0; v < valueRows.size(); ++v) {
            const int field = ReadInt(fields.Cell(kFieldColumn, valueRows[v]));
            // Field numbers start at 1 and the values at cell 2, so field 1 reads cell 2 and field
            // 3 reads cell 4.
            const std::string_view value = score->Cell(kFirstScoreCell + field - 1);
            table.SetCell(sheet_col::kFirstValue + static_cast<int>(v), row, value);
            rowSum += TryScoreValue(value).value_or(0.0);
          }
        }
        // The round total restarts each round, while the sheet total runs over every round built.
        // Rows worth 4 then 6 in round 1 show "6 / 10 / 10", and a first row of 5 in round 2 shows
        // "5 / 5 / 15".
        roundRun += rowSum;
        sheetRun += rowSum;
        table.SetCell(totalColumn, row,
                      FormatFloat(scoreFormat, rowSum) + " / " + FormatFloat(scoreFormat, roundRun) + " / " +
                          FormatFloat(scoreFormat, sheetRun));
      }
    }
  }
}

}  // namespace quenchel
