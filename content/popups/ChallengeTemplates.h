#pragma once

#include "engine/text/Tr.h"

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

  static constexpr const char* kChallengeHint = engine::TrNoop("Spin the wheel for more power!");
  static constexpr const char* kStartCaption = engine::TrNoop("Start");
  static constexpr const char* kRewardCaption = engine::TrNoop("Spin again");
  static constexpr const char* kChallengeCloseCaption = engine::TrNoop("No, thanks");
  static constexpr const char* kMaxPowerTitle = engine::TrNoop("Full power");
  static constexpr const char* kMaxPowerText = engine::TrNoop("Watch a video for full power now!");
  static constexpr const char* kMaxPowerYesCaption = engine::TrNoop("Watch video");
  static constexpr const char* kMaxPowerNoCaption = engine::TrNoop("No, thanks");
  static constexpr const char* kJackpotCaption = engine::TrNoop("Jackpot");
  // Below the in-game screen's canvas: the wheel is part of the world, under every overlay.
  static constexpr int kRouletteSortingOrder = -10;
  static constexpr float kWheelSize = 340.0f;

  static void Register();
  // The in-game screen's copies, hidden, under `parent` (a canvas or a child of one).
  static engine::GameObject* InstantiateChallengePopup(engine::Transform* parent);
  static engine::GameObject* InstantiateMaxPowerPopup(engine::Transform* parent);
};
