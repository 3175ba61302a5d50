/*
 * Builds a stage in the scene from its data rows and then serves the running race. The lane list
 * becomes characters in PlayerList, whose size and order decide how many gimmick copies a zone
 * gets and who owns them. A running z moves past fields and zones and ends at the goal, and the
 * gimmicks gathered on the way become the rivals' targets. Later calls read the same lists to pick
 * the winner, switch off triggers and start or stop movement. Missing rows or templates are mostly
 * skipped or logged, so entries are tested before use.
 */
#include "game/ingame/InGameModel.h"

#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/FieldEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/GoalEntity.h"
#include "game/data/entity/StageContentEntity.h"
#include "game/ingame/RivalNames.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/CourseGeometry.h"
#include "game/ingame/StageLanes.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/RaceParam.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/goal/BaseChallenge.h"
#include "game/race/goal/Field.h"
#include "game/race/goal/Goal.h"
#include "game/race/goal/IGoal.h"
#include "game/race/item/Item.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"

namespace {

// glm's constructor takes w first, so this is the identity rotation.
const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Returns null when the template can't be loaded, so callers that go on to use the object test it
// first.
engine::GameObject* InstantiateFrom(const char* folder, const std::string& name, const glm::vec3& position) {
  const auto prefab = ZorvResource::LoadGameObject(std::string(folder) + "/" + name, ZorvResource::LoadType::BuildIn);
  return prefab ? engine::Object::Instantiate(*prefab, position, kNoRotation) : nullptr;
}

// An invisible box with its collider (a unit cube scaled to size).
engine::GameObject* PlaceInvisibleWall(const char* name, const CourseGeometry::Box& box, int layer) {
  engine::GameObject* wall = engine::GameObject::Create(name);
  wall->SetLayer(layer);
  wall->transform()->SetPosition(box.centre);
  if (box.yawDegrees != 0.0f) {
    wall->transform()->SetRotation(glm::angleAxis(glm::radians(box.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
  }
  // The scale applies along the box's own axes, so a turned plate keeps its length and thickness.
  wall->transform()->SetLocalScale(box.size);
  wall->AddComponent<engine::BoxCollider>();
  return wall;
}

// The content's course sizes; without them (content not registered) every size is 0, which
// stacks the lanes on one line, and the miss is logged.
std::shared_ptr<const CourseGeometry> LoadCourseGeometry() {
  std::shared_ptr<const CourseGeometry> course =
      ZorvResource::Load<CourseGeometry>(CourseGeometry::Path, ZorvResource::LoadType::BuildIn);
  // course_ is dereferenced without a null test throughout the model, so an empty geometry takes
  // the place of a missing one.
  return course ? course : std::make_shared<const CourseGeometry>();
}

}  // namespace

// Loads the sizes and creates the event channel, but puts nothing in the scene; the Create methods
// do that. The channel is shared with the characters and the goal through their Init.
InGameModel::InGameModel(StageOrderEntity order, StageEntity stage)
    : Order(std::move(order)),
      Stage(std::move(stage)),
      course_(LoadCourseGeometry()),
      raceEvents_(std::make_shared<RaceEventChannel>()) {}

// Adds a whole frame's time per call, so it belongs in the frame update, once per frame.
void InGameModel::UpdatePlayTime() { PlayTime += engine::Time::deltaTime(); }

// ---- characters ----

void InGameModel::CreatePlayers(IInGamePresenter* inGamePresenter) {
  // The parsed list has an entry for the user as well as the rivals, so its size is the lane count
  // used to spread the characters over the width.
  const std::vector<int32_t> lanes = StageLanes::Parse(Stage.NpcIds);
  _npcIds.clear();
  for (const int32_t id : lanes) _npcIds.push_back(std::to_string(id));
  // An empty deck and round 0 make the first DrawRivalName deal a fresh table as round 1, whose
  // names carry no number.
  nameDeck_.clear();
  nameRound_ = 0;
  rivalNames_.clear();
  const int count = static_cast<int>(lanes.size());
  // The user has player id 1, so rivals count from 2 in lane order: rival, user, rival gives the
  // ids 2, 1, 3. Gimmicks are matched to their owners by these ids.
  int32_t nextRivalId = 2;
  for (int lane = 0; lane < count; ++lane) {
    const float x = course_->LaneX(lane, count);
    if (lanes[static_cast<size_t>(lane)] == StageLanes::UserId) {
      CreateUser(x, inGamePresenter);
    } else {
      CreateRival(lanes[static_cast<size_t>(lane)], x, nextRivalId++);
    }
  }
}

void InGameModel::CreateUser(float laneX, IInGamePresenter* inGamePresenter) {
  engine::GameObject* object =
      InstantiateFrom(ResourcesData::CharacterPath, "Player", {laneX, 0.0f, course_->userStartZ});
  auto* presenter = object ? object->GetComponent<PlayerCharacterPresenter>() : nullptr;
  if (!presenter) {
    engine::Log::Error("The user's character template has no PlayerCharacterPresenter");
    return;
  }
  // The id 1 is fixed for the user whatever the lane; CreatePlayers keeps it free by numbering
  // rivals from 2.
  presenter->Init(1, Service::Player()->PlayerSkinId(), inGamePresenter, raceEvents_);
  PlayerList.emplace_back(presenter);
  // Must be set before FollowUserWithCamera, which returns early without a Player.
  Player = presenter;
  presenter->SetName(Service::Player()->PlayerName());
  FollowUserWithCamera();
}

void InGameModel::FollowUserWithCamera() {
  engine::GameObject* cameraObject = engine::GameObject::Find(kPlayerCameraName);
  // Stays null when the scene has no such camera; CreateWinnerCamera then leaves its own camera at
  // its defaults.
  _playerCamera = cameraObject ? cameraObject->GetComponent<engine::VirtualCamera>() : nullptr;
  engine::VirtualCamera* camera = _playerCamera.get();
  if (!camera || !Player) return;
  camera->SetFollow(Player->transform());
  camera->followOffset = {RaceParam::Float("camera_target_offset_x"), RaceParam::Float("camera_target_offset_y"),
                          RaceParam::Float("camera_target_offset_z")};
  camera->transform()->SetEulerAngles({RaceParam::Float("camera_rotate_x"), RaceParam::Float("camera_rotate_y"), 0.0f});
  // Comes last, once the follow target, offset and angles are all set.
  camera->UpdatePlacement();
}

void InGameModel::CreateRival(int32_t npcId, float laneX, int32_t playerId) {
  engine::GameObject* object =
      InstantiateFrom(ResourcesData::CharacterPath, "NPC", {laneX, 0.0f, course_->rivalStartZ});
  auto* presenter = object ? object->GetComponent<NPCCharacterPresenter>() : nullptr;
  if (!presenter) {
    engine::Log::Error("The rival's character template has no NPCCharacterPresenter");
    return;
  }
  PlayerList.emplace_back(presenter);
  // An npc id without a row gives a default NPCEntity, so the lane still gets its rival and the
  // lane order holds.
  const NPCEntity npc = Service::Stage()->GetNPCEntity(npcId).value_or(NPCEntity{});
  presenter->Init(playerId, 1, npc, raceEvents_);
  const std::string name = DrawRivalName();
  rivalNames_.push_back(name);
  presenter->SetName(name);
}

// No two rivals of a stage share a name. Once every name of the table is taken, the table is
// dealt again with a round number behind each name ("阿强 2"), so names stay unique.
std::string InGameModel::DrawRivalName() {
  // Refills on the first draw and whenever the deck runs out. With a table of three names, the
  // fourth rival starts round 2 and gets a name ending in " 2". An empty table gives an empty
  // name.
  if (nameDeck_.empty()) {
    nameDeck_ = RivalNames::ForCurrentLanguage();
    ++nameRound_;
    if (nameDeck_.empty()) return {};
  }
  const int index = engine::Random::Range(0, static_cast<int>(nameDeck_.size()));
  std::string name = nameDeck_[static_cast<size_t>(index)];
  // Removing the drawn name is what keeps it from coming up again in the same round.
  nameDeck_.erase(nameDeck_.begin() + index);
  return nameRound_ > 1 ? name + " " + std::to_string(nameRound_) : name;
}

// ---- the course ----

void InGameModel::CreateBg() {
  // Kept for the fields and gimmicks, whose Init takes the background row; without one they get a
  // default BgEntity. This is why CreateStage calls CreateBg before it places any section.
  _bg = Service::Stage()->GetBgEntity(Stage.BgId);
  if (!_bg) {
    engine::Log::Error("There is no background row at all");
    return;
  }
  InstantiateFrom(ResourcesData::BgPath, _bg->Name, glm::vec3(0.0f));
}

void InGameModel::CreateStage() {
  CreateBg();
  // The position where the next piece starts. PlaceCourseSection takes it by reference and
  // advances it: a field of length 30 and a zone of length 10 put the second section at 40. What
  // remains after the last section is the goal line.
  float z = 0.0f;
  int32_t fieldNum = 1;
  for (const StageContentEntity& content : Service::Stage()->GetStageContents(Stage.Id)) {
    PlaceCourseSection(content, z, fieldNum);
    ++fieldNum;
  }
  PlaceGoal(z);
  // Needs the complete gimmickList, so it runs after all sections are placed.
  GiveRivalsTheirTargets();
}

void InGameModel::PlaceCourseSection(const StageContentEntity& content, float& z, int32_t fieldNum) {
  // A section is a field followed by a gimmick zone, and either may be absent. A missing field row
  // or template, or a template without a Field, adds no length, so the next piece starts at the
  // same z.
  const std::optional<FieldEntity> fieldRow = Service::Stage()->GetFieldEntity(content.FieldId);
  engine::GameObject* fieldObject =
      fieldRow ? InstantiateFrom(ResourcesData::FieldPath, fieldRow->Name, {0, 0, z}) : nullptr;
  if (fieldObject) {
    if (auto* field = fieldObject->GetComponent<Field>()) {
      field->Init(content.IsShowKey, _bg.value_or(BgEntity{}));
      FieldList.emplace_back(field);
      z += field->Length();
    } else {
      engine::Log::Error("The field template " + fieldRow->Name + " has no Field");
    }
    // Items take the look of the item skin the player has chosen, looked up once per field and
    // handed to each item in it.
    const std::optional<SkinEntity> itemSkin = Service::Skin()->GetSkinEntity(Service::Player()->PlayerItemId());
    for (Item* item : fieldObject->GetComponentsInChildren<Item>(true)) {
      item->Init(static_cast<int32_t>(PlayerList.size()), fieldNum, itemSkin, Order.Id);
    }
  }
  // Looked up after the field has advanced z, so the zone starts where the field ends.
  const std::optional<GimmickEntity> gimmickRow = Service::Stage()->GetGimmickEntity(content.GimmickId);
  if (gimmickRow) z += PlaceGimmickZone(gimmickRow->Name, z, fieldNum);
}

// One copy of the gimmick in every lane; returns the zone's length.
float InGameModel::PlaceGimmickZone(const std::string& gimmickName, float z, int32_t fieldNum) {
  // The lane count comes from the characters already created, which is why CreatePlayers must run
  // before CreateStage. Without characters the zone is left out and takes no length.
  const int count = static_cast<int>(PlayerList.size());
  if (count < 1) return 0.0f;
  float length = 0.0f;
  for (int lane = 0; lane < count; ++lane) {
    const float x = course_->LaneX(lane, count);
    CharacterPresenter* owner = PlayerList[static_cast<size_t>(lane)].get();
    // A lane without a live character or its model gets neither a gimmick nor walls, as the
    // gimmick is given to its owner's PlayerId.
    if (!owner || !owner->Model) continue;
    engine::GameObject* object = InstantiateFrom(ResourcesData::GimmickPath, gimmickName, {x, 0.0f, z});
    auto* gimmick = object ? object->GetComponent<Gimmick>() : nullptr;
    if (!gimmick) continue;
    gimmickList.emplace_back(gimmick);
    gimmick->Init(owner->Model->PlayerId, fieldNum, _bg.value_or(BgEntity{}));
    // Each copy comes from the same template, so the last one read stands for the whole zone; it
    // stays 0 if no copy could be made.
    length = gimmick->Length();
    // Each lane places just the wall on its left, which also serves as the right wall of the lane
    // before it. The right side of the last lane is closed by the edge walls.
    PlaceLaneWalls(x, count, z, length, !owner->Model->IsUser(), UserLaneX(count));
    // The parameter is the last order id that shows the arrow: a value of 3 shows it for ids 1 to
    // 3.
    if (owner->Model->IsUser() && RaceParam::Float("show_tutorial_arrow_stage") >= static_cast<float>(Order.Id)) {
      PlaceTutorialArrow(x, z);
    }
  }
  // Placed once per zone, after the loop, because it needs the length found there.
  PlaceEdgeWalls(count, z, length);
  return length;
}

// The walls between the lanes leave the zone open beside the outermost gimmicks, where a runner
// that steers round a rival's blocker would run off the ground and fall for ever: the zone is
// closed there from the outer lanes' edges outwards.
void InGameModel::PlaceEdgeWalls(int laneCount, float z, float length) {
  // A length of 0 means no gimmick was placed, so there is no zone to close.
  if (length <= 0.0f) return;
  for (const CourseGeometry::Box& wall : course_->EdgeWalls(laneCount, z, length)) {
    PlaceInvisibleWall("EdgeWall", wall, 0);
    // The target X of 0 is the middle of the course, so both plates push a runner inwards, back
    // onto the lanes.
    PlaceInvisibleWall("WallFront", course_->FrontDeflector(wall, 0.0f), 0);
  }
}

// A runner that holds straight ahead into a wall's front end slides off it towards the user's
// lane (or, for the walls at the sides, towards the middle of the course).
void InGameModel::PlaceLaneWalls(float laneX, int laneCount, float z, float length, bool isRival, float userX) {
  const CourseGeometry::Box wall = course_->LaneWall(laneX, laneCount, z, length);
  PlaceInvisibleWall("LaneWall", wall, 0);
  // The user's lane is the target for each wall, so the plates slant one way on the left of that
  // lane and the other way on its right.
  PlaceInvisibleWall("WallFront", course_->FrontDeflector(wall, userX), 0);
  // The user's own lane ends here: it needs its side walls but must stay open to the user.
  if (!isRival) return;
  const int blockerLayer = engine::LayerMask::NameToLayer("PlayerBlocker");
  if (blockerLayer < 0) {
    // On the default layer it would stop the rival too.
    engine::Log::Warning("There is no layer \"PlayerBlocker\"; the rival lanes are left open to the user");
    return;
  }
  // The blocker begins at z, so the centre minus half the length below gives the front of the zone
  // again. The edge is scaled to the blocker's width in X and keeps its own height and depth.
  const CourseGeometry::Box blocker = course_->PlayerBlocker(laneX, laneCount, z, length);
  PlaceInvisibleWall("PlayerBlocker", blocker, blockerLayer);
  // The blocker's front edge is shown, so the user sees why the lane is shut.
  if (engine::GameObject* edge = InstantiateFrom(ResourcesData::GimmickPath, CourseGeometry::RivalLaneEdge,
                                                 {laneX, 0.0f, blocker.centre.z - blocker.size.z / 2})) {
    edge->transform()->SetLocalScale({blocker.size.x, 1.0f, 1.0f});
  }
}

void InGameModel::PlaceTutorialArrow(float laneX, float z) {
  // The offset is added to the zone's start, so a negative value puts the arrow before the
  // gimmick, on the side the runner comes from.
  engine::GameObject* arrow =
      InstantiateFrom(ResourcesData::GimmickPath, "ArrowTutorial", {laneX, 0.0f, z + course_->tutorialArrowOffsetZ});
  if (!arrow) return;
  // The arrow swings between where it was placed and a point tutorialArrowSwing closer to the
  // start, as the target is its own z less the swing.
  engine::tween::DOLocalMoveZ(*arrow->transform(), arrow->transform()->localPosition().z - course_->tutorialArrowSwing,
                              course_->tutorialArrowSwingSeconds)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

float InGameModel::UserLaneX(int laneCount) const {
  // The place in PlayerList is used as the lane number, which holds because CreatePlayers adds the
  // characters from left to right.
  for (size_t lane = 0; lane < PlayerList.size(); ++lane) {
    const CharacterPresenter* runner = PlayerList[lane].get();
    if (runner && runner->Model && runner->Model->IsUser()) return course_->LaneX(static_cast<int>(lane), laneCount);
  }
  return 0.0f;
}

float InGameModel::GoalZ() const {
  // The class needs the leading :: here because the member Goal hides its name.
  const ::Goal* goal = Goal.get();
  return goal ? goal->transform()->position().z : 0.0f;
}

float InGameModel::DistanceToGoal(const CharacterPresenter& character) const {
  // With the goal at 100, a character at 40 has 60 to go and one at 103 has 0 rather than -3.
  return std::max(0.0f, GoalZ() - character.transform()->position().z);
}

void InGameModel::PlaceGoal(float z) {
  engine::GameObject* goalObject = InstantiateFrom(ResourcesData::FieldPath, "Goal", {0.0f, 0.0f, z});
  Goal = goalObject ? goalObject->GetComponent<::Goal>() : nullptr;
  // Building goes on without a goal; GoalZ then reports 0, and the Init at the end is skipped.
  if (!Goal) engine::Log::Error("The goal template has no Goal");

  // The challenge is optional: without a row or template the reference stays null and is passed on
  // to the goal like that.
  if (const auto row = Service::Stage()->GetChallengeEntity(Stage.ChallengeId)) {
    const glm::vec3 at = glm::vec3(0.0f, 0.0f, z) + course_->challengeOffset;
    engine::GameObject* object = InstantiateFrom(ResourcesData::ChallengePath, row->Name, at);
    Challenge = object ? object->GetComponent<BaseChallenge>() : nullptr;
  }
  if (const auto row = Service::Stage()->GetGoalEntity(Stage.GoalId)) {
    const glm::vec3 at = glm::vec3(0.0f, 0.0f, z) + course_->goalGimmickOffset;
    engine::GameObject* object = InstantiateFrom(ResourcesData::GoalPath, row->Name, at);
    if (object) {
      // IGoal is an interface, so the components are tried one by one and the search stops at the
      // first that implements it. The component itself is kept in goalGimmickOwner_, because the
      // raw IGoal pointer can't tell whether its object still exists.
      for (size_t i = 0; i < object->componentCount() && !GoalGimmick; ++i) {
        if (auto* goal = dynamic_cast<IGoal*>(object->componentAt(i))) {
          GoalGimmick = goal;
          goalGimmickOwner_ = object->componentAt(i);
        }
      }
    }
  }
  // Runs last because it hands over the judge and the challenge found above; either may be null.
  if (Goal) Goal->Init(GoalGimmick, Challenge.get(), raceEvents_);
}

void InGameModel::GiveRivalsTheirTargets() {
  for (const auto& entry : PlayerList) {
    // The cast gives null for the user's presenter, so targets go to rivals alone.
    auto* rival = dynamic_cast<NPCCharacterPresenter*>(entry.get());
    if (rival && rival->Model) rival->SetTargets(TargetsOf(rival->Model->PlayerId));
  }
}

std::vector<engine::GameObject*> InGameModel::TargetsOf(int32_t playerId) const {
  std::vector<const Gimmick*> own;
  for (const auto& gimmick : gimmickList) {
    if (gimmick && gimmick->PlayerId == playerId) own.push_back(gimmick.get());
  }
  // Sorting by field number gives the order in which the runner meets the gimmicks; the stable
  // sort keeps the placing order where numbers are equal.
  std::stable_sort(own.begin(), own.end(),
                   [](const Gimmick* a, const Gimmick* b) { return a->FieldNum < b->FieldNum; });
  std::vector<engine::GameObject*> targets;
  for (const Gimmick* gimmick : own) {
    // A gimmick without a start object is left out, so the list can be shorter than the number of
    // gimmicks the character owns. The pointers don't own their objects.
    if (gimmick->Start) targets.push_back(gimmick->Start.get());
  }
  return targets;
}

// ---- cameras and the end of the race ----

void InGameModel::CreateWinnerCamera() {
  engine::VirtualCamera* player = _playerCamera.get();
  engine::GameObject* object = engine::GameObject::Create(kWinnerCameraName);
  auto* camera = object->AddComponent<engine::VirtualCamera>(0);
  // Starting with the same offset, field of view, position and rotation makes the later switch
  // keep the user camera's framing. This camera follows nothing until SetWinnerCamera.
  if (player) {
    camera->followOffset = player->followOffset;
    camera->fieldOfView = player->fieldOfView;
    object->transform()->SetPosition(player->transform()->position());
    object->transform()->SetRotation(player->transform()->rotation());
  }
  _winnerCamera = camera;
}

void InGameModel::SetWinnerCamera() {
  engine::VirtualCamera* camera = _winnerCamera.get();
  engine::Transform* winner = GetWinningCharacter();
  if (!camera || !winner) return;
  // Moved to the winner before its priority is raised, so that it doesn't take over from the place
  // where it was created. The winner is picked once per call; a character that gets further
  // afterwards doesn't change the target.
  camera->transform()->SetPosition(winner->position() + camera->followOffset);
  camera->SetFollow(winner);
  camera->SetPriority(kWinnerCameraPriority);
}

engine::Transform* InGameModel::GetWinningCharacter() const {
  engine::Transform* winner = nullptr;
  // Starting below every real distance lets a character win even if its furthest z is 0 or
  // negative.
  float best = -std::numeric_limits<float>::infinity();
  for (const auto& entry : PlayerList) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model) continue;
    if (character->Model->MaxZ() > best) {
      best = character->Model->MaxZ();
      winner = character->transform();
    }
  }
  return winner;
}

void InGameModel::HideClearPlayerGimmick() {
  for (const auto& entry : PlayerList) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model || !character->Model->IsClear()) continue;
    for (const auto& gimmick : gimmickList) {
      if (gimmick && gimmick->PlayerId == character->Model->PlayerId) gimmick->HideGimmickTrigger();
    }
    // Stops after the first cleared character in lane order; the gimmicks of the others keep their
    // triggers. If nobody has cleared the stage, nothing changes.
    return;
  }
}

void InGameModel::SetMove(bool move) {
  for (const auto& entry : PlayerList) {
    // Applies to the user and the rivals alike, and passes over entries whose character or model
    // is gone.
    if (CharacterPresenter* character = entry.get(); character && character->Model) character->Model->SetMove(move);
  }
}
