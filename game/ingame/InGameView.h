#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/LocalText.h"

class StageEntity;
class StageOrderEntity;

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine
class CharacterPresenter;
class ChallengePopup;
class MaxPowerPopup;
class ResultPopups;
class RoadMapPopup;
class SettingView;
class StageProgress;
class UserSkinPopup;

// The screen of the race scene. Before the race: the home interface with the stage label, the
// name box, the skin-scene button and its notification dot, the start button, the reward-item
// button ("+12 力量", shown only when the stage has reward items and the video is ready), the
// stage progress bar, the settings button and (in the test-A sequence) the road-map button.
// During the race: the steering stick, the max-power and user-skin offers, and at the goal the
// challenge dialog. After it: the result routines, which the in-game presenter runs one after
// another and waits for.
// The scene sets the fields; the presenter wires the buttons.
class RaceHud;

class InGameView : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::Text> _stageText;
  engine::Ref<engine::Button> _skinBtn;
  engine::Ref<engine::GameObject> _skinNotiIcon;
  engine::Ref<engine::Button> StartBtn;
  engine::Ref<engine::Button> RewardItemBtn;
  engine::Ref<engine::Text> _rewardItemText;
  engine::Ref<engine::Button> ResumeBtn;
  engine::Ref<engine::GameObject> _homePanel;
  engine::Ref<engine::GameObject> _joyStick;
  engine::Ref<engine::InputField> NameBox;
  engine::Ref<engine::Button> ConfigBtn;
  engine::Ref<engine::Button> RoadMapBtn;
  engine::Ref<RoadMapPopup> _roadMap;
  engine::Ref<StageProgress> _stageProgress;
  engine::Ref<SettingView> _settingPanel;
  engine::Ref<MaxPowerPopup> _maxPowerPopup;
  engine::Ref<UserSkinPopup> _userSkinPopup;
  engine::Ref<ChallengePopup> _challengePopup;
  engine::Ref<RaceHud> _raceHud;

  // "Stage 12" ("关卡 12"), or "Bonus stage" ("奖励关卡") while a road-map order is replayed.
  static engine::LocalText StageLabelText(int32_t stageNum, bool isRewardReplay);
  // "+12 power" ("+12 力量").
  static engine::LocalText RewardItemText(int32_t rewardItemCount);

  // Builds the home interface; stageNum is the player's own stage number, also in a replay.
  void Init(int32_t stageNum, const StageEntity& stage);
  void HideHomeUI();
  void ShowJoyStick();
  void HideJoyStick();
  void ShowSettingPanel();
  void UpdatePlayerName(CharacterPresenter* player, const std::string& name);
  // Starts the user's max-power timer.
  void StartTimer(CharacterPresenter* model);
  void ShowMaxPowerPopup(CharacterPresenter* model);
  void HideMaxPowerPopup();
  // The user-skin offer may open at odd stage numbers from 3 on.
  bool CanOpenUserSkin() const;
  void ShowUserSkinPopup(CharacterPresenter* model);
  // A road-map cell whose video was watched: the next race replays that order.
  void RoadRewardStage(int32_t orderId);
  // True once the notification dot of the skin-scene button is lit.
  bool IsSkinNotiShown() const;

  // Result routines: each ends once its dialog is done (at once when there is none to show).
  // `outcome` names how the race was won; empty shows no line.
  engine::Routine ShowClearPanel(const StageOrderEntity& order, float time, engine::LocalText outcome = {});
  engine::Routine ShowClearPanelTestA(float clearTime, int32_t muscleCount, const StageOrderEntity& order,
                                      const StageEntity& stage, engine::LocalText outcome = {});
  engine::Routine ShowNormalSkinPopup();
  engine::Routine ShowSkinGaugePopup(float stageSkinParameter);
  engine::Routine ShowItemPopup();
  engine::Routine ShowTreasurePopup();
  void ShowReviewPopup();
  // `outcome` names what ended the race ("掉进了坑里"); empty shows no line.
  engine::Routine ShowGameOverPanel(int32_t interstitialCount, const StageEntity& stage, const StageOrderEntity& order,
                                    int32_t clearTime, engine::LocalText outcome = {});
  engine::Routine ShowChallengePopup(std::function<void()> startChallenge, std::function<void()> endChallenge);
  void ShowChallengeRetryReward();
  void HideChallengePopup();

 protected:
  void OnEnable() override;

 private:
  // The result dialogs, kept on this object (made on first use).
  ResultPopups& Results();
  void ShowRewardItemOffer(const StageEntity& stage);
  void CreateRoadMap();
  void WireRoadMap();
  void OpenRoadMap();
  void CloseRoadMap();
  void ApplyTestSwitches() const;
  void OpenSkinScene();
  void RefreshSkinNotiIcon();
};
