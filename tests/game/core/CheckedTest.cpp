/*
 * Checks the handles returned by the GM, GD, GAM and Service accessors: tested as a condition they
 * tell whether anything is there, and dereferenced while empty they throw a message made of the
 * accessor's name and the reason. A table pairs a guarded and an unguarded use with the expected
 * message, and two tests walk it: one with no game manager at all, one with a game manager that
 * has not built its services yet. The rest covers a throw inside a frame update, and the handle by
 * itself around a plain int.
 */
#include "game/core/Checked.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManager.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ThrownBy.h"

namespace {

struct Accessor {
  std::function<bool()> present;  // the guarded use
  // The result is discarded because only the throw matters; some rows go through -> and others
  // through *, so both operators are covered.
  std::function<void()> reach;    // the unguarded use
  std::string message;
};

// Every accessor but GM::I(), reached with nothing behind it; `noGameManager` ends the services' messages.
std::vector<Accessor> AllAccessors(const std::string& noGameManager) {
  // Builds the row of one service. "Param" with "before the game manager created it" gives
  // "Service::Param() used before the game manager created it". The captured reference is used
  // only while this function runs, since the text is copied into the message.
  const auto service = [&noGameManager](std::string name, std::function<bool()> present, std::function<void()> reach) {
    return Accessor{std::move(present), std::move(reach), "Service::" + name + "() used " + noGameManager};
  };
  // The accessors sit inside lambdas, so building the table reaches none of them; each is called
  // only when a test runs its row.
  return {
      {[] { return static_cast<bool>(GD::I()); }, [] { (void)GD::I()->IsDataFileCopied(); },
       "GD::I() used with no data manager in the loaded scenes"},
      {[] { return static_cast<bool>(GD::M()); }, [] { (void)*GD::M(); },
       "GD::M() used with no data manager in the loaded scenes"},
      {[] { return static_cast<bool>(GAM::I()); }, [] { (void)*GAM::I(); },
       "GAM::I() used with no audio manager and no template to make one"},
      service(
          "Param", [] { return static_cast<bool>(Service::Param()); }, [] { (void)*Service::Param(); }),
      service(
          "Word", [] { return static_cast<bool>(Service::Word()); }, [] { (void)*Service::Word(); }),
      service(
          "Version", [] { return static_cast<bool>(Service::Version()); }, [] { (void)*Service::Version(); }),
      service(
          "Player", [] { return static_cast<bool>(Service::Player()); }, [] { (void)Service::Player()->Coin(); }),
      service(
          "Ad", [] { return static_cast<bool>(Service::Ad()); }, [] { (void)*Service::Ad(); }),
      service(
          "Analytics", [] { return static_cast<bool>(Service::Analytics()); }, [] { (void)*Service::Analytics(); }),
      service(
          "Review", [] { return static_cast<bool>(Service::Review()); }, [] { (void)*Service::Review(); }),
      service(
          "Push", [] { return static_cast<bool>(Service::Push()); }, [] { (void)*Service::Push(); }),
      service(
          "Skin", [] { return static_cast<bool>(Service::Skin()); }, [] { (void)*Service::Skin(); }),
      service(
          "Stage", [] { return static_cast<bool>(Service::Stage()); }, [] { (void)*Service::Stage(); }),
      service(
          "GDPR", [] { return static_cast<bool>(Service::GDPR()); }, [] { (void)*Service::GDPR(); }),
      service(
          "PlayerClearStage", [] { return static_cast<bool>(Service::PlayerClearStage()); },
          [] { (void)*Service::PlayerClearStage(); }),
  };
}

// Reads the wallet every frame, as a screen would, and counts its tries.
class WalletReader : public engine::Behaviour {
 public:
  int tries = 0;

 protected:
  void Update() override {
    // Counted before the access, because the throw leaves Update there; counted afterwards, tries
    // would stay 0.
    ++tries;
    (void)Service::Player()->Coin();
  }
};

class CheckedTest : public ::testing::Test {
 protected:
  // Declared before the runtime, so it is constructed first and destroyed last, and is in place
  // while the runtime starts and ends.
  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(CheckedTest, EveryAccessorWithNothingBehindItReadsAsNoneAndThrowsItsOwnName) {
  for (const Accessor& accessor : AllAccessors("with no game manager in the loaded scenes")) {
    EXPECT_FALSE(accessor.present()) << accessor.message;
    EXPECT_EQ(ThrownBy(accessor.reach), accessor.message);
  }
  EXPECT_EQ(GM::I(), nullptr);
  // The throw comes from the handle's ->, so InitSetting itself is never entered.
  EXPECT_EQ(ThrownBy([] { GM::I()->InitSetting(); }), "GM::I() used with no game manager in the loaded scenes");
}

TEST_F(CheckedTest, ServicesBeforeTheirStartUpStepSayTheGameManagerHasNotMadeThemYet) {
  // No start-up method is called on the manager, so it exists while its services do not. That is
  // the second reason a service can be missing, and the message has to change with it.
  engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
  ASSERT_TRUE(GM::I());
  for (const Accessor& accessor : AllAccessors("before the game manager created it")) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The GD and GAM rows are skipped: their messages do not depend on the game manager.
    if (accessor.message.rfind("Service::", 0) != 0) continue;
    EXPECT_FALSE(accessor.present()) << accessor.message;
    EXPECT_EQ(ThrownBy(accessor.reach), accessor.message);
  }
}

TEST_F(CheckedTest, AGuardedUseSeesNoneAndAnUnguardedOneIsLoggedOncePerFrameWhileTheGameGoesOn) {
  if (auto player = Service::Player()) FAIL() << "no player service exists";
  EXPECT_EQ(Service::Player().get(), nullptr);

  auto* reader = engine::GameObject::Create("Wallet")->AddComponent<WalletReader>();
  log.Clear();
  // The exception from Update does not come out of Step. It is logged, and the next frame calls
  // Update again, so two frames give two tries and two log entries.
  runtime.Step(1.0 / 60.0);
  runtime.Step(1.0 / 60.0);
  EXPECT_EQ(reader->tries, 2);
  EXPECT_EQ(log.Count("Service::Player() used with no game manager in the loaded scenes"), 2);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 2);
}

TEST_F(CheckedTest, AHandleComparesAndReachesLikeThePointerItHolds) {
  int value = 7;
  // The message is put together from the two texts with " used " between them, as the last check
  // of this test shows.
  const Checked<int> held(&value, "Test::Value()", "before it was made");
  const Checked<int> none(nullptr, "Test::Value()", "before it was made");
  EXPECT_EQ(held, &value);
  EXPECT_NE(held, none);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(*held, 7);
  EXPECT_EQ(held.get(), &value);
  EXPECT_EQ(ThrownBy([&none] { (void)*none; }), "Test::Value() used before it was made");
}
