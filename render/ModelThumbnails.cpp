#include "render/ModelThumbnails.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/BoundingBox.h"
#include "engine/render/Sprite.h"
#include "render/GlTexture.h"

namespace render {
namespace {

constexpr int kSizeStep = 32;
constexpr int kLargestSize = 512;
// Pictures up to half the largest size are rendered at twice their size and averaged down, so
// their outlines are smooth.
constexpr int kLargestRender = 512;
constexpr float kFieldOfView = 30.0f;
// The share of the picture the model's box spans along its longer side.
constexpr float kFill = 0.9f;
// Seen from in front (+Z, where faces look), a little from its right and from above.
const glm::vec3 kTowardsCamera = glm::normalize(glm::vec3(0.45f, 0.3f, 1.0f));
// Lit from above and in front, over the camera's shoulder, so the side facing the player is bright.
SceneLight StudioLight() {
  SceneLight light;
  light.towardsLight = glm::normalize(glm::vec3(-0.35f, 0.8f, 0.55f));
  light.color = glm::vec3(0.78f, 0.76f, 0.72f);
  light.skyAmbient = glm::vec3(0.5f, 0.52f, 0.58f);
  light.groundAmbient = glm::vec3(0.34f, 0.32f, 0.3f);
  return light;
}

constexpr glm::vec3 kSilhouetteInk{0.16f, 0.17f, 0.23f};
constexpr float kSilhouetteShading = 0.16f;

struct Bounds {
  glm::vec3 min{1e30f};
  glm::vec3 max{-1e30f};
  void Add(const engine::BoundingBox& box) {
    min = glm::min(min, box.centre - box.reach);
    max = glm::max(max, box.centre + box.reach);
  }
  std::array<glm::vec3, 8> Corners() const {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
  }
};

// A camera that looks at the box from kTowardsCamera and fills kFill of a square picture with it.
CameraView FramedView(const Bounds& bounds) {
  const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
  const float radius = std::max(glm::length(bounds.max - bounds.min) * 0.5f, 0.01f);
  const float fov = glm::radians(kFieldOfView);
  const float distance = radius / std::sin(fov * 0.5f);
  CameraView view;
  view.position = centre + kTowardsCamera * distance;
  view.view = glm::lookAtLH(view.position, centre, glm::vec3(0, 1, 0));
  view.projection =
      glm::perspectiveLH_NO(fov, 1.0f, std::max(distance - radius * 1.5f, 0.01f), distance + radius * 1.5f);
  // Zoom and shift so the box's picture is centred and fills the square.
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : bounds.Corners()) {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(corner, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
  }
  const glm::vec2 middle = (low + high) * 0.5f;
  const float zoom = 2.0f * kFill / std::max({high.x - low.x, high.y - low.y, 1e-4f});
  glm::mat4 fit(1.0f);
  fit[0][0] = zoom;
  fit[1][1] = zoom;
  fit[3][0] = -zoom * middle.x;
  fit[3][1] = -zoom * middle.y;
  view.projection = fit * view.projection;
  view.clearColor = glm::vec4(0.0f);
  return view;
}

// Averages 2 x 2 blocks, each colour by its alpha, so edges blend into the clear background.
PixelImage HalveSmoothly(const PixelImage& full) {
  PixelImage half(full.width() / 2, full.height() / 2);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      glm::vec3 colour(0.0f);
      float alpha = 0.0f;
      for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = full.Get(x * 2 + (i & 1), y * 2 + (i >> 1));
        colour += glm::vec3(p) * p.a;
        alpha += p.a;
      }
      half.Set(x, y, alpha > 0.0f ? glm::vec4(colour / alpha, alpha / 4.0f) : glm::vec4(0.0f));
    }
  }
  return half;
}

GLuint Upload(const PixelImage& image) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  return GlTexture::CreateRgba(image.width(), image.height(), image.bytes().data());
}

// The same picture in one deep tone with a trace of its light and shade (never its colours:
// those are what the player gets to see once the skin is theirs), or plain white (a mask).
PixelImage Recoloured(const PixelImage& picture, bool mask) {
  PixelImage out = picture;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const glm::vec4 p = picture.Get(x, y);
      const float light = glm::dot(glm::vec3(p), glm::vec3(0.3f, 0.59f, 0.11f));
      const glm::vec3 colour = mask ? glm::vec3(1.0f) : kSilhouetteInk + glm::vec3(light * kSilhouetteShading);
      out.Set(x, y, glm::vec4(colour, p.a));
    }
  }
  return out;
}

}  // namespace

ModelThumbnails::ModelThumbnails(SceneRenderer& scene) : scene_(scene) {}

ModelThumbnails::~ModelThumbnails() {
  for (auto& [key, entry] : entries_) {
    for (GLuint texture : {entry.picture, entry.silhouette, entry.mask}) {
      if (texture != 0) glDeleteTextures(1, &texture);
    }
  }
}

int ModelThumbnails::SizeFor(glm::vec2 boxPixels) {
  const int longer = static_cast<int>(std::ceil(std::max(boxPixels.x, boxPixels.y)));
  const int stepped = (std::max(longer, 1) + kSizeStep - 1) / kSizeStep * kSizeStep;
  return std::clamp(stepped, kSizeStep, kLargestSize);
}

void ModelThumbnails::Prepare(const engine::UiPaintList& list) {
  chosen_.clear();
  GLint boundFramebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundFramebuffer);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int rendersBefore = renders_;
  for (const engine::UiPaintCommand& command : list.commands()) {
    const auto* image = std::get_if<engine::UiPaintImage>(&command);
    if (image == nullptr || image->sprite == nullptr || image->sprite->modelTemplate().empty()) continue;
    const int size = SizeFor(image->box.size());
    Entry*& chosen = chosen_[image->sprite];
    // A sprite painted twice in one frame shows its larger picture.
    if (chosen == nullptr || chosen->image.width() < size) chosen = &Find(image->sprite->modelTemplate(), size);
  }
  if (renders_ != rendersBefore) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }
}

GLuint ModelThumbnails::Picture(const engine::Sprite& sprite) {
  const auto found = chosen_.find(&sprite);
  if (found == chosen_.end()) return 0;
  return sprite.modelLook() == engine::Sprite::ModelLook::Silhouette ? found->second->silhouette
                                                                     : found->second->picture;
}

GLuint ModelThumbnails::Mask(const engine::Sprite& sprite) {
  const auto found = chosen_.find(&sprite);
  return found == chosen_.end() ? 0 : found->second->mask;
}

const PixelImage& ModelThumbnails::Image(const std::string& modelTemplate, int size) {
  return Find(modelTemplate, size).image;
}

ModelThumbnails::Entry& ModelThumbnails::Find(const std::string& modelTemplate, int size) {
  const std::string key = modelTemplate + "@" + std::to_string(size);
  auto found = entries_.find(key);
  if (found != entries_.end()) return found->second;
  return entries_.emplace(key, Render(modelTemplate, size)).first->second;
}

ModelThumbnails::Entry ModelThumbnails::Render(const std::string& modelTemplate, int size) {
  ++renders_;
  Entry entry;
  const auto prefab = engine::Resources::Load<engine::Prefab>(modelTemplate);
  if (!prefab) return entry;
  const std::unique_ptr<engine::GameObject> model = engine::GameObject::BuildDetached(*prefab);
  if (!model) return entry;
  std::vector<DrawInstance> instances;
  collector_.CollectModel(*model, instances);
  if (instances.empty()) return entry;
  const bool smooth = size * 2 <= kLargestRender;
  const PixelImage drawn = Draw(instances, smooth ? size * 2 : size);
  entry.image = smooth ? HalveSmoothly(drawn) : drawn;
  entry.picture = Upload(entry.image);
  entry.silhouette = Upload(Recoloured(entry.image, false));
  entry.mask = Upload(Recoloured(entry.image, true));
  return entry;
}

FrameBuffer& ModelThumbnails::Target(int pixels) {
  std::unique_ptr<FrameBuffer>& target = targets_[pixels];
  if (!target) target = std::make_unique<FrameBuffer>(pixels, pixels, 24);
  return *target;
}

PixelImage ModelThumbnails::Draw(const std::vector<DrawInstance>& instances, int pixels) {
  Bounds bounds;
  for (const DrawInstance& instance : instances) {
    bounds.Add(engine::BoundingBox::OfMesh(instance.kind).Transformed(instance.model));
  }
  ScenePass pass;
  pass.camera = FramedView(bounds);
  pass.instances = instances;
  FrameBuffer& target = Target(pixels);
  target.Bind();
  scene_.Draw(pass, StudioLight(), {pixels, pixels});
  PixelImage image(pixels, pixels);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels, pixels, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
  image.FlipRows();
  return image;
}

}  // namespace render
