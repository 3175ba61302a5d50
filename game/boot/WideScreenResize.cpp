/*
 * Switches the canvas to height matching on relatively wide screens as it wakes, then reports the
 * loading screen if an SDK manager exists.
 */
#include "game/boot/WideScreenResize.h"

#include <glm/vec2.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/sdk/NalvexManager.h"

void WideScreenResize::Awake() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::Warning(name() + " has no CanvasScaler");
    return;
  }
  const glm::vec2 screen = engine::Screen::size();
  // Keeps a zero width out of the division below.
  if (screen.x <= 0) return;
  // With the default rate, 768 x 1024 gives 1.333, below 1.775, so height decides; 1080 x 1920
  // gives 1.778 and changes nothing.
  if (WideScreenJudgeRate > screen.y / screen.x) scaler->SetMatchWidthOrHeight(1.0f);
}

void WideScreenResize::Start() {
  if (NalvexManager* sdk = NalvexManager::instance.get()) sdk->OnTjCustom(kLoadingShowEvent);
}
