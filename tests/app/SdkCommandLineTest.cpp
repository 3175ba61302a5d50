/*
 * Feeds argument lists to CommandLine::Parse and checks what ends up in options.sdk: the defaults,
 * the effect of the flags and the values refused. An empty result means parsing raised no reason
 * to stop; a value is the exit code to stop with.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

std::optional<int> ParseArgs(std::vector<const char*> args, AppOptions& options) {
  // The program name takes index 0, as in main's argv, so the flags under test start at index 1.
  args.insert(args.begin(), "plimbo");
  // GoogleTest allows one stderr capture at a time, so it must be ended before the next call.
  testing::internal::CaptureStderr();
  auto code = CommandLine::Parse(static_cast<int>(args.size()), args.data(), options);
  testing::internal::GetCapturedStderr();
  return code;
}

TEST(SdkCommandLine, ConfiguresTheDesktopDeviceSide) {
  AppOptions defaults;
  EXPECT_FALSE(ParseArgs({}, defaults));
  EXPECT_EQ(defaults.sdk.channel, "common");
  EXPECT_FALSE(defaults.sdk.readyPositions) << "every position is ready";
  EXPECT_DOUBLE_EQ(defaults.sdk.videoSeconds, 3.0);
  EXPECT_TRUE(defaults.sdk.videoSucceeds);

  AppOptions options;
  EXPECT_FALSE(ParseArgs({"--channel", "vivo", "--ad-ready", "double_mfzs,,banner", "--ad-video-seconds", "0.5",
                          "--ad-video-fails", "--sdk-supports-exit"},
                         options));
  EXPECT_EQ(options.sdk.channel, "vivo");
  EXPECT_EQ(*options.sdk.readyPositions, (std::set<std::string>{"double_mfzs", "banner"}));
  EXPECT_DOUBLE_EQ(options.sdk.videoSeconds, 0.5);
  EXPECT_FALSE(options.sdk.videoSucceeds);
  EXPECT_TRUE(options.sdk.supportsExit);

  AppOptions none;
  EXPECT_FALSE(ParseArgs({"--ad-ready", "none"}, none));
  // "none" yields a set that is present but empty, whereas the default leaves it unset, which
  // means every position is ready.
  EXPECT_TRUE(none.sdk.readyPositions && none.sdk.readyPositions->empty());
}

TEST(SdkCommandLine, RefusesAnUnknownChannelOrANegativeVideo) {
  for (std::vector<const char*> bad : {std::vector<const char*>{"--channel", "huawei"}, {"--ad-video-seconds", "-1"}}) {
    AppOptions options;
    const auto code = ParseArgs(bad, options);
    ASSERT_TRUE(code) << bad[0];
    EXPECT_NE(*code, 0) << bad[0];
  }
}

}  // namespace
