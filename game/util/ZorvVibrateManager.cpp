/*
 * Builds the haptic back-end on first demand, so a muted or None pulse never creates one and
 * teardown may find nothing to release.
 */
#include "game/util/ZorvVibrateManager.h"

#include "game/util/VibratorFactory.h"

IVibrate* ZorvVibrateManager::Vibrator() {
  if (!vibrator_) vibrator_ = VibratorFactory::GetVibrator();
  return vibrator_.get();
}

void ZorvVibrateManager::PlayVibrate(VibrateType Type) {
  if (Type == VibrateType::None || !enabled_) return;
  Vibrator()->PlayVibrate(Type);
}

void ZorvVibrateManager::OnDestroy() {
  if (!vibrator_) return;
  vibrator_->Release();
  vibrator_.reset();
}
