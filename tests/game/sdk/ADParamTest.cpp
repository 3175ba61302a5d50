/*
 * Feeds answer texts split by "#" to ADParam and checks the position, ecpm, open type and result
 * read from each, including short, empty and overlong texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/sdk/ADParam.h"
#include "support/LogCapture.h"

namespace {

using Nalvex::ADParam;
using Nalvex::ADResult;

struct AnswerCase {
  std::string text;
  std::string position;
  std::string ecpm;
  std::string openType;
  ADResult result;
};

TEST(ADParam, PairsTheAnswerPiecesWithTheKeysInOrder) {
  // The first piece is the position, the second the result, the third the ecpm and the sixth the
  // open type. An empty piece keeps its place: "skin_mfzs##3" still gives ecpm "3", and its blank
  // result counts as failed.
  const AnswerCase cases[] = {
      {"double_mfzs#true#12.5#s1#agent#video", "double_mfzs", "12.5", "video", ADResult::Success},
      {"double_mfzs#true#1#s#a#video#extra#more", "double_mfzs", "1", "video", ADResult::Success},
      {"skin_mfzs#false", "skin_mfzs", "", "", ADResult::Failed},
      {"skin_mfzs", "skin_mfzs", "", "", ADResult::Failed},
      {"skin_mfzs##3", "skin_mfzs", "3", "", ADResult::Failed},
      {"coin_mfzs# TRUE ", "coin_mfzs", "", "", ADResult::Success},
      {"coin_mfzs#False", "coin_mfzs", "", "", ADResult::Failed},
      {"coin_mfzs#1", "coin_mfzs", "", "", ADResult::Failed},
      {"", "", "", "", ADResult::Failed},
  };
  LogCapture log;
  for (const auto& c : cases) {
    const ADParam param = ADParam::FromAnswer(c.text);
    EXPECT_EQ(param.GetPositionName(), c.position) << c.text;
    EXPECT_EQ(param.GetEcpm(), c.ecpm) << c.text;
    EXPECT_EQ(param.GetOpenType(), c.openType) << c.text;
    EXPECT_EQ(param.GetResult(), c.result) << c.text;
    // Pieces beyond the sixth, like "extra" and "more", are dropped.
    EXPECT_LE(param.values().size(), 6u);
  }
  EXPECT_EQ(log.Count("unreadable result '1'"), 1) << "only text that is neither true nor false is reported";
  // A key without a value reads as empty text.
  EXPECT_EQ(ADParam().GetValue("sid"), "");
}

}  // namespace
