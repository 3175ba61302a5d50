/*
 * Records the order in which the runtime calls component methods, frame hooks, routines and
 * delayed calls. They all append to one journal, which is compared as a whole after each step, so
 * an extra or missing call fails as well as a misplaced one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "support/LogCapture.h"

namespace {

// Points at the running test's entries, and is null outside a test. Calls made while the runtime
// is torn down after TearDown are therefore dropped.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& entry) {
  if (journal) journal->push_back(entry);
}

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}

 protected:
  void Awake() override { Note(label_ + ".Awake"); }
  void OnEnable() override { Note(label_ + ".OnEnable"); }
  void Start() override { Note(label_ + ".Start"); }
  void FixedUpdate() override { Note(label_ + ".FixedUpdate"); }
  void Update() override { Note(label_ + ".Update"); }
  void LateUpdate() override { Note(label_ + ".LateUpdate"); }
  void OnDisable() override { Note(label_ + ".OnDisable"); }
  void OnDestroy() override { Note(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { journal = &entries; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> entries;
  LogCapture log;
  engine::Runtime runtime;
};

// Runs up to its first co_await as soon as it is started, which is why only "routine.begin" is
// noted before a frame is stepped.
engine::Routine WaitingSteps() {
  Note("routine.begin");
  co_await engine::Wait::NextFrame();
  Note("routine.nextFrame");
  co_await engine::Wait::EndOfFrame();
  Note("routine.endOfFrame");
}

TEST_F(FrameOrder, OneFrameRunsEveryStepInOrder) {
  auto* object = engine::GameObject::Create("A");
  auto* recorder = object->AddComponent<Recorder>("A");
  // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
  EXPECT_EQ(entries, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  entries.clear();

  // This hook is registered before the EveryFixedUpdate one but must run after it, so the phase
  // decides the order here and not the registration.
  runtime.AddFrameHook(engine::FramePhase::AfterFixedUpdate, [] { Note("physics"); });
  runtime.AddFrameHook(engine::FramePhase::EveryFixedUpdate, [] { Note("fixedStreams"); });
  runtime.AddFrameHook(engine::FramePhase::InputUpdate, [] { Note("input"); });
  runtime.AddFrameHook(engine::FramePhase::EveryUpdate, [] { Note("updateStreams"); });
  runtime.AddFrameHook(engine::FramePhase::AfterRoutines, [] { Note("timers"); });
  runtime.AddFrameHook(engine::FramePhase::LateUpdate, [] { Note("tweens"); });
  runtime.AddFrameHook(engine::FramePhase::Draw, [] { Note("draw"); });
  runtime.AddFrameHook(engine::FramePhase::EndOfFrame, [] { Note("endOfFrame"); });
  recorder->StartRoutine(WaitingSteps());
  // A delay of zero still waits for the next frame, where the call comes after the routines.
  recorder->Invoke([] { Note("invoke"); }, 0.0);
  EXPECT_EQ(entries, (std::vector<std::string>{"routine.begin"}));
  entries.clear();

  runtime.Step(0.02);
  // FixedUpdate waits for Start, so the first frame's fixed step only runs the hooks.
  EXPECT_EQ(entries, (std::vector<std::string>{"fixedStreams", "physics", "input", "A.Start", "A.Update",
                                               "updateStreams", "routine.nextFrame", "invoke", "timers", "A.LateUpdate",
                                               "tweens", "draw", "routine.endOfFrame", "endOfFrame"}));
  entries.clear();
  // 0.04 s holds two fixed steps of 0.02 s, each followed by its own hooks, but still only one
  // Update.
  runtime.Step(0.04);
  EXPECT_EQ(entries, (std::vector<std::string>{"A.FixedUpdate", "fixedStreams", "physics", "A.FixedUpdate",
                                               "fixedStreams", "physics", "input", "A.Update", "updateStreams",
                                               "timers", "A.LateUpdate", "tweens", "draw", "endOfFrame"}));
  entries.clear();
  engine::Object::Destroy(object);
  // A step of zero length runs no fixed step. The destroyed object still gets Update and
  // LateUpdate in this frame, and is disabled and destroyed only after the end-of-frame hook.
  runtime.Step(0.0);
  EXPECT_EQ(entries, (std::vector<std::string>{"input", "A.Update", "updateStreams", "timers", "A.LateUpdate", "tweens",
                                               "draw", "endOfFrame", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 0);
}

}  // namespace
