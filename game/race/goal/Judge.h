#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/Tr.h"
#include "game/race/goal/IGoal.h"

namespace engine {
class GameObject;
class Text;
class VirtualCamera;
}  // namespace engine
class RaceEventChannel;

// The goal gimmick behind the goal: it walks the user's character past up to four marks, one
// pose at each ("Pose1" .. "Pose4"). The character goes on from mark k only when it carries at
// least the level of that mark ("clear_level_<k>_point"); the last pose is its grade. Then the
// stage is cleared ("Clear"). Its own camera shows the marks, the judge and the character from
// the course's side while it judges, and the grade of each mark reached is named on the screen.
class Judge : public engine::Behaviour, public IGoal {
 public:
  static constexpr int kMarkCount = 4;
  // Above the goal's camera, which hands over to this one.
  static constexpr int kJudgeCameraPriority = 12;
  static constexpr float kGradePopSeconds = 0.3f;
  static constexpr std::array<const char*, kMarkCount> kGradeNames = {
      // TRANSLATORS: the grades the judge gives at the marks the runner reaches behind the goal.
      engine::TrNoop("Bronze grade!"), engine::TrNoop("Silver grade!"), engine::TrNoop("Gold grade!"),
      engine::TrNoop("Diamond grade!")};

  // Set in the judge's template, along +Z.
  std::array<engine::Ref<engine::GameObject>, kMarkCount> _targets;
  engine::Ref<engine::VirtualCamera> _camera;
  engine::Ref<engine::Text> _gradeText;

  void Init(std::shared_ptr<const RaceEventChannel> raceEvents) override;
  void Launch(engine::GameObject& chara) override;
  engine::Routine MoveChara(engine::Ref<engine::GameObject> chara);

  // The pose the character ended on ("Pose3"), empty before the judging ends in one.
  const std::string& LastPose() const { return lastPose_; }

 private:
  void NameGrade(int mark);

  std::string lastPose_;
  std::shared_ptr<const RaceEventChannel> raceEvents_;
};
