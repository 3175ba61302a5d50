/*
 * Turns what CourseSight sees into pointer and stick input, once per Play() call. Play() looks for
 * a race, presses a free button if the thumb is not holding, and then either drives or brings
 * stick and thumb to rest. While driving, SteeringPlanner gives the stick and ThumbPlan the press,
 * both from the same snapshot. Buttons and thumb share one pointer, and the stick value last fed
 * is remembered, so HandBack() can let go of both.
 */
#include "game/autoplay/RaceBot.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiReach.h"
#include "game/autoplay/AdFreeButtons.h"
#include "game/core/Autoplayers.h"
#include "game/core/Service.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/services/PlayerService.h"

namespace {

// A player glances at the buttons a few times a second, not every frame.
constexpr int kFramesBetweenButtonLooks = 6;
// After a press the dialog plays its hide animation before anything new is pressed.
constexpr int kFramesAfterAPress = 30;
// The stick is fed again only when it turns by more than this (about 1.5 degrees).
constexpr float kStickChange = 0.025f;

std::vector<std::string> AncestorNames(const engine::GameObject& control) {
  std::vector<std::string> names;
  for (const engine::GameObject* above = control.parent(); above; above = above->parent()) {
    names.push_back(above->name());
  }
  return names;
}

}  // namespace

void RaceBot::Install() {
  // A factory is handed over, not a bot, so each bot made starts with its own empty state.
  Autoplayers::Install([] { return std::make_unique<RaceBot>(); });
}

void RaceBot::Play() {
  const bool seesARace = sight_.Look();
  // A tap on a button ends with the pointer up, which would break off a press the gimmick still
  // needs.
  if (!thumb_.holding()) PressAnAdFreeButton();
  if (seesARace) {
    Drive();
  } else {
    FeedStick(glm::vec2(0.0f));
    Act(thumb_.Next(GimmickType::Collect, false));
  }
}

void RaceBot::Drive() {
  const bool racing = sight_.UserRacing();
  const RaceSnapshot race = sight_.Snapshot();
  // In other states, or when the character may not race, the stick is brought back to the centre.
  const bool steers = racing && (race.state == GimmickType::Collect || race.state == GimmickType::BreakWall);
  FeedStick(steers ? planner_.Steer(race, engine::Time::deltaTime()) : glm::vec2(0.0f));
  Act(thumb_.Next(race.state, racing));
}

void RaceBot::PressAnAdFreeButton() {
  if (buttonWait_-- > 0) return;
  buttonWait_ = kFramesBetweenButtonLooks;
  const std::vector<engine::GameObject*> pressable = engine::UiReach::Pressable();
  std::vector<AdFreeButtons::Control> controls;
  controls.reserve(pressable.size());
  for (engine::GameObject* control : pressable) {
    // Compares the objects themselves, so another button of the same name still counts as not
    // pressed.
    const bool before =
        std::any_of(pressed_.begin(), pressed_.end(), [control](const auto& ref) { return ref.get() == control; });
    controls.push_back({control->name(), AncestorNames(*control), before});
  }
  const PlayerService* player = Service::Player().get();
  const auto chosen = AdFreeButtons::Choose(controls, player ? player->CurrentStageNum() : 0);
  if (!chosen) return;
  // controls was filled in the order of pressable, so the chosen index fits both.
  const engine::UiReach::Result reach = engine::UiReach::Check(*pressable[*chosen]);
  if (!reach.control) return;
  // A tap as a finger gives it: down and up, seen by the next frame.
  engine::Input::FeedPointer(reach.screenPoint, true);
  engine::Input::FeedPointer(reach.screenPoint, false);
  buttonWait_ = kFramesAfterAPress;
  // Drops references to objects that are gone, so the list does not grow from dialog to dialog.
  std::erase_if(pressed_, [](const auto& ref) { return ref.get() == nullptr; });
  pressed_.emplace_back(reach.control);
}

void RaceBot::FeedStick(glm::vec2 value) {
  const bool rest = value == glm::vec2(0.0f);
  if (rest && !stickHeld_) return;
  // Measured against the value last fed, not last wanted, so a slow turn adds up until it passes
  // the limit. Starting from rest or returning to it is fed however small the change.
  if (!rest && stickHeld_ && glm::length(value - stick_) < kStickChange) return;
  engine::Input::FeedGamepadStick(value);
  stick_ = value;
  stickHeld_ = !rest;
}

glm::vec2 RaceBot::ThumbPoint() { return engine::Ui::screenSize() * 0.5f; }

void RaceBot::Act(ThumbPlan::Action action) {
  switch (action) {
    case ThumbPlan::Action::None: break;
    case ThumbPlan::Action::Press: engine::Input::FeedPointer(ThumbPoint(), true); break;
    case ThumbPlan::Action::Release: engine::Input::FeedPointer(ThumbPoint(), false); break;
    case ThumbPlan::Action::Tap:
      engine::Input::FeedPointer(ThumbPoint(), true);
      engine::Input::FeedPointer(ThumbPoint(), false);
      break;
  }
}

void RaceBot::HandBack() {
  // Must come before Forget(), as holding() tells whether the pointer is still down.
  if (thumb_.holding()) engine::Input::FeedPointer(ThumbPoint(), false);
  thumb_.Forget();
  if (stickHeld_) engine::Input::FeedGamepadStick(glm::vec2(0.0f));
  stickHeld_ = false;
  stick_ = glm::vec2(0.0f);
}
