#pragma once

#include <functional>
#include <memory>

#include "game/util/IVibrate.h"

// Chooses the haptic back-end. A front-end that can vibrate (a gamepad's rumble, say) installs a
// provider; when there is none, or it has no device to offer (returns null), the game gets the
// empty back-end. The chosen back-end comes back initialised.
//
//   VibratorFactory::SetDeviceProvider([] { return Rumble::HasGamepad() ? std::make_unique<Rumble>() : nullptr; });
class VibratorFactory {
 public:
  using Provider = std::function<std::unique_ptr<IVibrate>()>;

  static std::unique_ptr<IVibrate> GetVibrator();
  // An empty provider removes it.
  static void SetDeviceProvider(Provider provider);
};
