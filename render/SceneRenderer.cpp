/*
 * Draws one pass of box, sphere, capsule, cylinder and plane instances with instanced OpenGL
 * calls. The constructor builds the meshes once; after that, Draw clears what the camera asks for,
 * sets GL state and uniforms, and hands the same instance list to the opaque and then the
 * translucent step, which split it by alpha. Draw has to store the view matrix and the pixel scale
 * before the opaque step, because the choice of detail level reads them. The sorting lists are
 * members whose storage is reused between frames; their pointers lead into the caller's list and
 * are good for one Draw.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/MeshFactory.h"

namespace render {
namespace {

// Lighting is worked out per vertex: with a software rasteriser the fragment stage is where the
// time goes, and the primitives are smooth or flat enough that it does not show.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormalMatrix0;
layout(location = 7) in vec3 aNormalMatrix1;
layout(location = 8) in vec3 aNormalMatrix2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormalMatrix0, aNormalMatrix1, aNormalMatrix2) * aNormal);
  vec3 toCamera = normalize(uCameraPosition - world.xyz);
  float diffuse = max(dot(n, uTowardsLight), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float specular = pow(max(dot(n, normalize(uTowardsLight + toCamera)), 0.0), 32.0) * 0.2;
  vec3 color = aColor.rgb * (ambient + diffuse * uLightColor) + specular * uLightColor;
  if (uFogRange.y > uFogRange.x) {
    float fog = clamp((distance(uCameraPosition, world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
  }
  vColor = vec4(color, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Passes on the colour interpolated between the vertices, since lighting and fog are already in
// it.
constexpr const char* FragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The order must match the numbers ShapeIndex returns, because the constructor places each mesh by
// its position here.
constexpr engine::MeshKind Shapes[] = {engine::MeshKind::Box, engine::MeshKind::Sphere, engine::MeshKind::Capsule,
                                       engine::MeshKind::Cylinder, engine::MeshKind::Plane};

}  // namespace

// Radii on screen, in pixels, below which a round shape is drawn with the next coarser mesh.
constexpr float FineDetailPixels = 40.0f;
constexpr float MiddleDetailPixels = 10.0f;

// A shape without detail levels fills the first of its three slots and leaves the other two null,
// so MeshIndexFor must return the first slot for it.
SceneRenderer::SceneRenderer() : program_(VertexShader, FragmentShader) {
  for (size_t shape = 0; shape < ShapeCount; ++shape) {
    const size_t levels = MeshFactory::HasDetailLevels(Shapes[shape]) ? LevelCount : 1;
    for (size_t level = 0; level < levels; ++level) {
      meshes_[shape * LevelCount + level] =
          std::make_unique<GpuMesh>(MeshFactory::Build(Shapes[shape], static_cast<int>(level)));
    }
  }
}

SceneRenderer::~SceneRenderer() = default;

// CharacterBody shares the capsule's mesh, so both kinds also land in the same batch. A new kind
// with its own mesh needs a case here, an entry in Shapes and a larger ShapeCount.
size_t SceneRenderer::ShapeIndex(engine::MeshKind kind) {
  switch (kind) {
    case engine::MeshKind::Box: return 0;
    case engine::MeshKind::Sphere: return 1;
    case engine::MeshKind::Capsule:
    case engine::MeshKind::CharacterBody: return 2;
    case engine::MeshKind::Cylinder: return 3;
    case engine::MeshKind::Plane: return 4;
  }
  return 0;
}

// Normals take the inverse transpose so that they stay perpendicular under uneven scaling: a scale
// of 2 along x multiplies a normal's x by 0.5. The shader normalises the result, so its length
// does not matter here.
InstanceData SceneRenderer::ToInstance(const DrawInstance& instance) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(instance.model));
  return {instance.model, normalMatrix[0], normalMatrix[1], normalMatrix[2], instance.color};
}

// The program has to be in use first, as glUniform calls write to the current program. Fog takes
// the clear colour, so distant shapes fade into the background; a fogEnd not greater than fogStart
// turns fog off in the shader.
void SceneRenderer::SetUniforms(const CameraView& camera, const SceneLight& light) {
  program_.Use();
  const glm::mat4 viewProjection = camera.projection * camera.view;
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(program_.Uniform("uTowardsLight"), 1, glm::value_ptr(light.towardsLight));
  glUniform3fv(program_.Uniform("uLightColor"), 1, glm::value_ptr(light.color));
  glUniform3fv(program_.Uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
  glUniform3fv(program_.Uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
  glUniform3fv(program_.Uniform("uCameraPosition"), 1, glm::value_ptr(camera.position));
  glUniform3fv(program_.Uniform("uFogColor"), 1, glm::value_ptr(glm::vec3(camera.clearColor)));
  glUniform2f(program_.Uniform("uFogRange"), camera.fogStart, camera.fogEnd);
}

void SceneRenderer::Draw(const ScenePass& pass, const SceneLight& light, glm::ivec2 viewportSize) {
  lastDrawCalls_ = 0;
  view_ = pass.camera.view;
  // projection[1][1] maps height at distance one to the -1 to 1 range, which is two units tall,
  // hence the half. With a value of 1 and a viewport 960 pixels high, a unit spans 480 pixels.
  pixelsPerUnitAtOne_ = std::abs(pass.camera.projection[1][1]) * 0.5f * static_cast<float>(viewportSize.y);
  glViewport(0, 0, viewportSize.x, viewportSize.y);
  GLbitfield clearBits = 0;
  if (pass.camera.clearColorBuffer) {
    const glm::vec4& c = pass.camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    clearBits |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.camera.clearDepth) clearBits |= GL_DEPTH_BUFFER_BIT;
  // glClear obeys the depth mask, so depth writes must be on before the clear or the old depths
  // would remain.
  glDepthMask(GL_TRUE);
  if (clearBits != 0) glClear(clearBits);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The world is left-handed (+X right, +Y up, +Z into the screen), which mirrors the
  // counter-clockwise triangles of the meshes on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  SetUniforms(pass.camera, light);
  // Opaque shapes have to come first: their depths hide the translucent ones behind them, and
  // their colours are what the translucent ones blend with.
  DrawOpaque(pass.instances, pass.camera.position);
  DrawTranslucent(pass.instances, pass.camera.position);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// Clamping the camera position to the box gives the box's nearest point, and a camera inside the
// box gets 0. On one axis, a centre of 10 with a reach of 2 seen from 0 gives 8, so 64. The square
// orders distances just as well and saves the root.
float SceneRenderer::NearestDistanceSquared(const engine::BoundingBox& bounds, const glm::vec3& cameraPosition) {
  const glm::vec3 nearest = glm::clamp(cameraPosition, bounds.centre - bounds.reach, bounds.centre + bounds.reach);
  const glm::vec3 offset = nearest - cameraPosition;
  return glm::dot(offset, offset);
}

size_t SceneRenderer::MeshIndexFor(const DrawInstance& instance, const engine::BoundingBox& bounds) const {
  const size_t first = ShapeIndex(instance.kind) * LevelCount;
  if (!MeshFactory::HasDetailLevels(instance.kind)) return first;
  // View space has +z ahead of the camera, so this is the depth of the centre, not its
  // straight-line distance.
  const float ahead = (view_ * glm::vec4(bounds.centre, 1.0f)).z;
  const float radius = std::max({bounds.reach.x, bounds.reach.y, bounds.reach.z});
  if (std::abs(ahead) <= radius) return first;  // around the camera: as fine as it gets
  if (ahead < 0.0f) return first + 2;           // wholly behind it: never seen
  // With 480 pixels per unit and a radius of 0.5, a depth of 6 gives 40 pixels and the finest
  // mesh, 24 gives 10 and the middle one, and 25 gives 9.6 and the coarsest. The early returns
  // above keep the divisor greater than the radius.
  const float pixels = radius * pixelsPerUnitAtOne_ / ahead;
  if (pixels >= FineDetailPixels) return first;
  return first + (pixels >= MiddleDetailPixels ? 1 : 2);
}

// Sorts instances into one list per mesh and draws each non-empty list in one call. Near to far
// therefore holds within a mesh, while the meshes follow each other by index; the depth test
// settles what is visible between them.
void SceneRenderer::DrawOpaque(const std::vector<DrawInstance>& instances, const glm::vec3& cameraPosition) {
  // Near to far, by the nearest point of each shape's bounds: what stands in front (and the
  // upper of stacked floors) goes first, so the depth test spares most of the hidden pixels.
  // The software rasteriser spends a frame's time on exactly those.
  for (auto& order : opaqueOrder_) order.clear();
  for (const DrawInstance& instance : instances) {
    if (instance.color.a < 1.0f) continue;
    const engine::BoundingBox bounds = engine::BoundingBox::OfMesh(instance.kind).Transformed(instance.model);
    opaqueOrder_[MeshIndexFor(instance, bounds)].emplace_back(NearestDistanceSquared(bounds, cameraPosition),
                                                              &instance);
  }
  for (size_t i = 0; i < MeshCount; ++i) {
    auto& order = opaqueOrder_[i];
    if (order.empty()) continue;
    // A stable sort keeps instances at equal distance in the caller's order, so the draw order
    // does not change from frame to frame for the same input.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    batches_[i].clear();
    for (const auto& [distance, instance] : order) batches_[i].push_back(ToInstance(*instance));
    meshes_[i]->DrawInstances(batches_[i].data(), batches_[i].size());
    ++lastDrawCalls_;
  }
}

// Blending depends on order, so translucent shapes are sorted far to near across all kinds, by
// their origin rather than their bounds. They use the finest mesh, whatever their size on screen.
void SceneRenderer::DrawTranslucent(const std::vector<DrawInstance>& instances, const glm::vec3& cameraPosition) {
  translucent_.clear();
  for (const DrawInstance& instance : instances) {
    // Alpha 1 and above was drawn by DrawOpaque; 0 and below would leave no trace, so neither step
    // draws it.
    if (instance.color.a >= 1.0f || instance.color.a <= 0.0f) continue;
    const glm::vec3 centre(instance.model[3]);
    const glm::vec3 offset = centre - cameraPosition;
    translucent_.emplace_back(glm::dot(offset, offset), &instance);
  }
  if (translucent_.empty()) return;
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent shapes are still tested against the opaque depths but write none, so one cannot
  // cut out another that is drawn after it.
  glDepthMask(GL_FALSE);
  // Neighbours in depth order that share a shape still go out as one call.
  size_t i = 0;
  // Only neighbours are merged, as joining others would break the far-to-near order: box, box,
  // sphere, box makes three calls.
  while (i < translucent_.size()) {
    const size_t shape = ShapeIndex(translucent_[i].second->kind);
    run_.clear();
    while (i < translucent_.size() && ShapeIndex(translucent_[i].second->kind) == shape) {
      run_.push_back(ToInstance(*translucent_[i].second));
      ++i;
    }
    meshes_[shape * LevelCount]->DrawInstances(run_.data(), run_.size());
    ++lastDrawCalls_;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace render
