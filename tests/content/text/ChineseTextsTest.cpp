// The Chinese catalogue gives the game's texts exactly as the game has always shown them.
#include <gtest/gtest.h>

#include "content/popups/ChallengeTemplates.h"
#include "content/popups/SelectBoxPopupTemplate.h"
#include "content/skin/SkinScreen.h"
#include "engine/text/Language.h"
#include "engine/text/Tr.h"
#include "game/ingame/InGameView.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/SkinGaugePopup.h"

namespace {

// Switches the language for the length of each test. The language is set through static calls and
// is not tied to the fixture object, so it has to be put back by hand.
class ChineseTextsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a missing catalogue shows up as one
  // failure instead of one for each text.
  void SetUp() override { ASSERT_TRUE(engine::Language::Use("zh_CN")); }
  // Returns to the fallback language so that tests run later in the same process do not see
  // Chinese.
  void TearDown() override { engine::Language::Use(engine::Language::Fallback); }
};

}  // namespace

TEST_F(ChineseTextsTest, TheGamesOwnWordsAreKept) {
  // Holds the text object rather than a finished string; it is turned into Chinese only by Resolve
  // in the loop.
  struct Case {
    engine::LocalText text;
    const char* chinese;
  };
  // Arguments are part of the result, so Arg(50) must end up in front of the caption as "50 继续".
  // The bonus form of the stage label drops the number 12 altogether.
  const Case cases[] = {
      {InGameView::StageLabelText(12, false), "关卡 12"},
      {InGameView::StageLabelText(12, true), "奖励关卡"},
      {InGameView::RewardItemText(12), "+12 力量"},
      {engine::TrText(ClearPopup::kCloseFormat).Arg(50), "50 继续"},
      {engine::TrText(ClearPopup::kNextStage), "点击进入下一阶段"},
      {engine::TrText(GameOverPopup::kRetryReplay), "重试\n关"},
      {engine::TrText(SkinGaugePopup::kTitle), "奖励"},
      {engine::TrText(SkinGaugePopup::kClose), "继续"},
      {engine::TrText(ChallengeTemplates::kChallengeHint), "转动转盘，赢取更多力量！"},
      {engine::TrText(ChallengeTemplates::kStartCaption), "开始"},
      {engine::TrText(ChallengeTemplates::kRewardCaption), "再转一次"},
      {engine::TrText(ChallengeTemplates::kChallengeCloseCaption), "不用了"},
      {engine::TrText(ChallengeTemplates::kMaxPowerTitle), "力量全满"},
      {engine::TrText(ChallengeTemplates::kMaxPowerText), "观看视频，立刻获得最大力量！"},
      {engine::TrText(ChallengeTemplates::kMaxPowerYesCaption), "观看视频"},
      {engine::TrText(ChallengeTemplates::kJackpotCaption), "大奖"},
      {engine::TrText(SelectBoxPopupTemplate::kTitle), "开启宝箱"},
      {engine::TrText(SelectBoxPopupTemplate::kDescription), "每把钥匙可以打开一个宝箱"},
      {engine::TrText(SelectBoxPopupTemplate::kNotKeyTip), "没有钥匙了"},
      {engine::TrText(SelectBoxPopupTemplate::kCloseCaption), "收下"},
      {engine::TrTextN("Get {0} more key", "Get {0} more keys", SelectBoxPopupTemplate::kRetryKeyCount), "再得3把钥匙"},
      {engine::TrText(SkinScreen::kBackText), "返回"},
      {engine::TrText(SkinScreen::kNonPayText), "金币不足"},
      {engine::TrText(SkinScreen::kNormalTabText), "角色"},
      {engine::TrText(SkinScreen::kSpecialTabText), "特别"},
      {engine::TrText(SkinScreen::kItemTabText), "道具"},
  };
  // EXPECT carries on after a mismatch, and the text's id is printed with it, so one run lists all
  // the texts that differ.
  for (const Case& c : cases) EXPECT_EQ(c.text.Resolve(), c.chinese) << c.text.id();
}
