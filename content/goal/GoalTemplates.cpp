/*
 * Builds the finish of a race from simple shapes and registers it as two prefabs, the goal and the
 * judge, plus the animator controller of the spectators. Each builder fills the root object it is
 * given: it adds the game component, then the scenery, and stores the objects that component works
 * with in its fields. The goal carries the line's trigger, the gate, the floor, the challenge
 * point and two stands; the judge carries its marks, a figure and the grade label. Each has its
 * own camera.
 */
#include "content/goal/GoalTemplates.h"

#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/popups/UiBuilder.h"
#include "content/race/ShapeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/goal/ClearPoint.h"
#include "game/race/goal/Goal.h"
#include "game/race/goal/Judge.h"

namespace {

using engine::Color;

// Half the width of the course in the goal's space. The gate, chequers, floor, stands and triggers
// all derive from it, so they move together when it changes.
constexpr float kHalfWidth = 10.0f;
// Everything behind the line stands on this: the challenge, the judge and its marks.
constexpr float kBackLength = 34.0f;
// In the goal's space, where the line is at z = 0: 6 units before the line, a little to the left,
// and pitched 10 degrees.
constexpr glm::vec3 kGoalCameraPosition{-2.2f, 4.2f, -6.0f};
constexpr glm::vec3 kGoalCameraAngles{10.0f, 0.0f, 0.0f};
// In the judge's space: above the line, looking down along the marks at the judge beside them.
constexpr glm::vec3 kJudgeCameraPosition{-1.5f, 6.0f, -5.0f};
constexpr glm::vec3 kJudgeCameraAngles{24.0f, 0.0f, 0.0f};
// Over the stand, under the keys and the coins at the top of the screen.
constexpr glm::vec2 kGradePosition{0.0f, 330.0f};
// Negative, so the grade's canvas sorts below canvases of order 0 and above.
constexpr int kGradeSortingOrder = -5;

const Color kGoalFloor{0.95f, 0.95f, 0.97f, 1};
const Color kChequerDark{0.16f, 0.16f, 0.2f, 1};
const Color kChequerLight{1, 1, 1, 1};
const Color kPillar{0.95f, 0.32f, 0.30f, 1};
const Color kBanner{1.0f, 0.84f, 0.25f, 1};
const Color kStand{0.55f, 0.58f, 0.66f, 1};
const Color kPodium{0.98f, 0.86f, 0.35f, 1};
// Indexed by mark, so it needs an entry for each of the judge's marks.
const Color kMarkColors[4] = {
    {0.80f, 0.52f, 0.25f, 1}, {0.75f, 0.77f, 0.82f, 1}, {1.0f, 0.80f, 0.20f, 1}, {0.55f, 0.85f, 1.0f, 1}};
const std::array<Color, 5> kCrowd{Color{0.95f, 0.40f, 0.45f, 1}, Color{0.35f, 0.60f, 0.95f, 1},
                                  Color{0.98f, 0.75f, 0.30f, 1}, Color{0.40f, 0.80f, 0.50f, 1},
                                  Color{0.70f, 0.50f, 0.90f, 1}};
const Color kSkin{1.0f, 0.86f, 0.72f, 1};
const Color kJudgeSuit{0.18f, 0.20f, 0.28f, 1};
const Color kGradeInk{1.0f, 0.84f, 0.25f, 1};
const Color kGradeOutline{0.25f, 0.18f, 0.14f, 1};

std::shared_ptr<engine::Material> Paint(const std::string& name, const Color& color) {
  return ShapeBuilder::MaterialOf(name, color);
}

// Hands the builder to the prefab under the full path of folder and name. Nothing is built at this
// point.
void RegisterTemplate(const char* folder, const std::string& name, engine::Prefab::Builder builder) {
  engine::Resources::Register<engine::Prefab>(ZorvResource::FullPath(std::string(folder) + "/" + name),
                                              std::make_shared<engine::Prefab>(name, std::move(builder)));
}

std::shared_ptr<engine::AnimatorController> SpectatorController() {
  using State = engine::AnimatorController::State;
  using engine::PropertyCurve;
  // Made on the first call and shared from then on, so the spectators and the registered resource
  // use the same controller.
  static const auto controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("Spectator");
    // Seated, bobbing a little; standing up raises the body, then it cheers on its feet.
    made->AddState(0, State("Sit", 1.0f, true).WithCurve(PropertyCurve::LocalPositionY(0.0f, 0.08f)));
    // Plays once and then passes to Cheer. It ends at a height of 0.6, where Cheer begins, so the
    // handover shows no jump.
    made->AddState(0, State("Stand", 0.3f).WithCurve(PropertyCurve::LocalPositionY(0.0f, 0.6f)).Then("Cheer"));
    made->AddState(0, State("Cheer", 0.5f, true).WithCurve(PropertyCurve::LocalPositionY(0.6f, 0.9f)));
    return made;
  }();
  return controller;
}

// ---- the goal ----

void BuildGate(engine::GameObject& root) {
  engine::GameObject* gate = ShapeBuilder::AddGroup(root, "Gate");
  for (const float side : {-1.0f, 1.0f}) {
    ShapeBuilder::AddShape(*gate, side < 0 ? "PillarLeft" : "PillarRight", {side * (kHalfWidth + 0.8f), 3.5f, 0},
                           {1.2f, 7.0f, 1.2f}, Paint("GatePillar", kPillar));
  }
  // 22.8 wide, which reaches the outer faces of both pillars at 11.4 either side. Its lower edge
  // is at 6.6, overlapping the 7-high pillars so that no gap shows.
  ShapeBuilder::AddShape(*gate, "Banner", {0, 7.4f, 0}, {2 * kHalfWidth + 2.8f, 1.6f, 0.8f},
                         Paint("GateBanner", kBanner));
  // A chequered line on the ground where the race is decided.
  constexpr int kSquares = 20;
  // One unit with the present width: 20 units over 20 squares, centred from -9.5 to 9.5. The two
  // rows cover z from 0 to 2.
  const float square = 2 * kHalfWidth / kSquares;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kSquares; ++i) {
      const float x = -kHalfWidth + square * (static_cast<float>(i) + 0.5f);
      // The tiles are 0.02 thick and centred at 0.02, which keeps them just above the floor's top
      // at 0; at the same height the two surfaces would flicker.
      ShapeBuilder::AddShape(
          *gate, "Chequer", {x, 0.02f, square * (static_cast<float>(row) + 0.5f)}, {square, 0.02f, square},
          (i + row) % 2 == 0 ? Paint("ChequerLight", kChequerLight) : Paint("ChequerDark", kChequerDark));
    }
  }
}

// Adds a body and head under one group, so the animator on the group moves both. The animator
// starts seated and is appended to `animators`, the list through which the stand's ClearPoint
// reaches its crowd.
void BuildSpectator(engine::GameObject& stand, const std::string& name, glm::vec3 seat, const Color& shirt,
                    std::vector<engine::Ref<engine::Animator>>& animators) {
  engine::GameObject* body = ShapeBuilder::AddGroup(stand, name, seat);
  ShapeBuilder::AddShape(*body, "Body", {0, 0.55f, 0}, {0.7f, 1.1f, 0.7f}, Paint("Shirt", shirt),
                         engine::MeshKind::Capsule);
  ShapeBuilder::AddShape(*body, "Head", {0, 1.35f, 0}, glm::vec3(0.55f), Paint("SpectatorSkin", kSkin),
                         engine::MeshKind::Sphere);
  auto* animator = body->AddComponent<engine::Animator>(SpectatorController());
  animator->Play("Sit");
  animators.emplace_back(animator);
}

// A stand of seated spectators on one side of the line; its trigger spans the course there.
void BuildStand(engine::GameObject& root, float side) {
  engine::GameObject* stand =
      ShapeBuilder::AddGroup(root, side < 0 ? "StandLeft" : "StandRight", {side * (kHalfWidth + 4.0f), 0, 1.0f});
  auto* clearPoint = stand->AddComponent<ClearPoint>();
  // The collider belongs to the stand, which is 14 units to one side, so its centre is shifted
  // back by the same 14 to lie over the course. It then spans x from -10 to 10 and z from 0 to 2
  // in the goal's space. Moving the stand means changing both offsets.
  auto* trigger = stand->AddComponent<engine::BoxCollider>(glm::vec3(2 * kHalfWidth, 4.0f, 2.0f),
                                                           glm::vec3(-side * (kHalfWidth + 4.0f), 2.0f, 0.0f));
  trigger->isTrigger = true;
  for (int row = 0; row < 2; ++row) {
    // The second row is 0.6 higher and 1.4 further from the course than the first; multiplying by
    // `side` makes it step outwards on both stands.
    const float lift = 0.6f * static_cast<float>(row);
    const float out = side * 1.4f * static_cast<float>(row);
    // Centred at half its height so that it rests on the ground. The second step is 0.9 high and
    // centred at 0.45; its top, lift + 0.3, is the height the spectators are placed at.
    ShapeBuilder::AddShape(*stand, "Step" + std::to_string(row + 1), {out, lift / 2 + 0.15f, 0},
                           {1.4f, lift + 0.3f, 8.0f}, Paint("Stand", kStand));
    for (int seat = 0; seat < 4; ++seat) {
      const std::string name = "Spectator" + std::to_string(row * 4 + seat + 1);
      // Eight seats share five colours, so the sixth spectator wears the first colour again.
      const Color& shirt = kCrowd[static_cast<size_t>(row * 4 + seat) % kCrowd.size()];
      BuildSpectator(*stand, name, {out, lift + 0.3f, -3.0f + 2.0f * static_cast<float>(seat)}, shirt,
                     clearPoint->_charaAnimators);
    }
  }
}

void BuildGoal(engine::GameObject& root) {
  auto* goal = root.AddComponent<Goal>();
  // Across the whole course, so no lane can pass the line without touching it.
  auto* line =
      root.AddComponent<engine::BoxCollider>(glm::vec3(2 * kHalfWidth + 2.0f, 4.0f, 1.0f), glm::vec3(0.0f, 2.0f, 0.5f));
  line->isTrigger = true;
  // Half a unit thick and centred at -0.25, so its top is level with the ground at 0. It starts at
  // the line and runs back for the whole of kBackLength.
  engine::GameObject* floor =
      ShapeBuilder::AddShape(root, "Floor", {0, -0.25f, kBackLength / 2}, {2 * kHalfWidth + 1.2f, 0.5f, kBackLength},
                             Paint("GoalFloor", kGoalFloor));
  ShapeBuilder::MakeSolid(*floor);
  BuildGate(root);
  // An empty group that only marks a position for the Goal component.
  goal->_challengePos = ShapeBuilder::AddGroup(root, "ChallengePos", {0, 0, GoalTemplates::kChallengePointZ});

  // Looks past the user's character at the wheel from the course's side of the line, under the
  // gate's banner and far enough that the whole wheel with its pointer fits a portrait screen
  // beside the character; behind them lie only the goal's floor, the marks and the judge. The
  // camera cuts to it and from it, so no move passes through the gate.
  engine::GameObject* cameraObject = ShapeBuilder::AddGroup(root, "GoalCamera", kGoalCameraPosition);
  cameraObject->transform()->SetLocalEulerAngles(kGoalCameraAngles);
  goal->_camera = cameraObject->AddComponent<engine::VirtualCamera>(0);
  goal->_camera->cutsToAndFrom = true;

  BuildStand(root, -1.0f);
  BuildStand(root, 1.0f);
}

// ---- the judge ----

void BuildJudgeFigure(engine::GameObject& root) {
  // Stands 3 units to the left of the marks, which lie along x = 0, so it does not cover them.
  engine::GameObject* figure = ShapeBuilder::AddGroup(root, "Figure", {-3.0f, 0, 6.0f});
  ShapeBuilder::AddShape(*figure, "Body", {0, 0.8f, 0}, {0.9f, 1.6f, 0.9f}, Paint("JudgeSuit", kJudgeSuit),
                         engine::MeshKind::Capsule);
  ShapeBuilder::AddShape(*figure, "Head", {0, 1.9f, 0}, glm::vec3(0.7f), Paint("JudgeSkin", kSkin),
                         engine::MeshKind::Sphere);
  ShapeBuilder::AddShape(*figure, "Board", {0.45f, 1.1f, -0.3f}, {0.5f, 0.7f, 0.06f}, Paint("Board", kChequerLight));
}

void BuildJudge(engine::GameObject& root) {
  auto* judge = root.AddComponent<Judge>();
  // Mark positions, colours and targets share one index, so the tables must stay in the same
  // order.
  for (int mark = 0; mark < Judge::kMarkCount; ++mark) {
    const float z = GoalTemplates::kMarkZ[mark];
    engine::GameObject* target = ShapeBuilder::AddGroup(root, "Mark" + std::to_string(mark + 1), {0, 0, z});
    // A podium plate a step higher at each mark, in the mark's colour.
    const float height = 0.08f + 0.04f * static_cast<float>(mark);
    // Raised by half its height to sit on the ground. The heights start at 0.08 and grow by 0.04,
    // so the third plate is 0.16 high.
    ShapeBuilder::AddShape(*target, "Plate", {0, height / 2, 0}, {2.2f, height, 1.6f},
                           Paint("Mark" + std::to_string(mark + 1), kMarkColors[mark]));
    ShapeBuilder::AddShape(*target, "Post", {1.6f, 0.8f, 0}, {0.2f, 1.6f, 0.2f}, Paint("Podium", kPodium));
    ShapeBuilder::AddShape(*target, "Flag", {1.6f, 1.45f, 0.3f}, {0.06f, 0.4f, 0.5f + 0.15f * static_cast<float>(mark)},
                           Paint("Mark" + std::to_string(mark + 1), kMarkColors[mark]));
    // The judge gets the group, not the plate, so a target's position is at ground level on the
    // mark's centre line.
    judge->_targets[static_cast<size_t>(mark)] = target;
  }
  BuildJudgeFigure(root);

  engine::GameObject* cameraObject = ShapeBuilder::AddGroup(root, "JudgeCamera", kJudgeCameraPosition);
  cameraObject->transform()->SetLocalEulerAngles(kJudgeCameraAngles);
  judge->_camera = cameraObject->AddComponent<engine::VirtualCamera>(0);
  judge->_camera->cutsToAndFrom = true;

  // A child of the judge's root, so the grade label belongs to the judge's object and goes away
  // with it.
  engine::GameObject* canvas = root.AddChild("JudgeCanvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kGradeSortingOrder);
  canvas->AddComponent<engine::CanvasScaler>();
  engine::Text* grade = UiBuilder::AddLabel(*canvas, "GradeText", kGradePosition, {600, 110}, 72, kGradeInk);
  grade->SetOutline(5, kGradeOutline);
  // Built inactive, so no grade is on screen when the judge first appears. The judge keeps the
  // label in `_gradeText`.
  grade->gameObject()->SetActive(false);
  judge->_gradeText = grade;
}

}  // namespace

// The goal and the judge are separate prefabs in different folders, so either can be created
// without the other.
void GoalTemplates::Register() {
  engine::Resources::Register<engine::AnimatorController>(ZorvResource::FullPath(kSpectatorAnimatorPath),
                                                          SpectatorController());
  RegisterTemplate(ResourcesData::FieldPath, "Goal", BuildGoal);
  RegisterTemplate(ResourcesData::GoalPath, "Judge01", BuildJudge);
}
