#pragma once

#include <memory>

#include "game/core/ZorvSingletonComponent.h"
#include "game/util/IVibrate.h"
#include "game/util/VibrateType.h"

// Every haptic pulse of the game goes through here. The back-end comes from VibratorFactory on
// first use and is released with the manager.
//
//   ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Heavy);
class ZorvVibrateManager : public ZorvSingletonComponent<ZorvVibrateManager> {
 public:
  IVibrate* Vibrator();
  // None does nothing; any other strength goes to the back-end.
  void PlayVibrate(VibrateType Type);

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> vibrator_;
};
