// The one owner of "the game stands still": reasons are counted, the game goes on when the last
// one ends, at the scale it ran at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameStandstill.h"

namespace {

TEST(GameStandstillTest, TheGameStandsStillWhileAnyReasonHoldsAndGoesOnAtItsScaleWhenTheLastEnds) {
  engine::Runtime runtime;
  GameStandstill::SetRunningScale(1.5f);
  GameStandstill::Hold(StandstillReason::MaxPowerOffer);
  GameStandstill::Hold(StandstillReason::ExitDialog);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // MaxPowerOffer was held first but is listed second, so the list does not follow the order of
  // the holds.
  EXPECT_EQ(GameStandstill::HeldReasons(), (std::vector<std::string>{"ExitDialog", "MaxPowerOffer"}));

  GameStandstill::Release(StandstillReason::MaxPowerOffer);
  GameStandstill::Release(StandstillReason::MaxPowerOffer);  // not held any more: nothing
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the exit dialog still holds it";
  EXPECT_TRUE(GameStandstill::IsHeldFor(StandstillReason::ExitDialog));
  // ExitDialog is held, but the question leaves out the reason it names, and the other hold has
  // already ended.
  EXPECT_FALSE(GameStandstill::IsHeldByOtherThan(StandstillReason::ExitDialog));

  // The scale given during a hold replaces the remembered 1.5, so the release below brings 2.0.
  GameStandstill::SetRunningScale(2.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "a new running scale waits for the release";
  GameStandstill::Release(StandstillReason::ExitDialog);
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  EXPECT_FALSE(GameStandstill::IsHeld());
}

TEST(GameStandstillTest, OneReasonHeldTwiceNeedsTwoReleasesAndANewRuntimeStartsFree) {
  {
    // The block ends this runtime before the next one is constructed, so the two never overlap.
    engine::Runtime runtime;
    GameStandstill::Hold(StandstillReason::SkinOffer);
    // The same reason now counts 2. The first release leaves 1 and the time scale at 0; the second
    // leaves none and the scale returns to 1.
    GameStandstill::Hold(StandstillReason::SkinOffer);
    GameStandstill::Release(StandstillReason::SkinOffer);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GameStandstill::Release(StandstillReason::SkinOffer);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // This hold is never released, so the next runtime has to start free in spite of it.
    GameStandstill::Hold(StandstillReason::FocusLost);
  }
  engine::Runtime next;
  EXPECT_FALSE(GameStandstill::IsHeld()) << "a hold left by a runtime that has gone";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
