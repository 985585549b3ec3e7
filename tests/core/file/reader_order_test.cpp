// The order records come back in: a file that was read and saved again keeps its bytes,
// and a section out of order is placed exactly as adding its records one by one would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file/file_test_support.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "support/literal_dslist.h"
#include "support/random_keys.h"

namespace quenchel {
namespace {

using filetest::Lines;
using Keys = std::vector<std::string>;

// A file whose score section holds records keyed `keys` in that order; cell 1 of each
// record is its position in the file.
std::string FileWithScores(const Keys& keys) {
  Competition empty;
  Lines lines = filetest::SplitLines(CompetitionFileText(empty));
  for (std::size_t i = 0; i < keys.size(); ++i)
    filetest::AddRecordBefore(lines, "End Score", "Next Score:", {keys[i], std::to_string(i)});
  return filetest::JoinLines(lines);
}

// Positions in the file of the score records, in list order.
std::vector<std::size_t> ScoreOrder(const Competition& competition) {
  std::vector<std::size_t> order;
  for (const DSNode& record : competition.ScoreList) order.push_back(std::stoul(record.CellString(1)));
  return order;
}

// Reads the text, saves it, reads that and saves again; answers both saves.
std::pair<std::string, std::string> SaveReadSave(const std::string& text) {
  ScriptedDialogs dialogs;
  Competition first;
  EXPECT_EQ(ReadCompetitionText(first, text, dialogs), 1);
  const std::string saved = CompetitionFileText(first);
  Competition second;
  EXPECT_EQ(ReadCompetitionText(second, saved, dialogs), 1);
  return {saved, CompetitionFileText(second)};
}

TEST(ReadOrder, KeysEachGreaterThanTheOtherKeepTheirPlaces) {
  // "" is greater than "-3" as text, and "-3" greater than "" as a number: added one by
  // one each would jump before the other on every read.
  for (const Keys& added : {Keys{"", "-3"}, Keys{"-3", ""}, Keys{"", "-3", "", "-3"}}) {
    SCOPED_TRACE(testing::PrintToString(added));
    Competition competition;
    for (const std::string& key : added) competition.ScoreList.AddSorted(MakeRecord({key, "s"}));
    competition.CompetitorList.AddSorted(MakeRecord({"-3"}));
    competition.CompetitorList.AddSorted(MakeRecord({""}));
    const std::string original = CompetitionFileText(competition);
    const auto [saved, savedAgain] = SaveReadSave(original);
    EXPECT_EQ(saved, original);
    EXPECT_EQ(savedAgain, original);
  }
}

TEST(ReadOrder, SectionOutOfOrderIsPlacedAsAddingEachRecordWould) {
  struct Case {
    Keys keys;
    bool keptAsWritten;
  };
  for (const Case& c : std::vector<Case>{
           {{"10", "9", "2"}, false},
           {{"B", "", "-3", "A", "2", "-3", "10", "0"}, false},
           {{"", "-3", "5", "4"}, false},
           {{"2", "10", "A", "B"}, true},
           // Every neighbour is in order, though "3" would go before "5" if added last:
           // a section in order is kept as it is written.
           {{"5", "A", "3"}, true}}) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    Competition loaded;
    ScriptedDialogs dialogs;
    ASSERT_EQ(ReadCompetitionText(loaded, FileWithScores(c.keys), dialogs), 1);
    std::vector<std::size_t> asWritten(c.keys.size());
    for (std::size_t i = 0; i < asWritten.size(); ++i) asWritten[i] = i;
    EXPECT_EQ(ScoreOrder(loaded), c.keptAsWritten ? asWritten : literal::AddSortedOrderOf(c.keys));
  }
}

TEST(ReadOrder, RandomListsSaveReadAndSaveToTheSameBytes) {
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    testsupport::RandomKeys random(seed);
    Keys keys(random.Pick(seed % 10 == 0 ? 400 : 40));
    for (std::string& key : keys) key = random.Next();

    // A list made by adding records one by one is saved and read back unchanged.
    Competition made;
    for (std::size_t i = 0; i < keys.size(); ++i) made.ScoreList.AddSorted(MakeRecord({keys[i], std::to_string(i)}));
    const std::string original = CompetitionFileText(made);
    const auto [saved, savedAgain] = SaveReadSave(original);
    EXPECT_EQ(saved, original);
    EXPECT_EQ(savedAgain, original);

    // The same keys in file order, as a hand-made file might hold them: once read, a save
    // and a read change nothing more.
    const auto [fromFile, fromFileAgain] = SaveReadSave(FileWithScores(keys));
    EXPECT_EQ(fromFileAgain, fromFile);
  }
}

}  // namespace
}  // namespace quenchel
