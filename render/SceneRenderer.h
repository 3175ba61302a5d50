#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "render/GlProgram.h"
#include "render/GpuMesh.h"
#include "render/SceneFrame.h"

namespace render {

// Draws one camera's view with the lit shader: opaque primitives first, grouped by shape so each
// shape is one instanced draw call, then translucent ones from far to near.
// Needs a current OpenGL 3.3 core context for its whole life.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  // Draws into the framebuffer bound now, whose size is `viewportSize` pixels.
  void Draw(const ScenePass& pass, const SceneLight& light, glm::ivec2 viewportSize);

  size_t lastDrawCalls() const { return lastDrawCalls_; }

 private:
  static constexpr size_t ShapeCount = 5;  // the primitives of engine::MeshKind
  static size_t ShapeIndex(engine::MeshKind kind);
  static InstanceData ToInstance(const DrawInstance& instance);

  void SetUniforms(const CameraView& camera, const SceneLight& light);
  void DrawOpaque(const std::vector<DrawInstance>& instances);
  void DrawTranslucent(const std::vector<DrawInstance>& instances, const glm::vec3& cameraPosition);

  GlProgram program_;
  std::array<std::unique_ptr<GpuMesh>, ShapeCount> meshes_;
  std::array<std::vector<InstanceData>, ShapeCount> batches_;
  std::vector<std::pair<float, const DrawInstance*>> translucent_;
  std::vector<InstanceData> run_;
  size_t lastDrawCalls_ = 0;
};

}  // namespace render
