#include <gtest/gtest.h>

#include <optional>

#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"

namespace {

// Counts how many are alive, so a test sees when a finished runtime's instance is freed.
class Probe {
 public:
  explicit Probe(engine::Runtime& runtime) : runtime(&runtime) { ++alive; }
  ~Probe() { --alive; }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  static inline int alive = 0;
  engine::Runtime* runtime;
};

TEST(PerRuntimeTest, NoRuntimeNoInstance) {
  engine::PerRuntime<Probe> instances;
  EXPECT_EQ(instances.Get(), nullptr);
  EXPECT_EQ(instances.Peek(), nullptr);
  EXPECT_EQ(Probe::alive, 0);
}

TEST(PerRuntimeTest, EachLiveRuntimeHasItsOwnMadeOnFirstUse) {
  engine::PerRuntime<Probe> instances;
  engine::Runtime first;
  EXPECT_EQ(instances.Peek(), nullptr);  // peeking makes nothing
  Probe* ofFirst = instances.Get();
  ASSERT_NE(ofFirst, nullptr);
  EXPECT_EQ(ofFirst->runtime, &first);
  EXPECT_EQ(instances.Get(), ofFirst);
  {
    engine::Runtime second;  // current while it lives
    Probe* ofSecond = instances.Get();
    EXPECT_NE(ofSecond, ofFirst);
    EXPECT_EQ(ofSecond->runtime, &second);
    EXPECT_EQ(instances.Peek(), ofSecond);
  }
  EXPECT_EQ(instances.Get(), ofFirst);
}

TEST(PerRuntimeTest, AFinishedRuntimesInstanceIsFreedOnTheNextLookup) {
  engine::PerRuntime<Probe> instances;
  engine::Runtime first;
  instances.Get();
  {
    engine::Runtime second;
    instances.Get();
    EXPECT_EQ(Probe::alive, 2);
  }
  EXPECT_EQ(Probe::alive, 2);  // nothing asked yet
  instances.Get();             // first already has its own, yet the dead one goes
  EXPECT_EQ(Probe::alive, 1);
}

TEST(PerRuntimeTest, ARuntimeMadeWhereADeadOneStoodStartsFresh) {
  engine::PerRuntime<Probe> instances;
  std::optional<engine::Runtime> runtime;
  runtime.emplace();
  Probe* old = instances.Get();
  old->runtime = nullptr;  // marks the old one, whatever address the new one gets
  runtime.reset();
  runtime.emplace();  // same storage, so the same address
  EXPECT_EQ(instances.Peek(), nullptr);
  Probe* fresh = instances.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->runtime, &*runtime);
  EXPECT_EQ(Probe::alive, 1);
}

}  // namespace
