#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The race-time dialogs of the in-game screen and the roulette behind the goal:
//
//   "Prefabs/Popup/ChallengePopup"  ChallengePopup: hint "转动转盘，赢取更多力量！", StartBtn
//                                   "开始", RewardBtn "再转一次" (video), CloseBtn "不用了"
//   "Prefabs/Popup/MaxPowerPopup"   MaxPowerPopup: Panel with title "力量全满", text
//                                   "观看视频，立刻获得最大力量！", YesBtn "观看视频", NoBtn "不用了"
//   "Prefabs/Challenge/Roulette01"  Roulette: a post with the wheel board over it, the wheel's
//                                   sectors built from the roulette masters, the pointer on top
//   "Prefabs/Challenge/RouletteCell" one sector: its slice, power icon, skull, count, jackpot mark
//
// The two dialogs are parts of the in-game screen: it instantiates them under its canvas
// (InstantiateChallengePopup, InstantiateMaxPowerPopup) and shows and hides them itself.
class ChallengeTemplates {
 public:
  static constexpr const char* kChallengePopupName = "ChallengePopup";
  static constexpr const char* kMaxPowerPopupName = "MaxPowerPopup";
  static constexpr const char* kRouletteName = "Roulette01";
  static constexpr const char* kRouletteCellName = "RouletteCell";

  static constexpr const char* kChallengeHint = "转动转盘，赢取更多力量！";
  static constexpr const char* kStartCaption = "开始";
  static constexpr const char* kRewardCaption = "再转一次";
  static constexpr const char* kChallengeCloseCaption = "不用了";
  static constexpr const char* kMaxPowerTitle = "力量全满";
  static constexpr const char* kMaxPowerText = "观看视频，立刻获得最大力量！";
  static constexpr const char* kMaxPowerYesCaption = "观看视频";
  static constexpr const char* kMaxPowerNoCaption = "不用了";
  static constexpr const char* kJackpotCaption = "大奖";
  // Below the in-game screen's canvas: the wheel is part of the world, under every overlay.
  static constexpr int kRouletteSortingOrder = -10;
  static constexpr float kWheelSize = 340.0f;

  static void Register();
  // The in-game screen's copies, hidden, under `parent` (a canvas or a child of one).
  static engine::GameObject* InstantiateChallengePopup(engine::Transform* parent);
  static engine::GameObject* InstantiateMaxPowerPopup(engine::Transform* parent);
};
