/*
 * Grades the character by walking it along the marks in _targets, with a pose at each, until its
 * items fall short of the current mark's level or the last mark is reached. Launch starts this as
 * a single routine, MoveChara, which publishes Clear at the end on the channel stored by Init, so
 * Init has to come first for the race to hear it.
 */
#include "game/race/goal/Judge.h"

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterPresenter.h"

namespace {

// Items the character needs at mark k (1 .. 3) to walk on to the next one.
float LevelOfMark(int mark) {
  // Mark 2, for example, reads "clear_level_2_point".
  const std::string keyword = "clear_level_" + std::to_string(mark) + "_point";
  return RaceParam::Float(keyword.c_str());
}

void Play(engine::GameObject& chara, const std::string& state) {
  if (auto* animator = chara.GetComponentInChildren<engine::Animator>()) animator->Play(state);
}

}  // namespace

void Judge::Init(std::shared_ptr<const RaceEventChannel> raceEvents) { raceEvents_ = std::move(raceEvents); }

void Judge::Launch(engine::GameObject& chara) {
  if (engine::VirtualCamera* camera = _camera.get()) camera->SetPriority(kJudgeCameraPriority);
  StartRoutine(MoveChara(&chara));
}

void Judge::NameGrade(int mark) {
  engine::Text* grade = _gradeText.get();
  if (!grade) return;
  // Marks count from 1 and the names from 0, so mark 3 takes index 2, "Gold grade!".
  grade->SetText(std::string(engine::Tr(kGradeNames[static_cast<size_t>(mark - 1)])));
  grade->gameObject()->SetActive(true);
  engine::Transform& shown = *grade->transform();
  // The same text object serves every mark, so it is shrunk again before each pop.
  shown.SetLocalScale({0.2f, 0.2f, 1.0f});
  engine::tween::DOScale(shown, {1.0f, 1.0f, 1.0f}, kGradePopSeconds).SetEase(engine::tween::Ease::OutBack);
}

engine::Routine Judge::MoveChara(engine::Ref<engine::GameObject> chara) {
  if (!chara || !chara->GetComponent<CharacterPresenter>()) co_return;
  const float poseWait = RaceParam::Float("goal_judge_wait_time");
  const float walkTime = RaceParam::Float("goal_judge_walk_time");
  co_await engine::Wait::EndOfFrame();
  for (int mark = 1; mark <= kMarkCount; ++mark) {
    engine::GameObject* target = _targets[static_cast<size_t>(mark - 1)].get();
    // A missing target ends the walk early but still leads to the Clear below, with the last pose
    // reached as the result.
    if (!chara || !target) break;
    Play(*chara, "Walk");
    chara->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    // The last leg takes three times as long: with a walk time of 1 second, mark 4 is reached
    // after 3.
    const float seconds = mark == kMarkCount ? walkTime * 3.0f : walkTime;
    engine::tween::Tween walk = engine::tween::DOMoveZ(*chara->transform(), target->transform()->position().z, seconds)
                                    .SetEase(engine::tween::Ease::Linear);
    co_await walk.WaitForCompletion();
    if (!chara) co_return;
    chara->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    lastPose_ = "Pose" + std::to_string(mark);
    Play(*chara, lastPose_);
    NameGrade(mark);
    if (mark == kMarkCount) break;
    const auto* presenter = chara->GetComponent<CharacterPresenter>();
    const int32_t items = presenter && presenter->Model ? presenter->Model->ItemCount() : 0;
    // Meeting the level exactly is enough: at a level of 20, a character with 20 items walks on
    // and one with 19 stops here.
    if (LevelOfMark(mark) > static_cast<float>(items)) break;
    co_await engine::Wait::Seconds(poseWait);
  }
  // The clear dialog that follows names the result: the grade's line must not show through it
  // while it fades in.
  if (engine::Text* grade = _gradeText.get()) grade->gameObject()->SetActive(false);
  if (raceEvents_) raceEvents_->Publish(RaceEvent::Clear);
}
