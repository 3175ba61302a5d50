#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/race/goal/IGoal.h"

namespace engine {
class GameObject;
}
class RaceEventChannel;

// The goal gimmick behind the goal: it walks the user's character past up to four marks, one
// pose at each ("Pose1" .. "Pose4"). The character goes on from mark k only when it carries at
// least the level of that mark ("clear_level_<k>_point"); the last pose is its grade. Then the
// stage is cleared ("Clear").
class Judge : public engine::Behaviour, public IGoal {
 public:
  static constexpr int kMarkCount = 4;

  // Set in the judge's template, along +Z.
  std::array<engine::Ref<engine::GameObject>, kMarkCount> _targets;

  void Init(std::shared_ptr<const RaceEventChannel> raceEvents) override;
  void Launch(engine::GameObject& chara) override;
  engine::Routine MoveChara(engine::Ref<engine::GameObject> chara);

  // The pose the character ended on ("Pose3"), empty before the judging ends in one.
  const std::string& LastPose() const { return lastPose_; }

 private:
  std::string lastPose_;
  std::shared_ptr<const RaceEventChannel> raceEvents_;
};
