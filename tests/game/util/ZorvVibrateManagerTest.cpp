/*
 * Checks how the vibrate manager drives its back-end and which back-end the factory hands out. A
 * recording back-end is planted through the factory's device provider; it writes each call into
 * counters owned by the fixture, which the tests then read. The provider is static and has to be
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/util/EmptyVibrator.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvVibrateManager.h"
#include "support/LogCapture.h"

namespace {

// Lives in the fixture rather than in the vibrator, so the counts can still be read once the
// manager has let go of its back-end.
struct Pulses {
  int initialized = 0;
  int released = 0;
  std::vector<VibrateType> played;
};

class RecordingVibrator : public IVibrate {
 public:
  explicit RecordingVibrator(Pulses& pulses) : pulses_(pulses) {}
  void Initialize() override { ++pulses_.initialized; }
  void PlayVibrate(VibrateType type) override { pulses_.played.push_back(type); }
  void Release() override { ++pulses_.released; }

 private:
  // Only borrowed: the fixture's Pulses must outlive each vibrator made from it.
  Pulses& pulses_;
};

class ZorvVibrateManagerTest : public ::testing::Test {
 protected:
  // A provider set by a test may capture the fixture, so it must not stay registered once the
  // fixture is gone.
  ~ZorvVibrateManagerTest() override { VibratorFactory::SetDeviceProvider(nullptr); }
  LogCapture log;
  Pulses pulses;
  // Declared after pulses and so destroyed before it: a back-end released during the runtime's
  // teardown still finds its counters.
  engine::Runtime runtime;
};

TEST_F(ZorvVibrateManagerTest, NoneNeverReachesTheBackEndAndTheBackEndIsReleasedWithTheManager) {
  VibratorFactory::SetDeviceProvider([this] { return std::make_unique<RecordingVibrator>(pulses); });
  auto* object = engine::GameObject::Create("ZorvVibrateManager");
  auto* manager = object->AddComponent<ZorvVibrateManager>();
  manager->PlayVibrate(VibrateType::None);
  EXPECT_EQ(pulses.initialized, 0) << "the back-end is made on first use";
  // Four calls but three recorded pulses, in call order, as None is dropped on the way. Initialize
  // runs once for all of them.
  for (auto type : {VibrateType::Heavy, VibrateType::None, VibrateType::Medium, VibrateType::Selection}) {
    manager->PlayVibrate(type);
  }
  EXPECT_EQ(pulses.initialized, 1);
  EXPECT_EQ(pulses.played, (std::vector{VibrateType::Heavy, VibrateType::Medium, VibrateType::Selection}));
  // The release is checked after a step that lets no time pass.
  engine::Object::Destroy(object);
  runtime.Step(0.0);
  EXPECT_EQ(pulses.released, 1);
}

TEST_F(ZorvVibrateManagerTest, TheFactoryFallsBackToTheEmptyBackEnd) {
  EXPECT_NE(dynamic_cast<EmptyVibrator*>(VibratorFactory::GetVibrator().get()), nullptr);
  // Unlike the first check, a provider is set here but returns null; the factory must not pass
  // that null on.
  VibratorFactory::SetDeviceProvider([] { return std::unique_ptr<IVibrate>(); });
  EXPECT_NE(dynamic_cast<EmptyVibrator*>(VibratorFactory::GetVibrator().get()), nullptr)
      << "a provider without a device gives the empty back-end";
}

}  // namespace
