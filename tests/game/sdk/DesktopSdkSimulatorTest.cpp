/*
 * Calls the simulated device both directly and through the game's managers, then checks the two
 * records it keeps: a bounded list of calls in memory and a log file with one JSON object a line.
 * Questions are only counted in memory, while things the game made happen also go to the file, as
 * do the answers to videos. The tests read the file back rather than trust the memory, since the
 * two hold different sets of calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sdk/AndroidBridge.h"
#include "game/sdk/CoreManager.h"
#include "game/sdk/TjManager.h"
#include "tests/game/sdk/SdkTestSupport.h"

namespace {

using Nalvex::NativeArgs;
using Nalvex::NativeMap;

// Each line is parsed by itself, so one broken line throws and fails the test. A log that cannot
// be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class DesktopSdkSimulatorTest : public ::testing::Test, protected SdkFixture {};

TEST_F(DesktopSdkSimulatorTest, AnswersOnlyTheBridgesArgumentLists) {
  struct Refused {
    const char* method;
    NativeArgs args;
  };
  // Both the number and the types of arguments count: openAd refuses an int for its position,
  // openYsAd refuses three numbers where it needs four, and isAdBeOpenInLevel refuses the level as
  // a string.
  const Refused refused[] = {
      {"openAd", {}},
      {"openAd", {1}},
      {"openYsAd", {std::string("mini_video"), 1, 2, 3}},
      {"isAdBeOpenInLevel", {std::string("level_win"), std::string("3")}},
      {"TJCustomEvent", {std::string("e"), std::string("k")}},
      {"finishLevel", {std::string("L_3")}},
      {"getChannel", {std::string("x")}},
      {"showToast", {}},
  };
  for (const auto& call : refused) {
    EXPECT_THROW(device->Call(call.method, call.args), Nalvex::NativeMethodError) << call.method;
  }
  EXPECT_NO_THROW(device->Call("openYsAd", {std::string("mini_video"), 10, 20, 30, 40}));
  EXPECT_NO_THROW(device->Call("TJCustomEvent", {std::string("e"), NativeMap{{"k", "v"}}}));
  EXPECT_EQ(std::get<std::string>(device->Call("getChannel", {})), "common");
  EXPECT_TRUE(std::get<bool>(device->Call("isAdBeOpenInLevel", {std::string("level_win"), 3})));
  EXPECT_FALSE(std::get<bool>(device->Call("isSupportExit", {})));
}

TEST_F(DesktopSdkSimulatorTest, RecordsWhatTheGameMadeHappenAsJsonLines) {
  Nalvex::TjManager::Instance()->TJCustomEvent("self_Start", NativeMap{{"level", "3"}, {"start", "1"}});
  Nalvex::TjManager::Instance()->FinishLevel("L_3", "");
  Nalvex::CoreManager::Instance()->OpenPrivacyPolicy();
  EXPECT_EQ(Nalvex::CoreManager::Instance()->GetChannel(), "common");
  Nalvex::AndroidBridge::Instance().Call("openAd", {std::string("level_win")});

  EXPECT_EQ(device->logPath(), folder / "nalvex-sdk.jsonl");
  const auto lines = ReadLines(device->logPath());
  ASSERT_EQ(lines.size(), 4u) << "questions such as getChannel are not written";
  EXPECT_EQ(lines[0]["call"], "TJCustomEvent");
  EXPECT_EQ(lines[0]["args"][1]["level"], "3");
  // An empty second argument is still written, so the list keeps its length.
  EXPECT_EQ(lines[1]["args"], nlohmann::json::array({"L_3", ""}));
  EXPECT_EQ(lines[2]["call"], "openPrivacyPolicy");
  EXPECT_EQ(lines[3]["kind"], "interstitial");
  EXPECT_EQ(device->CallCount("getChannel"), 1) << "kept in memory all the same";
}

// A bot's long run asks the device something every few frames: memory keeps the newest calls.
TEST_F(DesktopSdkSimulatorTest, KeepsTheNewestCallsInMemoryAndEveryHappeningInItsLog) {
  // Three times the limit, so that old calls have to be dropped.
  const size_t calls = Nalvex::DesktopSdkSimulator::kMaxRecordedCalls * 3;
  for (size_t i = 0; i < calls; ++i) {
    device->Call("getChannel", {});
    if (i % 1000 == 0) device->Call("TJCustomEvent", {std::string("e"), NativeMap{{"n", std::to_string(i)}}});
  }
  device->Call("openAd", {std::string("level_win")});
  EXPECT_LE(device->calls().size(), Nalvex::DesktopSdkSimulator::kMaxRecordedCalls);
  // The lower bound lets old calls be dropped in batches, as long as three quarters of the limit
  // remain.
  EXPECT_GE(device->calls().size(), Nalvex::DesktopSdkSimulator::kMaxRecordedCalls * 3 / 4);
  EXPECT_EQ(device->calls().back().method, "openAd");
  // The loop logs at 0, 1000, 2000 and so on, which is calls / 1000 + 1 lines while calls is no
  // multiple of 1000; openAd adds the last one. With 3500 calls that would be 4 + 1 = 5.
  EXPECT_EQ(ReadLines(device->logPath()).size(), calls / 1000 + 2);
}

// Builds its own fixture because the configuration must be set before the device is installed.
TEST(DesktopSdkSimulator, AVideoThatWasNotReadyOrIsSkippedAnswersFalse) {
  Nalvex::DesktopSdkConfig config;
  config.readyPositions = std::set<std::string>{"coin_mfzs"};
  config.videoSucceeds = false;
  config.videoSeconds = 0.5;
  SdkFixture sdk(config);
  sdk.device->Call("openAd", {std::string("pass_mfzs")});
  // Only this position is ready, so it fails for another reason than the one before: its video
  // runs but does not succeed. The 0.6 s stepped next outlast its 0.5 s.
  sdk.device->Call("openAd", {std::string("coin_mfzs")});
  sdk.StepSeconds(0.6);
  std::vector<std::string> answers;
  for (const auto& line : ReadLines(sdk.device->logPath())) {
    if (line.contains("answer")) answers.push_back(line["text"]);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"pass_mfzs#false#0.00#desktop-1#desktop#video",
                                               "coin_mfzs#false#0.00#desktop-2#desktop#video"}));
  EXPECT_EQ(Nalvex::DesktopSdkSimulator::KindOf("banner"), "banner");
  EXPECT_EQ(Nalvex::DesktopSdkSimulator::KindOf("load_msg"), "native");
}

}  // namespace
