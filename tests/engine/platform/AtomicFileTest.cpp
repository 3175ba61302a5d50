/*
 * Checks that the cleanup of leftover temporaries goes by the process id in the file name and
 * spares files that merely look similar.
 */
#include "engine/platform/AtomicFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

using engine::AtomicFile;

TEST(AtomicFile, OnlyTemporariesOfEndedWritersAreStale) {
  TempDir dir;
  // The child ends at once and is reaped below, which yields the id of a process that no longer
  // exists; without waitpid it would linger as a zombie and its id would still be in use.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child);
  const std::string running = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  };
  const Case cases[] = {
      {"prefs.json.tmp." + ended + ".0", true},
      {"tmp.png.tmp." + ended + ".12", true},
      {"prefs.json.tmp." + running + ".3", false},  // this process may still rename it
      {"prefs.json", false},
      {"notes.tmp.txt", false},
      {"prefs.json.tmp." + ended, false},
      {"prefs.json.tmp.12a.1", false},
      {".tmp." + ended + ".0", false},
      {"tmp.png-journal", false},
  };
  for (const auto& c : cases) std::ofstream(dir / c.name) << "x";
  const auto removed = AtomicFile::RemoveStaleTemporaries(dir.path());
  // Only the first two cases name an ended writer in full.
  EXPECT_EQ(removed.size(), 2u);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.removed) << c.name;
  EXPECT_TRUE(AtomicFile::RemoveStaleTemporaries(dir / "missing").empty());
}
