// Cost of one fixed step of a race: physics, every character's collider and gimmick triggers,
// the rivals' steering and the items, on a course of 5 fields with a gimmick per lane after each
// field and 20 items per character (up to 2,000 items at 100 characters).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "game/data/entity/NPCEntity.h"
#include "game/race/input/NPCInput.h"
#include "tests/game/race/RaceTestItems.h"
#include "tests/game/race/RaceTestWorld.h"
#include "tests/game/race/gimmick/GimmickTestCourse.h"

namespace {

constexpr int kFields = 5;
constexpr float kFieldLength = 40.0f;
constexpr float kGimmickLength = 12.0f;
constexpr int kItemsPerCharacter = 20;
constexpr float kLaneWidth = 2.5f;

using GimmickBuilder = Gimmick* (*)(glm::vec3);
constexpr GimmickBuilder kGimmicks[] = {GimmickTestCourse::Swim, GimmickTestCourse::Tricycle,
                                        GimmickTestCourse::PushWall, GimmickTestCourse::Vegetable,
                                        GimmickTestCourse::Weight};

float LaneX(int lane, int lanes) { return (static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2.0f) * kLaneWidth; }

// The course for `characters` racers, each already walking down its lane.
class BenchRace {
 public:
  explicit BenchRace(int characters) {
    for (const auto& [keyword, value] : std::vector<std::pair<const char*, float>>{
             {"max_stock_item_count", 100}, {"swim_consume_distance_2", 2}, {"swim_consume_item", 1},
             {"tricycle_consume_distance_2", 2}, {"tricycle_consume_item", 1}, {"push_wall_consume_distance_2", 2},
             {"push_wall_consume_item", 1}, {"vegetable_consume_item", 1}, {"weight_item_count", 3},
             {"weight_check_time", 0.5f}, {"break_wall_cost", 2}, {"respawn_item_speed", 2},
             {"stage_order_tutorial_marker", 3}}) {
      world.SetParam(keyword, value);
    }
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 1000};
    std::vector<std::vector<engine::GameObject*>> starts(static_cast<size_t>(characters));
    float z = 0;
    for (int field = 1; field <= kFields; ++field) {
      for (int lane = 0; lane < characters; ++lane) {
        for (int i = 0; i < kItemsPerCharacter / kFields; ++i) {
          const glm::vec3 at{LaneX(lane, characters) + (i % 2 == 0 ? -0.6f : 0.6f), 0,
                             z + 4 + static_cast<float>(i) * (kFieldLength - 8) / (kItemsPerCharacter / kFields)};
          Item* item = RaceTestItems::Place(at, lane + 1, field, 10, field == 1, characters);
          items.push_back(item);
        }
      }
      z += kFieldLength;
      for (int lane = 0; lane < characters; ++lane) {
        Gimmick* gimmick = kGimmicks[(field - 1) % 5]({LaneX(lane, characters), 0, z});
        gimmick->Init(lane + 1, field, GimmickTestCourse::Noon());
        starts[static_cast<size_t>(lane)].push_back(gimmick->Start.get());
      }
      z += kGimmickLength;
    }
    for (int lane = 0; lane < characters; ++lane) {
      TestCharacter character = world.AddCharacter(lane + 1, {LaneX(lane, characters), 0, 0}, 2, 5.0f);
      if (lane > 0) {
        NPCEntity record;
        record.MinItemCount = 3;
        record.MaxItemCount = 6;
        record.MoveTimeSpan = 0.5f;
        auto* input = character.object->AddComponent<NPCInput>();
        input->Init(*character.model, record);
        input->SetTargets(starts[static_cast<size_t>(lane)]);
      }
      racers.push_back(character);
    }
    world.Step(25);  // everything started, the first steering decisions taken
  }

  RaceTestWorld world;
  std::vector<TestCharacter> racers;
  std::vector<Item*> items;
};

void BM_RaceFixedStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int characters = static_cast<int>(state.range(0));
  BenchRace race(characters);
  for (auto _ : state) race.world.runtime.Step(RaceTestWorld::kStep);
  state.counters["characters"] = characters;
  state.counters["items"] = static_cast<double>(race.items.size());
  state.counters["per_character"] = benchmark::Counter(static_cast<double>(state.iterations()) * characters,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 500 steps are 10 s of racing: the walkers cross fields, items and gimmicks, well short of the goal.
BENCHMARK(BM_RaceFixedStep)->Arg(5)->Arg(25)->Arg(100)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
