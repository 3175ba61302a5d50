/*
 * Checks that a folder lock has one holder at a time, follows its object through moves, and
 * reports why it could not be taken.
 */
#include "engine/platform/FolderLock.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

using engine::FolderLock;

TEST(FolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItLetsGo) {
  TempDir dir;
  // Held in an optional so that the moved-from object can be destroyed early, below.
  std::optional<FolderLock> first = FolderLock::Take(dir.path(), "game.lock");
  ASSERT_TRUE(first->held()) << first->error();
  EXPECT_EQ(first->path(), dir.path() / "game.lock");

  // Each take opens the file anew, so even this process finds it taken.
  const FolderLock second = FolderLock::Take(dir.path(), "game.lock");
  EXPECT_EQ(second.status(), FolderLock::Status::Busy);
  EXPECT_EQ(second.holder(), static_cast<long>(getpid())) << "the holder says who it is";

  FolderLock moved = std::move(*first);
  // Destroying the moved-from object must not release the lock that moved now owns.
  first.reset();
  EXPECT_EQ(FolderLock::Take(dir.path(), "game.lock").status(), FolderLock::Status::Busy)
      << "a moved lock is still held";
  // Assigning another lock over moved lets go of game.lock, so the next take succeeds while
  // other.lock is held.
  moved = FolderLock::Take(dir.path(), "other.lock");
  EXPECT_TRUE(FolderLock::Take(dir.path(), "game.lock").held()) << "a lock let go frees the folder";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "game.lock")) << "the file stays for the next holder";
}

TEST(FolderLock, AFolderThatIsNotThereFailsWithTheReason) {
  TempDir dir;
  const FolderLock lock = FolderLock::Take(dir.path() / "missing", "game.lock");
  EXPECT_EQ(lock.status(), FolderLock::Status::Failed);
  EXPECT_NE(lock.error().find("missing"), std::string::npos) << lock.error();
}

}  // namespace
