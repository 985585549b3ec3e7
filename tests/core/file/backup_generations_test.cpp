/*
 * These tests check the backup generations kept beside a competition file: folder and file names
 * derived from the file's path, and the mapping from a generation file back to the file it belongs
 * to. They also check the numbering of several copies made within one second, pruning to
 * kGenerationsKept, copying a file that is or is not on disk, and a write that fails. The
 * fixture's show name has a dot inside its stem, so the tests show that only the final extension
 * is dropped. KeepGeneration writes through a FileWriter, and the last test passes one that always
 * fails.
 */
#include "file/backup_generations.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;

class GenerationsTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder;
  std::string show = folder.File("Spring.2024.FCR");
  fs::path generations = GenerationFolder(show);
};

TEST(GenerationNames, FollowTheFileNameWithoutItsExtension) {
  EXPECT_EQ(GenerationFolder("/shows/Spring.2024.FCR"), fs::path("/shows/Spring.2024 backups"));
  EXPECT_EQ(GenerationFileName("/shows/Spring.2024.FCR", {2026, 4, 8, 7, 5, 9}),
            fs::path("/shows/Spring.2024 backups/Spring.2024 2026-04-08 07-05-09.FCR"));
  struct Case {
    const char* path;
    std::optional<std::string> owner;
  };
  // A file has an owner only if it sits in "<stem> backups" and is named "<stem> <date> <time>"
  // with an optional copy number and the .FCR extension. A different stem, a missing time, a file
  // outside the backups folder or another extension gives nullopt.
  for (const Case& c : {Case{"/shows/Spring backups/Spring 2026-04-08 07-05-09.FCR", "/shows/Spring.FCR"},
                        Case{"/shows/Spring backups/Spring 2026-04-08 07-05-09 2.FCR", "/shows/Spring.FCR"},
                        Case{"/shows/Spring backups/Autumn 2026-04-08 07-05-09.FCR", std::nullopt},
                        Case{"/shows/Spring backups/Spring 2026-04-08.FCR", std::nullopt},
                        Case{"/shows/Spring 2026-04-08 07-05-09.FCR", std::nullopt},
                        Case{"/shows/Spring.BAK", std::nullopt}})
    EXPECT_EQ(GenerationOwner(c.path), c.owner) << c.path;
}

// All three copies share one timestamp, so the later ones get a copy number and the third is named
// with " 3". Generations lists the newest first, so the first entry holds "three" and the last
// holds "one".
TEST_F(GenerationsTest, TwoInOneSecondAreBothKeptNewestFirst) {
  const LocalDateTime when{2026, 4, 18, 9, 30, 0};
  ASSERT_TRUE(KeepGeneration(show, "one", when).ok);
  ASSERT_TRUE(KeepGeneration(show, "two", when).ok);
  ASSERT_TRUE(KeepGeneration(show, "three", when).ok);
  const auto kept = Generations(show);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].filename(), "Spring.2024 2026-04-18 09-30-00 3.FCR");
  EXPECT_EQ(ReadWholeFile(kept[0].string()), "three");
  EXPECT_EQ(ReadWholeFile(kept[2].string()), "one");
}

// Fifteen generations are kept, one for each minute from 0 to 14, and the oldest survivor is v5,
// so ten remain. Three foreign files sit in the same folder, and pruning must leave them. That
// makes 10 + 3 = 13 entries in the folder.
TEST_F(GenerationsTest, PruningRemovesOnlyOldGenerations) {
  fs::create_directories(generations);
  for (const char* name : {"notes.txt", "Spring.2024 2020-01-01 00-00-00.BAK", "Spring.2024.FCR.lock"})
    std::ofstream(generations / name) << "mine";
  for (int minute = 0; minute < 15; ++minute)
    ASSERT_TRUE(KeepGeneration(show, "v" + std::to_string(minute), {2026, 4, 18, 9, minute, 0}).ok);
  EXPECT_EQ(Generations(show).size(), kGenerationsKept);
  EXPECT_EQ(ReadWholeFile(Generations(show).back().string()), "v5");
  EXPECT_EQ(std::distance(fs::directory_iterator(generations), fs::directory_iterator()), 13);
}

TEST_F(GenerationsTest, CopyOfAFileThatDoesNotExistIsNothing) {
  // Copying a show file that does not exist still reports success and does not even create the
  // generation folder.
  EXPECT_TRUE(KeepCopyOfFile(show, {2026, 4, 18, 9, 30, 0}).ok);
  EXPECT_FALSE(fs::exists(generations));
  std::ofstream(show) << "on disk";
  EXPECT_TRUE(KeepCopyOfFile(show, {2026, 4, 18, 9, 30, 0}).ok);
  EXPECT_EQ(ReadWholeFile(Generations(show).at(0).string()), "on disk");
}

TEST_F(GenerationsTest, AFailedWriteIsReportedAndKeepsNothing) {
  // This writer fails every write with a disk-full message. The test then checks that the message
  // reaches the result and that no generation appears.
  struct FullDisk final : FileWriter {
    WriteResult WriteWholeFile(const std::string& path, std::string_view) override {
      return {false, "cannot write " + path + ": No space left on device"};
    }
  } full;
  const WriteResult result = KeepGeneration(show, "bytes", {2026, 4, 18, 9, 30, 0}, full);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("No space left on device"), std::string::npos);
  EXPECT_TRUE(Generations(show).empty());
}

}  // namespace
}  // namespace quenchel
