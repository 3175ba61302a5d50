#pragma once

#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"
#include "render/CharacterBodyRig.h"
#include "render/SceneFrame.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleEffect;
class SkinnedMeshRenderer;
class Transform;
}

namespace render {

// Reads the engine's loaded scenes into what the renderer draws: one pass per live camera
// (render-texture cameras first, then the screen's by depth), each with the renderers and
// effects on the layers the camera draws, the sun and ambient light, and the UI of every live
// paint source (canvases). What a character body wears (shapes below its object) moves with the
// bone it sits on, so hats stay on heads when the body lies down, swims or grows.
class SceneCollector {
 public:
  void Collect(SceneFrame& frame, engine::UiPaintList& ui, glm::vec2 screenSize);

  static CameraView ViewOf(const engine::Camera& camera);

 private:
  struct Drawn {
    int layer;
    DrawInstance instance;
  };
  // A body drawn this frame: its world placement and how its bones moved.
  struct BodyInFrame {
    glm::mat4 world;
    glm::mat4 worldInverse;
    PosedBody posed;
  };

  void CollectObjects();
  void AddEffect(const engine::ParticleEffect& effect, int layer);
  // How high above a marker the head of the character it marks is (0: it marks no character).
  float MarkedTopOver(const engine::Transform& marker) const;
  void AddRenderer(engine::MeshRenderer& renderer, int layer);
  void AddBody(engine::SkinnedMeshRenderer& body, const glm::mat4& world, int layer);
  // The body a shape is worn on, if any of its parents carries one.
  const BodyInFrame* WearerOf(const engine::Transform& shape) const;
  static glm::mat4 Worn(const BodyInFrame& wearer, const glm::mat4& shapeWorld);
  static SceneLight LightOfScene();

  std::vector<engine::Camera*> cameras_;
  std::vector<Drawn> drawn_;
  std::vector<DrawInstance> scratch_;
  std::vector<const engine::IUiPaintSource*> uiSources_;
  std::unordered_map<const engine::Transform*, BodyInFrame> bodies_;
  std::vector<std::pair<const engine::ParticleEffect*, int>> markers_;
};

}  // namespace render
