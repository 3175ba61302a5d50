#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

#include "game/autoplay/CourseSight.h"
#include "game/autoplay/SteeringPlanner.h"
#include "game/autoplay/ThumbPlan.h"
#include "game/core/IAutoplayer.h"

// The bot that plays the user's character as an attentive player would, through the gamepad's
// left stick and the primary pointer only (engine::Input, the same path as a player's thumb and
// stick): it starts each race with the plain start button, collects its own items up to what
// its next gimmick needs, takes the gimmick in its own lane holding the screen where a gimmick
// wants it held, taps on the vegetable, keeps clear of deadly objects and stronger rivals, and
// leaves every offer and result dialog by the button that plays no video.
//
//   RaceBot::Install();                       // once at start-up: scripts and --autoplay use it
//   auto bot = Autoplayers::Make();
//   while (racing) { bot->Play(); runtime.Step(1.0 / 60.0); }
//   bot->HandBack();
namespace engine {
class GameObject;
}

class RaceBot : public IAutoplayer {
 public:
  // Makes this the bot the game hands its character to.
  static void Install();

  void Play() override;
  void HandBack() override;

 private:
  void Drive();
  void PressAnAdFreeButton();
  void FeedStick(glm::vec2 value);
  void Act(ThumbPlan::Action action);
  static glm::vec2 ThumbPoint();

  CourseSight sight_;
  SteeringPlanner planner_;
  ThumbPlan thumb_;
  glm::vec2 stick_{0.0f};
  bool stickHeld_ = false;
  // Frames until the screen's buttons are looked at again (a pressed dialog needs time to go).
  int buttonWait_ = 0;
  std::vector<engine::Ref<engine::GameObject>> pressed_;
};
