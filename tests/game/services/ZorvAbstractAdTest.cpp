/*
 * Checks that destroying a game object makes its advertisement component release the advertisement
 * exactly once.
 */
#include "game/services/ZorvAbstractAd.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class CountingAd : public ZorvAbstractAd {
 public:
  bool Show() override { return IsShow = true; }
  void Hide() override { IsShow = false; }
  // Counts through a pointer into the test, so the number can still be read once the component is
  // gone. The pointer must be set before the object is destroyed.
  void DisposeAd() override { ++*disposals; }
  int* disposals = nullptr;
};

}  // namespace

TEST(ZorvAbstractAdTest, AUnitLetsGoOfItsAdvertisementWhenDestroyed) {
  int disposals = 0;
  engine::Runtime runtime;
  auto* object = engine::GameObject::Create("BannerUnit");
  auto* ad = object->AddComponent<CountingAd>();
  ad->disposals = &disposals;
  EXPECT_TRUE(ad->IsMasterEnabled());
  engine::Object::Destroy(object);
  runtime.Step(1 / 60.0);
  EXPECT_EQ(disposals, 1);
}
