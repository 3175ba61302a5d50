/*
 * Checks two ways of making a single instance. SdkSingleton is a component that creates its own
 * kept object on first use and receives a platform part from a registered factory;
 * SingletonCreator builds a plain class through its private constructor. Both call
 * OnSingletonInit, which the small test types count. The factory registration and the quit flag
 * are static, so they reach across tests.
 */
#include "game/core/SdkSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/core/SingletonCreator.h"
#include "tests/support/LogCapture.h"

namespace {

// The platform part that ShopManager holds through a shared_ptr; initCalls shows how often it was
// initialised.
class IShop {
 public:
  virtual ~IShop() = default;
  virtual void init() = 0;
  int initCalls = 0;
};

class ShopAndroid : public IShop {
 public:
  void init() override { ++initCalls; }
};

// The tag is the class name without Manager, here Shop. On Android the factory is then looked up
// as Nalvex.ShopAndroid, the name the fixture registers.
class ShopManager : public Nalvex::SdkSingleton<ShopManager, IShop> {
 public:
  int singletonInits = 0;

 protected:
  void OnSingletonInit() override { ++singletonInits; }
};

class Ledger {
 public:
  int inits = 0;
  void OnSingletonInit() { ++inits; }

 private:
  // Without this friend declaration the creator could not reach the private constructor, as Sealed
  // shows.
  friend class Nalvex::SingletonCreator;
  Ledger() = default;
};

// Ledger's shape without the friend. Creating it still has to compile, so the failure appears at
// run time as null and a log line.
class Sealed {
 public:
  void OnSingletonInit() {}

 private:
  Sealed() = default;
};

class SdkSingletonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Nalvex::SingletonInterfaceExtend::Register<IShop>("Nalvex.ShopAndroid",
                                                      [] { return std::make_shared<ShopAndroid>(); });
    engine::SceneManager::RegisterScene("SdkNext", [](engine::Scene&) {});
  }
  // The flag would otherwise stay set after the quit test, and Instance() would give null in the
  // tests that follow.
  void TearDown() override { ShopManager::applicationIsQuitting = false; }

  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(SdkSingletonTest, FirstUseCreatesAKeptObjectWithItsPlatformPart) {
  ShopManager* shop = ShopManager::Instance();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->gameObject()->name(), "ShopManager");
  EXPECT_EQ(shop->Tag(), "Shop");
  ASSERT_NE(shop->PlatformInterface(), nullptr);
  EXPECT_EQ(shop->PlatformInterface()->initCalls, 1);
  EXPECT_EQ(shop->singletonInits, 1);
  EXPECT_TRUE(log.Contains("Instance Name: ShopManager"));
  EXPECT_TRUE(log.Contains("AssemblyCreate platform=ANDROID"));

  // The next scene is empty, so a shop found after the step can only be the old object or a newly
  // made one; the pointer comparison decides which.
  engine::SceneManager::LoadScene("SdkNext");
  runtime.Step(1 / 60.0);
  EXPECT_EQ(ShopManager::Instance(), shop) << "kept across the load, not created again";
  EXPECT_EQ(shop->singletonInits, 1);
}

TEST_F(SdkSingletonTest, TwoCopiesAreReportedAndTheFirstIsUsed) {
  // Adding the component directly bypasses Instance(), which is how two copies can come to exist.
  auto* first = engine::GameObject::Create("A")->AddComponent<ShopManager>();
  engine::GameObject::Create("B")->AddComponent<ShopManager>();
  EXPECT_EQ(ShopManager::Instance(), first);
  EXPECT_TRUE(log.Contains("More than 1!"));
}

TEST_F(SdkSingletonTest, NothingOnceTheApplicationQuits) {
  // Shows that an instance was available, so the null below is due to the quit.
  ASSERT_NE(ShopManager::Instance(), nullptr);
  runtime.SendApplicationQuit();
  EXPECT_EQ(ShopManager::Instance(), nullptr);
}

TEST_F(SdkSingletonTest, AMissingPlatformClassLeavesThePartEmptyWithAnError) {
  std::shared_ptr<IShop> part;
  // No factory is registered for Bank, so the lookup under Nalvex.BankAndroid finds nothing and
  // the part stays null.
  Nalvex::SingletonInterfaceExtend::AssemblyCreate("Bank", part);
  EXPECT_EQ(part, nullptr);
  EXPECT_TRUE(log.Contains("Nalvex.BankAndroid"));
}

TEST(SingletonCreatorTest, BuildsThroughThePrivateConstructorOrReportsWhyNot) {
  LogCapture log;
  auto ledger = Nalvex::SingletonCreator::CreateSingleton<Ledger>();
  ASSERT_NE(ledger, nullptr);
  EXPECT_EQ(ledger->inits, 1);
  EXPECT_EQ(Nalvex::SingletonCreator::CreateSingleton<Sealed>(), nullptr);
  EXPECT_TRUE(log.Contains("Non-Public Constructor() not found! in "));
  EXPECT_TRUE(log.Contains("Sealed"));
}
