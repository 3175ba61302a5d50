#pragma once

#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshKind.h"

namespace engine {
class RenderTexture;
}

namespace render {

// One primitive to draw (never a character body: those arrive as their parts).
struct DrawInstance {
  engine::MeshKind kind = engine::MeshKind::Box;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
};

struct SceneLight {
  glm::vec3 towardsLight = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
  glm::vec3 color{0.80f, 0.77f, 0.70f};
  glm::vec3 skyAmbient{0.42f, 0.46f, 0.55f};
  glm::vec3 groundAmbient{0.26f, 0.24f, 0.22f};
};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec4 clearColor{0.55f, 0.75f, 0.95f, 1.0f};
  bool clearColorBuffer = true;
  bool clearDepth = true;
  // Far objects fade into the clear colour between these distances; fogEnd <= fogStart: no fog.
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
};

// What one camera sees, drawn into a render texture or (target null) onto the screen.
struct ScenePass {
  CameraView camera;
  std::vector<DrawInstance> instances;
  const engine::RenderTexture* target = nullptr;
};

struct SceneFrame {
  SceneLight light;
  std::vector<ScenePass> passes;  // in drawing order: render textures first, then the screen
};

}  // namespace render
