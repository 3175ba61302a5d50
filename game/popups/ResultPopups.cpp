/*
 * Runs each result dialog as a coroutine that creates, fills, wires and shows it and then waits
 * for it to hide. Callbacks from buttons, timers and videos can arrive after the dialog has gone,
 * so they hold it by Ref and test it before use, and the skin dialogs share their claim state
 * through a shared_ptr. Skins go straight to the skin service, while whatever a lost race books
 * goes through StageResultBooking before the scene loads again. Wins and losses are reported
 * before the dialog is created, so they count even when no dialog can be shown.
 */
#include "game/popups/ResultPopups.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/reactive/Observable.h"
#include "engine/routine/Wait.h"
#include "engine/text/Tr.h"
#include "game/core/GameReport.h"
#include "game/core/GameState.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Popup.h"
#include "game/core/RewardType.h"
#include "game/core/Service.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/ItemPopup.h"
#include "game/popups/NormalSkinPopup.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/services/StageResultBooking.h"
#include "game/services/StageService.h"
#include "game/util/CountMath.h"
#include "game/util/ZorvDebug.h"

namespace {

// The cast drops a fraction, so a parameter of 2.9 counts as 2.
int IntParam(const char* keyword) { return static_cast<int>(Service::Param()->GetParam(keyword)); }

ZorvPopupManager* Popups() { return ZorvPopupManager::InstanceIfAny(); }

// A skin popup's reward, granted once whoever asks first: the video, the timer or a second tap.
struct SkinReward {
  // Once set it is not cleared again; it turns every later grant for this dialog into nothing.
  bool granted = false;
  // A video has been requested and neither of its callbacks has come yet.
  bool videoPending = false;
  engine::Disposable timer;
};

}  // namespace

// A step of 0 cannot divide, so it passes only with an empty gauge. A gauge of 0 passes with any
// step; with a step of 5, 10 passes and 12 does not.
bool ResultPopups::PassesGaugeTest(int gauge, int step) {
  if (step == 0) return gauge == 0;
  return gauge % step == 0;
}

// The fraction is dropped before the clamp: 0.4 becomes 0 and is reported as 1, 75.9 as 75, and
// 400 as 300.
int ResultPopups::ReportedSeconds(double seconds) { return std::clamp(static_cast<int>(seconds), 1, 300); }

void ResultPopups::ReportPlayTime(double seconds) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    sdk->OnTjCustom("self_InGame", "time", engine::Numbers::Format(ReportedSeconds(seconds)));
  }
}

void ResultPopups::ReloadRace() { engine::SceneManager::LoadScene(GlobalSceneName::InGame); }

engine::Routine ResultPopups::WaitUntilHidden(BasePopup* popup) {
  if (!popup) co_return;
  // On the heap and shared with the subscriber, which may still hold it after this routine has
  // ended.
  auto hidden = std::make_shared<bool>(false);
  popup->OnHide().Subscribe([hidden](const engine::Unit&) { *hidden = true; });
  const engine::Ref<BasePopup> alive = popup;
  // A dialog destroyed along with its scene may never report that it hid; the empty Ref ends the
  // wait in that case.
  const std::function<bool()> gone = [hidden, alive] { return *hidden || !alive; };
  co_await engine::Wait::Until(gone);
}

void ResultPopups::ReportWin(double seconds) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjStartWin(Service::Player()->CurrentStageNum());
  ReportPlayTime(seconds);
}

engine::Routine ResultPopups::ShowClearPanel(const StageOrderEntity& order, float time, engine::LocalText outcome) {
  ReportWin(time);
  ZorvPopupManager* popups = Popups();
  if (!popups) co_return;
  // The coin box keeps the coins before the clear until the dialog counts them in.
  ClearPopup* clear = popups->Create<ClearPopup>(Popup::ClearPopup);
  if (!clear) co_return;
  const std::optional<StageOrderEntity> row = order;
  clear->Init(row);
  clear->SetOutcome(outcome);
  clear->Show();
  if (Service::Skin()->IsLockSkinData()) {
    co_await clear->AnimPopUp(row);
  } else {
    clear->FinishSkinUp();
  }
  co_await WaitUntilHidden(clear);
}

engine::Routine ResultPopups::ShowClearPanelTestA(float clearTime, int32_t muscleCount, const StageOrderEntity& order,
                                                  const StageEntity& stage, engine::LocalText outcome) {
  // The publisher hears of a win in this form as in the standard one; otherwise every level it
  // was told had started would stay unfinished in its statistics.
  ReportWin(clearTime);
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    sdk->OnTjCustom("self_InGame", "result", "0");
    sdk->OnTjCustom("self_InGame", "level", engine::Numbers::Format(Service::Player()->CurrentStageNum()));
  }
  ZorvPopupManager* popups = Popups();
  if (!popups) co_return;
  // The coin box keeps the coins before the clear until the dialog counts them in.
  ClearPopup* clear = popups->Create<ClearPopup>(Popup::ClearPopupTestA);
  if (!clear) co_return;
  clear->Init(clearTime, muscleCount, order, stage);
  clear->SetOutcome(outcome);
  clear->Show();
  co_await WaitUntilHidden(clear);
}

engine::Routine ResultPopups::ShowNormalSkinPopup() { return ShowSkinRewardPopup(SkinType::Normal); }

engine::Routine ResultPopups::ShowItemPopup() { return ShowSkinRewardPopup(SkinType::Item); }

// Opens a dialog only when the service has a skin of this type to offer and the type's own gauge
// passes the test. After that the video and the timer compete for a single grant, and closing the
// dialog gives nothing.
engine::Routine ResultPopups::ShowSkinRewardPopup(SkinType type) {
  const bool isItem = type == SkinType::Item;
  const std::optional<SkinEntity> skin = Service::Skin()->GetGachaSkin(type);
  if (!skin) co_return;
  PlayerService& player = *Service::Player();
  const int gauge = isItem ? player.PlayerLaserParamCount() : player.PlayerNormalSkinParamCount();
  // With a parameter of 3, counts of 0, 3 and 6 open the dialog and a count of 4 does not.
  if (!PassesGaugeTest(gauge,
                       IntParam(isItem ? "show_item_popup_by_item_param" : "show_normal_skin_popup_by_gift_param"))) {
    co_return;
  }
  ZorvPopupManager* popups = Popups();
  if (!popups) co_return;
  SkinModelPopup* popup = nullptr;
  engine::Button* getBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  // Keeps the call on the concrete dialog as a function, so that the code below can treat both
  // kinds through the SkinModelPopup pointer.
  std::function<engine::Routine(std::function<void()>)> playReward;
  if (isItem) {
    auto* item = popups->Create<ItemPopup>(Popup::ItemPopup);
    if (!item) co_return;
    item->Init(*skin);
    popup = item;
    getBtn = item->GetBtn.get();
    closeBtn = item->CloseBtn.get();
    playReward = [item](std::function<void()> done) { return item->ShowAnimation(std::move(done)); };
  } else {
    auto* normal = popups->Create<NormalSkinPopup>(Popup::NormalSkinPopup);
    if (!normal) co_return;
    normal->Init(*skin);
    popup = normal;
    getBtn = normal->GetBtn.get();
    closeBtn = normal->CloseBtn.get();
    playReward = [normal](std::function<void()> done) { return normal->ShowAnimation(std::move(done)); };
  }
  popup->Show();

  auto reward = std::make_shared<SkinReward>();
  const engine::Ref<SkinModelPopup> dialog = popup;
  const engine::Ref<engine::Button> get = getBtn, close = closeBtn;
  const SkinEntity given = *skin;
  // The one path to the reward, used by both the timer and the video. The granted flag is set
  // before anything is given, so a second call returns at once. Both buttons are hidden while the
  // animation plays, and its end hides the dialog, which lets the routine waiting below go on.
  auto grant = [reward, dialog, get, close, given, isItem, playReward] {
    if (reward->granted || !dialog) return;
    reward->granted = true;
    reward->timer.Dispose();
    Service::Analytics()->SendRewardType(isItem ? RewardType::PopupItem : RewardType::PopupSkin);
    Service::Ad()->ShouldShowFullScreenAd = false;
    Service::Skin()->GiveAndWear(given);
    GameReport::Reward(isItem ? RewardType::PopupItem : RewardType::PopupSkin, given.Id);
    PopupControls::SetShown(get.get(), false);
    PopupControls::SetShown(close.get(), false);
    SkinModelPopup* open = dialog.get();
    open->StartRoutine(playReward([dialog] {
      if (dialog) dialog->Hide();
    }));
  };
  // Grants the skin without a video once the time is up. A press on the button does not stop this
  // timer, so it may fire while a video is pending; the granted flag then makes the video's
  // callback return without a second reward.
  reward->timer = engine::Observable::Timer(Service::Param()->GetParam("interval_auto_skin_reward_time"))
                      .Subscribe([grant](const int64_t&) { grant(); });
  reward->timer.AddTo(this);
  if (getBtn) {
    getBtn->onClick.AddListener([reward, grant] {
      if (reward->granted || reward->videoPending) return;
      // Set before the request, because Request can call the no-reward callback before it returns.
      // Set afterwards, the flag would stay true and the button would ignore every later tap.
      reward->videoPending = true;
      RewardedVideo::Request(
          kSkinVideo,
          [reward, grant] {
            reward->videoPending = false;
            if (reward->granted) return;
            RewardedVideo::ReportPaid(kSkinVideo);
            reward->timer.Dispose();
            PopupControls::Vibrate();
            grant();
          },
          [reward] { reward->videoPending = false; });
    });
  }
  // The timer is stopped before the dialog hides, so it cannot grant a skin the player has just
  // closed the dialog on.
  popup->CloseEvent = [reward, dialog] {
    reward->timer.Dispose();
    if (dialog) dialog->Hide();
  };
  co_await WaitUntilHidden(popup);
  // Covers a dialog that went without its CloseEvent, for example together with its scene.
  reward->timer.Dispose();
}

// Offers the service's next reward skin against a gauge. A claim either adds the stage's points
// and leaves the dialog open, or gives the skin and closes it, depending on where the gauge stands
// when the claim comes.
engine::Routine ResultPopups::ShowSkinGaugePopup(float stageSkinParameter) {
  const std::optional<SkinEntity> skin = Service::Skin()->GetRewardSkin();
  if (!skin) co_return;
  ZorvPopupManager* popups = Popups();
  if (!popups) co_return;
  SkinGaugePopup* gauge = popups->Create<SkinGaugePopup>(Popup::SkinGaugePopup);
  if (!gauge) co_return;
  gauge->Init(*skin, stageSkinParameter);
  gauge->Show();

  struct Claim {
    bool rewarded = false;
    engine::Disposable timer;
  };
  auto state = std::make_shared<Claim>();
  const engine::Ref<SkinGaugePopup> dialog = gauge;
  const SkinEntity given = *skin;
  // Run by the button or the timer. With a step of 5 and a parameter of 2, a count of 4 fails the
  // test, so 2 points are added and the dialog is filled again. A count of 5 passes, so the skin
  // is given. The test uses the count as it stands before this claim's points.
  auto claim = [state, dialog, given, stageSkinParameter] {
    SkinGaugePopup* open = dialog.get();
    if (!open || state->rewarded) return;
    if (open->ClaimBtn) open->ClaimBtn->SetInteractable(false);
    const int step = IntParam("show_normal_skin_popup_by_gift_param");
    if (!PassesGaugeTest(Service::Player()->PlayerNormalSkinParamCount(), step)) {
      // Only whole points are added, so 2.7 adds 2, while Init below receives the full value.
      Service::Player()->AddToPlayerNormalSkinParamCount(static_cast<int>(stageSkinParameter));
      open->Init(given, stageSkinParameter);
    } else {
      // Set only in this branch, since a claim that merely added points has to leave the next one
      // possible.
      state->rewarded = true;
      open->StartRoutine(open->ShowAnimation([dialog] {
        if (dialog) dialog->Hide();
      }));
      Service::Analytics()->SendRewardType(RewardType::PopupSkin);
      Service::Ad()->ShouldShowFullScreenAd = false;
      Service::Skin()->GiveAndWear(given);
      Service::Skin()->SetNextRewardSkin();
      GameReport::Reward(RewardType::PopupSkin, given.Id);
      PopupControls::SetShown(open->ClaimBtn.get(), false);
      PopupControls::SetShown(open->CloseBtn.get(), false);
    }
    // Matters for the branch that leaves the dialog open; a granted claim has already hidden the
    // button.
    if (open->ClaimBtn) open->ClaimBtn->SetInteractable(true);
  };
  state->timer = engine::Observable::Timer(Service::Param()->GetParam("interval_auto_skin_reward_time"))
                     .Subscribe([claim](const int64_t&) { claim(); });
  state->timer.AddTo(this);
  if (gauge->ClaimBtn) {
    gauge->ClaimBtn->onClick.AddListener([state, claim] {
      // A press takes over from the timer for good. After a claim that only added points, the
      // dialog waits for the player's next press or close.
      state->timer.Dispose();
      PopupControls::Vibrate();
      claim();
    });
  }
  gauge->CloseEvent = [state, dialog] {
    state->timer.Dispose();
    if (dialog) dialog->Hide();
  };
  co_await WaitUntilHidden(gauge);
  state->timer.Dispose();
}

// Offers three ways on: a video for multiplied coins, a video to skip the stage, or closing for
// the plain coins. Whichever goes through hides the dialog and reloads the race, while a video
// that does not pay only arms its own button again.
engine::Routine ResultPopups::ShowGameOverPanel(int32_t interstitialCount, const StageEntity& stage,
                                                const StageOrderEntity& order, int32_t clearTime,
                                                engine::LocalText outcome) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjLevelFail(Service::Player()->CurrentStageNum());
  ReportPlayTime(clearTime);
  ZorvPopupManager* popups = Popups();
  if (!popups) co_return;
  popups->ShowWallet();
  GameOverPopup* gameOver = popups->Create<GameOverPopup>(Popup::GameOverPopup);
  if (!gameOver) co_return;
  gameOver->Init(order.Id, stage);
  gameOver->SetOutcome(outcome);
  const int multiplier = IntParam("gameover_get_coin_mult");
  PopupControls::SetText(gameOver->CoinMultText.get(), "= x" + engine::Numbers::Format(multiplier));
  // Widened to 64 bits before multiplying, so 1,500,000,000 coins times 2 shows as 3,000,000,000
  // although that no longer fits 32 bits. The amount booked in YesEvent goes through
  // CountMath::MultiplyCapped instead.
  PopupControls::SetText(gameOver->GetCoinText.get(), engine::Numbers::Format(int64_t{order.Coin} * multiplier));
  PopupControls::SetText(gameOver->EnoughText.get(), engine::TrText(GameOverPopup::kGiveUpFormat).Arg(order.Coin));

  const engine::Ref<GameOverPopup> dialog = gameOver;
  // A way that needs a video leaves the dialog as it was until the video has paid.
  gameOver->YesEvent = [dialog, order, multiplier] {
    RewardedVideo::Request(
        kCoinRetryVideo,
        [dialog, order, multiplier] {
          // The video may end after the dialog has gone; then nothing is reported, booked or
          // reloaded.
          if (!dialog) return;
          if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("self_InGame", "skip", "1");
          RewardedVideo::ReportPaid(kCoinRetryVideo);
          StageResult result;
          result.outcome = StageResult::Outcome::GameOverCoin;
          result.orderId = order.Id;
          result.coins = CountMath::MultiplyCapped(order.Coin, multiplier);
          StageResultBooking::Book(result);
          Service::Analytics()->SendRewardType(RewardType::GameOverCoin);
          dialog->Hide();
          ReloadRace();
        },
        [dialog] {
          if (dialog) dialog->RearmYes();
        });
  };
  gameOver->NoEvent = [dialog, order, interstitialCount, clearTime] {
    RewardedVideo::Request(
        kSkipVideo,
        [dialog, order, interstitialCount, clearTime] {
          if (!dialog) return;
          if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom("self_InGame", "skip", "0");
          RewardedVideo::ReportPaid(kSkipVideo);
          Skip(interstitialCount, order, clearTime);
          dialog->Hide();
          ReloadRace();
        },
        [dialog] {
          if (dialog) dialog->RearmNo();
        });
  };
  // Needs no video and so has no button to arm again: the dialog closes, the plain coins are
  // booked and the race reloads.
  gameOver->CloseEvent = [dialog, order] {
    if (!dialog) return;
    dialog->Hide();
    GiveUp(order);
    ReloadRace();
  };
  // Shown through the dialog base like every other dialog: it is reported and listed as shown.
  gameOver->Show();
  co_await WaitUntilHidden(gameOver);
}

// Called once the skip video has paid. It only reports and books; hiding the dialog and reloading
// are left to the caller.
void ResultPopups::Skip(int32_t interstitialCount, const StageOrderEntity& order, int32_t clearTime) {
  StageService& stages = *Service::Stage();
  if (stages.RewardStageOrder != 0) {
    // A replayed road-map stage is played again; nothing is booked.
    Service::Analytics()->SendRewardType(RewardType::RewardStageRetry);
    return;
  }
  Service::Analytics()->SendGameState(Service::Player()->CurrentStageNum(), GameState::Skip);
  StageResult result;
  result.outcome = StageResult::Outcome::Skip;
  result.orderId = order.Id;
  // Looked up before ResetNowStage below, because SkippedStageId may fall back on NowStageEntity.
  result.stageId = SkippedStageId(order);
  // The upper bound is exclusive: a threshold of 10 draws 0 to 9. The max keeps the range from
  // being empty, so a threshold of 0 or less draws 0.
  result.items = engine::Random::Range(0, std::max(IntParam("threshold_item_count"), 1));
  result.playTime = clearTime;
  StageResultBooking::Book(result);
  stages.ResetNowStage();
  Service::Analytics()->SendRewardType(RewardType::Skip);
  Service::Analytics()->SendShowAdsCount(order.Id, interstitialCount);
}

// The order's stage, or, when that one is missing or locked for this version, the stage that was
// drawn in its place and played; 0 when there is neither.
int32_t ResultPopups::SkippedStageId(const StageOrderEntity& order) {
  StageService& stages = *Service::Stage();
  std::optional<StageEntity> played = stages.GetUnlockStageEntity(order.StageId);
  if (!played) played = stages.NowStageEntity;
  if (played) return played->Id;
  ZorvDebug::LogError("The skipped stage is not in the masters: stage " + std::to_string(order.StageId));
  return 0;
}

// Books the order's coins once, without the multiplier of the video. The result carries no stage
// id, so ResetNowStage can come before the booking here, unlike in Skip.
void ResultPopups::GiveUp(const StageOrderEntity& order) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    sdk->OnShowAdPlaque("level_fail", Service::Player()->CurrentStageNum());
  }
  Service::Stage()->ResetNowStage();
  StageResult result;
  result.outcome = StageResult::Outcome::GiveUp;
  result.orderId = order.Id;
  result.coins = order.Coin;
  StageResultBooking::Book(result);
}
