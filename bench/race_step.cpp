// Cost of one fixed step of a race as the game runs it: physics, every character's presenter,
// states, collider and gimmick triggers, the rivals' steering and the items, on one course of 5
// fields shared by all the characters, with every item the shipped fields hold and a gimmick
// per character after each field, the runners meeting and colliding as in a race. See
// RaceBenchCourse.h for the course.
#include <benchmark/benchmark.h>

#include "RaceBenchCourse.h"

namespace {

void BM_RaceFixedStep(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(0));
  RaceBenchCourse race(characters);
  for (auto _ : state) race.Step();
  state.counters["characters"] = characters;
  state.counters["items"] = static_cast<double>(race.ItemCount());
  state.counters["colliders"] = static_cast<double>(race.ColliderCount());
  state.counters["dead"] = race.DeadCount();
  state.counters["furthest_z"] = race.FurthestZ();
  state.counters["checksum"] = race.Checksum();
  state.counters["per_character"] = benchmark::Counter(static_cast<double>(state.iterations()) * characters,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 500 steps are 10 s of racing: the runners cross fields, items and gimmicks, short of the goal.
BENCHMARK(BM_RaceFixedStep)->Arg(5)->Arg(25)->Arg(100)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
