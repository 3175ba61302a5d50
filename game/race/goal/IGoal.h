#pragma once

namespace engine {
class GameObject;
}

// A goal gimmick: what grades the user's character once it stands behind the goal.
class IGoal {
 public:
  virtual ~IGoal() = default;
  // Takes over the arriving character (its scene object).
  virtual void Launch(engine::GameObject& chara) = 0;
};
