#include "app/ScriptParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScriptError.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParserTest, ReadsEveryCommandWithItsArgumentsAndSkipsComments) {
  const auto commands = ScriptParser::Parse(
      "# a whole-line comment\n"
      "\n"
      "wait 1.5\n"
      "until scene InGame\n"
      "until event Finish 30   # a comment after a command\n"
      "until state Play 2\n"
      "until button Popup/YesBtn\n"
      "click StartBtn\n"
      "stick -1 0.5\n"
      "press\n"
      "press 10 20\n"
      "release\n"
      "key space down\n"
      "type NameInput  Zoë the no#1 racer  \n"
      "autoplay off\n"
      "dump\n"
      "screenshot /tmp/shot.png\n"
      "quit\n",
      "play.txt");
  ASSERT_EQ(commands.size(), 16u);
  EXPECT_EQ(commands[0].kind, Kind::Wait);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
  EXPECT_EQ(commands[1].kind, Kind::UntilScene);
  EXPECT_DOUBLE_EQ(commands[1].seconds, ScriptCommand::kDefaultTimeoutSeconds);
  EXPECT_EQ(commands[2].kind, Kind::UntilEvent);
  EXPECT_EQ(commands[2].name, "Finish");
  EXPECT_DOUBLE_EQ(commands[2].seconds, 30);
  EXPECT_EQ(commands[2].source, "until event Finish 30");
  EXPECT_EQ(commands[3].kind, Kind::UntilState);
  EXPECT_EQ(commands[4].name, "Popup/YesBtn");
  EXPECT_EQ(commands[5].kind, Kind::Click);
  EXPECT_EQ(commands[6].point, glm::vec2(-1, 0.5f));
  EXPECT_FALSE(commands[7].hasPoint);
  EXPECT_TRUE(commands[8].hasPoint);
  EXPECT_EQ(commands[8].point, glm::vec2(10, 20));
  EXPECT_EQ(commands[9].kind, Kind::Release);
  EXPECT_EQ(commands[10].name, "space");
  EXPECT_TRUE(commands[10].on);
  EXPECT_EQ(commands[11].name, "NameInput");
  EXPECT_EQ(commands[11].text, "Zoë the no#1 racer") << "only a word that starts with # begins a comment";
  EXPECT_FALSE(commands[12].on);
  EXPECT_EQ(commands[14].name, "/tmp/shot.png");
  EXPECT_EQ(commands[15].kind, Kind::Quit);
}

TEST(ScriptParserTest, ALineThatIsNotACommandNamesTheScriptAndTheLine) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "expected 'wait S'"},
      {"wait -1", "negative"},
      {"wait soon", "is not a number"},
      {"until scene Moon", "no scene is called 'Moon'"},
      {"until event Boom", "no event is called 'Boom'"},
      {"until state Flying", "no game state is called 'Flying'"},
      {"until button StartBtn later", "is not a number"},
      {"until weather Rain", "expected 'until scene|event|state|button NAME [S]'"},
      {"click", "expected 'click NAME'"},
      {"stick 2 0", "from -1 to 1"},
      {"press 10", "expected 'press [X Y]'"},
      {"key hyper down", "no key is called 'hyper'"},
      {"key space pressed", "expected 'down' or 'up'"},
      {"type", "expected 'type NAME TEXT'"},
      {"autoplay maybe", "expected 'on' or 'off'"},
      {"dump all", "expected 'dump'"},
  };
  for (const auto& [line, reason] : bad) {
    try {
      ScriptParser::Parse("wait 1\n# fine so far\n" + line + "\nquit\n", "play.txt");
      ADD_FAILURE() << line << " was accepted";
    } catch (const ScriptError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("play.txt:3: ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}

}  // namespace
