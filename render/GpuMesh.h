#pragma once

#include <cstddef>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "render/MeshData.h"

namespace render {

// The per-instance data the lit shader reads: world matrix, its normal matrix and colour.
struct InstanceData {
  glm::mat4 model;
  glm::vec3 normal0, normal1, normal2;
  glm::vec4 color;
};

// One primitive on the GPU, drawn many times per call with per-instance transforms.
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void DrawInstances(const InstanceData* instances, size_t count);
  size_t indexCount() const { return indexCount_; }

 private:
  void DefineVertexLayout();
  void DefineInstanceLayout();

  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  size_t indexCount_ = 0;
};

}  // namespace render
