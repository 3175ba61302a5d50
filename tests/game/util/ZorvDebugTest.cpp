/*
 * Checks that ZorvDebug's helpers wrap messages in colour tags and log them at the right level; a
 * message without a colour passes through untouched.
 */
#include "game/util/ZorvDebug.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

TEST(ZorvDebugTest, WrapsMessagesInTheirColourAndLevel) {
  LogCapture log;
  ZorvDebug::Log("plain");
  ZorvDebug::Log("tinted", ZorvDebug::LogColor::Lightblue);
  ZorvDebug::LogError("broken");
  ZorvDebug::DBLog("table");
  ZorvDebug::AdLog("shown");
  const auto& e = log.Entries();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].message, "plain");
  EXPECT_EQ(e[1].message, "<color=lightblue>tinted</color>");
  EXPECT_EQ(e[2].message, "<color=red>broken</color>");
  EXPECT_EQ(e[2].level, engine::LogLevel::Error);
  EXPECT_EQ(e[3].message, "<color=maroon>table</color>");
  EXPECT_EQ(e[4].message, "<color=olive>[AdService] shown</color>");
  // The ad helper adds a prefix inside the colour tag but stays at Info level.
  EXPECT_EQ(e[4].level, engine::LogLevel::Info);
}
