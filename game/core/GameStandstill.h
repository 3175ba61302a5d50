#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

// Why the game stands still. Each reason is counted on its own.
enum class StandstillReason {
  FocusLost,      // the player turned away mid-race; the resume button ends it
  ExitDialog,     // "Leave the game?" is up
  MaxPowerOffer,  // the max-power video offer is up
  SkinOffer,      // the start button's skin offer is up
  kCount,
};

// The one owner of "the game stands still": the engine's time scale is 0 while any reason is
// held, and goes back to the running scale when the last one is released. Holds are counted per
// reason, so two owners of one reason (or an owner that holds twice) each release their own.
// One per runtime: a test's runtime never inherits a hold left by another.
class GameStandstill {
 public:
  explicit GameStandstill(engine::Runtime& runtime);

  static void Hold(StandstillReason reason);
  // Releasing a reason that is not held does nothing.
  static void Release(StandstillReason reason);
  static bool IsHeld();
  static bool IsHeldFor(StandstillReason reason);
  // Whether something other than `reason` holds the game.
  static bool IsHeldByOtherThan(StandstillReason reason);
  // The scale the game runs at when nothing holds it: set now when free, else once released.
  static void SetRunningScale(float scale);
  // The reasons held now, by name, in the enum's order ("ExitDialog", ...).
  static std::vector<std::string> HeldReasons();
  static const char* Name(StandstillReason reason);

 private:
  static GameStandstill* Current();
  int Total() const;

  std::array<int, static_cast<size_t>(StandstillReason::kCount)> counts_{};
  float runningScale_ = 1.0f;
};
