// The numbers the result dialogs show and decide by.
#include <gtest/gtest.h>

#include "game/popups/ClearPopup.h"
#include "game/popups/ResultPopups.h"
#include "game/popups/SkinGaugePopup.h"

namespace {

// The expected values fit a place of (180 - phase) / 180 * 100 after folding phases above 180
// back. Phase 144 is place 20, which the first total of 20 still reaches; 143 is about 20.6 and
// falls to the second. In the same way 36 is place 80, in the third, and 35 is in the fourth.
TEST(ClearPopupTest, TheNeedleSelectsTheSegmentWhoseRunningTotalReachesItsPlace) {
  const std::vector<float> rates{20, 30, 30, 20};
  struct Case {
    float phase;
    int segment;
  };
  // Phase 180 is the left end, 90 the middle, 0 the right end; the needle swings back past 180.
  for (const Case c : {Case{90, 1}, Case{180, 0}, Case{0, 3}, Case{270, 1}, Case{360, 3}, Case{144, 0}, Case{143, 1},
                       Case{36, 2}, Case{35, 3}}) {
    EXPECT_EQ(ClearPopup::SegmentAt(c.phase, rates), c.segment) << "phase " << c.phase;
  }
  // Place 100 lies beyond the total of 60, so no segment is reached and index 0 is the fallback.
  EXPECT_EQ(ClearPopup::SegmentAt(0, {30, 30}), 0) << "widths short of 100 leave the right end to the first";
  EXPECT_EQ(ClearPopup::SegmentAt(0, {24, 20, 12, 20, 24}), 4) << "widths adding up to 100 in floating point";
}

// Fractions are cut, not rounded: 75.9 counts as 75 s, which is 1 minute and 15 seconds.
TEST(ClearPopupTest, ClearTimeShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(ClearPopup::ClearTimeText(75.9f), "01:15s");
  EXPECT_EQ(ClearPopup::ClearTimeText(0.4f), "00:00s");
  EXPECT_EQ(ClearPopup::ClearTimeText(600.0f), "10:00s");
}

TEST(ClearPopupTest, TheGiftGaugeRunsFromThePointsBeforeTheStageToFullWhenItFills) {
  // 10 points, 2 of them new, on a gauge of 5: the start is 8 mod 5 = 3. The end would be 10 mod 5
  // = 0 and is shown as 5.
  const ClearPopup::GiftSpan filled = ClearPopup::GiftSpanOf(10, 2, 5);
  EXPECT_EQ(filled.start, 3);
  EXPECT_EQ(filled.end, 5) << "a gauge that has just filled shows full";
  const ClearPopup::GiftSpan partway = ClearPopup::GiftSpanOf(7, 1, 5);
  EXPECT_EQ(partway.start, 1);
  EXPECT_EQ(partway.end, 2);
  // 1 - 3 is -2, which wraps to 3 on a gauge of 5 instead of staying negative.
  EXPECT_EQ(ClearPopup::GiftSpanOf(1, 3, 5).start, 3) << "points before the stage below zero wrap";
}

TEST(SkinGaugePopupTest, TheGaugeSpanAndWhetherItIsFull) {
  SkinGaugePopup::GaugeSpan full = SkinGaugePopup::SpanOf(5, 1, 5);
  EXPECT_FLOAT_EQ(full.start, 4);
  EXPECT_EQ(full.end, 5);
  EXPECT_TRUE(full.full);
  SkinGaugePopup::GaugeSpan partway = SkinGaugePopup::SpanOf(7, 1, 5);
  // 7 points on a gauge of 5 leave 2, one above the start.
  EXPECT_FLOAT_EQ(partway.start, 1);
  EXPECT_EQ(partway.end, 2);
  EXPECT_FALSE(partway.full);
  EXPECT_TRUE(SkinGaugePopup::SpanOf(3, 1, 0).full) << "no gauge size: every skin is a full gauge";
}

TEST(ResultPopupsTest, GaugeTestAndReportedPlayTime) {
  struct Case {
    int gauge, step;
    bool passes;
  };
  // The gauge passes when it is a multiple of the step: 250 leaves 50 and fails, 300 leaves
  // nothing. A step of 0 has no remainder to take and passes only with a gauge of 0.
  for (const Case c : {Case{250, 100, false}, Case{300, 100, true}, Case{0, 0, true}, Case{5, 0, false},
                       Case{7, 1, true}, Case{7, -1, true}, Case{-100, 100, true}}) {
    EXPECT_EQ(ResultPopups::PassesGaugeTest(c.gauge, c.step), c.passes) << c.gauge << " by " << c.step;
  }
  // Whole seconds, held between 1 and 300.
  EXPECT_EQ(ResultPopups::ReportedSeconds(0.4), 1);
  EXPECT_EQ(ResultPopups::ReportedSeconds(42.9), 42);
  EXPECT_EQ(ResultPopups::ReportedSeconds(1000), 300);
}

}  // namespace
