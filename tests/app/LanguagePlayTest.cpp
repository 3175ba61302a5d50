// Plays the built game headless in each language and reads what the screens show through the
// `texts` of `dump`, as a player reading them would.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

// Home, the settings, the skin scene and back, a dump at each.
constexpr const char* kTour = R"(until scene InGame
until button StartBtn 20
dump
until button ConfigBtn 5
click ConfigBtn
wait 0.5
dump
click SettingCloseButton
wait 0.5
click SkinBtn
until scene Skin 10
wait 0.5
dump
quit
)";

// A race with the bot, the challenge dialog and the clear dialog, a dump in each.
constexpr const char* kRace = R"(until scene InGame
until button StartBtn 20
click StartBtn
autoplay on
until event ChallengeStart 120
until button StartBtn 5
dump
click StartBtn
until event Clear 60
autoplay off
until button CloseBtn 10
dump
quit
)";

class LanguagePlayTest : public ::testing::Test {
 protected:
  // The `texts` of every dump of the run, and the run's exit code.
  std::vector<std::vector<std::string>> Play(const std::string& script, const std::string& more,
                                             const std::string& environment = "") {
    const auto file = dir / "tour.script";
    std::ofstream(file) << script;
    const std::string command = environment + " " + std::string(PLIMBO_BINARY_DIR) +
                                "/app/plimbo --headless --seed 3 --script " + file.string() + " --data-dir " +
                                (dir / "player").string() + " " + more + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::vector<std::string>> dumps;
    std::string line;
    std::array<char, 65536> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) {
      line += buffer.data();
      if (line.back() != '\n') continue;
      const auto json = nlohmann::json::parse(line);
      if (json["event"] == "state") {
        dumps.push_back(json["texts"].get<std::vector<std::string>>());
        for (const auto& rival : json["rivals"]) rivalNames.push_back(rival["name"].get<std::string>());
      }
      line.clear();
    }
    exitCode = WEXITSTATUS(pclose(pipe.release()));
    return dumps;
  }

  // No Chinese character in English, no English word in Chinese: names aside (the game's, and
  // each language's own on its settings button).
  static void ExpectOneLanguage(const std::vector<std::string>& texts, bool chinese) {
    for (const std::string& text : texts) {
      if (text == "English" || text == "简体中文" || text == "Plimbo Yard") continue;
      if (chinese) {
        EXPECT_FALSE(std::regex_search(text, std::regex("[A-Za-z]{2,}"))) << text;
      } else {
        EXPECT_FALSE(HasCjk(text)) << text;
      }
    }
  }

  static bool HasCjk(const std::string& text) {
    return std::regex_search(text, std::regex("[\xE3-\xE9][\x80-\xBF][\x80-\xBF]"));
  }

  TempDir dir;
  int exitCode = -1;
  std::vector<std::string> rivalNames;  // of every dump, in order
};

}  // namespace

TEST_F(LanguagePlayTest, InEnglishNoScreenShowsAChineseCharacter) {
  const auto dumps = Play(kTour, "--lang en");
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(dumps.size(), 3u);
  for (const auto& texts : dumps) {
    ASSERT_FALSE(texts.empty());
    ExpectOneLanguage(texts, false);
  }
  EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), "Start"), dumps[0].end());
  EXPECT_NE(std::find(dumps[1].begin(), dumps[1].end(), "Settings"), dumps[1].end());
  // The rivals are named from the English list.
  ASSERT_FALSE(rivalNames.empty());
  for (const std::string& name : rivalNames) EXPECT_FALSE(HasCjk(name)) << name;
}

TEST_F(LanguagePlayTest, InChineseNoScreenShowsAnEnglishWord) {
  const auto dumps = Play(kTour, "--lang zh");
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(dumps.size(), 3u);
  for (const auto& texts : dumps) ExpectOneLanguage(texts, true);
  EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), "开始"), dumps[0].end());
  EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), "关卡 1"), dumps[0].end());
  // ... and from the master's names in Chinese.
  ASSERT_FALSE(rivalNames.empty());
  for (const std::string& name : rivalNames) EXPECT_TRUE(HasCjk(name)) << name;
}

TEST_F(LanguagePlayTest, TheRaceAndItsDialogsSpeakTheRunsLanguage) {
  for (const bool chinese : {false, true}) {
    SCOPED_TRACE(chinese ? "zh" : "en");
    std::filesystem::remove_all(dir / "player");
    const auto dumps = Play(kRace, chinese ? "--lang zh" : "--lang en");
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(dumps.size(), 2u);
    for (const auto& texts : dumps) ExpectOneLanguage(texts, chinese);
    const std::string spin = chinese ? "转动转盘，赢取更多力量！" : "Spin the wheel for more power!";
    EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), spin), dumps[0].end());
  }
}

TEST_F(LanguagePlayTest, TheLanguageChosenInTheSettingsIsTheNextStartsAndTheLocaleOnlyTheFirst) {
  const std::string choose = R"(until scene InGame
until button ConfigBtn 20
click ConfigBtn
wait 0.5
click LanguageButton_zh_CN
wait 0.1
dump
quit
)";
  auto dumps = Play(choose, "", "LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES=");
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(dumps.size(), 1u);
  // At once, without a restart.
  EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), "设置"), dumps[0].end());
  dumps =
      Play("until scene InGame\nuntil button StartBtn 20\ndump\nquit\n", "", "LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES=");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(std::find(dumps[0].begin(), dumps[0].end(), "开始"), dumps[0].end());
}
