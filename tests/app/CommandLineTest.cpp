/*
 * Feeds argument lists to the command line parser and checks the options it fills in and the code
 * it returns. An empty result means the program goes on; a value means it stops with that exit
 * code, 0 after help and 1 after bad input.
 */
#include "app/CommandLine.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Puts the program's name in front, where argv[0] belongs, so the tests list only the real
// arguments.
std::optional<int> ParseArgs(std::vector<const char*> args, AppOptions& options) {
  args.insert(args.begin(), "plimbo");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data(), options);
}

}  // namespace

TEST(CommandLineTest, ReadsEveryHeadlessOption) {
  AppOptions options;
  // EXPECT_FALSE asks whether the optional is empty, not whether the code is 0: a returned 0 would
  // fail here.
  EXPECT_FALSE(
      ParseArgs({"--headless", "--data-dir", "/tmp/x", "--seconds", "2.5", "--server-time-url", "http://127.0.0.1:9/t"},
                options));
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_DOUBLE_EQ(options.seconds, 2.5);
  EXPECT_EQ(options.serverTimeUrl, "http://127.0.0.1:9/t");
}

TEST(CommandLineTest, ReadsTheWindowAndLogOptions) {
  AppOptions defaults;
  EXPECT_FALSE(ParseArgs({}, defaults));
  EXPECT_TRUE(defaults.vsync);
  EXPECT_FALSE(defaults.verbose);
  EXPECT_FALSE(defaults.sizeAsked);
  AppOptions options;
  EXPECT_FALSE(ParseArgs({"--no-vsync", "-v", "--size", "720x1280"}, options));
  EXPECT_FALSE(options.vsync);
  EXPECT_TRUE(options.verbose);
  EXPECT_TRUE(options.sizeAsked);
  EXPECT_EQ(options.width, 720);
}

TEST(CommandLineTest, RefusesBadInputWithExitCodeOne) {
  // In turn: a negative, an infinite and a non-numeric time, an unknown option, and an option
  // without its value.
  for (std::vector<const char*> bad : {std::vector<const char*>{"--seconds", "-1"},
                                       {"--seconds", "inf"},
                                       {"--seconds", "ten"},
                                       {"--no-such-option"},
                                       {"--data-dir"}}) {
    AppOptions options;
    testing::internal::CaptureStderr();
    const auto code = ParseArgs(bad, options);
    const std::string message = testing::internal::GetCapturedStderr();
    // Checked with ASSERT because the next line dereferences the code.
    ASSERT_TRUE(code) << bad[0];
    EXPECT_EQ(*code, 1) << bad[0];
    EXPECT_FALSE(message.empty()) << bad[0];
  }
  AppOptions options;
  testing::internal::CaptureStdout();
  EXPECT_EQ(ParseArgs({"--help"}, options), std::optional<int>(0));
  const std::string help = testing::internal::GetCapturedStdout();
  for (const char* option : {"--headless", "--data-dir", "--seconds", "--server-time-url"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}
