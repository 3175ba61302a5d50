#pragma once

#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/BoundingBox.h"
#include "engine/render/UiPaintList.h"
#include "render/CharacterBodyRig.h"
#include "render/SceneFrame.h"
#include "render/ViewFrustum.h"

namespace engine {
class Camera;
class GameObject;
class Component;
class MeshRenderer;
class ParticleEffect;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace render {

// Reads the engine's loaded scenes into what the renderer draws: one pass per live camera
// (render-texture cameras first, then the screen's by depth), each with the renderers and
// effects on the layers the camera draws and inside its view, the sun and ambient light, and the
// UI of every live paint source (canvases). What no camera can see is left out before it is
// posed or read. What a character body wears (shapes below its object) moves with the bone it
// sits on, so hats stay on heads when the body lies down, swims or grows.
// Renderers, effects, cameras, lights and canvases keep themselves on lists, so a frame looks at
// those only, not at every object of the scene.
class SceneCollector {
 public:
  void Collect(SceneFrame& frame, engine::UiPaintList& ui, glm::vec2 screenSize);
  // Off: everything on a drawn layer is passed on, seen or not (to compare against).
  void SetCulling(bool on) { culling_ = on; }
  // What one model's own tree shows, in no scene and seen by no camera (a picture of a template):
  // its bodies standing still at the start of their idle with what they wear, and its shapes,
  // without blob shadows. Only objects active by themselves (and their parents) count.
  void CollectModel(const engine::GameObject& root, std::vector<DrawInstance>& out);

  static CameraView ViewOf(const engine::Camera& camera);

 private:
  struct Drawn {
    int layer;
    engine::BoundingBox bounds;
    DrawInstance instance;
  };
  // A body drawn this frame: its world placement and how its bones moved. A body no camera
  // sees is not posed, and nothing it wears is drawn.
  struct BodyInFrame {
    bool seen = false;
    glm::mat4 world{1.0f};
    glm::mat4 worldInverse{1.0f};
    PosedBody posed;
  };
  struct CameraInFrame {
    const engine::Camera* camera;
    ViewFrustum frustum;
  };

  void CollectCameras();
  bool SeenByAny(const engine::BoundingBox& bounds, int layer) const;
  bool SeenBy(const CameraInFrame& camera, const Drawn& item) const;
  void CollectBodies();
  void CollectRenderers();
  void CollectEffects();
  void CollectUiSources();
  void AddEffect(const engine::ParticleEffect& effect, int layer, const engine::BoundingBox& bounds);
  // How high above a marker the head of the character it marks is (0: it marks no character).
  float MarkedTopOver(const engine::Transform& marker) const;
  void AddRenderer(const engine::MeshRenderer& renderer, int layer);
  void AddBody(const engine::SkinnedMeshRenderer& body, int layer);
  // The body a shape is worn on, if any of its parents carries one.
  const BodyInFrame* WearerOf(const engine::Transform& shape) const;
  static glm::mat4 Worn(const BodyInFrame& wearer, const glm::mat4& shapeWorld);
  static SceneLight LightOfScene();

  bool culling_ = true;
  bool wholeModel_ = false;  // CollectModel: everything is seen, bodies hold still
  std::vector<CameraInFrame> cameras_;
  std::vector<Drawn> drawn_;
  std::vector<DrawInstance> scratch_;
  std::vector<const engine::IUiPaintSource*> uiSources_;
  std::unordered_map<const engine::Transform*, BodyInFrame> bodies_;
};

}  // namespace render
