/*
 * Stores one provider in a function-local static, built on first use, and asks it anew for each
 * back-end, so a later provider leaves those already handed out unchanged.
 */
#include "game/util/VibratorFactory.h"

#include <utility>

#include "game/util/EmptyVibrator.h"

namespace {
VibratorFactory::Provider& DeviceProvider() {
  static VibratorFactory::Provider provider;
  return provider;
}
}  // namespace

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  std::unique_ptr<IVibrate> vibrator;
  // Tested first because calling an empty std::function throws.
  if (DeviceProvider()) vibrator = DeviceProvider()();
  if (!vibrator) vibrator = std::make_unique<EmptyVibrator>();
  vibrator->Initialize();
  return vibrator;
}

void VibratorFactory::SetDeviceProvider(Provider provider) { DeviceProvider() = std::move(provider); }
