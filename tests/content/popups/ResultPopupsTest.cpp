// The result dialogs played in the real game through clicks, on a real database: what each way
// out of them pays, what a video that fails leaves, and what the database file holds afterwards.
#include "game/data/entity/StageOrderEntity.h"
#include "game/popups/ResultPopups.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Popup.h"
#include "game/ingame/InGameView.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/UserSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/SkinService.h"
#include "game/services/StageResultBooking.h"
#include "game/services/StageService.h"
#include "tests/content/popups/ResultPopupsGame.h"

namespace {

// The video lasts half a second, which is 30 frames of kFrame, so a test can still act between the
// press and the answer, and waits of 1.5 or 2 seconds leave ample room for it.
Nalvex::DesktopSdkConfig VideoChannel(bool videoSucceeds = true) {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "oppo";
  sdk.videoSeconds = 0.5;
  sdk.videoSucceeds = videoSucceeds;
  return sdk;
}

// Always the order of stage number 1, not of the player's current number, so it stays the same
// after a clear or a skip has raised that number. It is read from the running game's services, so
// a game must be booted.
StageOrderEntity FirstOrder() { return Service::Stage()->GetStageOrderEntityByPlayerStageNum(1); }
StageEntity FirstStage() { return *Service::Stage()->GetUnlockStageEntityByOrder(FirstOrder()); }

// A path that finds nothing gives "(not shown)", so a comparison fails with a readable text
// instead of a null dereference. Visibility is not checked here; Open() is for that. An object
// that is found must carry a Text.
std::string Text(const std::string& inside) {
  const engine::GameObject* object = engine::GameObject::Find(ResultPopupsGame::Dialog(inside));
  return object ? object->GetComponent<engine::Text>()->text() : "(not shown)";
}

// What the publisher SDK was told about the stage's end, in order: "finishLevel L_2",
// "failLevel L_1", and each "self_InGame" statistic as "self_InGame time=42".
std::vector<std::string> StageEndReports(const Nalvex::DesktopSdkSimulator& device) {
  std::vector<std::string> reports;
  for (const auto& call : device.calls()) {
    if ((call.method == "finishLevel" || call.method == "failLevel") && !call.args.empty()) {
      reports.push_back(call.method + " " + std::get<std::string>(call.args[0]));
    } else if (call.method == "TJCustomEvent" && call.args.size() == 2 &&
               std::get<std::string>(call.args[0]) == "self_InGame") {
      // Each entry of the statistic becomes a report of its own, in the map's iteration order. The
      // expected lists compare order too: time, result, level.
      for (const auto& [key, value] : std::get<Nalvex::NativeMap>(call.args[1])) {
        reports.push_back("self_InGame " + key + "=" + value);
      }
    }
  }
  return reports;
}

// Every test gets its own fixture and with it a freshly booted game on an empty folder, before
// SetUp runs. Tests that need another device configuration replace that game themselves.
class ResultPopupsTest : public ::testing::Test {
 protected:
  // Steps until `done` or `seconds` have passed; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    // The condition is checked before each step, so one that already holds costs no frame, and
    // once more on return, so one met by the last step counts. Time is counted in game frames: 10
    // seconds are about 600 steps, however fast they run.
    for (double t = 0; t < seconds && !done(); t += ResultPopupsGame::kFrame) game->Step();
    return done();
  }
  bool Open(const char* dialog) { return ResultPopupsGame::Shown(ResultPopupsGame::Dialog(dialog)); }
  // Asks the service on each call, so after Restart() it gives the balance the new boot has
  // loaded.
  int Coins() const { return ResultPopupsGame::Player().Coin(); }

  // Books the clear of stage 1 as the race does, opens the clear dialog and waits until it can
  // be closed.
  void OpenClearDialog() {
    // The booking is what pays the base coins; the dialog only shows them and may add the video's
    // share. Without this step the balance would lack the base that the tests count on.
    StageResult clear;
    clear.orderId = FirstOrder().Id;
    clear.stageId = FirstStage().Id;
    clear.coins = FirstOrder().Coin;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(StageResultBooking::Book(clear), 0);
    game->Start(game->host->ShowClearPanel(FirstOrder(), 42));
    ASSERT_TRUE(
        RunUntil([] { return ResultPopupsGame::Shown(ResultPopupsGame::Dialog("ClearPopup/Window/CloseBtn")); }));
  }

  std::unique_ptr<ResultPopupsGame> game = std::make_unique<ResultPopupsGame>(VideoChannel());
};

// The balance equals the booked coins after closing, so the plain way out adds nothing of its own
// to what the booking paid.
TEST_F(ResultPopupsTest, TheClearDialogShowsTheBookedCoinsAndClosingAsksForTheInterstitial) {
  const int base = FirstOrder().Coin;
  OpenClearDialog();
  EXPECT_EQ(Text("ClearPopup/Window/CoinText"), "+" + std::to_string(base));
  EXPECT_EQ(Text("ClearPopup/Window/CloseBtn/Text"), std::to_string(base) + " and continue");
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("ClearPopup/Window/CloseBtn")));
  EXPECT_TRUE(RunUntil([this] { return !Open("ClearPopup"); }));
  EXPECT_EQ(Coins(), base);
  // Other positions may have been asked for as well, so only the presence of "level_win" is
  // required.
  const auto asked = game->device()->PositionsOf("isAdBeOpenInLevel");
  EXPECT_NE(std::find(asked.begin(), asked.end(), "level_win"), asked.end());
  // Restart() drops the runtime without a save, so the balance read next can only come from what
  // had already been written.
  game->Restart();
  EXPECT_EQ(Coins(), base) << "the coins are in the database file";
}

// The clear (in either form) reports the win of the stage number the clear has already raised,
// the game over the failure of the stage played; each with the play time held to 1 .. 300 s.
TEST_F(ResultPopupsTest, TheClearAndTheGameOverReportTheStageAndItsTimeToThePublisherSdk) {
  enum class End { Clear, ClearTestForm, GameOver };
  struct Case {
    const char* name;
    End end;
    double seconds;
    std::vector<std::string> reports;
  };
  // Fractions are cut off, not rounded: 42.7 gives 42 and 75.9 gives 75. The limits then apply:
  // 0.4 becomes 0 and is raised to 1, while 600 is lowered to 300. The result is 0 for a clear and
  // 1 for a game over.
  const std::vector<Case> cases = {
      {"clear after 42 s",
       End::Clear,
       42.7,
       {"finishLevel L_2", "self_InGame time=42", "self_InGame result=0", "self_InGame level=2"}},
      {"clear in under a second",
       End::Clear,
       0.4,
       {"finishLevel L_2", "self_InGame time=1", "self_InGame result=0", "self_InGame level=2"}},
      {"test-form clear after 75 s",
       End::ClearTestForm,
       75.9,
       {"finishLevel L_2", "self_InGame time=75", "self_InGame result=0", "self_InGame level=2"}},
      {"game over after 20 s",
       End::GameOver,
       20,
       {"failLevel L_1", "self_InGame time=20", "self_InGame result=1", "self_InGame level=1"}},
      {"game over after ten minutes",
       End::GameOver,
       600,
       {"failLevel L_1", "self_InGame time=300", "self_InGame result=1", "self_InGame level=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old game must be gone before the next is built. Assigning over it would boot the new one
    // first, and the old one's destructor would then clear the data path and native environment
    // the new one had just set.
    game.reset();
    game = std::make_unique<ResultPopupsGame>(VideoChannel());
    if (c.end == End::Clear) {
      // Nothing is booked in this test, so the number is raised by hand from 1 to 2. That is why
      // the clear of the first order is reported as L_2.
      ResultPopupsGame::Player().InCreaseCurrentStageNum();
      game->Start(game->host->ShowClearPanel(FirstOrder(), static_cast<float>(c.seconds)));
    } else if (c.end == End::ClearTestForm) {
      ResultPopupsGame::Player().InCreaseCurrentStageNum();
      game->Start(game->host->ShowClearPanelTestA(static_cast<float>(c.seconds), 12, FirstOrder(), FirstStage()));
    } else {
      // The stage number is left at 1 here, so the failure is reported as L_1.
      game->Start(game->host->ShowGameOverPanel(0, FirstStage(), FirstOrder(), static_cast<int32_t>(c.seconds)));
    }
    // The routine runs on the host object, so it needs frames to open the dialog and send its
    // reports.
    game->Step(2);
    // The whole list is compared, so a report that is missing, repeated or out of order fails the
    // case.
    EXPECT_EQ(StageEndReports(*game->device()), c.reports);
  }
}

TEST_F(ResultPopupsTest, AWatchedVideoPaysTheMultipliedCoinsOnceAndClosesTheDialog) {
  const int base = FirstOrder().Coin;
  OpenClearDialog();
  // This pointer is used only while the dialog is up. Once it has closed, the checks turn to the
  // player's balance alone.
  auto* clear = engine::Object::FindObjectOfType<ClearPopup>();
  // Two quick taps: one video's worth of coins.
  ASSERT_TRUE(engine::Ui::Click(ResultPopupsGame::Dialog("ClearPopup/Window/BonusRoulette/RewardBtn")));
  // The tap before this one lets no frame pass, and this one steps only after its press, so both
  // arrive in the same frame, long before the video can answer.
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("ClearPopup/Window/BonusRoulette/RewardBtn")));
  // Read after the press, since the payment is compared with the rate the index points at from
  // then on.
  const int multiplier = clear->_magnifyRateList[clear->_bonusRateIndex].MagnifyRate;
  EXPECT_EQ(Text("ClearPopup/Window/CloseBtn/Text"), ClearPopup::kNextStage);
  // The button turning off is the sign that the reward has been paid. The limit of 2 seconds is
  // four times the video's length.
  ASSERT_TRUE(RunUntil([clear] { return !clear->_rewardBtn->interactable(); }, 2.0))
      << "paid as soon as the video has been watched";
  // The multiplier covers the total, not an extra on top of it. With a base of 100 and a rate of
  // 3, 100 come from the booking and 200 from the video, which makes 300; a second payment for the
  // second tap would give more.
  EXPECT_EQ(Coins(), base * multiplier) << "the booked coins and what the multiplier adds to them";
  EXPECT_EQ(Text("ClearPopup/Window/CoinText"), "+" + std::to_string(base * multiplier));
  EXPECT_FALSE(clear->_rewardBtn->interactable());
  // The dialog closes by itself and pays nothing more.
  EXPECT_TRUE(RunUntil([this] { return !Open("ClearPopup"); }, 3.0));
  EXPECT_EQ(Coins(), base * multiplier);
  game->Restart();
  EXPECT_EQ(Coins(), base * multiplier);
}

TEST_F(ResultPopupsTest, AVideoThatFailsPaysNothingAndLeavesTheDialogAsItWas) {
  // The simulator is installed during the boot, so a failing video needs a new game; the fixture's
  // own has videos that succeed.
  game.reset();
  game = std::make_unique<ResultPopupsGame>(VideoChannel(false));
  const int base = FirstOrder().Coin;
  OpenClearDialog();
  auto* clear = engine::Object::FindObjectOfType<ClearPopup>();
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("ClearPopup/Window/BonusRoulette/RewardBtn")));
  // Long enough for the half-second video to have ended and its failure to have been answered.
  game->StepSeconds(2.0);
  EXPECT_EQ(Coins(), base) << "only the coins booked with the clear";
  EXPECT_EQ(Text("ClearPopup/Window/CoinText"), "+" + std::to_string(base));
  EXPECT_TRUE(clear->_rewardBtn->interactable());
  EXPECT_TRUE(Open("ClearPopup"));
  // The ordinary way out must still work after the failure, and it adds nothing to the booked
  // coins.
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("ClearPopup/Window/CloseBtn")));
  EXPECT_TRUE(RunUntil([this] { return !Open("ClearPopup"); }));
  EXPECT_EQ(Coins(), base);
}

TEST_F(ResultPopupsTest, WithoutAReadyVideoTheNeedleGaugeIsHidden) {
  game.reset();
  Nalvex::DesktopSdkConfig sdk = VideoChannel();
  // An empty set means that no position has a video ready. Leaving the field unset, as the other
  // tests do, leaves the videos available. It has to be set before the game is built, because the
  // boot hands the configuration to the simulator.
  sdk.readyPositions = std::set<std::string>{};
  game = std::make_unique<ResultPopupsGame>(sdk);
  OpenClearDialog();
  // The reward button is a child of the gauge, so hiding the gauge also takes away the way to ask
  // for a video.
  EXPECT_FALSE(Open("ClearPopup/Window/BonusRoulette"));
  EXPECT_FALSE(Open("ClearPopup/Window/BonusRoulette/RewardBtn"));
}

TEST_F(ResultPopupsTest, GameOverCoinRetryPaysTheMultipliedCoinsAndPlaysTheSameStage) {
  const StageOrderEntity order = FirstOrder();
  // No clear is booked before a game over, so the balance starts at 0 and everything in it
  // afterwards was paid by this dialog.
  game->Start(game->host->ShowGameOverPanel(1, FirstStage(), order, 20));
  game->Step(2);
  EXPECT_FALSE(Open("GameOverPopup/Window/CloseBtn")) << "giving up shows only after a while";
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("GameOverPopup/Window/YesBtn")));
  ASSERT_TRUE(RunUntil([this] { return Coins() > 0; }, 2.0));
  // The dialog pays the full double itself. With an order worth 50 coins the balance goes from 0
  // to 100, unlike the clear dialog, where the base is already there.
  EXPECT_EQ(Coins(), order.Coin * 2);
  // Lets whatever follows the payment run, so that a stage number raised late would be noticed.
  game->Step(2);
  EXPECT_EQ(ResultPopupsGame::Player().CurrentStageNum(), 1);
  game->Restart();
  EXPECT_EQ(Coins(), order.Coin * 2);
}

// The skip raises the stage number and leaves a clear record, just as a won race would, but the
// balance stays at 0.
TEST_F(ResultPopupsTest, GameOverSkipCountsTheOrderAsClearedAndPaysNothing) {
  const StageOrderEntity order = FirstOrder();
  game->Start(game->host->ShowGameOverPanel(1, FirstStage(), order, 20));
  game->Step(2);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("GameOverPopup/Window/NoBtn")));
  // The stage number is the signal waited for; the coins cannot serve, since a skip pays none.
  ASSERT_TRUE(RunUntil([] { return ResultPopupsGame::Player().CurrentStageNum() == 2; }, 2.0));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Service::PlayerClearStage()->GetPlayerStageEntity(order.Id).has_value());
  game->Restart();
  EXPECT_EQ(ResultPopupsGame::Player().CurrentStageNum(), 2);
  const auto record = Service::PlayerClearStage()->GetPlayerStageEntity(order.Id);
  // Guards the dereference that follows: without a record in the file the test stops here.
  ASSERT_TRUE(record.has_value());
  // The time kept is the 20 seconds the panel was opened with, although the stage was not won.
  EXPECT_EQ(record->ClearTime, 20);
}

TEST_F(ResultPopupsTest, GivingUpPaysTheBaseCoinsAndResetsTheStageChoice) {
  const StageOrderEntity order = FirstOrder();
  // A stage chosen for this order that is not the order's own (a replay's, say), and a losing run.
  StageEntity chosen = FirstStage();
  // The offset makes the id differ from the order's own stage, so the check at the end can tell a
  // kept choice from a fresh one.
  chosen.Id = FirstStage().Id + 1000;
  Service::Stage()->NowStageEntity = chosen;
  // A count other than 0 is needed to show that giving up resets it.
  Service::Stage()->GameOverCount = 2;
  game->Start(game->host->ShowGameOverPanel(1, FirstStage(), order, 20));
  // The close button appears late, so the test waits past its delay before pressing it.
  game->StepSeconds(2.2);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("GameOverPopup/Window/CloseBtn")));
  // The single base amount, not the double of the retry, and paid by the time the one frame after
  // the click has passed.
  EXPECT_EQ(Coins(), order.Coin);
  // The choice is forgotten: the race scene that follows chooses the order's own stage afresh.
  const auto& now = Service::Stage()->NowStageEntity;
  // Both outcomes are right: the choice is still empty, or the race scene has already made a new
  // one. Only the old choice surviving would be wrong.
  EXPECT_TRUE(!now.has_value() || now->Id != chosen.Id);
  EXPECT_EQ(Service::Stage()->GameOverCount, 0);
  EXPECT_EQ(ResultPopupsGame::Player().CurrentStageNum(), 1);
}

TEST_F(ResultPopupsTest, AFailedRetryVideoLeavesTheGameOverDialogToBePressedAgain) {
  game.reset();
  game = std::make_unique<ResultPopupsGame>(VideoChannel(false));
  game->Start(game->host->ShowGameOverPanel(1, FirstStage(), FirstOrder(), 20));
  game->Step(2);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("GameOverPopup/Window/YesBtn")));
  // Three times the video's length, so the failure has been answered before the button is looked
  // at again.
  game->StepSeconds(1.5);
  EXPECT_TRUE(Open("GameOverPopup/Window/YesBtn"));
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("GameOverPopup/Window/YesBtn")));
  game->StepSeconds(1.5);
  // Each press has to reach the device. A dialog still waiting for the first answer would swallow
  // the second press and leave the count at 1.
  EXPECT_EQ(game->device()->CallCount("openAd"), 2) << "the second press asked for another video";
}

// A skin popup at a full gauge gives the skin once, by the button's video or by itself.
class SkinRewardTest : public ResultPopupsTest {
 protected:
  // With a gauge of one point the player's count always makes a full gauge, so the tests need not
  // add points first. The parameters belong to the booted game, which the fixture's constructor
  // has already built when this runs.
  void SetUp() override {
    ResultPopupsGame::SetParam("show_normal_skin_popup_by_gift_param", 1);
    ResultPopupsGame::SetParam("show_item_popup_by_item_param", 1);
  }
};

TEST_F(SkinRewardTest, TheGetButtonsVideoGivesTheNormalSkinAndWearsIt) {
  // Asked for before the popup opens, because the test counts on the popup offering this same
  // skin, and once it is owned the choice may fall on another.
  const SkinEntity skin = *Service::Skin()->GetGachaSkin(SkinType::Normal);
  game->Start(game->host->ShowNormalSkinPopup());
  game->Step(2);
  ASSERT_TRUE(engine::Ui::Click(ResultPopupsGame::Dialog("NormalSkinPopup/Window/GetBtn")));
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("NormalSkinPopup/Window/GetBtn")));
  ASSERT_TRUE(RunUntil([&] { return Service::Skin()->IsPlayerUnlock(skin.Id); }, 2.0));
  EXPECT_EQ(ResultPopupsGame::Player().PlayerSkinId(), skin.Id);
  // Two taps in one frame, but one video: the second tap must not ask for another.
  EXPECT_EQ(game->device()->CallCount("openAd"), 1);
  EXPECT_TRUE(RunUntil([this] { return !Open("NormalSkinPopup"); }, 3.0));
  // The automatic grant does not come on top.
  const int owned = Service::Skin()->GetPlayerSkinListCount();
  // Together with the time already spent on the video and the closing, this goes past the point
  // where an untouched popup would give its skin by itself.
  game->StepSeconds(5.0);
  EXPECT_EQ(Service::Skin()->GetPlayerSkinListCount(), owned);
  game->Restart();
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(skin.Id));
  EXPECT_EQ(ResultPopupsGame::Player().PlayerSkinId(), skin.Id);
}

TEST_F(SkinRewardTest, WaitingOutTheItemPopupGivesTheItemSkinWithoutAVideo) {
  const SkinEntity item = *Service::Skin()->GetGachaSkin(SkinType::Item);
  game->Start(game->host->ShowItemPopup());
  // The check before and the wait after put the automatic grant between 4.5 and 5.5 seconds after
  // the popup was started.
  game->StepSeconds(4.5);
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(item.Id));
  EXPECT_TRUE(RunUntil([&] { return Service::Skin()->IsPlayerUnlock(item.Id); }, 1.0));
  // Item skins have a slot of their own, separate from the worn skin that PlayerSkinId() gives.
  EXPECT_EQ(ResultPopupsGame::Player().PlayerItemId(), item.Id);
  EXPECT_EQ(game->device()->CallCount("openAd"), 0);
  EXPECT_TRUE(RunUntil([this] { return !Open("ItemPopup"); }, 3.0));
  game->Restart();
  EXPECT_EQ(ResultPopupsGame::Player().PlayerItemId(), item.Id);
}

TEST_F(SkinRewardTest, ClosingTheNormalSkinPopupGivesNothing) {
  const SkinEntity skin = *Service::Skin()->GetGachaSkin(SkinType::Normal);
  game->Start(game->host->ShowNormalSkinPopup());
  game->Step(2);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("NormalSkinPopup/Window/CloseBtn")));
  // Longer than the automatic grant takes, so this shows that closing also cancels the grant, not
  // merely that it has not come yet.
  game->StepSeconds(6.0);
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(skin.Id));
}

TEST_F(SkinRewardTest, ANotFullGaugeOpensNoSkinPopup) {
  ResultPopupsGame::SetParam("show_normal_skin_popup_by_gift_param", 100);
  // The service adds a difference, so 250 less the present count brings it to exactly 250. At 100
  // points a gauge that is two full gauges and 50 over: a count above the parameter is not enough,
  // the gauge itself must be full.
  ResultPopupsGame::Player().AddToPlayerNormalSkinParamCount(250 -
                                                             ResultPopupsGame::Player().PlayerNormalSkinParamCount());
  game->Start(game->host->ShowNormalSkinPopup());
  game->Step(2);
  EXPECT_FALSE(Open("NormalSkinPopup"));
}

TEST_F(SkinRewardTest, ClaimingTheGaugeFillsItUntilTheRewardSkin) {
  ResultPopupsGame::SetParam("show_normal_skin_popup_by_gift_param", 5);
  // Starts at 3 points of 5, so two claims of one point each fill the gauge and the third takes
  // the skin.
  ResultPopupsGame::Player().AddToPlayerNormalSkinParamCount(3 -
                                                             ResultPopupsGame::Player().PlayerNormalSkinParamCount());
  const SkinEntity skin = *Service::Skin()->GetRewardSkin();
  game->Start(game->host->ShowSkinGaugePopup(1));
  game->Step(2);
  EXPECT_EQ(Text("SkinGaugePopup/Window/Title"), "Reward");
  // One point of a five-point gauge is a fifth, hence 20 percent.
  EXPECT_EQ(Text("SkinGaugePopup/Window/ClaimBtn/Text"), "+ 20%");
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("SkinGaugePopup/Window/ClaimBtn")));
  // The claim is counted at once, not when the popup closes.
  EXPECT_EQ(ResultPopupsGame::Player().PlayerNormalSkinParamCount(), 4);
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("SkinGaugePopup/Window/ClaimBtn")));
  EXPECT_EQ(ResultPopupsGame::Player().PlayerNormalSkinParamCount(), 5);
  // A full gauge keeps its title and offers only the claim.
  EXPECT_EQ(Text("SkinGaugePopup/Window/Title"), "Reward");
  EXPECT_EQ(Text("SkinGaugePopup/Window/ClaimBtn/Text"), "Claim");
  const auto* gauge = engine::Object::FindObjectOfType<SkinGaugePopup>();
  ASSERT_NE(gauge, nullptr);
  // With the gauge full the player cannot leave without taking the skin.
  EXPECT_FALSE(gauge->CloseBtn->gameObject()->activeSelf());
  // The same button now gives the skin instead of a point, and without waiting for a video.
  ASSERT_TRUE(game->Click(ResultPopupsGame::Dialog("SkinGaugePopup/Window/ClaimBtn")));
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(skin.Id));
  EXPECT_EQ(ResultPopupsGame::Player().PlayerSkinId(), skin.Id);
  EXPECT_TRUE(RunUntil([this] { return !Open("SkinGaugePopup"); }, 3.0));
}

}  // namespace

namespace {

// The in-race skin offer, kept by the race scene and activated for each offer.
class UserSkinOfferTest : public ResultPopupsTest {
 protected:
  // The race scene's own.
  static UserSkinPopup* Offer() {
    // Goes through the race view, which holds the popup even while it is inactive. The pointer is
    // only borrowed, and null when there is no race view, so each test checks it first.
    const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
    return view ? view->_userSkinPopup.get() : nullptr;
  }
  // Only raises the number: a stage at or below the present one changes nothing. From 1 to 5 it
  // takes four steps, without clear records or a scene change.
  static void GoToStage(int stage) {
    while (ResultPopupsGame::Player().CurrentStageNum() < stage) ResultPopupsGame::Player().InCreaseCurrentStageNum();
  }
  // True when the No button is visible, not when no button is.
  static bool NoButtonShown(UserSkinPopup& offer) { return offer._noBtn->gameObject()->activeInHierarchy(); }
};

TEST_F(UserSkinOfferTest, TheRaceStandsStillAndTheRefuseButtonComesAfterTwoSecondsOfRealTime) {
  GoToStage(5);
  UserSkinPopup* offer = Offer();
  ASSERT_NE(offer, nullptr);
  // Init comes before the activation, since switching the object on starts the offer: time already
  // stands still on the next check, with no frame between.
  offer->Init(nullptr);
  offer->gameObject()->SetActive(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(offer->freeVideoUse->activeSelf());
  // The time scale is 0 during these frames, so the delay has to run on unscaled time or the
  // button would never appear. The two steps bracket it: 1.9 seconds is too early, 2.1 is enough.
  game->StepSeconds(1.9);
  EXPECT_FALSE(NoButtonShown(*offer));
  game->StepSeconds(0.2);
  EXPECT_TRUE(NoButtonShown(*offer));
  // The offer lives on the race's canvas, not under the popup manager, so Dialog() would give the
  // wrong path.
  ASSERT_TRUE(game->Click("InGameCanvas/UserSkinPopup/Window/NoBtn"));
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  // Every way out has to restore the scale, or the race would stay frozen.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UserSkinOfferTest, OnStageThreeTheSkinIsFreeAndCannotBeRefused) {
  GoToStage(3);
  UserSkinPopup* offer = Offer();
  ASSERT_NE(offer, nullptr);
  offer->Init(nullptr);
  offer->gameObject()->SetActive(true);
  EXPECT_TRUE(offer->freeUse->activeSelf());
  EXPECT_FALSE(offer->freeVideoUse->activeSelf());
  // Well past the two seconds after which the button appears on other stages, so it is withheld
  // here and not just late.
  game->StepSeconds(3.0);
  EXPECT_FALSE(NoButtonShown(*offer));
  ASSERT_TRUE(game->Click("InGameCanvas/UserSkinPopup/Window/YesBtn"));
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Accepting the free skin closes the offer without asking the device for a video.
  EXPECT_EQ(game->device()->CallCount("openAd"), 0);
}

}  // namespace
