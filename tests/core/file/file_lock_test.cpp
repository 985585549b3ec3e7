/*
 * Checks FileLock against a lock file kept beside the show file. Acquire writes the holder's text
 * into LockFileName(path) and answers a LockAttempt holding the lock, the holder that blocked it,
 * or an error. The fixture gives each test a fresh temp folder, a show path inside it and a holder
 * for this process. WriteLock plants lock text the way another program would leave it. The tests
 * cover release after a move, refusal when another host or a live process holds the lock, takeover
 * of stale or unreadable text, and a release that keeps someone else's lock.
 */
#include "file/file_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file/atomic_file.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

namespace fs = std::filesystem;

class FileLockTest : public ::testing::Test {
 protected:
  // Writes the lock file directly, without FileLock, so the text is whatever another program or an
  // earlier run left there.
  void WriteLock(std::string_view text) { std::ofstream(LockFileName(show)) << text; }

  testsupport::TempFolder folder;
  std::string show = folder.File("show.FCR");
  LockHolder me = ThisProcess("18/04/2026 09:30:00");
};

TEST_F(FileLockTest, HeldUntilReleasedAndOnlyOnce) {
  {
    LockAttempt first = FileLock::Acquire(show, me);
    ASSERT_TRUE(first.lock.Held());
    EXPECT_EQ(first.lock.File(), show);
    EXPECT_EQ(ParseLockFileText(*ReadWholeFile(LockFileName(show))), me);
    const LockAttempt second = FileLock::Acquire(show, me);  // this process still runs
    EXPECT_FALSE(second.lock.Held());
    EXPECT_EQ(second.heldBy, me);
    // Moving the lock out of the attempt must keep the lock file; it disappears only once the
    // block ends and both locks are destroyed.
    FileLock moved = std::move(first.lock);
    EXPECT_TRUE(fs::exists(LockFileName(show)));
  }
  EXPECT_FALSE(fs::exists(LockFileName(show)));
}

TEST_F(FileLockTest, ALockOfAnotherHostIsNeverTakenOver) {
  LockHolder other{"ann", "judges-tent", 1, "18/04/2026 08:00:00"};
  WriteLock(LockFileText(other));
  const LockAttempt attempt = FileLock::Acquire(show, me);
  EXPECT_FALSE(attempt.lock.Held());
  EXPECT_EQ(attempt.heldBy, other);
  EXPECT_EQ(ReadWholeFile(LockFileName(show)), LockFileText(other));
}

TEST_F(FileLockTest, StaleOrUnreadableLocksAreTakenOver) {
  LockHolder gone = me;
  gone.pid = 4194304 + 99;  // above any process id the system hands out
  // There are three kinds of stale text: a holder whose process id cannot exist, an empty file,
  // and garbage. Each one must be overwritten with this process's text.
  for (const std::string& stale : {LockFileText(gone), std::string(), std::string("garbage\n")}) {
    WriteLock(stale);
    LockAttempt attempt = FileLock::Acquire(show, me);
    EXPECT_TRUE(attempt.lock.Held()) << stale;
    EXPECT_EQ(ReadWholeFile(LockFileName(show)), LockFileText(me));
  }
}

TEST_F(FileLockTest, ReleaseLeavesALockThatAnotherProgramTookOver) {
  LockAttempt attempt = FileLock::Acquire(show, me);
  const LockHolder other{"ann", "judges-tent", 1, "later"};
  WriteLock(LockFileText(other));
  // The lock file now names another holder, so Release must leave that file as it is, yet this
  // lock still stops reporting Held().
  attempt.lock.Release();
  EXPECT_FALSE(attempt.lock.Held());
  EXPECT_EQ(ReadWholeFile(LockFileName(show)), LockFileText(other));
}

TEST_F(FileLockTest, AFolderWithoutRoomForALockSaysWhy) {
  // The subfolder does not exist, so the lock file cannot be created. No holder is reported and
  // the error carries the system's reason text.
  const LockAttempt attempt = FileLock::Acquire(folder.File("missing/show.FCR"), me);
  EXPECT_FALSE(attempt.lock.Held());
  EXPECT_FALSE(attempt.heldBy);
  EXPECT_NE(attempt.error.find("No such file or directory"), std::string::npos);
}

}  // namespace
}  // namespace quenchel
