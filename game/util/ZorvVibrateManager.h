#pragma once

#include <memory>

#include "game/core/ZorvSingletonComponent.h"
#include "game/util/IVibrate.h"
#include "game/util/VibrateType.h"

// Every haptic pulse of the game goes through here. The back-end comes from VibratorFactory on
// first use and is released with the manager. While the player has vibration off, no pulse
// reaches the back-end at all.
//
//   ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Heavy);
class ZorvVibrateManager : public ZorvSingletonComponent<ZorvVibrateManager> {
 public:
  IVibrate* Vibrator();
  // None does nothing; any other strength goes to the back-end.
  void PlayVibrate(VibrateType Type);

  // The player's vibration setting; on until the settings say otherwise.
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  static bool IsEnabled() { return enabled_; }

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> vibrator_;
  static inline bool enabled_ = true;
};
