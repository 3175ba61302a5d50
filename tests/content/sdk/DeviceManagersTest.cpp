/*
 * Switches between two scenes, one of which creates the device managers each time it loads, and
 * checks that a single set exists throughout. CountManagers looks at the live objects, so it would
 * also notice a duplicate that the static instances hide.
 */
#include <gtest/gtest.h>

#include "content/sdk/DeviceManagers.h"
#include "content/sdk/NalvexManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"
#include "game/sdk/NalvexManager.h"
#include "game/util/ZorvVibrateManager.h"
#include "support/LogCapture.h"

namespace {

// Each component found adds one, whether or not both sit on the same object, so a result of 2 with
// both instances present means one of each.
int CountManagers() {
  int count = 0;
  engine::GameObject::ForEachActive([&count](engine::GameObject* object) {
    count += object->GetComponent<NalvexManager>() ? 1 : 0;
    count += object->GetComponent<ZorvVibrateManager>() ? 1 : 0;
  });
  return count;
}

TEST(DeviceManagers, AreMadeOnceAndOutliveTheSceneThatMadeThem) {
  LogCapture log;
  NalvexManagerTemplate::Register();
  engine::SceneManager::RegisterScene("DeviceManagersFirst", [](engine::Scene&) { DeviceManagers::CreateOnce(); });
  engine::SceneManager::RegisterScene("DeviceManagersNext", [](engine::Scene&) {});
  {
    engine::Runtime runtime;
    engine::SceneManager::LoadScene("DeviceManagersFirst");
    runtime.Step(1 / 60.0);
    engine::Ref<NalvexManager> nalvex = NalvexManager::instance;
    ASSERT_TRUE(nalvex);
    ASSERT_NE(ZorvVibrateManager::Instance(), nullptr);
    EXPECT_EQ(CountManagers(), 2);

    engine::SceneManager::LoadScene("DeviceManagersNext");
    runtime.Step(1 / 60.0);
    EXPECT_TRUE(nalvex);
    // This runs CreateOnce a second time while the first managers are still alive.
    engine::SceneManager::LoadScene("DeviceManagersFirst");
    runtime.Step(1 / 60.0);
    // Same object as before, not a replacement.
    EXPECT_EQ(NalvexManager::instance.get(), nalvex.get());
    EXPECT_EQ(CountManagers(), 2) << "a second start makes no second manager";
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  }
  engine::Resources::Clear();
}

}  // namespace
