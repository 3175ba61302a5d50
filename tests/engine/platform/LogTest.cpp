/*
 * Checks that colour tags in log messages are removed or turned into terminal codes, while
 * receivers still get the message with its tags.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(Log, ColourTagsAreStrippedOrTurnedIntoAnsi) {
  EXPECT_EQ(engine::Log::StripRichText("<color=red>boom</color> ok"), "boom ok");
  EXPECT_EQ(engine::Log::ToAnsi("<color=red>x</color>"), "\x1b[91mx\x1b[0m");
  // Without a closing bracket this is no tag, so the text stays whole.
  EXPECT_EQ(engine::Log::StripRichText("a < b <color=unterminated"), "a < b <color=unterminated");
}

TEST(Log, ReceiversGetTheRawMessageAndLevel) {
  LogCapture capture;
  engine::Log::Error("<color=red>bad</color>");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(capture.Entries()[0].message, "<color=red>bad</color>");
  EXPECT_TRUE(capture.Contains("bad"));
}
