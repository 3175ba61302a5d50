/*
 * Runs the real game binary headless in a child process and checks the JSON events it prints.
 * RunHeadless collects the lines, and FindStep and LoadedScenes pick out what a test asks about.
 * Each test has a temporary data folder of its own and runs the game on it twice, because what the
 * second run does depends on what the first one left there.
 */
#include "app/BootReport.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tests/support/UnwritableFile.h"

namespace {

// The JSON lines a headless run wrote on stdout (the log goes to stderr and is dropped).
std::vector<nlohmann::json> RunHeadless(const std::string& arguments) {
  // The shell splits the arguments at blanks, so a path among them must hold none.
  const std::string command = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo --headless " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::vector<nlohmann::json> lines;
  // A line has to fit in 4095 characters, as fgets would cut a longer one and the parser would
  // throw on the piece. Anything on stdout that is not JSON throws too and fails the test.
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get())) lines.push_back(nlohmann::json::parse(buffer.data()));
  return lines;
}

// Gives the first match, or null. The pointer leads into `lines`, so it is good only while that
// vector lives unchanged.
const nlohmann::json* FindStep(const std::vector<nlohmann::json>& lines, const std::string& step) {
  for (const auto& line : lines) {
    // The lines are const, so a key must exist before it is indexed: "step" is looked up only on
    // boot_step lines.
    if (line["event"] == "boot_step" && line["step"] == step) return &line;
  }
  return nullptr;
}

std::vector<std::string> LoadedScenes(const std::vector<nlohmann::json>& lines) {
  std::vector<std::string> scenes;
  for (const auto& line : lines) {
    if (line["event"] == "scene_loaded") scenes.push_back(line["scene"]);
  }
  return scenes;
}

}  // namespace

TEST(BootReportTest, TwoRunsOnOneFolderShowTheFirstAndTheSecondStart) {
  TempDir dir;
  const std::string arguments = "--until-scene InGame --data-dir " + (dir / "player").string();

  const auto first = RunHeadless(arguments);
  EXPECT_EQ(LoadedScenes(first), (std::vector<std::string>{"Loading", "InGame"}));
  const auto* defaults = FindStep(first, "NewPlayerDefaults");
  ASSERT_NE(defaults, nullptr) << "a first start gives the default skin and item";
  EXPECT_GT((*defaults)["skinId"].get<int>(), 0);
  ASSERT_NE(FindStep(first, "LoadScene"), nullptr);
  EXPECT_EQ((*FindStep(first, "LoadScene"))["skinRows"], 3);
  // Starting below zero lets a first time of 0 pass; equal times in a row are fine, only a step
  // back fails.
  double previous = -1;
  for (const auto& line : first) {
    EXPECT_GE(line["gameTime"].get<double>(), previous) << line.dump();
    previous = line["gameTime"].get<double>();
  }

  const auto second = RunHeadless(arguments);
  EXPECT_EQ(LoadedScenes(second), (std::vector<std::string>{"Loading", "InGame"}));
  EXPECT_EQ(FindStep(second, "NewPlayerDefaults"), nullptr) << "a second start adds no skins";
  ASSERT_NE(FindStep(second, "LoadMasterData"), nullptr);
  EXPECT_EQ((*FindStep(second, "LoadMasterData"))["skinRows"], 3);
}

// A database the game may not write: the run goes on to the race, stdout says once why progress
// cannot be saved, and once more at the end that progress is left unsaved.
TEST(BootReportTest, AReadOnlyDatabaseGivesOneSaveFailedLine) {
  TempDir dir;
  const std::string arguments = "--seconds 2 --data-dir " + (dir / "player").string();
  // This first run creates the player's files, so that there is one to make unwritable.
  ASSERT_FALSE(RunHeadless(arguments).empty());
  UnwritableFile readOnly(dir / "player" / "tmp.png");
  if (!readOnly.Works()) GTEST_SKIP() << "this process cannot make a file unwritable for itself";
  const auto lines = RunHeadless(arguments);
  std::vector<nlohmann::json> failures;
  for (const auto& line : lines) {
    if (line["event"] == "error") failures.push_back(line);
  }
  // The count covers error events of any kind, so an unrelated error fails here as well; stopping
  // at once also guards the indexing below.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0]["kind"], "save_failed");
  EXPECT_NE(failures[0]["reason"].get<std::string>().find("SQLITE_READONLY"), std::string::npos) << failures[0];
  EXPECT_EQ(failures[1]["kind"], "unsaved_progress");
  EXPECT_EQ(lines.back(), failures[1]) << "told as the run ends";
  EXPECT_EQ(LoadedScenes(lines), (std::vector<std::string>{"Loading", "InGame"}));
}
