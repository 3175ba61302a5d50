/*
 * Starts the data layer over folders that already hold leftover files, then checks through the
 * captured log and the folder itself what the start names, removes and leaves in place.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DataManagerStart.h"
#include "DataTestSupport.h"
#include "support/LogCapture.h"

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
  // The parent waits for the child before handing out its id: an unreaped child would still hold
  // that id.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

TEST(ZorvDataManagerFilesTest, AnEmptyDatabaseFileIsNamedAsItStartsANewPlayer) {
  TempDir data;
  LogCapture log;
  WriteWholeFile(FileIn(data, "tmp.png"), "");
  DataManagerStart start(data.path());
  ASSERT_TRUE(start.Boot());
  EXPECT_TRUE(log.Contains("the game database " + FileIn(data, "tmp.png") + " is empty (0 bytes)"));
  EXPECT_EQ(start.Model().PlayerSkinList.Count(), 1u) << "a new player's seeded skin";
}

TEST(ZorvDataManagerFilesTest, TemporariesOfWritesCutShortByAKillAreRemovedAtStart) {
  TempDir data;
  LogCapture log;
  const std::string stale = FileIn(data, "Data.bytes.tmp." + std::to_string(EndedProcess()) + ".0");
  // The two names differ in whose process id they carry: an ended child's or this running test's.
  const std::string live = FileIn(data, "PlayerPrefs.json.tmp." + std::to_string(::getpid()) + ".7");
  WriteWholeFile(stale, "half a key file");
  WriteWholeFile(live, "a write of this process");
  DataManagerStart start(data.path());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live)) << "a running process may still rename it";
  EXPECT_TRUE(log.Contains("removed " + stale));
}
