#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameState.h"
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/StageEntity.h"
#include "game/data/entity/StageOrderEntity.h"

namespace engine {
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine
class BaseChallenge;
class CharacterPresenter;
class CourseGeometry;
class Field;
class Gimmick;
class Goal;
class IGoal;
class IInGamePresenter;
class NPCEntity;
class RaceEventChannel;
class StageContentEntity;

// One run of one stage: its state, the order and stage played, what the run has gathered (keys,
// play time, advertisements, challenges), and the course it builds in the scene, with the sizes
// of the content's CourseGeometry. The course runs along +Z from the start line at z = 0, lanes
// side by side in X:
//
//   field 1 | gimmick zone 1 | field 2 | gimmick zone 2 | ... | goal | challenge (+5) | judge (+6)
//
// each gimmick zone holding one copy of the gimmick per character in its lane, with invisible
// walls between the lanes. The race's objects tell their events on the model's RaceEvents, which
// they are handed at Init. The in-game presenter makes one model per scene start:
//
//   InGameModel model(order, stage);
//   model.CreatePlayers(presenter);   // before CreateStage, which needs the characters
//   model.CreateStage();
//   model.CreateWinnerCamera();
class InGameModel {
 public:
  // The scene's follow camera of the user's character.
  static constexpr const char* kPlayerCameraName = "PlayerCamera";
  static constexpr const char* kWinnerCameraName = "WinnerCamera";
  static constexpr int kWinnerCameraPriority = 100;

  InGameModel(StageOrderEntity order, StageEntity stage);
  InGameModel(const InGameModel&) = delete;
  InGameModel& operator=(const InGameModel&) = delete;

  void SetGameState(::GameState state) { GameState = state; }
  // Adds the frame time.
  void UpdatePlayTime();
  void AddKey() { ++Key; }
  void AddInterStitialCount() { ++InterStitialCount; }
  void AddChallengeCount() { ++ChallengeCount; }

  void CreatePlayers(IInGamePresenter* inGamePresenter);
  void CreateStage();
  void CreateBg();
  void CreateWinnerCamera();
  void SetWinnerCamera();
  // The character that got furthest; the first in lane order of those as far. Null without
  // characters.
  engine::Transform* GetWinningCharacter() const;
  // The triggers of the cleared character's gimmicks go off, so nothing behind the goal reacts.
  void HideClearPlayerGimmick();
  void SetMove(bool move);
  // The goal line's distance from the start line (0 without a goal).
  float GoalZ() const;
  // How far the character still has to run to the goal line; never below 0.
  float DistanceToGoal(const CharacterPresenter& character) const;
  // The start objects of the gimmicks of that character, in field order: a rival's targets.
  std::vector<engine::GameObject*> TargetsOf(int32_t playerId) const;

  ::GameState GameState = ::GameState::None;
  StageOrderEntity Order;
  StageEntity Stage;
  engine::Ref<::Goal> Goal;
  IGoal* GoalGimmick = nullptr;
  engine::Ref<BaseChallenge> Challenge;
  int32_t Key = 0;
  float PlayTime = 0.0f;
  engine::Ref<CharacterPresenter> Player;
  int32_t InterStitialCount = 0;
  // In lane order: index 0 is the leftmost lane.
  std::vector<engine::Ref<CharacterPresenter>> PlayerList;
  // Field by field, lane by lane.
  std::vector<engine::Ref<Gimmick>> gimmickList;
  std::vector<engine::Ref<Field>> FieldList;
  int32_t ChallengeCount = 0;

  // The names the rivals were given, in lane order.
  const std::vector<std::string>& RivalNames() const { return rivalNames_; }
  const std::optional<BgEntity>& Bg() const { return _bg; }
  engine::VirtualCamera* PlayerCamera() const { return _playerCamera.get(); }
  engine::VirtualCamera* WinnerCamera() const { return _winnerCamera.get(); }
  // The events of this race (GameOver, Finish, Key, ...), as its objects tell them.
  const RaceEventChannel& RaceEvents() const { return *raceEvents_; }
  // The judge behind the goal, or null (a live component, unlike the raw GoalGimmick).
  engine::Component* GoalGimmickComponent() const { return goalGimmickOwner_.get(); }

 private:
  void CreateUser(float laneX, IInGamePresenter* inGamePresenter);
  void CreateRival(int32_t npcId, float laneX, int32_t playerId);
  void FollowUserWithCamera();
  std::string DrawRivalName();
  void PlaceCourseSection(const StageContentEntity& content, float& z, int32_t fieldNum);
  float PlaceGimmickZone(const std::string& gimmickName, float z, int32_t fieldNum);
  void PlaceLaneWalls(float laneX, int laneCount, float z, float length, bool isRival, float userX);
  // The centre line of the user's lane (0 without a user).
  float UserLaneX(int laneCount) const;
  void PlaceEdgeWalls(int laneCount, float z, float length);
  void PlaceTutorialArrow(float laneX, float z);
  void PlaceGoal(float z);
  void GiveRivalsTheirTargets();

  std::shared_ptr<const CourseGeometry> course_;
  std::shared_ptr<RaceEventChannel> raceEvents_;
  std::optional<BgEntity> _bg;
  std::vector<std::string> _npcIds;
  engine::Ref<engine::VirtualCamera> _playerCamera;
  engine::Ref<engine::VirtualCamera> _winnerCamera;
  engine::Ref<engine::Component> goalGimmickOwner_;
  std::vector<std::string> nameDeck_;
  int nameRound_ = 0;
  std::vector<std::string> rivalNames_;
};
