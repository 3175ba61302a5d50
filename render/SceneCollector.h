#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"
#include "render/SceneFrame.h"

namespace engine {
class Camera;
class MeshRenderer;
class SkinnedMeshRenderer;
}

namespace render {

// Reads the engine's loaded scenes into what the renderer draws: one pass per live camera
// (render-texture cameras first, then the screen's by depth), each with the renderers and
// effects on the layers the camera draws, the sun and ambient light, and the UI of every live
// paint source (canvases).
class SceneCollector {
 public:
  void Collect(SceneFrame& frame, engine::UiPaintList& ui, glm::vec2 screenSize);

  static CameraView ViewOf(const engine::Camera& camera);

 private:
  struct Drawn {
    int layer;
    DrawInstance instance;
  };

  void CollectObjects();
  void AddRenderer(engine::MeshRenderer& renderer, int layer);
  void AddBody(engine::SkinnedMeshRenderer& body, const glm::mat4& world, int layer);
  static SceneLight LightOfScene();

  std::vector<engine::Camera*> cameras_;
  std::vector<Drawn> drawn_;
  std::vector<DrawInstance> scratch_;
  std::vector<const engine::IUiPaintSource*> uiSources_;
};

}  // namespace render
