/*
 * Tests the analytics sink that appends JSON lines to a file and the in-memory one behind
 * AnalyticsSdk::Current(). In both, an event sent before Initialize() is lost, so each test sends
 * one early and checks what remains. The file is parsed back line by line, which also shows that
 * every record stays on one line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/JsonLinesAnalyticsSdk.h"
#include "game/services/platform/MemoryAnalyticsSdk.h"
#include "support/TempDir.h"

namespace {

TEST(JsonLinesAnalyticsSdk, WritesOneLinePerEventOnceInitialised) {
  TempDir folder;
  JsonLinesAnalyticsSdk sdk(folder / "logs" / "analytics.jsonl");
  sdk.NewDesignEvent("Exception");
  sdk.Initialize();
  // A repeated call must not write a second start line; the total of three depends on it.
  sdk.Initialize();
  sdk.NewDesignEvent("Exception");
  // The newline must be escaped in the file, or getline would cut this record in two and parse
  // would throw.
  sdk.NewDesignEvent("Reward", {{"type", "ClearCoin"}, {"note", "quote \" and newline \n"}});

  std::ifstream in(sdk.path());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u) << "one start line, then the two events after it";
  EXPECT_TRUE(lines[0]["initialize"]);
  EXPECT_EQ(lines[1]["event"], "Exception");
  EXPECT_FALSE(lines[1].contains("fields"));
  EXPECT_EQ(lines[2]["fields"]["type"], "ClearCoin");
  EXPECT_EQ(lines[2]["fields"]["note"], "quote \" and newline \n");
  EXPECT_EQ(lines[2]["time"].get<std::string>().size(), 20u) << "UTC, to the second";
}

TEST(AnalyticsSdk, IsInMemoryUntilAnotherIsInstalled) {
  auto* memory = dynamic_cast<MemoryAnalyticsSdk*>(&AnalyticsSdk::Current());
  ASSERT_NE(memory, nullptr);
  auto installed = std::make_shared<MemoryAnalyticsSdk>();
  AnalyticsSdk::Install(installed);
  AnalyticsSdk::Current().NewDesignEvent("early");
  AnalyticsSdk::Current().Initialize();
  AnalyticsSdk::Current().NewDesignEvent("Exception");
  EXPECT_EQ(installed->Count("Exception"), 1);
  EXPECT_EQ(installed->dropped(), 1);
  // Takes the test's sink out again, so later tests do not report into it.
  AnalyticsSdk::Install(nullptr);
  EXPECT_NE(&AnalyticsSdk::Current(), installed.get());
}

}  // namespace
