#pragma once

#include <memory>

namespace engine {
class GameObject;
}
class RaceEventChannel;

// A goal gimmick: what grades the user's character once it stands behind the goal.
class IGoal {
 public:
  virtual ~IGoal() = default;
  // The race's events, on which the gimmick tells "Clear" once it has graded the character.
  virtual void Init(std::shared_ptr<const RaceEventChannel> raceEvents) = 0;
  // Takes over the arriving character (its scene object).
  virtual void Launch(engine::GameObject& chara) = 0;
};
