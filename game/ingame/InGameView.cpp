#include "game/ingame/InGameView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GlobalBGMName.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/PlayerService.h"
#include "game/services/ReviewService.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

bool IsAdReady(const char* placement) {
  NalvexManager* sdk = NalvexManager::instance.get();
  return sdk && sdk->CheckAdReady(placement);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

std::string InGameView::StageLabelText(int32_t stageNum, bool isRewardReplay) {
  return isRewardReplay ? "奖励关卡" : "关卡 " + std::to_string(stageNum);
}

std::string InGameView::RewardItemText(int32_t rewardItemCount) {
  return "+" + std::to_string(rewardItemCount) + " 力量";
}

// ---- the home interface ----

void InGameView::Init(int32_t stageNum, const StageEntity& stage) {
  if (auto audio = GAM::I()) audio->PlayBGM(GlobalBGMName::Bgm, true, ZorvResource::LoadType::BuildIn);
  if (_stageText) _stageText->SetText(StageLabelText(stageNum, Service::Stage()->RewardStageOrder != 0));
  if (NameBox) {
    if (auto* placeholder = dynamic_cast<engine::Text*>(NameBox->placeholder())) {
      placeholder->SetText(Service::Player()->PlayerName());
    }
  }
  if (_skinBtn) _skinBtn->onClick.AddListener([this] { OpenSkinScene(); });
  ShowRewardItemOffer(stage);
  // A settings button needs its panel: without one it would do nothing.
  SetShown(ConfigBtn, static_cast<bool>(_settingPanel));
  // The road map belongs to the test-A result sequence.
  if (RaceParam::Int("is_clear_popup_test_a") != 1) SetShown(RoadMapBtn, false);
  ApplyTestSwitches();
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWallet();
}

void InGameView::ShowRewardItemOffer(const StageEntity& stage) {
  if (_rewardItemText) _rewardItemText->SetText(RewardItemText(stage.RewardItemCount));
  if (stage.RewardItemCount == 0 || !IsAdReady("buff_mfzs")) SetShown(RewardItemBtn, false);
}

void InGameView::OpenSkinScene() {
  if (ZorvVibrateManager* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Medium);
  // Loaded from the next frame on, never from inside the press of the button the load destroys
  // (a script presses it between frames, where a load happens at once).
  Invoke([] { engine::SceneManager::LoadScene(GlobalSceneName::Skin); }, 0.0);
}

// Switches a tester sets on the SDK manager's scene object.
void InGameView::ApplyTestSwitches() const {
  const NalvexManager* sdk = NalvexManager::instance.get();
  if (!sdk) return;
  if (sdk->isClearLevel) {
    GD::M()->PlayerEntity.Value().CurrentStageNum = 1;
    GD::M()->SavePlayerEntity();
  }
  if (sdk->isClearPlayerSkin) Service::Skin()->DeleteAllPlayerSkin();
  if (sdk->isClearCoin) Service::Player()->ClearCoin();
  if (sdk->isSetKey) Service::Player()->SetKey(3);
}

void InGameView::OnEnable() { RefreshSkinNotiIcon(); }

void InGameView::RefreshSkinNotiIcon() {
  const SkinService* skins = Service::Skin().get();
  const PlayerService* player = Service::Player().get();
  const bool lit = skins && player && skins->GetLockSkinGacha().has_value() &&
                   static_cast<float>(player->Coin()) >= RaceParam::Float("show_shop_noti_icon_coin");
  SetShown(_skinNotiIcon, lit);
}

bool InGameView::IsSkinNotiShown() const { return _skinNotiIcon && _skinNotiIcon->activeSelf(); }

void InGameView::HideHomeUI() {
  SetShown(_homePanel, false);
  SetShown(_skinBtn, false);
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->HideWallet();
}

void InGameView::ShowJoyStick() { SetShown(_joyStick, true); }

void InGameView::HideJoyStick() { SetShown(_joyStick, false); }

void InGameView::ShowSettingPanel() {
  if (_settingPanel && !_settingPanel->activeSelf()) _settingPanel->SetActive(true);
}

void InGameView::UpdatePlayerName(CharacterPresenter* player, const std::string& name) {
  if (!player) return;
  Service::Player()->SetPlayerName(name);
  player->SetName(name);
}

void InGameView::StartTimer(CharacterPresenter* model) {
  if (!model) return;
  model->isStartTimer = true;
  model->startTime = engine::Time::time();
}

void InGameView::ShowMaxPowerPopup(CharacterPresenter* model) {
  if (model && IsAdReady("buff_mfzs")) SetShown(_maxPowerPopup, true);
}

void InGameView::HideMaxPowerPopup() { SetShown(_maxPowerPopup, false); }

bool InGameView::CanOpenUserSkin() const {
  const int32_t stageNum = Service::Player()->CurrentStageNum();
  return stageNum >= 3 && stageNum % 2 == 1;
}

void InGameView::ShowUserSkinPopup(CharacterPresenter* model) {
  if (!model || !_userSkinPopup) return;
  if (Service::Skin()->GetLockSkinData() && IsAdReady("upgrade_dj_mfzs") && CanOpenUserSkin()) {
    _userSkinPopup->SetActive(true);
  }
}

// ---- after the race ----

engine::Routine InGameView::ShowClearPanel(const StageOrderEntity&, float) { co_return; }

engine::Routine InGameView::ShowClearPanelTestA(float, int32_t, const StageOrderEntity&, const StageEntity&) {
  co_return;
}

engine::Routine InGameView::ShowNormalSkinPopup() { co_return; }

engine::Routine InGameView::ShowSkinGaugePopup(float) { co_return; }

engine::Routine InGameView::ShowItemPopup() { co_return; }

engine::Routine InGameView::ShowTreasurePopup() { co_return; }

void InGameView::ShowReviewPopup() {
  ReviewService& review = *Service::Review();
  if (!review.ShouldShowReview()) return;
  review.SetEnabledReview(false);
  review.SetEnabledFirstReview(false);
}

engine::Routine InGameView::ShowGameOverPanel(int32_t, const StageEntity&, const StageOrderEntity&, int32_t) {
  co_return;
}

// The screen has no challenge dialog to spin the challenge with: the challenge is passed by and
// the judge comes at once.
engine::Routine InGameView::ShowChallengePopup(std::function<void()>, std::function<void()> endChallenge) {
  if (endChallenge) endChallenge();
  co_return;
}

void InGameView::ShowChallengeRetryReward() {}

void InGameView::HideChallengePopup() { SetShown(_challengePopup, false); }
