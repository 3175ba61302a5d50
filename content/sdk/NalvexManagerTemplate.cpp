/*
 * Registers a builder that puts together the SDK's screen object: its own sorted canvas, two
 * native-ad areas, a toast line, the exit dialog and the manager itself. The areas and the toast
 * come from AddArea, which leaves them inactive, so none of them shows until something activates
 * it. Registration has to precede the load of kPath in DeviceManagers::CreateOnce.
 */
#include "content/sdk/NalvexManagerTemplate.h"

#include <memory>

#include "content/screens/ExitPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sdk/NalvexManager.h"

namespace {

engine::RectTransform* AddArea(engine::GameObject& root, const char* name) {
  engine::GameObject* area = root.AddChild(name);
  area->SetActive(false);
  return area->AddComponent<engine::RectTransform>();
}

void BuildNativeAdAreas(engine::GameObject& root) {
  auto* home = AddArea(root, "mainHT");
  home->SetAnchoredPosition({0, 160});
  home->SetSizeDelta({600, 340});

  auto* bottom = AddArea(root, "bottomHT");
  // Anchored along the whole bottom edge, so the size delta of {0, 200} means the parent's full
  // width and 200 units of height.
  bottom->SetAnchors({0, 0}, {1, 0});
  bottom->SetPivot({0.5f, 0});
  bottom->SetAnchoredPosition({0, 0});
  bottom->SetSizeDelta({0, 200});
}

void BuildTip(engine::GameObject& root) {
  auto* rect = AddArea(root, "Tip");
  rect->SetAnchoredPosition({0, NalvexManager::kTipStartY});
  rect->SetSizeDelta({600, 80});
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(36);
  text->SetColor(engine::Colors::White);
  text->SetOutline(2, engine::Colors::Black);
  // A toast never takes a tap meant for the screen below it.
  text->SetRaycastTarget(false);
}

}  // namespace

void NalvexManagerTemplate::Register() {
  engine::Resources::Register<engine::Prefab>(
      kPath, std::make_shared<engine::Prefab>("NalvexManager", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
        root.AddComponent<engine::CanvasScaler>();
        BuildNativeAdAreas(root);
        BuildTip(root);
        ExitPanel::Build(root);
        // Comes last, so the areas, the toast and the exit dialog are already in place when the
        // manager is added.
        root.AddComponent<NalvexManager>();
      }));
}
