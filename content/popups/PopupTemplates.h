#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/popups/BasePopup.h"

// The dialog templates, registered under "BuildIn/Prefabs/Popup/<name>". Every dialog shares one
// shell: a full-screen dimmed background that takes every tap, a window with a title, a text,
// yes and no buttons (hidden until a dialog shows them) and a close button, and an animator whose
// "Show" and "Hide" states scale the dialog between 0.8 and 1 and fade it in and out. A dialog
// kind adds its component and, if it needs one, its own layout on top:
//
//   PopupTemplates::Add<CommonPopup>("CmnPopup");
//   PopupTemplates::Add<ClearPopup>("ClearPopup", [](engine::GameObject& window, ClearPopup& popup) { ... });
class PopupTemplates {
 public:
  template <class T>
  using Layout = std::function<void(engine::GameObject& window, T& popup)>;

  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kHideSeconds = 0.2f;
  static constexpr float kClosedScale = 0.8f;

  // Every dialog of the game.
  static void Register();

  template <class T>
  static void Add(std::string_view name, Layout<T> layout = {}) {
    const std::string path = ZorvResource::FullPath(std::string(ResourcesData::PopupPath) + "/" + std::string(name));
    const std::string objectName(name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1));
    engine::Resources::Register<engine::Prefab>(
        path, std::make_shared<engine::Prefab>(objectName, [layout](engine::GameObject& root) {
          auto* popup = root.AddComponent<T>();
          engine::GameObject& window = BuildShell(root, *popup);
          if (layout) layout(window, *popup);
        }));
  }

  // The "Show" and "Hide" states every dialog's animator has.
  static std::shared_ptr<const engine::AnimatorController> ShowHideController();

 private:
  // Builds the shared shell under root, wires the popup's standard fields; returns the window.
  static engine::GameObject& BuildShell(engine::GameObject& root, BasePopup& popup);
};
