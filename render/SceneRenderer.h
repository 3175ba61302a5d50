#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/BoundingBox.h"
#include "render/GlProgram.h"
#include "render/GpuMesh.h"
#include "render/SceneFrame.h"

namespace render {

// Draws one camera's view with the lit shader: opaque primitives first, near to far and grouped
// by shape and level of detail so each group is one instanced draw call, then translucent ones
// from far to near. Round shapes that cover few pixels are drawn with fewer triangles.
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
  static constexpr size_t LevelCount = 3;  // levels of detail of the round ones
  static constexpr size_t MeshCount = ShapeCount * LevelCount;
  static size_t ShapeIndex(engine::MeshKind kind);
  static InstanceData ToInstance(const DrawInstance& instance);

  static float NearestDistanceSquared(const engine::BoundingBox& bounds, const glm::vec3& cameraPosition);
  // The mesh for a shape of these bounds: its shape's finest, or a coarser one by how small it
  // is on screen at its distance in front of the camera.
  size_t MeshIndexFor(const DrawInstance& instance, const engine::BoundingBox& bounds) const;

  void SetUniforms(const CameraView& camera, const SceneLight& light);
  void DrawOpaque(const std::vector<DrawInstance>& instances, const glm::vec3& cameraPosition);
  void DrawTranslucent(const std::vector<DrawInstance>& instances, const glm::vec3& cameraPosition);

  GlProgram program_;
  std::array<std::unique_ptr<GpuMesh>, MeshCount> meshes_;  // shape by shape, finest level first
  std::array<std::vector<InstanceData>, MeshCount> batches_;
  std::array<std::vector<std::pair<float, const DrawInstance*>>, MeshCount> opaqueOrder_;
  glm::mat4 view_{1.0f};
  float pixelsPerUnitAtOne_ = 1.0f;  // screen pixels a unit spans one unit in front of the camera
  std::vector<std::pair<float, const DrawInstance*>> translucent_;
  std::vector<InstanceData> run_;
  size_t lastDrawCalls_ = 0;
};

}  // namespace render
