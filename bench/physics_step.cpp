// One physics step of a race course: N character controllers walking their lanes (one Move each,
// as the race's fixed step does) among M sphere triggers (the items), then the world's step
// (colliders follow their transforms, overlaps, trigger messages).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpeed = 7.0f;  // the masters' move speed
constexpr float kLaneWidth = 2.0f;
constexpr float kCourseLength = 200.0f;

// Counts what it hears, so the messages cost what a handler costs at least.
class Counter : public engine::Component {
 public:
  int64_t heard = 0;
  void OnTriggerEnter(engine::Collider&) override { ++heard; }
  void OnTriggerStay(engine::Collider&) override { ++heard; }
};

struct Course {
  std::vector<engine::CharacterController*> characters;
  std::vector<Counter*> counters;
  int lanes = 0;
};

Course Build(int characters, int items) {
  Course course;
  course.lanes = characters;
  const float width = static_cast<float>(characters) * kLaneWidth;
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({width / 2, -0.5f, kCourseLength / 2});
  ground->AddComponent<engine::BoxCollider>(glm::vec3(width, 1, kCourseLength));
  // Items in rows across the lanes, under one parent per field as the race lays them out.
  const int perRow = characters;
  const int rows = (items + perRow - 1) / perRow;
  engine::GameObject* field = engine::GameObject::Create("Field");
  for (int i = 0; i < items; ++i) {
    const int row = i / perRow;
    const int lane = i % perRow;
    auto* item = engine::GameObject::Create("Item", field->transform());
    item->transform()->SetLocalPosition(
        {(static_cast<float>(lane) + 0.5f) * kLaneWidth, 0.5f,
         5 + (kCourseLength - 10) * static_cast<float>(row) / static_cast<float>(rows)});
    auto* ball = item->AddComponent<engine::SphereCollider>(0.5f);
    ball->isTrigger = true;
  }
  for (int c = 0; c < characters; ++c) {
    auto* body = engine::GameObject::Create("Character");
    body->transform()->SetPosition({(static_cast<float>(c) + 0.5f) * kLaneWidth, 0, 0});
    course.characters.push_back(body->AddComponent<engine::CharacterController>());
    course.counters.push_back(body->AddComponent<Counter>());
  }
  return course;
}

void WalkOneStep(Course& course) {
  for (engine::CharacterController* character : course.characters) {
    engine::Transform* transform = character->transform();
    if (transform->position().z > kCourseLength - 2) {
      transform->SetPosition({transform->position().x, 0, 0});
    }
    character->Move({0, -9.8f * kStep, kSpeed * kStep});
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  const int characters = static_cast<int>(state.range(0));
  const int items = static_cast<int>(state.range(1));
  Course course = Build(characters, items);
  engine::PhysicsWorld& world = *engine::PhysicsWorld::ForCurrentRuntime();
  for (int i = 0; i < 10; ++i) {
    WalkOneStep(course);
    world.Step(kStep);
  }
  for (auto _ : state) {
    WalkOneStep(course);
    world.Step(kStep);
  }
  int64_t heard = 0;
  for (const Counter* counter : course.counters) heard += counter->heard;
  state.counters["characters"] = characters;
  state.counters["triggers"] = items;
  // Seconds of one step per character (shown with an SI prefix: 9u is 9 microseconds).
  state.counters["per_character"] =
      benchmark::Counter(characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["messages/step"] = static_cast<double>(heard) / static_cast<double>(state.iterations() + 10);
}
BENCHMARK(BM_PhysicsStep)
    ->Args({5, 100})
    ->Args({5, 2000})
    ->Args({25, 2000})
    ->Args({100, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
