/*
 * Checks UTF-8 decoding and encoding on sequences of one to four bytes and on malformed input. A
 * bad sequence gives one replacement character as a whole, and the valid text after it is still
 * decoded.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::Utf8;

TEST(Utf8Test, DecodesEveryLengthAndRoundTrips) {
  const std::string text = "A\xC3\xA9\xE5\x85\xB3\xF0\x9F\x8E\x89";  // A, é, 关, 🎉
  const std::vector<char32_t> expected{U'A', 0xE9, 0x5173, 0x1F389};
  EXPECT_EQ(Utf8::Decode(text), expected);
  std::string back;
  for (const char32_t c : expected) back += Utf8::Encode(c);
  EXPECT_EQ(back, text);
}

TEST(Utf8Test, MalformedBytesBecomeOneReplacementEachAndDecodingGoesOn) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> decoded;
  };
  const char32_t R = Utf8::Replacement;
  // Some literals are split before a letter because a hex escape takes in all hex digits that
  // follow, so "\x80a" would be read as one escape.
  for (const Case& c : std::vector<Case>{
           {"\x80"
            "a",
            {R, U'a'}},  // stray continuation byte
           {"\xE5\x85"
            "a",
            {R, U'a'}},                // truncated sequence, resynchronised on 'a'
           {"\xE5\x85", {R}},          // truncated at the end
           {"\xC0\xAF", {R}},          // overlong '/'
           {"\xED\xA0\x80", {R}},      // a UTF-16 surrogate
           {"\xF4\x90\x80\x80", {R}},  // beyond U+10FFFF
           {"\xFF"
            "b",
            {R, U'b'}},
       }) {
    EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << testing::PrintToString(c.bytes);
  }
  // A surrogate is not a valid character, so encoding one yields the replacement too.
  EXPECT_EQ(Utf8::Encode(0xD800), Utf8::Encode(R));
}

}  // namespace
