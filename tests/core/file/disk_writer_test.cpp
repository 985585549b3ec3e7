// The disk writer: faults at every step leave the old file, targets that are links,
// devices, read-only or hard-linked, owners, temporary names, and the competition save's
// own refusals (too many competitors, a file that does not read back).

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file/file_test_support.h"
#include "file/atomic_file.h"
#include "file/competition_file.h"
#include "file/file_format.h"
#include "platform/scripted_dialogs.h"
#include "store/competition.h"
#include "support/failing_file_calls.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;
using filetest::TempFolder;
using testsupport::FailingFileCalls;
using Fault = FailingFileCalls::Fault;

constexpr std::string_view kOld = "the old competition\n";
constexpr std::string_view kNew = "the new competition\n";

// Temporary files come in two naming forms: names beginning ".~q" and names containing
// ".~saving-". This function lists every name of either form.
std::vector<std::string> Temporaries(const TempFolder& folder) {
  std::vector<std::string> found;
  for (const std::string& name : folder.Entries())
    if (name.starts_with(".~q") || name.find(".~saving-") != std::string::npos) found.push_back(name);
  return found;
}

// --- faults ----------------------------------------------------------------------------

struct FaultCase {
  // Each case names the failing call to inject and the expected error text. writeLimit lets that
  // many bytes through before a write fails.
  const char* name;
  Fault fault;
  std::size_t writeLimit;
  std::string_view cause;
};

class WriterFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WriterFault, KeepsTheOldFileAndNamesTheCause) {
  const FaultCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  FailingFileCalls calls(c.fault, c.writeLimit);
  DiskFileWriter writer(calls);

  // The 64 KiB payload is larger than the 5000-byte limit, so the WriteAfterSomeBytes case fails
  // partway through the file.
  const WriteResult result = writer.WriteWholeFile(path, std::string(64 * 1024, 'n'));
  EXPECT_FALSE(result.ok);
  // The error is the path, a colon and the cause. The old file must be unchanged, and the folder
  // must hold only show.FCR, so no temporary is left behind.
  EXPECT_EQ(result.error, path + ": " + std::string(c.cause));
  EXPECT_EQ(ReadWholeFile(path), kOld);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"show.FCR"});
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, WriterFault,
    ::testing::Values(FaultCase{"FirstWrite", Fault::Write, 0, "No space left on device"},
                      FaultCase{"WriteAfterSomeBytes", Fault::Write, 5000, "No space left on device"},
                      FaultCase{"Flush", Fault::Sync, 0, "Input/output error"},
                      FaultCase{"Rename", Fault::Rename, 0, "Invalid cross-device link"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The file is in place when the folder cannot be flushed, but it may not survive a power
// cut, so the save is reported as failed with that cause.
TEST(WriterFault, FolderFlushFailureIsAFailedSave) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  FailingFileCalls calls(Fault::SyncFolder);
  DiskFileWriter writer(calls);
  Competition competition;
  ScriptedDialogs dialogs;

  // A failed folder flush makes the save return 0 and show a Save Error dialog. The same message
  // is kept in LastFileError.
  EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs, writer), 0);
  const std::string error =
      path + ": written, but not made durable (flushing the folder failed: Input/output error)";
  EXPECT_EQ(dialogs.Messages(), (std::vector<ScriptedDialogs::Shown>{{ScriptedDialogs::Kind::Information,
                                                                        "Save Error",
                                                                        "Unable to save Files\n" + error}}));
  EXPECT_EQ(competition.state.LastFileError, error);
  // Even though the save reports failure, the file already holds the new text.
  EXPECT_EQ(ReadWholeFile(path), CompetitionFileText(competition));
  EXPECT_TRUE(Temporaries(folder).empty());
}

// --- what the target is ----------------------------------------------------------------

TEST(WriterTarget, SymbolicLinkIsWrittenThroughAndStaysALink) {
  TempFolder folder;
  fs::create_directory(folder.Path() / "shows");
  const std::string real = folder.File("shows/show.FCR");
  filetest::WriteBytes(real, kOld);
  const std::string link = folder.File("link.FCR");
  fs::create_symlink("shows/show.FCR", link);
  const std::string chained = folder.File("chained.FCR");
  fs::create_symlink("link.FCR", chained);

  ASSERT_TRUE(DefaultFileWriter().WriteWholeFile(chained, kNew).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(chained));
  EXPECT_EQ(ReadWholeFile(real), kNew);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chained.FCR", "link.FCR", "shows"}));
}

// A link whose target does not exist yet gets the target created at the link's relative
// destination. The link itself stays a link.
TEST(WriterTarget, DanglingLinkCreatesItsTarget) {
  TempFolder folder;
  const std::string link = folder.File("link.FCR");
  fs::create_symlink("new.FCR", link);
  ASSERT_TRUE(DefaultFileWriter().WriteWholeFile(link, kNew).ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(folder.File("new.FCR")), kNew);
}

struct RefusedCase {
  const char* name;
  // make builds the target path before the write is tried.
  void (*make)(const std::string& path);
  std::string_view cause;
};

class WriterRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WriterRefuses, TargetAndWritesNothing) {
  const RefusedCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  c.make(path);
  const std::vector<std::string> before = folder.Entries();

  const WriteResult result = DefaultFileWriter().WriteWholeFile(path, kNew);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, path + ": " + std::string(c.cause));
  // The folder must hold the same entries as before, so no temporary is left behind. If the path
  // is still a regular file, it must keep the old text.
  EXPECT_EQ(folder.Entries(), before);
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    EXPECT_EQ(ReadWholeFile(path), kOld);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WriterRefuses,
    ::testing::Values(
        RefusedCase{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                    "is not a regular file"},
        RefusedCase{"LinkToADevice", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
                    "is not a regular file"},
        RefusedCase{"Folder", [](const std::string& p) { fs::create_directory(p); }, "is not a regular file"},
        RefusedCase{"ReadOnly",
                    [](const std::string& p) {
                      filetest::WriteBytes(p, kOld);
                      fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
                    },
                    "is read-only"},
        RefusedCase{"HardLinked",
                    [](const std::string& p) {
                      filetest::WriteBytes(p, kOld);
                      // Replacing the file by rename would give show.FCR new contents, while
                      // show.FCR.copy kept the old ones. The two names would no longer be one
                      // file.
                      fs::create_hard_link(p, p + ".copy");
                    },
                    "has 2 hard links, which saving would break apart"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(WriterTarget, KeepsModeOwnerAndGroup) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Changing the owner to arbitrary ids works only with administrator rights. The mode is checked
  // first, and the owner check is skipped when chown failed.
  const bool canGiveAway = ::chown(path.c_str(), 4321, 8765) == 0;

  ASSERT_TRUE(DefaultFileWriter().WriteWholeFile(path, kNew).ok);
  struct stat written {};
  ASSERT_EQ(::stat(path.c_str(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0640u);
  if (!canGiveAway) GTEST_SKIP() << "only an administrator can give a file away";
  EXPECT_EQ(written.st_uid, 4321u);
  EXPECT_EQ(written.st_gid, 8765u);
}

// --- temporary files -------------------------------------------------------------------

TEST(WriterTemporaries, TakenNameIsRetriedWithAnother) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  const std::string prefix = TemporaryFilePrefix("show.FCR");
  // Temporary names end in eight hex digits built from a random number. Here the number 1 collides
  // with a leftover file. The draws 1, 1, 2 give two collisions, then a free name, and the empty
  // queue afterwards shows exactly three draws were used.
  filetest::WriteBytes(folder.File(prefix + "00000001"), "left by a killed save");
  FailingFileCalls calls;
  calls.randomNumbers = {1, 1, 2};
  DiskFileWriter writer(calls);

  ASSERT_TRUE(writer.WriteWholeFile(path, kNew).ok) ;
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_TRUE(calls.randomNumbers.empty());
}

TEST(WriterTemporaries, EveryNameTakenFails) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  const std::string taken = TemporaryFilePrefix("show.FCR") + "00000007";
  filetest::WriteBytes(folder.File(taken), "");
  FailingFileCalls calls;
  // Every draw gives 7, which is always taken. The write fails with "File exists", the old file
  // stays, and the leftover temporary is not removed.
  calls.randomNumbers = std::deque<std::uint32_t>(20, 7);
  DiskFileWriter writer(calls);

  const WriteResult result = writer.WriteWholeFile(path, kNew);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, path + ": File exists");
  EXPECT_EQ(ReadWholeFile(path), kOld);
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{taken, "show.FCR"}));
}

// A successful save removes leftovers of its own target in both naming forms. It keeps four kinds
// of file: one still locked by another writer, one belonging to another target, one whose suffix
// is not hex digits, and the target itself.
TEST(WriterTemporaries, SuccessfulSaveRemovesOnlyAbandonedOnesOfItsTarget) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  const std::string own = TemporaryFilePrefix("show.FCR");
  const std::string abandoned = own + "0000abcd";
  const std::string earlier = "show.FCR.~saving-4242-3";
  const std::string beingWritten = own + "0000beef";
  const std::string otherTarget = TemporaryFilePrefix("other.FCR") + "0000abcd";
  const std::string lookalike = own + "notmine";
  for (const std::string& name : {abandoned, earlier, beingWritten, otherTarget, lookalike})
    filetest::WriteBytes(folder.File(name), "partial");
  // Another save still writing holds its lock.
  const int writing = ::open(folder.File(beingWritten).c_str(), O_RDONLY);
  ASSERT_GE(writing, 0);
  // The exclusive flock is held on a separate descriptor for the whole save. It stands in for
  // another save that is still writing.
  ASSERT_EQ(::flock(writing, LOCK_EX), 0);

  ASSERT_TRUE(DefaultFileWriter().WriteWholeFile(path, kNew).ok);
  ::close(writing);
  std::vector<std::string> expected{beingWritten, lookalike, otherTarget, "show.FCR"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
}

TEST(WriterTemporaries, NameNearTheSystemLimitSaves) {
  TempFolder folder;
  // A 240-byte name leaves little room under the usual 255-byte limit for the temporary's longer
  // name. The save must still succeed and leave only the target in the folder.
  const std::string name = std::string(236, 'n') + ".FCR";
  ASSERT_EQ(name.size(), 240u);
  const std::string path = folder.File(name);
  filetest::WriteBytes(path, kOld);
  ASSERT_TRUE(DefaultFileWriter().WriteWholeFile(path, kNew).ok);
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{name});
}

// --- the competition save's own checks -------------------------------------------------

TEST(SaveRefusal, MoreCompetitorsThanTheReaderTakesIsRefused) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  Competition competition;
  // The loop adds one more competitor than kMaxCompetitorSteps, giving 20001 against the limit of
  // 20000 named in the message. The save is refused before anything is written, so the old file
  // stays.
  for (int number = 1; number <= kMaxCompetitorSteps + 1; ++number)
    competition.CompetitorList.AddSorted(MakeRecord({std::to_string(number)}));
  ScriptedDialogs dialogs;

  EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs), 0);
  const std::string error = path + ": 20001 competitors, more than the 20000 a competition file can hold";
  EXPECT_EQ(dialogs.Messages(), (std::vector<ScriptedDialogs::Shown>{{ScriptedDialogs::Kind::Information,
                                                                        "Save Error",
                                                                        "Unable to save Files\n" + error}}));
  EXPECT_EQ(competition.StatusText(), "Unable to Save Files");
  EXPECT_EQ(ReadWholeFile(path), kOld);

  // At the limit the file is written and reads back.
  competition.CompetitorList.Remove(competition.CompetitorList.Last());
  ScriptedDialogs again;
  EXPECT_EQ(SaveCompetitionFile(competition, path, again), 1);
  EXPECT_TRUE(again.Messages().empty());
  Competition reread;
  reread.ClearAllData();
  ASSERT_EQ(LoadCompetitionFile(reread, path, again), 1);
  EXPECT_EQ(reread.CompetitorList.Count(), kMaxCompetitorSteps);
}

// A write that silently loses bytes gives a file that does not read back.
TEST(SaveReadBack, FileThatDoesNotReadBackKeepsTheOldOne) {
  TempFolder folder;
  const std::string path = folder.File("show.FCR");
  filetest::WriteBytes(path, kOld);
  Competition competition;
  filetest::FillEveryList(competition);
  const std::string text = CompetitionFileText(competition);
  // LoseWrites lets the first half of the text reach the disk and silently drops the rest. Only
  // the read-back comparison can catch the loss.
  FailingFileCalls calls(Fault::LoseWrites, text.size() / 2);
  DiskFileWriter writer(calls);
  ScriptedDialogs dialogs;

  EXPECT_EQ(SaveCompetitionFile(competition, path, dialogs, writer), 0);
  EXPECT_EQ(competition.state.LastFileError, path + ": the written file cannot be read back");
  EXPECT_EQ(dialogs.CountShown("Save Error", "Unable to save Files\n" + competition.state.LastFileError), 1);
  EXPECT_EQ(ReadWholeFile(path), kOld);
  EXPECT_TRUE(Temporaries(folder).empty());
}

// Every structure the writer writes passes the check and reads back with its own reader,
// every written section with all its records.
TEST(SaveReadBack, EveryVersionPassesTheCheck) {
  // Only version "2" is expected to read back every list, kListCount sections in all. The other
  // versions, including unknown ones like "3" and "abc", are compared over the first
  // kVersion1Sections sections. Answer(false) scripts the reply to any question the save asks.
  for (const std::string_view version : {"2", "1", "0", "3", "abc"}) {
    SCOPED_TRACE(version);
    TempFolder folder;
    Competition competition;
    filetest::FillEveryList(competition);
    competition.state.FileFormatVersion = std::string(version);
    ScriptedDialogs dialogs;
    dialogs.Answer(false);
    EXPECT_EQ(SaveCompetitionFile(competition, folder.File("show.FCR"), dialogs), 1);
    EXPECT_EQ(competition.StatusText(), "");

    Competition reread;
    reread.ClearAllData();
    ScriptedDialogs quiet;
    ASSERT_EQ(LoadCompetitionFile(reread, folder.File("show.FCR"), quiet), 1);
    const int sections = version == "2" ? kListCount : kVersion1Sections;
    for (int i = 0; i < sections; ++i) {
      const ListId id = Sections()[static_cast<std::size_t>(i)].list;
      EXPECT_EQ(reread.List(id).Count(), competition.List(id).Count()) << Competition::ListName(id);
    }
  }
}

// The read-back comparison, across the pieces it reads in.
TEST(SaveReadBack, FileHoldsExactlyItsBytes) {
  TempFolder folder;
  const std::string path = folder.File("held.bin");
  // The 3 MiB plus 17 bytes spans several read pieces. Every 4099th byte is changed so that the
  // pieces do not all hold the same bytes.
  std::string big(3 * (1 << 20) + 17, 'x');
  for (std::size_t i = 0; i < big.size(); i += 4099) big[i] = static_cast<char>('a' + i % 26);
  filetest::WriteBytes(path, big);
  EXPECT_TRUE(FileHoldsExactly(path, big));

  std::string changed = big;
  changed[(1 << 20) + 5] = '!';
  std::string differentLast = big;
  differentLast.back() = '!';
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cases cover one differing byte past the first MiB and a differing last byte. They also
  // cover text one byte shorter than the file, text one byte longer, and empty text against a
  // non-empty file.
  const Case cases[] = {{"one byte differs", changed},
                        {"last byte differs", differentLast},
                        {"file is longer", big.substr(0, big.size() - 1)},
                        {"file is shorter", big + "y"},
                        {"empty text", ""}};
  for (const Case& c : cases) EXPECT_FALSE(FileHoldsExactly(path, c.bytes)) << c.name;

  filetest::WriteBytes(path, "");
  EXPECT_TRUE(FileHoldsExactly(path, ""));
  // An empty file matches empty text, but a missing file never matches, even empty text.
  EXPECT_FALSE(FileHoldsExactly(folder.File("missing.bin"), ""));
}

}  // namespace
}  // namespace quenchel
