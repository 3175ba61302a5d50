/*
 * Feeds ScriptParser script text through Parse and files through ParseFile, without starting the
 * game. Good input has to come back as a list of commands in script order, each holding its kind,
 * its arguments and the line it stood on. Bad input has to throw ScriptError, and its message is
 * compared because it is what tells a script's writer where and why the script was refused. The
 * file cases use a temporary folder of their own.
 */
#include "app/ScriptParser.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScriptError.h"
#include "tests/support/TempDir.h"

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
  // Has to stop the test on a mismatch, since the checks below index up to 15.
  ASSERT_EQ(commands.size(), 16u);
  EXPECT_EQ(commands[0].kind, Kind::Wait);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
  EXPECT_EQ(commands[1].kind, Kind::UntilScene);
  EXPECT_DOUBLE_EQ(commands[1].seconds, ScriptCommand::kDefaultTimeoutSeconds);
  EXPECT_EQ(commands[2].kind, Kind::UntilEvent);
  EXPECT_EQ(commands[2].name, "Finish");
  EXPECT_DOUBLE_EQ(commands[2].seconds, 30);
  // The kept source ends before the trailing comment and the spaces in front of it.
  EXPECT_EQ(commands[2].source, "until event Finish 30");
  EXPECT_EQ(commands[3].kind, Kind::UntilState);
  EXPECT_EQ(commands[4].name, "Popup/YesBtn");
  EXPECT_EQ(commands[5].kind, Kind::Click);
  EXPECT_EQ(commands[6].point, glm::vec2(-1, 0.5f));
  // The flag tells a bare `press` from one at a point, which the coordinates alone could not do
  // for 0 0.
  EXPECT_FALSE(commands[7].hasPoint);
  EXPECT_TRUE(commands[8].hasPoint);
  EXPECT_EQ(commands[8].point, glm::vec2(10, 20));
  EXPECT_EQ(commands[9].kind, Kind::Release);
  EXPECT_EQ(commands[10].name, "space");
  EXPECT_TRUE(commands[10].on);
  EXPECT_EQ(commands[11].name, "NameInput");
  // Spaces around the text are dropped, those between its words stay.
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
      {"wait 1e300", "the time '1e300' is longer than a script may wait (3600 s)"},
      {"until scene InGame 3601", "longer than a script may wait"},
      {"jump\x1b[2J\x07", "unknown command 'jump\\x1b[2J\\x07'"},
  };
  for (const auto& [line, reason] : bad) {
    try {
      // The bad line is always the third of four, after a valid command and a comment, so the
      // expected position is 3.
      ScriptParser::Parse("wait 1\n# fine so far\n" + line + "\nquit\n", "play.txt");
      ADD_FAILURE() << line << " was accepted";
    } catch (const ScriptError& error) {
      const std::string message = error.what();
      // Searching backwards from position 0 can match only at the start, so this is a prefix
      // check.
      EXPECT_EQ(message.rfind("play.txt:3: ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  }
}

TEST(ScriptParserTest, OnlyARegularFileOfLimitedSizeIsReadAsAScript) {
  TempDir dir;
  const auto fifo = dir.path() / "pipe.script";
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto large = dir.path() / "large.script";
  // One byte over the limit, and all of it a single comment, so only the size can be the reason
  // for refusal.
  std::ofstream(large) << std::string(ScriptParser::kMaxFileBytes + 1, '#');
  // Never created: the missing file's error has to carry the name with its escape byte.
  const auto odd = dir.path() / "odd\x1bname.script";
  const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
      {dir.path(), ": not a script file (a folder)"},
      {fifo, ": not a script file (a pipe)"},
      {"/dev/zero", ": not a script file (a device)"},
      {large, ": larger than a script may be (1048576 bytes)"},
      {dir.path() / "missing.script", ": cannot read the script (No such file or directory)"},
  };
  for (const auto& [file, reason] : cases) {
    try {
      ScriptParser::ParseFile(file);
      ADD_FAILURE() << file << " was read";
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), file.string() + reason);
    }
  }
  try {
    ScriptParser::ParseFile(odd);
    ADD_FAILURE() << "a missing file was read";
  } catch (const ScriptError& error) {
    EXPECT_EQ(std::string(error.what()).find('\x1b'), std::string::npos) << "the name is printed escaped";
    EXPECT_NE(std::string(error.what()).find("odd\\x1bname.script"), std::string::npos) << error.what();
  }
  // Exactly 3600 s is still accepted, while 3601 is refused above.
  const auto fine = dir.path() / "fine.script";
  std::ofstream(fine) << "wait 3600\nquit\n";
  EXPECT_EQ(ScriptParser::ParseFile(fine).size(), 2u);
}

}  // namespace
