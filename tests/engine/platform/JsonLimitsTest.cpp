/*
 * Checks the guard in front of the JSON parser: depth is counted on the raw text, and texts that
 * are too deep or malformed are refused with an error that does not quote them.
 */
#include "engine/platform/JsonLimits.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DeepJson.h"

using engine::JsonLimits;

namespace {

TEST(JsonLimits, NestingIsCountedOutsideStringsOnly) {
  struct Case {
    std::string text;
    std::size_t depth;
  };
  // In the fourth text the object, the list, the inner object and its empty list make 4. Closing
  // brackets at depth zero are not counted below it, so "]]]][" still reaches 1.
  const Case cases[] = {
      {"", 0},
      {"3", 0},
      {"[]", 1},
      {R"({"a": [1, {"b": []}], "c": {}})", 4},
      {R"(["[[[[", "{{{"])", 1},
      {R"(["a \"[[[" , "\\", [2]])", 2},
      {R"({"key]}": [[]]})", 3},
      {"]]]][", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonLimits::NestingDepth(c.text), c.depth) << c.text;
  // Counting stops just above the limit, whatever follows.
  EXPECT_EQ(JsonLimits::NestingDepth(NestedArrays(kHostileDepth), 10), 11u);
}

TEST(JsonLimits, TextsUpToTheLimitParseAndDeeperOnesAreRefused) {
  const auto atLimit = JsonLimits::Parse(NestedArrays(JsonLimits::kMaxDepth, "1"));
  ASSERT_TRUE(atLimit);
  EXPECT_TRUE(atLimit->is_array());

  // The third text has no closing brackets at all, yet the error is about depth and not about
  // syntax.
  const std::string deeper[] = {
      NestedArrays(JsonLimits::kMaxDepth + 1),
      NestedArrays(kHostileDepth),
      std::string(kHostileDepth, '['),
      R"({"a": )" + NestedArrays(kHostileDepth, R"({"b": "secret"})") + "}",
  };
  for (const auto& text : deeper) {
    std::string error;
    EXPECT_FALSE(JsonLimits::Parse<nlohmann::ordered_json>(text, &error));
    EXPECT_EQ(error, "nested deeper than 256 levels");
  }
}

TEST(JsonLimits, OtherFailuresNameAPositionNeverTheText) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The first text is 16 bytes long and lacks its closing brace, so the error is at byte 17; in
  // the second, the unquoted s is byte 9.
  const Case cases[] = {
      {R"({"key": "secret")", "not valid JSON (at byte 17)"},
      {R"({"key": secret})", "not valid JSON (at byte 9)"},
      {R"({"huge": 1E7303})", "holds a number too large to read"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(JsonLimits::Parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  EXPECT_TRUE(JsonLimits::Parse(R"({"fine": [1, 2]})"));
}

}  // namespace
