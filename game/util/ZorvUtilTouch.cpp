// The touch, camera and image helpers of ZorvUtil.

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalParameter.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

namespace {

ZorvUtil::TouchInfo PhaseOf(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return ZorvUtil::TouchInfo::BEGAN;
    case engine::TouchPhase::Moved: return ZorvUtil::TouchInfo::MOVED;
    case engine::TouchPhase::Stationary: return ZorvUtil::TouchInfo::STATIONARY;
    case engine::TouchPhase::Ended: return ZorvUtil::TouchInfo::ENDED;
    case engine::TouchPhase::Canceled: return ZorvUtil::TouchInfo::CANCELED;
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // warn when a listed enum gains a phase.
  return ZorvUtil::TouchInfo::NONE;
}

bool FingersDown() { return engine::Input::touchCount() > 0; }

}  // namespace

ZorvUtil::TouchInfo ZorvUtil::GetTouch() {
  if (FingersDown()) return PhaseOf(engine::Input::GetTouch(0).phase);
  // The press is tested before the hold: where both are true in one frame, the other order would
  // report MOVED and lose the BEGAN.
  if (engine::Input::GetMouseButtonDown(0)) return TouchInfo::BEGAN;
  if (engine::Input::GetMouseButton(0)) return TouchInfo::MOVED;
  if (engine::Input::GetMouseButtonUp(0)) return TouchInfo::ENDED;
  return TouchInfo::NONE;
}

glm::vec3 ZorvUtil::GetTouchPosition() {
  if (FingersDown()) {
    const glm::vec2 finger = engine::Input::GetTouch(0).position;
    // Only x and y of the shared TouchPosition are overwritten. The mouse branch below leaves it
    // alone, and on the frame of a release still returns the pointer's position.
    TouchPosition.x = finger.x;
    TouchPosition.y = finger.y;
    return TouchPosition;
  }
  return GetTouch() != TouchInfo::NONE ? engine::Input::mousePosition() : glm::vec3(0.0f);
}

glm::vec3 ZorvUtil::GetTouchWorldPosition(const engine::Camera* camera) {
  if (!camera) {
    ZorvDebug::LogError("ZorvUtil.GetTouchWorldPosition: no camera");
    return glm::vec3(0.0f);
  }
  // With no touch the screen point zero is converted like any other, so callers who need to know
  // whether there is a touch must ask GetTouch.
  return camera->ScreenToWorldPoint(GetTouchPosition());
}

float ZorvUtil::GetAspectScale() { return GetAspectScale(GlobalParameter::ScreenSize, engine::Screen::size()); }

float ZorvUtil::GetAspectScale(glm::vec2 design, glm::vec2 screen) {
  if (design.x <= 0.0f || design.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 0.0f;
  // For a 1920x1080 design on a 1440x1080 screen this gives 1080 * 1440 / 1920 / 1080 = 0.75. The
  // check above keeps zero sizes out of the divisions.
  if (screen.x / screen.y <= design.x / design.y) return design.y * screen.x / design.x / screen.y;
  return 1.0f;
}

void ZorvUtil::AddColor(engine::Image* TargetImage, const glm::vec4& TargetColor) {
  if (!TargetImage) return;
  const std::string path = std::string(ResourcesData::MaterialPath) + "/AddColor";
  const auto shipped = ZorvResource::Load<engine::Material>(path, ZorvResource::LoadType::BuildIn);
  // Without the shipped material (already logged) a plain one still shows the colour.
  auto own = shipped ? shipped->Clone() : std::make_shared<engine::Material>("AddColor");
  // The colour is set on the clone, so the loaded material keeps its own.
  own->SetColor(engine::Image::AddColorProperty, TargetColor);
  TargetImage->SetMaterial(std::move(own));
}
