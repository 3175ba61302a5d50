/*
 * Uploads a mesh once and draws many copies of it in a single call, each with its own transform
 * and colour. The constructor records both attribute layouts in one vertex array; DrawInstances
 * binds that array, refills the instance buffer and draws. The caller must already have a matching
 * shader program in use.
 */
#include "render/GpuMesh.h"

#include <algorithm>
#include <cstdint>

namespace render {
namespace {

// With a buffer bound, OpenGL reads the attribute pointer argument as a byte offset into that
// buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh) : indexCount_(mesh.indices.size()) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // Each attribute remembers the array buffer bound at the time of the pointer call, so the vertex
  // buffer must still be bound here.
  DefineVertexLayout();
  glGenBuffers(1, &indexBuffer_);
  // This binding is stored in the vertex array, so the array must stay bound until the end of the
  // constructor.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // The instance buffer has no storage yet; the first draw allocates it.
  DefineInstanceLayout();
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GpuMesh::DefineVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
}

void GpuMesh::DefineInstanceLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  // A matrix attribute takes one location per column, so the model fills locations 2 to 5, its
  // columns 16 bytes apart. A divisor of 1 advances them once per instance instead of once per
  // vertex.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    glVertexAttribDivisor(2 + column, 1);
  }
  const size_t normalOffsets[3] = {offsetof(InstanceData, normal0), offsetof(InstanceData, normal1),
                                   offsetof(InstanceData, normal2)};
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(6 + column);
    glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, stride, Offset(normalOffsets[column]));
    glVertexAttribDivisor(6 + column, 1);
  }
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(InstanceData, color)));
  glVertexAttribDivisor(9, 1);
}

void GpuMesh::DrawInstances(const InstanceData* instances, size_t count) {
  if (count == 0) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(count * sizeof(InstanceData));
  if (count > instanceCapacity_) {
    // Doubling keeps reallocations rare: with room for 100, a draw of 101 makes room for 200,
    // while a draw of 500 makes room for exactly 500. The buffer keeps its name, so the recorded
    // layout stays valid.
    instanceCapacity_ = std::max(count, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace render
