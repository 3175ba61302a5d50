/*
 * Checks ServiceRegistry::Entry, a scoped replacement for what the accessors answer. While an
 * entry lives its pointer is the answer, whether or not a game manager exists, and when it ends
 * the earlier answer returns. The tests cover nested entries, an entry that holds null, and an
 * entry for an SDK singleton.
 */
#include "game/core/ServiceRegistry.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/SdkSingleton.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/ParameterService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ThrownBy.h"

namespace {

class IVault {
 public:
  virtual ~IVault() = default;
  virtual void init() = 0;
};

// Adds no code of its own, so what Instance() does here is entirely the base template's behaviour.
class VaultManager : public Nalvex::SdkSingleton<VaultManager, IVault> {};

class ServiceRegistryTest : public ::testing::Test {
 protected:
  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(ServiceRegistryTest, AnEntryAnswersWithNoGameAndANestedOneHidesItUntilItEnds) {
  auto* masters = engine::GameObject::Create("Masters")->AddComponent<ZorvDataManagerModel>();
  ServiceRegistry::Entry<ZorvDataManagerModel> mastersEntry(masters);
  ASSERT_EQ(GD::M().get(), masters);
  // Both services are declared before the entries that hold their addresses, so they outlive them.
  ParameterService outer;
  ParameterService inner;
  {
    ServiceRegistry::Entry<ParameterService> outerEntry(&outer);
    {
      ServiceRegistry::Entry<ParameterService> innerEntry(&inner);
      EXPECT_EQ(Service::Param().get(), &inner);
    }
    EXPECT_EQ(Service::Param().get(), &outer);
  }
  EXPECT_FALSE(ServiceRegistry::Has<ParameterService>());
  EXPECT_EQ(ThrownBy([] { (void)*Service::Param(); }),
            "Service::Param() used with no game manager in the loaded scenes");
}

TEST_F(ServiceRegistryTest, AnEntryOfNoneHidesTheLiveGameManagerAndItsServices) {
  auto* live = engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
  ASSERT_EQ(GM::I().get(), live);
  {
    // A null entry counts as an answer, not as a missing entry: GM::I() turns empty with a reason
    // of its own, and the services behave as if no game manager were loaded.
    ServiceRegistry::Entry<ZorvGameManager> none(nullptr);
    EXPECT_FALSE(GM::I());
    EXPECT_EQ(ThrownBy([] { GM::I()->InitSetting(); }), "GM::I() used while the registry holds none");
    EXPECT_EQ(ThrownBy([] { (void)*Service::Word(); }),
              "Service::Word() used with no game manager in the loaded scenes");
  }
  EXPECT_EQ(GM::I().get(), live);
}

TEST_F(ServiceRegistryTest, AnEnteredSdkManagerIsAnsweredAndNoneIsCreated) {
  auto* entered = engine::GameObject::Create("Elsewhere")->AddComponent<VaultManager>();
  ServiceRegistry::Entry<VaultManager> entry(entered);
  EXPECT_EQ(VaultManager::Instance(), entered);
  // The entered component sits on an object named "Elsewhere", so finding an object named after
  // the class would mean that Instance() had made a second one.
  EXPECT_EQ(engine::GameObject::Find("VaultManager"), nullptr);
}
