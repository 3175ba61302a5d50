#include "content/race/GimmickParts.h"

#include <memory>
#include <string>

#include "content/race/GimmickTemplates.h"
#include "content/race/ShapeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"
#include "game/race/gimmicks/breakwall/BreakWallTrigger.h"
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"
#include "game/race/gimmicks/pushwall/WallTrigger.h"
#include "game/race/gimmicks/swim/SwimGimmick.h"
#include "game/race/gimmicks/swim/SwimTrigger.h"
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"
#include "game/race/gimmicks/tricycle/TricycleTrigger.h"
#include "game/race/gimmicks/vegetable/VegetableGimmick.h"
#include "game/race/gimmicks/vegetable/VegetableTrigger.h"
#include "game/race/gimmicks/weight/WeightGimmick.h"
#include "game/race/gimmicks/weight/WeightTrigger.h"

namespace {

using engine::Color;
using engine::MeshKind;

constexpr float kHalf = GimmickTemplates::kLaneHalfWidth;
// Where a character stands when it touches a trigger whose front is at z = 0: its capsule's
// radius behind, plus the step it took in.
constexpr float kRiderOffset = -0.55f;

const Color kOwnerUntilInit{0.22f, 0.58f, 0.95f, 1};
const Color kWater{0.25f, 0.62f, 0.95f, 0.55f};
const Color kTyre{0.18f, 0.18f, 0.2f, 1};
const Color kChrome{0.82f, 0.84f, 0.88f, 1};
const Color kSeat{0.2f, 0.2f, 0.24f, 1};
const Color kSoil{0.42f, 0.28f, 0.16f, 1};
const Color kRadish{0.98f, 0.52f, 0.18f, 1};
const Color kLeaves{0.3f, 0.72f, 0.28f, 1};
const Color kChalk{1.0f, 1.0f, 1.0f, 0.6f};
const Color kBar{0.7f, 0.72f, 0.76f, 1};

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color) {
  return ShapeBuilder::MaterialOf(name, color);
}

// A part that the gimmick paints in its owner's colour once it knows its owner.
engine::GameObject* OwnerPart(engine::GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                              MeshKind kind = MeshKind::Box, glm::vec3 euler = glm::vec3(0.0f)) {
  return ShapeBuilder::AddTurnedShape(parent, name, centre, size, euler, Paint(name, kOwnerUntilInit), kind);
}

// A wheel turning about X.
void Wheel(engine::GameObject& parent, const std::string& name, glm::vec3 centre, float diameter) {
  ShapeBuilder::AddTurnedShape(parent, name, centre, {diameter, 0.1f, diameter}, {0, 0, 90}, Paint(name, kTyre),
                               MeshKind::Cylinder);
}

// A trigger object on the lane's centre, its volume from `front` to `back` along Z.
engine::GameObject* TriggerObject(engine::GameObject& parent, const std::string& name, float z, float front, float back,
                                  float height = 2.2f) {
  engine::GameObject* object = ShapeBuilder::AddGroup(parent, name, {0, 0, z});
  ShapeBuilder::AddTriggerBox(*object, {0, height / 2, (front + back) / 2}, {2 * kHalf - 0.3f, height, back - front});
  return object;
}

// The break animation: the bricks burst outwards and tumble, while the trigger fades them.
std::shared_ptr<const engine::AnimatorController> BreakWallController(int columns, int rows) {
  using State = engine::AnimatorController::State;
  auto controller = std::make_shared<engine::AnimatorController>("BreakWall");
  controller->AddState(0, State("Idle", 1.0f, true));
  const auto burst = [columns, rows](engine::GameObject& wall, float t) {
    for (int i = 0; i < columns * rows; ++i) {
      engine::Transform* brick = wall.transform()->Find("Brick" + std::to_string(i + 1));
      if (!brick) continue;
      const float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
      const float row = static_cast<float>(i / columns);
      const glm::vec3 home{column * 1.17f, 0.4f + 0.8f * row, 0.25f};
      const glm::vec3 away{column * 1.6f, 1.2f - 2.0f * t + 0.5f * row, 3.0f + 0.8f * row};
      brick->SetLocalPosition(home + away * t);
      brick->SetLocalEulerAngles({200.0f * t * (row + 1), 90.0f * t * column, 60.0f * t});
    }
  };
  controller->AddState(
      0, State("Break", 0.6f)
             .WithCurve(engine::PropertyCurve::Custom("Burst", 0, 1, burst, engine::tween::Ease::OutQuad)));
  controller->SetDefaultState(0, "Idle");
  return controller;
}

}  // namespace

// Water between the pool's walls, and the float that carries the swimmer along.
void GimmickParts::Pool(engine::GameObject& root, SwimGimmick& gimmick, float length) {
  constexpr float kWallHeight = 0.9f;
  const float waterLength = length - 1.2f;
  ShapeBuilder::AddShape(root, "Water", {0, 0.35f, 0.6f + waterLength / 2}, {2 * kHalf - 0.1f, 0.7f, waterLength},
                         Paint("Water", kWater));
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject* wall = OwnerPart(root, side < 0 ? "WallLeft" : "WallRight",
                                         {side * kHalf, kWallHeight / 2, length / 2}, {0.2f, kWallHeight, length});
    ShapeBuilder::MakeSolid(*wall);
    gimmick._walls.emplace_back(wall);
  }
  engine::GameObject* floatObject = TriggerObject(root, "Float", 1.4f, -0.6f, 0.6f);
  floatObject->AddComponent<SwimTrigger>();
  // The board lies ahead of the swimmer, under its stretched-out arms.
  gimmick._walls.emplace_back(OwnerPart(*floatObject, "Board", {0, 0.55f, 0.35f}, {0.9f, 0.14f, 0.7f}));
}

// The tricycle stands where its rider will sit once it is on: a rider's length behind its trigger.
void GimmickParts::Tricycle(engine::GameObject& root, TricycleGimmick& gimmick) {
  engine::GameObject* trike = TriggerObject(root, "Tricycle", 2.6f, -0.6f, 0.6f);
  trike->AddComponent<TricycleTrigger>();
  const float seat = -0.6f + kRiderOffset;
  engine::GameObject* frame = OwnerPart(*trike, "Frame", {0, 0.45f, seat + 0.2f}, {0.18f, 0.18f, 1.1f});
  gimmick._tricycle = frame->GetComponent<engine::MeshRenderer>();
  ShapeBuilder::AddShape(*trike, "Seat", {0, 0.6f, seat}, {0.38f, 0.08f, 0.32f}, Paint("Seat", kSeat));
  ShapeBuilder::AddShape(*trike, "Fork", {0, 0.62f, seat + 0.72f}, {0.06f, 0.62f, 0.06f}, Paint("Fork", kChrome),
                         MeshKind::Cylinder);
  ShapeBuilder::AddShape(*trike, "Handlebar", {0, 0.95f, seat + 0.72f}, {0.66f, 0.06f, 0.06f},
                         Paint("Handlebar", kChrome));
  Wheel(*trike, "FrontWheel", {0, 0.32f, seat + 0.75f}, 0.64f);
  Wheel(*trike, "RearWheelLeft", {-0.36f, 0.2f, seat - 0.2f}, 0.4f);
  Wheel(*trike, "RearWheelRight", {0.36f, 0.2f, seat - 0.2f}, 0.4f);
  ShapeBuilder::AddTurnedShape(*trike, "RearAxle", {0, 0.2f, seat - 0.2f}, {0.05f, 0.72f, 0.05f}, {0, 0, 90},
                               Paint("RearAxle", kChrome), MeshKind::Cylinder);
}

// The wall's trigger reaches ahead of its solid face, so a pusher is taken on before it touches
// the wall and then keeps that gap: the wall moves with it. Without the items it is only a wall.
void GimmickParts::PushWall(engine::GameObject& root, PushWallGimmick& gimmick) {
  engine::GameObject* pusher = TriggerObject(root, "PushWall", 2.5f, -0.6f, 0.5f);
  pusher->AddComponent<WallTrigger>();
  engine::GameObject* wall = OwnerPart(*pusher, "Wall", {0, 1.1f, 0.25f}, {2 * kHalf - 0.3f, 2.2f, 0.5f});
  ShapeBuilder::MakeSolid(*wall);
  gimmick._wall = wall;
  ShapeBuilder::AddShape(*pusher, "Stripe", {0, 1.1f, -0.01f}, {2 * kHalf - 0.3f, 0.25f, 0.02f},
                         Paint("Stripe", {1, 1, 1, 1}));
}

// Nine bricks, each solid, until the owner's punch breaks them.
void GimmickParts::BreakWall(engine::GameObject& root, BreakWallGimmick& gimmick) {
  constexpr int kColumns = 3;
  constexpr int kRows = 3;
  engine::GameObject* wall = TriggerObject(root, "BreakWall", 3.0f, -1.2f, 0.5f, 2.4f);
  wall->AddComponent<BreakWallTrigger>();
  for (int i = 0; i < kColumns * kRows; ++i) {
    const float column = static_cast<float>(i % kColumns) - static_cast<float>(kColumns - 1) / 2;
    const float row = static_cast<float>(i / kColumns);
    engine::GameObject* brick = OwnerPart(*wall, "Brick" + std::to_string(i + 1),
                                          {column * 1.17f, 0.4f + 0.8f * row, 0.25f}, {1.13f, 0.76f, 0.5f});
    ShapeBuilder::MakeSolid(*brick);
    gimmick._walls.emplace_back(brick->GetComponent<engine::MeshRenderer>());
  }
  wall->AddComponent<engine::Animator>(BreakWallController(kColumns, kRows));
}

// A radish in a garden bed; the bed's boards wear the owner's colour.
void GimmickParts::Vegetable(engine::GameObject& root, VegetableGimmick& gimmick) {
  ShapeBuilder::AddShape(root, "Soil", {0, 0.02f, 3.0f}, {2.2f, 0.04f, 2.2f}, Paint("Soil", kSoil));
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject* board =
        OwnerPart(root, side < 0 ? "BedLeft" : "BedRight", {side * 1.2f, 0.15f, 3.0f}, {0.14f, 0.3f, 2.2f});
    gimmick._walls.emplace_back(board->GetComponent<engine::MeshRenderer>());
  }
  // The vegetable must sit right under the gimmick's root: it finds its gimmick as its parent.
  engine::GameObject* vegetable = TriggerObject(root, "Vegetable", 3.0f, -0.8f, 0.8f);
  vegetable->AddComponent<VegetableTrigger>();
  ShapeBuilder::AddShape(*vegetable, "Root", {0, 0.35f, 0}, {0.62f, 1.0f, 0.62f}, Paint("Root", kRadish),
                         MeshKind::Capsule);
  for (int leaf = 0; leaf < 3; ++leaf) {
    const float turn = -30.0f + 30.0f * static_cast<float>(leaf);
    ShapeBuilder::AddTurnedShape(*vegetable, "Leaf" + std::to_string(leaf + 1), {turn * 0.006f, 1.05f, 0},
                                 {0.18f, 0.6f, 0.1f}, {0, 0, -turn}, Paint("Leaf", kLeaves), MeshKind::Capsule);
  }
}

// A barbell across the lane bars the way until it is lifted from the spot in front of it.
void GimmickParts::Weight(engine::GameObject& root, WeightGimmick& gimmick) {
  engine::GameObject* weight = ShapeBuilder::AddGroup(root, "Weight", {0, 0, 3.4f});
  ShapeBuilder::AddTurnedShape(*weight, "Bar", {0, 0.5f, 0}, {0.1f, 3.3f, 0.1f}, {0, 0, 90}, Paint("Bar", kBar),
                               MeshKind::Cylinder);
  for (const float side : {-1.0f, 1.0f}) {
    for (int plate = 0; plate < 2; ++plate) {
      const float x = side * (1.2f - 0.22f * static_cast<float>(plate));
      engine::GameObject* disc =
          OwnerPart(*weight, "Plate" + std::to_string(plate + 1) + (side < 0 ? "Left" : "Right"), {x, 0.5f, 0},
                    {0.95f - 0.2f * static_cast<float>(plate), 0.2f, 0.95f - 0.2f * static_cast<float>(plate)},
                    MeshKind::Cylinder, {0, 0, 90});
      gimmick._weights.emplace_back(disc->GetComponent<engine::MeshRenderer>());
    }
  }
  engine::GameObject* barrier = ShapeBuilder::AddGroup(*weight, "Barrier");
  barrier->AddComponent<engine::BoxCollider>(glm::vec3(2 * kHalf - 0.2f, 1.4f, 0.4f), glm::vec3(0, 0.7f, 0));
  // The lifting spot is the weight's child: a successful lift takes the whole barbell away.
  engine::GameObject* spot = TriggerObject(*weight, "LiftSpot", 0.0f, -1.6f, -0.3f);
  spot->AddComponent<WeightTrigger>();
  ShapeBuilder::AddShape(*spot, "Chalk", {0, 0.015f, -2.0f}, {1.4f, 0.01f, 1.2f}, Paint("Chalk", kChalk));
}
