/*
 * Puts the race scene's interface on screen and takes it off again: the home screen before the
 * start, the offers and the joystick during the race, and the dialogs after it. Init fills the
 * home screen and hides buttons that would have nothing to do. The result routines mostly forward
 * to one ResultPopups component and end when its dialog does, which lets the caller show them one
 * after another. Scene references may be unset, so they are tested before use, and the wallet and
 * key display is shared with the popup manager.
 */
#include "game/ingame/InGameView.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "engine/text/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GAM.h"
#include "game/core/GlobalBGMName.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/ResultPopups.h"
#include "game/popups/RoadMapPopup.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/popups/SettingView.h"
#include "game/popups/StageProgress.h"
#include "game/popups/UserSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/PlayerService.h"
#include "game/services/ReviewService.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"
#include "game/services/TreasureChest.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

// Without an SDK no placement is ready, so offers that need a video stay hidden.
bool IsAdReady(const char* placement) {
  NalvexManager* sdk = NalvexManager::instance.get();
  return sdk && sdk->CheckAdReady(placement);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the object that carries the component. For a Ref to a GameObject the plain overload
// above is chosen, since a non-template wins over an equally good template.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

engine::LocalText InGameView::StageLabelText(int32_t stageNum, bool isRewardReplay) {
  return isRewardReplay ? engine::TrText("Bonus stage") : engine::TrText("Stage {0}").Arg(stageNum);
}

engine::LocalText InGameView::RewardItemText(int32_t rewardItemCount) {
  return engine::TrText("+{0} power").Arg(rewardItemCount);
}

// ---- the home interface ----

void InGameView::Init(int32_t stageNum, const StageEntity& stage) {
  if (_settingPanel) _settingPanel->CheckSoundOpened();
  if (auto audio = GAM::I()) audio->PlayBGM(GlobalBGMName::Bgm, true, ZorvResource::LoadType::BuildIn);
  if (_stageText) _stageText->SetText(StageLabelText(stageNum, Service::Stage()->RewardStageOrder != 0));
  if (_stageProgress) _stageProgress->Init(stageNum, stage);
  if (NameBox) {
    if (auto* placeholder = dynamic_cast<engine::Text*>(NameBox->placeholder())) {
      // The name a new player has before typing one is a word of the game, in the player's language.
      const std::string name = Service::Player()->PlayerName();
      // The comparison is by text, so a player who typed exactly the default name sees the
      // translated word as well.
      if (name == PlayerEntity().PlayerName) {
        placeholder->SetText(engine::TrText("Player"));
      } else {
        placeholder->SetText(name);
      }
    }
  }
  if (_skinBtn) _skinBtn->onClick.AddListener([this] { OpenSkinScene(); });
  ShowRewardItemOffer(stage);
  // A settings button needs its panel: without one it would do nothing.
  SetShown(ConfigBtn, static_cast<bool>(_settingPanel));
  // The road map belongs to the test-A result sequence.
  if (RaceParam::Int("is_clear_popup_test_a") != 1) {
    SetShown(RoadMapBtn, false);
  } else {
    WireRoadMap();
  }
  CreateRoadMap();
  ApplyTestSwitches();
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWallet();
}

void InGameView::ShowRewardItemOffer(const StageEntity& stage) {
  if (_rewardItemText) _rewardItemText->SetText(RewardItemText(stage.RewardItemCount));
  // The button is only ever hidden here, never shown. It goes when the stage gives no items or
  // when no video is ready, since a press could then lead to nothing.
  if (stage.RewardItemCount == 0 || !IsAdReady("buff_mfzs")) SetShown(RewardItemBtn, false);
}

void InGameView::WireRoadMap() {
  if (!_roadMap) {
    // A button without its map would do nothing.
    SetShown(RoadMapBtn, false);
    return;
  }
  if (RoadMapBtn) RoadMapBtn->onClick.AddListener([this] { OpenRoadMap(); });
  if (_roadMap->CloseButton) _roadMap->CloseButton->onClick.AddListener([this] { CloseRoadMap(); });
}

// Opening hides the key and wallet display and CloseRoadMap brings it back, so the map has to be
// closed through that method or the display stays away.
void InGameView::OpenRoadMap() {
  if (!_roadMap) return;
  _roadMap->gameObject()->SetActive(true);
  _roadMap->SetScrollPos();
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->HideKey();
    popups->HideWallet();
  }
}

void InGameView::CloseRoadMap() {
  if (_roadMap) _roadMap->gameObject()->SetActive(false);
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->ShowKey(Service::Player()->Key());
    popups->ShowWallet();
  }
}

// One cell per order from 1 to a little past the player's stage; a cleared one replays its order.
void InGameView::CreateRoadMap() {
  if (!_roadMap) return;
  _roadMap->CreateRoadMap(Service::Player()->CurrentStageNum(), [this](int32_t orderId) { RoadRewardStage(orderId); });
}

void InGameView::RoadRewardStage(int32_t orderId) { RoadMapPopup::StartRewardReplay(orderId); }

void InGameView::OpenSkinScene() {
  if (ZorvVibrateManager* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Medium);
  // Loaded from the next frame on, never from inside the press of the button the load destroys
  // (a script presses it between frames, where a load happens at once).
  Invoke([] { engine::SceneManager::LoadScene(GlobalSceneName::Skin); }, 0.0);
}

// Switches a tester sets on the SDK manager's scene object.
void InGameView::ApplyTestSwitches() const {
  // Runs with each Init, so a switch left on acts again whenever the race scene loads: isSetKey,
  // for example, puts the keys back to 3 each time.
  const NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  if (sdk->isClearLevel) Service::Player()->RestartFromFirstStage();
  if (sdk->isClearPlayerSkin) Service::Skin()->DeleteAllPlayerSkin();
  if (sdk->isClearCoin) Service::Player()->ClearCoin();
  if (sdk->isSetKey) Service::Player()->SetKey(3);
}

void InGameView::OnEnable() { RefreshSkinNotiIcon(); }

void InGameView::RefreshSkinNotiIcon() {
  const SkinService* skins = Service::Skin().get();
  const PlayerService* player = Service::Player().get();
  // The icon lights when a locked skin is left in the gacha and the coins reach the threshold: at
  // 500, 499 coins leave it dark and 500 light it. The service pointers are tested first because
  // the later terms dereference them.
  const bool lit = skins && player && skins->GetLockSkinGacha().has_value() &&
                   static_cast<float>(player->Coin()) >= RaceParam::Float("show_shop_noti_icon_coin");
  SetShown(_skinNotiIcon, lit);
}

// Asks for the icon's own flag, so it can be true while a parent object is hidden.
bool InGameView::IsSkinNotiShown() const { return _skinNotiIcon && _skinNotiIcon->activeSelf(); }

void InGameView::HideHomeUI() {
  SetShown(_homePanel, false);
  SetShown(_skinBtn, false);
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->HideWallet();
}

void InGameView::ShowJoyStick() { SetShown(_joyStick, true); }

void InGameView::HideJoyStick() { SetShown(_joyStick, false); }

void InGameView::ShowSettingPanel() {
  if (_settingPanel && !_settingPanel->gameObject()->activeSelf()) _settingPanel->gameObject()->SetActive(true);
}

void InGameView::UpdatePlayerName(CharacterPresenter* player, const std::string& name) {
  // Without a character the name isn't saved either; otherwise it goes both to the player's data
  // and to the character in the race.
  if (!player) return;
  Service::Player()->SetPlayerName(name);
  player->SetName(name);
}

// The offer keeps the first character it was given; that one's timer starts.
void InGameView::StartTimer(CharacterPresenter* model) {
  CharacterPresenter* timed = model;
  if (_maxPowerPopup) {
    _maxPowerPopup->StartTimer(model);
    // If the offer was first given A and a later call passes B, Model() still gives A, and the
    // start time is set on A.
    if (_maxPowerPopup->Model()) timed = _maxPowerPopup->Model();
  }
  if (!timed) return;
  timed->isStartTimer = true;
  timed->startTime = engine::Time::time();
}

void InGameView::ShowMaxPowerPopup(CharacterPresenter* model) {
  if (!model || !_maxPowerPopup || !IsAdReady(MaxPowerPopup::kRewardPosition)) return;
  _maxPowerPopup->gameObject()->SetActive(true);
  _maxPowerPopup->Init(model);
}

void InGameView::HideMaxPowerPopup() { SetShown(_maxPowerPopup, false); }

bool InGameView::CanOpenUserSkin() const {
  const int32_t stageNum = Service::Player()->CurrentStageNum();
  // True for odd stages from 3 on: 3, 5 and 7 pass, while 1, 2 and 4 don't.
  return stageNum >= 3 && stageNum % 2 == 1;
}

void InGameView::ShowUserSkinPopup(CharacterPresenter* model) {
  // An offer already up keeps the skin it shows.
  if (!model || !_userSkinPopup || _userSkinPopup->gameObject()->activeSelf()) return;
  if (Service::Skin()->GetLockSkinData() && IsAdReady(UserSkinPopup::kVideo) && CanOpenUserSkin()) {
    _userSkinPopup->gameObject()->SetActive(true);
    _userSkinPopup->Init(model);
  }
}

// ---- after the race ----

ResultPopups& InGameView::Results() {
  // Added on first use, so the scene needn't contain it; later calls find the same component, and
  // the dialogs of one result share it.
  auto* results = GetComponent<ResultPopups>();
  return results != nullptr ? *results : *gameObject()->AddComponent<ResultPopups>();
}

// The order is held by reference while the routine is suspended, so the caller must keep it alive
// until the end; the presenter passes a part of its own model. The outcome is taken by value and
// so lives in the routine itself. The same holds for the other result panels below.
engine::Routine InGameView::ShowClearPanel(const StageOrderEntity& order, float time, engine::LocalText outcome) {
  co_await Results().ShowClearPanel(order, time, std::move(outcome));
}

engine::Routine InGameView::ShowClearPanelTestA(float clearTime, int32_t muscleCount, const StageOrderEntity& order,
                                                const StageEntity& stage, engine::LocalText outcome) {
  co_await Results().ShowClearPanelTestA(clearTime, muscleCount, order, stage, std::move(outcome));
}

engine::Routine InGameView::ShowNormalSkinPopup() { co_await Results().ShowNormalSkinPopup(); }

engine::Routine InGameView::ShowSkinGaugePopup(float stageSkinParameter) {
  co_await Results().ShowSkinGaugePopup(stageSkinParameter);
}

engine::Routine InGameView::ShowItemPopup() { co_await Results().ShowItemPopup(); }

// Three keys open the chest, which uses up every key held; a chest left open by an earlier game
// opens again as it was.
engine::Routine InGameView::ShowTreasurePopup() {
  // A chest that is already open skips both the check and Open, so no keys are used up a second
  // time.
  if (!TreasureChest::IsOpen()) {
    if (!TreasureChest::CanOpen()) co_return;
    TreasureChest::Open();
  }
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->HideKey();
  SelectBoxPopup* chest = SelectBoxPopup::Open(Service::Skin()->GetLockSkinGacha());
  if (!chest) co_return;
  // Shared by the subscription and the wait below, so the flag stays valid whichever of them lasts
  // longer.
  auto gone = std::make_shared<bool>(false);
  chest->OnHide().Subscribe([gone](const engine::Unit&) { *gone = true; }).AddTo(this);
  engine::Ref<SelectBoxPopup> self = chest;
  if (chest->CloseBtn) {
    chest->CloseBtn->onClick.AddListener([self] {
      if (NalvexManager* sdk = NalvexManager::instance.get()) {
        sdk->OnShowAdPlaque("level_up", Service::Player()->CurrentStageNum());
      }
      if (self) self->Hide();
    });
  }
  // Ends on either sign: the popup reported that it hid, or the reference has gone empty. Without
  // the second, a popup that disappeared without hiding would keep the result sequence waiting for
  // good.
  auto closed = [gone, self] { return *gone || !self; };
  co_await engine::Wait::Until(closed);
}

void InGameView::ShowReviewPopup() {
  ReviewService& review = *Service::Review();
  if (!review.ShouldShowReview()) return;
  review.SetEnabledReview(false);
  review.SetEnabledFirstReview(false);
}

engine::Routine InGameView::ShowGameOverPanel(int32_t interstitialCount, const StageEntity& stage,
                                              const StageOrderEntity& order, int32_t clearTime,
                                              engine::LocalText outcome) {
  co_await Results().ShowGameOverPanel(interstitialCount, stage, order, clearTime, std::move(outcome));
}

// Start spins the roulette, the reward button spins once more after a video, close goes on to
// the judge. Without a dialog the challenge is passed by and the judge comes at once.
engine::Routine InGameView::ShowChallengePopup(std::function<void()> startChallenge,
                                               std::function<void()> endChallenge) {
  if (!_challengePopup) {
    if (endChallenge) endChallenge();
    co_return;
  }
  co_await engine::Wait::Seconds(0.75);
  // Tested again because the dialog can disappear during the wait.
  if (!_challengePopup) co_return;
  // The dialog is reset and given its callbacks while it is still to be shown, so the player first
  // sees it with the start button and no reward button. The routine ends once it is up; from then
  // on the two callbacks carry the flow.
  if (_challengePopup->StartBtn) _challengePopup->StartBtn->gameObject()->SetActive(true);
  _challengePopup->HideRewardBtn();
  _challengePopup->Init();
  _challengePopup->Bind(std::move(startChallenge), std::move(endChallenge));
  _challengePopup->gameObject()->SetActive(true);
}

void InGameView::ShowChallengeRetryReward() {
  // The retry is offered only while the dialog and its parents are active, so a challenge ending
  // after it was hidden changes nothing.
  if (_challengePopup && _challengePopup->gameObject()->activeInHierarchy()) _challengePopup->OfferRetry();
}

void InGameView::HideChallengePopup() { SetShown(_challengePopup, false); }
